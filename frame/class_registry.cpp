#include "frame/class_registry.h"

#include "frame/boss_trigger.h"
#include "frame/game.h"
#include "player/weapons_main_gun.h"

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add("TBeforeTheBoss",
               [](Game& game, const CreateArgs& a) { TBeforeTheBoss::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TWeapon1", [](Game& game, const CreateArgs&) { TWeapon1::Create(game, 0, 0); });
}

#include "frame/class_registry.h"

#include "frame/boss_trigger.h"
#include "frame/game.h"
#include "player/weapons_facing.h"
#include "player/weapons_fast.h"
#include "player/weapons_main_gun.h"
#include "player/weapons_orb.h"

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add("TBeforeTheBoss",
               [](Game& game, const CreateArgs& a) { TBeforeTheBoss::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TWeapon1", [](Game& game, const CreateArgs&) { TWeapon1::Create(game, 0, 0); });
  registry.Add("TWeapon2", [](Game& game, const CreateArgs&) { TWeapon2::Create(game, 0, 0); });
  registry.Add("TWeapon3", [](Game& game, const CreateArgs&) { TWeapon3::Create(game, 0, 0); });
  registry.Add("TWeapon4", [](Game& game, const CreateArgs&) { TWeapon4::Create(game, 0, 0); });
  registry.Add("TWeapon5", [](Game& game, const CreateArgs&) { TWeapon5::Create(game, 0, 0); });
  registry.Add("TWeapon9", [](Game& game, const CreateArgs&) { TWeapon9::Create(game, 0, 0); });
  registry.Add("TWeapon10", [](Game& game, const CreateArgs&) { TWeapon10::Create(game, 0, 0); });
}

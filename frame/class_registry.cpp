#include "frame/class_registry.h"

#include "frame/boss_trigger.h"
#include "frame/game.h"

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add("TBeforeTheBoss",
               [](Game& game, const CreateArgs& a) { TBeforeTheBoss::Create(game, Trunc(a.x), Trunc(a.y)); });
}

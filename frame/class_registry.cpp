#include "frame/class_registry.h"

#include "bosses/mollusk.h"
#include "enemies/meteors.h"
#include "frame/boss_trigger.h"
#include "frame/game.h"
#include "frame/stage_end.h"
#include "frame/walk_map.h"
#include "player/weapons_facing.h"
#include "player/weapons_fast.h"
#include "player/weapons_main_gun.h"
#include "player/weapons_orb.h"
#include "player/weapons_beams.h"
#include "player/weapons_bomb.h"
#include "player/weapons_grenade.h"
#include "player/weapons_laser.h"
#include "player/weapons_missiles.h"
#include "player/ship_death.h"

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add("TFlyEnd", [](Game& game, const CreateArgs& a) { TFlyEnd::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TSpaceShipExplosion", [](Game& game, const CreateArgs&) { TSpaceShipExplosion::Create(game, 0, 0); });
  registry.Add("TPortal", [](Game& game, const CreateArgs& a) {
    TPortal::Create(game, Trunc(a.x), Trunc(a.y), a.functions);
  });
  registry.Add("TBeforeTheBoss",
               [](Game& game, const CreateArgs& a) { TBeforeTheBoss::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TWeapon1", [](Game& game, const CreateArgs&) { TWeapon1::Create(game, 0, 0); });
  registry.Add("TWeapon2", [](Game& game, const CreateArgs&) { TWeapon2::Create(game, 0, 0); });
  registry.Add("TWeapon3", [](Game& game, const CreateArgs&) { TWeapon3::Create(game, 0, 0); });
  registry.Add("TWeapon4", [](Game& game, const CreateArgs&) { TWeapon4::Create(game, 0, 0); });
  registry.Add("TWeapon5", [](Game& game, const CreateArgs&) { TWeapon5::Create(game, 0, 0); });
  registry.Add("TWeapon9", [](Game& game, const CreateArgs&) { TWeapon9::Create(game, 0, 0); });
  registry.Add("TWeapon10", [](Game& game, const CreateArgs&) { TWeapon10::Create(game, 0, 0); });
  registry.Add("TWeapon6", [](Game& game, const CreateArgs&) { TWeapon6::Create(game, 0, 0); });
  registry.Add("TWeapon7", [](Game& game, const CreateArgs&) { TWeapon7::Create(game, 0, 0); });
  registry.Add("TWeapon8", [](Game& game, const CreateArgs&) { TWeapon8::Create(game, 0, 0); });
  registry.Add("TWeapon11", [](Game& game, const CreateArgs&) { TWeapon11::Create(game, 0, 0); });
  registry.Add("TWeapon12", [](Game& game, const CreateArgs&) { TWeapon12::Create(game, 0, 0); });
  registry.Add("TWeapon13", [](Game& game, const CreateArgs&) { TWeapon13::Create(game, 0, 0); });
  registry.Add("TMeteorit", [](Game& game, const CreateArgs& a) { TMeteorit::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TMeteoritCircle",
               [](Game& game, const CreateArgs& a) { TMeteoritCircle::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TMeteoritCircle2",
               [](Game& game, const CreateArgs& a) { TMeteoritCircle2::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TMeteoritCircle3",
               [](Game& game, const CreateArgs& a) { TMeteoritCircle3::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TMeteoritCircle4",
               [](Game& game, const CreateArgs& a) { TMeteoritCircle4::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TBOSS_Mollusk",
               [](Game& game, const CreateArgs& a) { TBOSS_Mollusk::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TBOSS_Mollusk_foots",
               [](Game& game, const CreateArgs& a) { TBOSS_Mollusk_foots::Create(game, Trunc(a.x), Trunc(a.y)); });
  registry.Add("TBOSS_Mollusk_HitArea",
               [](Game& game, const CreateArgs& a) { TBOSS_Mollusk_HitArea::Create(game, Trunc(a.x), Trunc(a.y)); });
}

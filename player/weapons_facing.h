// The facing shot, fired the way the ship last moved, and the slow heavy
// shot straight up that from power 2 on also strikes the enemy shots.
#pragma once

#include "frame/game_object.h"

// Functions the power 1..3, dmg the damage factor.
class TWeapon2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

// Functions the power 1..3, dmg the damage factor; dmg_plan the highest
// layer the shot strikes.
class TWeapon3 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
  Byte dmg_plan = 3;
};

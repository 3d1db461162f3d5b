// The fast shot, straight up or slanted toward the side the ship last moved,
// and the side pair, two slow shots parting left and right.
#pragma once

#include "frame/game_object.h"

// Functions the power 1..3, dmg the damage factor. Image stays as created.
class TWeapon9 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

// One shot of the pair; Create makes both. Fields as TWeapon9.
class TWeapon10 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

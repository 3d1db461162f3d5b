// The homing missiles: a pair that sets off up-left and up-right and turns
// by 4 degrees a frame by a fixed rule on the direction to a target point,
// an enemy of layer 3 or else the ship's centre.
#pragma once

#include "frame/game_object.h"

// One missile; Create makes both. angle the course, Life 8 hits per power
// level, dmg the damage factor, Time the animation counter.
class TWeapon12 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
  Float X_Target = 0;  // the target point of this frame
  Float Y_Target = 0;
  Float Z_Target = 0;  // the turn angle worked out from it, degrees
};

// The orb that circles the ship while weapon 4 stays selected and chips
// last, and the corkscrew that circles the same way as it drifts up.
#pragma once

#include "frame/game_object.h"

// X, Y the player's position plus the offset X_YellowOrb, Y_YellowOrb, which
// walks a closed polygon: angle its heading, speed its step. dmg the damage
// factor. Life is never read: only the selection and the chips end the orb.
class TWeapon4 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte shot_time = 0;  // frames since the orb last paid, 0..63
  Byte boss_dmg_time = 0;
  Float X_YellowOrb = 0;
  Float Y_YellowOrb = 0;
};

// Functions the power 1..3, dmg the damage factor; Life 32, ended only by
// the screen bounds or from outside, never by hits.
class TWeapon5 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

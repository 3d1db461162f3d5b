// The held beams: one just ahead of the ship, or a pair beside it. They last
// while the fire key is held and shots are affordable, follow the ship, hit
// everything they overlap on every frame, and pay for themselves every 64
// frames instead of at the firing.
#pragma once

#include "frame/game_object.h"

// dmg the power, Time the flicker phase; Life is never read, so neither hits
// nor changes from outside end the beam.
class TWeapon6 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
  Byte shot_time = 0;  // frames since the beam last paid, 0..63
};

// One beam of the pair; Create makes both. Functions 0 the right beam, 1 the
// left one, whose flicker phase starts one frame later. Otherwise as TWeapon6.
class TWeapon7 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
  Byte shot_time = 0;
};

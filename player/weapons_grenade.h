// The grenade: thrown the way the ship steers, it flies an arc, bounces off
// the edges, hits nothing, and after 60 frames bursts into a blast that jumps
// every frame to the next point of a pattern around the place of the burst.
#pragma once

#include "frame/game_object.h"

// dx, dy the velocity, dy pulled down every frame; dmg the animation's frame
// counter 0..3; Time the frames lived.
class TWeapon11 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Functions the power that picks the pattern, dmg the damage factor; Time
// the step of the pattern, angle the frames lived. Life is never read. Its
// last frame gives the throw's slot back.
class TWeapon11b : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

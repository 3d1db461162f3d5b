// Shots that steer toward the ship in fixed direction steps. Each keeps its
// direction index in Functions and shows one sprite per direction; at its
// turn interval it compares the index with that of the direction toward the
// ship and turns one step the shorter way, and flies straight in between.
// All sit on layer 3 and die into a TBoom1.
#pragma once

#include "frame/game_object.h"

// 16 directions, F = 1..16 heading (F - 1) x 22.5 degrees. Created blank: the
// sprite and heading come from F in the first frame, and an F outside 1..16
// keeps the blank sprite and flies right until a turn brings it in range.

// The small homing fish: turns every 16 frames, sprites 696..711.
class TMalok : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The rocket: turns every 8 frames, sprites 1495..1510.
class TRocket : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The fast blue rocket: turns every 5 frames, sprites 1511..1526.
class TRocketBlue : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// 8 directions, F = 0..7 heading F x 45 degrees.

// The blue eye: turns every 16 frames, sprites 1321 (F 0) down to 1314 (F 7).
class TBlueEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The second homing fish: starts heading down whatever F is, turns every 4
// frames, sprites 1408 (F 0) up to 1415 (F 7), 16 contact damage always.
class TMalok2 : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

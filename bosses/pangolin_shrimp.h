// The pangolin boss: a head that blinks in at random places, sweeps the
// screen with fifteen spittle shots and vanishes again, a body drawn above
// it, and a hit area that can be hit only while the head shoots.
//
// The shrimp boss: a body that floats on a spring near the top of the screen
// and follows the ship sideways, claws that throw aimed shots, and a hit
// area. The shrimp does not hold the stage end.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// The head leads the pangolin's group. Time counts its cycle down from 0;
// Functions 0 hidden, 1 blinking, 2 shooting; dx the direction index (1..16)
// of the last spittle, dy the spittles of the current sweep. Publishes its
// position and Functions. A boss target with Life 0.
class TBOSS_Pangolin_Head : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The body, 98 above the head: it blinks and hides with it.
class TBOSS_Pangolin_body : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The hit area, 8 right of the head: on layer 3 while the head shoots, else
// on layer 1. Always a boss target; its death is the boss's.
class TBOSS_Pangolin_HitArea : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The spittle: flies at `anglestart`, its sprite chosen by the heading.
class TBOSS_PangolinSpittle : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float anglestart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The shrimp's body: flickers in for 120 frames, then swings on its spring
// and drifts toward the ship. Publishes its position only. Its Create makes
// the claws and the hit area too.
class TBOSS_Shrimp : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The claws, under the body: open and close over 128 frames, throwing four
// shots a cycle. Two coincide, so every throw is two shots.
class TBOSS_ShrimpClaws : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The hit area: on layer 1 through the entry, a boss target from then on.
// Its Create adds the second claws.
class TBOSS_Shrimp_HitArea : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The claw shot: aimed once, at creation.
class TBOSS_ShrimpClawsPulya : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterPangolinShrimp(ClassRegistry& registry);

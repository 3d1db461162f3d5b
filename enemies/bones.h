// Skulls and bones. The falling skull drifts down with the scrolling and, at
// a random depth, turns into a flying skull aimed at the ship. The rock jaw
// rides the map closed, opens and leaps at the ship in a hop. The skull
// rhinoceros rides the map, then walks off diagonally firing at the ship; the
// red one sweeps down and back up in an arc, lobbing skulls. The big skeleton
// sits in a map cell, wakes as the map carries it down and fires fans of
// three flying skulls; destroyed, it stays on the ground as a wreck.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Drifts down with the scrolling, and hangs while the scrolling stands. Time
// is its depth offset, drawn at creation: past Y = Time + 64 it turns into a
// flying skull at the ship's centre (30 points).
class TSkull_1 : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two flying skulls apart: their seven sprites in a loop, the
// one they start on, and their speed.
struct FlyingSkullKind {
  Int first_sprite;
  Int last_sprite;
  Int start_sprite;
  Float speed;
};
inline constexpr FlyingSkullKind kTurnedSkull{1376, 1382, 1379, 2.875f};
inline constexpr FlyingSkullKind kSkeletonSkull{1387, 1393, 1390, 1.875f};

// Flies straight at `anglestart` degrees; Time counts its animation.
template <const FlyingSkullKind& Kind>
class TFlyingSkull : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TSkull_2 = TFlyingSkull<kTurnedSkull>;    // what a falling skull turns into
using TSkull_4 = TFlyingSkull<kSkeletonSkull>;  // the big skeleton's fan

// Lobbed up at 2.875 a frame with the side speed `dxstart` and pulled down
// by 0.125 a frame.
class TSkull_3 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float dxstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Rides its map cell (Functions 0) until it is past Y 48, then walks off
// down-left or down-right, toward the ship's side (Functions 1, angle 135 or
// 45), firing at the ship every 16 walking frames (Time).
class TSkullRhinoceros : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Sweeps down from the top edge in an arc that drifts a pixel a frame toward
// the ship's side (dx) and climbs out at the top, lobbing a skull every 11
// frames (Time). The sides and the bottom do not remove it.
class TSkullRhinoceros_Red : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Sits three cells above its map cell on layer 1; lower on the screen it
// wakes onto layer 2 and fires a fan of three flying skulls every 19 frames
// (Time). Destroyed, it scrolls on as a wreck (Functions 1).
class TBigSkelet : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Rides the map closed on layer 1 (Functions 0), opens (1), then leaps in a
// hop that lands on the ship's column 64 frames later (2, layer 3). Time
// counts the opening and the leap, dx, dy are the leap's steps.
class TRockJaw : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterBones(ClassRegistry& registry);

// The fungus corridor's enemies: mushrooms that follow the ship's column
// while they bounce, releasing a spore at every bounce; a toadstool that
// swings from side to side while it drifts down; a ground plant that
// releases a spore every 12 frames and stays as a wreck; the small homing
// spore all three release; and a crab that swoops in from a top corner,
// climbs out again, fires a laser every 16 frames and regains strength while
// it lives.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// What tells the two mushrooms apart: the falling sprite; the rising one is
// the next.
struct MushroomSprites {
  Int falling;
};
inline constexpr MushroomSprites kMushroomSprites{1183};
inline constexpr MushroomSprites kMushroomBlueSprites{1185};

// Falls under gravity, bounces below Y 144 as fast as it fell and releases a
// spore at a random angle of the lower half-circle; follows the ship's
// column a pixel a frame. speed is the vertical speed, angle stays 90.
template <const MushroomSprites& Sprites>
class TBouncingMushroom : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TMushroom = TBouncingMushroom<kMushroomSprites>;
using TMushroomBlue = TBouncingMushroom<kMushroomBlueSprites>;

// The spore: blank at first, it flies its start angle, then every 32 frames
// takes a diagonal heading toward the ship and 16 frames later turns by a
// right angle toward it. Time is the steering counter, Functions the
// animation counter. Nothing but its death removes it.
class TSmallMushroom : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The spore's diagonal heading for an aim already brought into [0, 360):
// the diagonal of the quarter it lies in, a bound of 90, 180 or 270 counted
// with the quarter below; exactly 0 stays 0.
Float SporeHeading(Float aim);

// Swings sideways from X 208 with a speed that runs between about -6.2 and
// 6.2 while it sinks a quarter pixel a frame. Functions is 0 while the speed
// falls and 1 while it rises; Time is its sprite offset.
class TToadstool : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int timestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Swoops down from the top-left corner (`functionsstart` 0) or the top-right
// one (2) toward the middle and climbs out again; every 16 frames it fires a
// three-segment laser and regains Life. dx, dy are its steps per frame.
class TCancer : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The ground plant on its map cell: a tough target for its first 15 frames,
// then a spore every 12 frames, up-left and up-right by turns (dx holds the
// last angle). Destroyed, it scrolls on as a wreck that releases none.
class TMycelium : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterFungi(ClassRegistry& registry);

// Meteors of the space corridors: the single meteor that falls toward the
// ship's side, and the rings: a spawner flies a loop and leaves blue meteors
// hanging along it, and when it places the last one the whole ring turns red
// and flies at the ship.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Falls 4 a frame and drifts one pixel a frame toward the ship's side.
class TMeteorit : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The single meteor's sideways step, fixed at its creation: toward the
// ship's centre from the meteor's, and to the right on a tie.
Float MeteorDrift(double x, Float x_player);

// What tells the four ring spawners apart: start height, turn step, drop
// period and ring size.
struct MeteorRing {
  double start_y;
  Float turn;       // degrees, every 4 frames
  Int drop_period;  // frames between meteors
  Int meteors;
};
inline constexpr MeteorRing kRing1{26, 23, 4, 16};
inline constexpr MeteorRing kRing2{26, 23, 16, 4};
inline constexpr MeteorRing kRing3{8, 11.5f, 16, 8};
inline constexpr MeteorRing kRing4{8, 11.5f, 32, 4};

// The ring spawners, on layer 2 and beyond destruction. dmg counts the
// meteors placed, Functions the frames of the turn-and-drop cycle.
template <const MeteorRing& Ring>
class TMeteoritRing : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TMeteoritCircle = TMeteoritRing<kRing1>;
using TMeteoritCircle2 = TMeteoritRing<kRing2>;
using TMeteoritCircle3 = TMeteoritRing<kRing3>;
using TMeteoritCircle4 = TMeteoritRing<kRing4>;

// A waiting ring meteor of group functionsstart: it hangs still on layer 4
// until its spawner sets Functions to 1, then becomes a red meteor. It has
// no death; hits only wear down its Life.
class TMeteoritBlue : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A launched ring meteor: flies straight at where the ship was, at a
// multiple of 16 degrees.
class TMeteoritRed : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterMeteors(ClassRegistry& registry);

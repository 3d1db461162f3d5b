// The water corridor's swimmers that do not shoot: four fish that swim down,
// turn across toward the ship at its height and leave diagonally upward; a
// starfish that crawls in from a side, rests on the ground and crawls out
// upward; a sea creature that takes shape at a side, swims to the ship's
// column and darts at it; and the ray fish, which swims down, stops, rises
// and dashes at the ship. They hurt the ship only by contact.
//
// Besides its own bounds, each leaves the list once it is far beyond a side
// edge (X below -64 or above 320): a ray fish dashing level would otherwise
// fly sideways for the rest of the corridor.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// What tells the four fish apart.
struct FishKind {
  Int first_sprite;
  bool random_x;  // a random column; otherwise xstart
  double start_y;
  Float start_speed;
  Float turning_speed;  // once it swims across
  double right_edge;    // swimming right, it turns up-left here
  double top_bound;     // removed above it
  // Its explosion's point from its top-left: while swimming across, and
  // while swimming down or leaving.
  double across_ox, across_oy;
  double ox, oy;
};
inline constexpr FishKind kFish1{1089, false, -23, 0.75f, 0.9375f, 224, -24, 8, 8, -4, 8};
inline constexpr FishKind kFish2{1097, true, -16, 1.25f, 1.4f, 240, -16, 0, 0, 0, 0};
inline constexpr FishKind kFish3{1105, true, -16, 1.75f, 1.875f, 240, -16, 0, 0, 0, 0};
inline constexpr FishKind kFish4{1114, true, -16, 2.75f, 2.8181f, 240, -16, 0, 0, 0, 0};

// Swims down until it is at the ship's height, then across toward the ship,
// and from a side edge diagonally up and out. Functions: 1 down, 2 left,
// 3 right, 4 up-right, 5 up-left; Time times its two sprites per state.
// Only its top bound removes it (besides the far sides), so one that never
// turns swims on down for ever.
template <const FishKind& Kind>
class TFish : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TFish_1 = TFish<kFish1>;
using TFish_2 = TFish<kFish2>;
using TFish_3 = TFish<kFish3>;
using TFish_4 = TFish<kFish4>;

// Crawls in diagonally from the side away from the ship (Functions 1 from
// the right, 2 from the left), rests on the scrolling ground (3, 4) and
// crawls out upward (5, 6). Each phase lasts `speed` frames, a random real;
// Time counts the frames of the phase. functionsstart is not read.
class TStarfish_1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Whether a starfish whose draw is `r` comes in from the right: only when
// the ship stands left of r, so a tie comes in from the left.
bool StarfishFromRight(double r, Float x_player);

// Takes shape for 60 frames at its side, blinking with the blank sprite
// (Functions 1 facing left, 2 right), swims toward the ship's column at 1
// (3, 4) and, on reaching it, darts up or down at the ship (5, 6).
// functionsstart is not read.
class TTheSeaFad : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two ray fish apart: the first of their three sprites
// (swimming and dashing; then rising slowly, rising fast).
struct RayFishSprites {
  Int first;
};
inline constexpr RayFishSprites kNumbfishSprites{941};
inline constexpr RayFishSprites kNumbfishBlueSprites{947};

// Swims down at 3 and brakes to a stop (Functions 0), rises diagonally away
// from the ship's side, speeding up (1), and near the top dashes toward
// where the ship is, at a multiple of 15 degrees (3). Time counts frames
// from its creation.
template <const RayFishSprites& Sprites>
class TRayFish : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TNumbfish = TRayFish<kNumbfishSprites>;
using TNumbfishBlue = TRayFish<kNumbfishBlueSprites>;

void RegisterSeaSwimmers(ClassRegistry& registry);

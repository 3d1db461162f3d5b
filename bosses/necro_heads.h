// The necro heads: bosses of one object each, counted in the boss count. A
// head sinks in from the top of the screen, then bobs up and down in place,
// drops something from its jaw every 64 frames (the necro head falling
// skulls, the red one small homing fish) and fires a falling laser beam from
// one of its four mouths in turn every 32 frames.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// What the heads drop: a falling skull, or a homing fish heading down.
void DropFallingSkull(Game& game, Float x, Float y);
void DropHomingFish(Game& game, Float x, Float y);

// What tells the two heads apart: their sprites while sinking in and while
// fighting, what they drop, and how far right the second drop leaves.
struct NecroHeadKind {
  Int sinking_sprite;
  Int fighting_sprite;
  void (*drop)(Game& game, Float x, Float y);
  double second_drop_ox;
};
inline constexpr NecroHeadKind kNecroHead{1466, 1468, &DropFallingSkull, 36};
inline constexpr NecroHeadKind kRedNecroHead{1469, 1467, &DropHomingFish, 48};

// Functions 0 while it sinks in (it cannot die then), 1 while it fights.
// angle is the bobbing phase in degrees and dy its cosine; Time is the drop
// clock and dx the laser clock, both counting down to -128 and back to 0.
template <const NecroHeadKind& Kind>
class TNecroHead : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_NecroHead = TNecroHead<kNecroHead>;
using TBOSS_RedNecroHead = TNecroHead<kRedNecroHead>;

// A segment of a head's laser beam (layer 4), falling 1.875 a frame. Every 8
// frames a segment with Functions n > 0 starts one more, 15 pixels above it,
// with n - 1, so a beam of 5 stacks 32 segments on 6 positions.
class TNecroHeadLaser : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart, Float speedstart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterNecroHeads(ClassRegistry& registry);

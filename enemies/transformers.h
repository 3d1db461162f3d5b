// Machine enemies: the jumping transformers that blink in at a bottom corner
// and hop up the screen after the ship, firing a short laser at every
// landing; the diving ship that drops to a random depth and climbs away
// diagonally, firing; and the spinner that sinks and throws lobbed shots.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// What tells the transformer colours apart: the two sprites it alternates
// at its landings (it blinks with the first) and its laser's sprite.
struct TransformerSprites {
  Int first;
  Int second;
  Int laser;
};
inline constexpr TransformerSprites kRedTransformer{1422, 1423, 1347};
inline constexpr TransformerSprites kBlueTransformer{1420, 1421, 1346};

// Blinks on layer 1 for 58 updates, then hops on layer 3, drifting toward
// the ship's column. dx is the height of the next landing line, dy the
// vertical speed, Functions the hop counter (0 while blinking), Time the
// blink counter. It never leaves by itself.
template <const TransformerSprites& Sprites>
class TJumpingTransformer : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TJumpingTransformerRed = TJumpingTransformer<kRedTransformer>;
using TJumpingTransformerBlue = TJumpingTransformer<kBlueTransformer>;

// Dives from a random column of the top edge until Y reaches 144 - speed
// (speed is a random depth offset, not a speed), then climbs diagonally away
// across the ship's side and fires every 20 frames. Its five sprites run
// from `imagestart` and back. xstart and ystart are not read.
class TNewAlienShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Sinks from a random column of the top edge at 0.5 a frame and throws a
// lobbed shot every 4 frames. `functionsstart` 1 picks the second sprite
// set. xstart and ystart are not read.
class TTheTurning : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterTransformers(ClassRegistry& registry);

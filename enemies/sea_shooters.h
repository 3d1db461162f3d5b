// The water corridor's enemies that shoot: the sea worm that materialises
// above the screen and weaves down it firing bullets sideways, the big fish
// that dives in from a top corner throwing calves and backs out the way it
// came, and the shell on the ground that throws calves until its hit area is
// destroyed and then lies open and harmless.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Blinks in for 60 frames (Functions counts up from -60 to 0), then sinks a
// pixel a frame, swaying as its angle turns 8 degrees a frame, and fires a
// circular bullet left or right every 16 frames. Time is its 8-frame
// animation counter. None of the start values is read.
class TSeaWorm : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Dives in from a random top corner, throwing a calf every 17 frames and
// slowing by 0.4 at each throw until its speed goes negative; then it turns
// its sprite (Functions 1) and backs out along its entry line, still
// throwing. Neither start value is read.
class TBigFish : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Two objects of this class lie on the map cell: the shell (layer 1,
// Functions 0 while intact, 2 once open), which throws a calf every 17
// frames, and below it the hit area (layer 2, Functions 1) that the player
// shoots. Destroying the hit area opens every intact shell whose box holds
// it and moves the hit area to layer 1 for good. Neither start value is read.
class TCockleshell : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterSeaShooters(ClassRegistry& registry);

// The home-planet explosion sequence and the final-score screen. All their
// objects lie on layer 0.
#pragma once

#include "frame/game_object.h"

// The stars of the explosion sequence.
class TOmbraxExplosion : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The planet, on which bursts go off from frame 122 on, and which starts the
// white flash into the reward room at frame 360. Time frames since the last
// burst; Functions frames since creation.
class TOmbraxExplosion2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Every object of the final-score screen: stars, planets and the ship, which
// blinks and drifts left. Enter or Escape held ends the program.
class TEndingScreen : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

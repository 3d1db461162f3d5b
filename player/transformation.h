// The scene before every planet flight: the heroine drifts down through her
// transformation, lights her exhaust and climbs away, and the chosen planet's
// corridor begins.
#pragma once

#include "frame/game_object.h"

// The heroine, on layer 1. Time counts frames, dx the animation, dy the climb
// speed (positive downward) from frame 256, dmg 1 once the flight was
// requested; Functions stays 1, which keeps her moving.
class TKestraGoToFly : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The end of a corridor: the planet counts as cleared at once, and 240 frames
// later the player's ship gives way to the fly-out ship.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// X the variant: 0 the ordinary end (the scroll slows to a stop, the
// stage-clear tune, the fly-out to the reward room or the final score), 1 the
// end through the home-planet explosion (the fly-out under a white flash).
// angle the slow-down step; Time frames since creation.
class TFlyEnd : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

 private:
  // Replaces the ship by the fly-out ship of `kind`; false when there is no
  // ship left to fly out.
  bool HandOver(Game& game, Int kind);
};

void RegisterStageEnd(ClassRegistry& registry);

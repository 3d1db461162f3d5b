// The flame under the ship. Both follow the player position and take no part
// in collisions; they lie on layer 6, after the ship.
#pragma once

#include "frame/game_object.h"

// The flame of a flight and of the transformation scene: two sprites that
// alternate every two frames, a pair chosen by the scroll speed, shifted to
// other sprite sets in a flicker while the ship is hit. dmg is the flicker's
// sprite offset. It goes out in the frame the energy falls below 0.
class TSpaceShipFuel : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The flame of the ship leaving a cleared corridor: always the fastest pair.
class TSpaceShipFuelUp : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

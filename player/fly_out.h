// The scripted ships that leave the screen: the fly-out after a cleared
// corridor and the ship of the home-planet explosion. Both publish their
// position as the player's, so the exhaust follows them.
#pragma once

#include "frame/game_object.h"

// Functions the kind: 0 the ordinary road, which requests the next mode once
// the ship has left the top of the screen (dmg 1 from then on); 1 the road
// through the explosion, where the white flash changes the mode. dy the
// upward speed.
class TSpaceShipUp : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The figure that turns into the ship and departs. Functions the movement
// state: 0 sinking, then rising; 1 steady rise; 2 the ship hovering; 3 the
// ship departing. dy the vertical speed, positive downward; Time frames since
// creation.
class TSpaceShipEnd : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

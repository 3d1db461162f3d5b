// The death of the player's ship: its picture left where it was destroyed,
// seven flickering blasts around it, the death sound and the game-over tune,
// then the game-over screen. All on layer 6.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Time frames since the death; dmg 1 once the game over has been requested.
class TSpaceShipExplosion : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// One blast. Functions the phase, which picks a pair of sprites and which of
// the two shows; Time the blast's count, which may start above 0.
class TSpaceShipExplosion2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart, Int timestart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

void RegisterShipDeath(ClassRegistry& registry);

// The player's ship in a corridor: the invisible controller that reads the
// keys, fires and moves; the visible ship that keeps the energy books, takes
// contacts and collects pickups; and the shield blink that times a hit.
#pragma once

#include <optional>

#include "frame/game_object.h"
#include "player/weapon_tables.h"

// X, Y the ship's position; angle the main-gun shots alive; dmg the shot
// slots the special weapons hold.
class TSpaceShipManagement : public TGameObject, public ShotLimits {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Byte weapon1_time = 0;

 private:
  void FireSpecial(Game& game);
  void FireMainGun(Game& game);
  void Move(Game& game);
};

// Time the bank counter; Life the queued energy change (below 0 damage to
// take, above 0 healing to give), applied one unit per frame.
class TSpaceShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

 private:
  void TakeContact(Game& game);
  void CollectPickups(Game& game);
};

// Blinks the shield for the 15 frames of a hit state and ends it.
class TSpaceShipShield : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// What the ship and the heroine on foot share.

// The most chips a doubling can give.
constexpr Int kMaxChips = 999999999;

// Energy has fallen below zero a second time: the player is lost.
bool PlayerLost(const Game& game);

// One unit of a figure's queued damage (Life below 0) taken from the energy;
// the first fall below zero is caught at 0 and makes the next one fatal.
void TakeQueuedDamage(Game& game, TGameObject& figure);

// The first enemy or enemy shot (layers 3 and 4, Life not 0) that touches the
// figure while no hit is showing loses the player's attack and starts the hit
// state; returns its damage over the shield, or nothing when none touches.
std::optional<Float> TouchEnemy(Game& game, const TGameObject& figure);

// The objects that count the player's shot slots: the weapons give their
// slots back to every one of them in the list.
bool IsPlayerController(const TGameObject& object);

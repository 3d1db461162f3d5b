// The player's ship in a corridor: the invisible controller that reads the
// keys, fires and moves; the visible ship that keeps the energy books, takes
// contacts and collects pickups; and the shield blink that times a hit.
#pragma once

#include "frame/game_object.h"

// X, Y the ship's position; angle the main-gun shots alive; dmg the shot
// slots the special weapons hold.
class TSpaceShipManagement : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Byte weapon1_shots_max = 4;
  Byte weapon1_time = 0;
  Byte weapon2_shots_max = 1;
  Byte weapon3_shots_max = 1;
  Byte weapon4_shots_max = 1;
  Byte weapon5_shots_max = 1;
  Byte weapon6_shots_max = 1;
  Byte weapon7_shots_max = 1;
  Byte weapon8_shots_max = 1;
  Byte weapon9_shots_max = 1;
  Byte weapon10_shots_max = 2;
  Byte weapon11_shots_max = 1;
  Byte weapon12_shots_max = 1;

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

// The objects that count the player's shot slots: the weapons give their
// slots back to every one of them in the list.
bool IsPlayerController(const TGameObject& object);

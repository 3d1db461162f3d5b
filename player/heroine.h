// The heroine on foot in the walk mode: the invisible controller that reads
// the keys, fires, walks her, keeps her out of the walls and changes rooms;
// and the visible figure that animates her walk, spins while hit, takes
// contacts and collects pickups.
#pragma once

#include "frame/game_object.h"
#include "player/weapon_tables.h"

// X, Y the heroine's position; angle the main-gun shots alive, dmg the slots
// the special weapons hold; dx the state (0 walking, 1 opposite keys held for
// the rest of a frame, -1 to -4 a room change right, left, down, up) and dy
// the room change's progress.
class TKestraManagement : public TGameObject, public ShotLimits {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Int level_X = 0;
  Int level_Y = 0;

 private:
  void StartRoomChange(Game& game);
  void MoveBetweenRooms();
  void FireSpecial(Game& game);
  void FireMainGun(Game& game);
  void Walk(Game& game);
  void PushOutOfWalls(Game& game);
};

// Time the walk-cycle counter (0 to 33); dx the state (0 walking or
// standing, 1 a diagonal and 2 opposite arrows for the rest of a frame, -1 to
// -4 a room change) and dy its progress; Life the queued damage.
class TKestra : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  // The image a spin interrupted, shown again at its end; kept apart from dy
  // so that a spin never upsets a room change.
  Int spin_saved_image = 0;

 private:
  void StepWalkCycle(Byte direction);
  void TakeContact(Game& game);
};

// The main gun: a shot straight up whose strength grows with the chips held.
#pragma once

#include "frame/game_object.h"

// Functions the chip level 0..3.
class TWeapon1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

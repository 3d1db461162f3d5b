// The screen-clearing bomb, paid from its own ammunition: four frames that
// flash the screen and the HUD strips and take 1000 off every enemy, boss
// part and enemy shot that can be hurt.
#pragma once

#include "frame/game_object.h"

// Time the frame counter. No hit rectangle, no slot.
class TWeapon13 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

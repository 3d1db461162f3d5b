/*
 * Runs the bomb as a four-frame script in UpdateState, counted by Time. Frame 1 sets a white clear
 * colour and frame 2 swaps the HUD strip images to their flash image. Frame 3 pauses and sets a
 * black clear colour, and frame 4 swaps the strips back and removes the bomb. Collide takes
 * kBombDamage off the layer-3 and layer-4 objects that can be hurt.
 */
#include "player/weapons_bomb.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kBombEffect = 7;
constexpr Int kStripImage = 1719, kStripFlashImage = 1723;
constexpr int kFlashPauseMs = 160;
constexpr Float kBombDamage = 1000;

void SwapStrips(Game& game, Int from, Int to) {
  for (TGameObject* object : game.GameObjectList) {
    // Every object that shows the strip image is swapped, not only the HUD strips.
    if (object->Image == from) object->Image = to;
  }
}

}  // namespace

void TWeapon13::Create(Game& game, Int xstart, Int ystart) {
  TWeapon13* bomb = Spawn<TWeapon13>(game);
  bomb->X = xstart;
  bomb->Y = ystart;
  bomb->Image = 1;
  bomb->order = 5;
  bomb->Time = 0;
  bomb->Life = 0;
  PlayFiringSound(game, kBombEffect);
}

void TWeapon13::UpdateState(Game& game) {
  Time += 1;
  switch (Time) {
    case 1:
      game.platform.SetClsColor(255, 255, 255);
      break;
    case 2:
      SwapStrips(game, kStripImage, kStripFlashImage);
      break;
    case 3:
      // The whole program holds the white picture for a moment.
      game.platform.Delay(kFlashPauseMs);
      game.platform.SetClsColor(0, 0, 0);
      break;
    case 4:
      SwapStrips(game, kStripFlashImage, kStripImage);
      game.GameObjectList.Remove(this);
      break;
    default:
      break;
  }
}

// Runs in the fourth frame too, after the bomb has left the list.
void TWeapon13::Collide(Game& game) {
  for (TGameObject* a : game.GameObjectList) {
    // Objects with Life at 0 or below, or with a negative Time, are left alone.
    if ((a->order == 3 || a->order == 4) && a->Life > 0 && a->Time >= 0) a->Life -= kBombDamage;
  }
}

// The map editor's view of a corridor: a cell of an enemy shows a still icon
// of that enemy in place of the enemy itself, and nothing else comes from
// the map (no boss, trigger, scroll-speed change or end marker).
#pragma once

#include "frame/game_object.h"

// The icon of the map id in CreateObject, at the cell (X_bg, Y_bg) that the
// fly tile has just filled. Only the enemy ids 1 to 81 have one.
void ImageCreateGameObject(Game& game);

// A preview icon on layer 3. It stays where it was made (it does not follow
// the scrolling tiles), lets shots pass and hurts nothing.
class TImageMonster : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int imagestart);
  // Removes the icon once it is below the screen or wholly above it.
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

/*
 * Default drawing and layer sorting shared by all objects: the sprite is drawn at the floored
 * position times the zoom, and the list is sorted by order.
 */
#include "frame/game_object.h"

#include "frame/game.h"

void TGameObject::DrawSelf(Game& game) {
  // Floored before scaling: X = 10.7 with zoomX 2 draws at 20.
  const double x = Floor(X) * game.zoomX;
  const double y = Floor(Y) * game.zoomY;
  game.platform.DrawImage(game.assets.Image(Image), static_cast<float>(x), static_cast<float>(y));
}

void TGameObject::DrawFigures(Game&) {}

void TGameObject::fnClear(Game& game) { game.GameObjectList.Clear(); }

int CompareOrder(const TGameObject& o1, const TGameObject& o2) { return o1.order > o2.order ? 1 : 0; }

void SortSprites(Game& game) {
  game.GameObjectList.Sort([](const TGameObject& a, const TGameObject& b) { return CompareOrder(a, b) == 1; });
}

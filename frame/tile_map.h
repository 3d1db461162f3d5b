// The scrolling ground of a corridor: a ring of 13 rows of 16 tiles that
// moves down at the scroll speed; a row that leaves at the bottom re-enters
// at the top with the next row of the map, whose object ids go to the
// factory. The map file holds (image, id) pairs, the first screen's bottom
// row first.
#pragma once

#include "frame/game_object.h"

constexpr Int kMapScreenValues = 416;  // 13 rows of 16 cells, two values each

// Reads the map file of MapDirectory into MapArea (MapLentgh values).
void LoadMapArea(Game& game);
// Writes MapArea back to the file it was loaded from (map editor).
void SaveMapArea(Game& game);
// Overwrites the loaded map's file with zeros; MapArea stays.
void ClearMapArea(Game& game);

class TBackGround : public TGameObject {
 public:
  TBackGround();

  // Loads the map and makes the first screen of tiles, each appended after
  // the objects its own cell created.
  static void CreateAll(Game& game);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Byte editor = 0;  // the map editor's switch, copied when the tile is made

 private:
  void TakeCell(Game& game);
};

/*
 * Loads, saves and clears the corridor map, and runs the ring of ground tiles over it. All tiles
 * share the cursor bg_loaded into MapArea, and each cell takes two values, its sprite and then its
 * object id. CreateAll takes 416 values from wherever the cursor stands, and each tile that wraps
 * in UpdateState takes the next two through TakeCell.
 */
#include "frame/tile_map.h"

#include <string>

#include "frame/editor_preview.h"
#include "frame/factory.h"
#include "frame/game.h"
#include "frame/text_numbers.h"

namespace {

std::string MapFile(const std::string& map) { return map + ".txt"; }

// A sprite number that names no loaded sprite shows the blank one.
Int TileImage(const Game& game, Int image) { return image > game.max_img || image == 0 ? 1 : image; }

// Past the end ValueAt gives 0, yet the cursor still advances.
Int NextValue(Game& game) {
  const Int value = ValueAt(game.MapArea, game.bg_loaded);
  game.bg_loaded += 1;
  return value;
}

void WriteMapFile(Game& game, const char* banner, bool zeros) {
  const std::string path = MapFile(game.map_loaded_from);
  // Writes to map_loaded_from, the file LoadMapArea read, even if MapDirectory has changed since.
  if (game.MapLentgh < kMapScreenValues) {
    game.platform.Warn("map not written: " + path + " would hold fewer than " +
                       std::to_string(kMapScreenValues) + " values");
    return;
  }
  game.platform.Print(banner + game.map_loaded_from);
  std::string text;
  for (Int i = 0; i < game.MapLentgh; ++i) {
    text += std::to_string(zeros ? 0 : ValueAt(game.MapArea, i));
    text += "\r\n";
  }
  if (!game.platform.ReplaceFile(path, text)) game.platform.Warn("cannot write " + path);
}

}  // namespace

void LoadMapArea(Game& game) {
  game.MapLentgh = 0;
  game.LoadStroka = 0;
  game.map_loaded_from = game.MapDirectory;
  const std::string path = MapFile(game.MapDirectory);
  if (!ReadIntegerFile(game, path, game.MapArea)) {
    game.platform.Warn(path + " not found; the ground stays blank");
  } else if (game.MapArea.size() < static_cast<size_t>(kMapScreenValues)) {
    game.platform.Warn(path + " holds less than one screen; the rest stays blank");
  }
  // A short file leaves MapLentgh below 416, so the cells past it read as zeros and show the blank
  // sprite.
  game.MapLentgh = static_cast<Int>(game.MapArea.size());
  game.LoadStroka = game.MapLentgh;
}

void SaveMapArea(Game& game) { WriteMapFile(game, "save: ", false); }

void ClearMapArea(Game& game) { WriteMapFile(game, "Clear delete: ", true); }

TBackGround::TBackGround() = default;

void TBackGround::CreateAll(Game& game) {
  LoadMapArea(game);
  for (Int y = 192; y >= 0; y -= 16) {
    for (Int x = 0; x <= 240; x += 16) {
      auto tile = std::make_unique<TBackGround>();
      tile->editor = game.Global_editor;
      tile->X = x;
      tile->Y = y;
      tile->Image = TileImage(game, NextValue(game));
      game.X_bg = static_cast<Float>(tile->X);
      game.Y_bg = static_cast<Float>(tile->Y);
      tile->bg_function = game.CreateObject = NextValue(game);
      if (tile->editor == 0) {
        CreateGameObject(game, 0);
      } else {
        ImageCreateGameObject(game);
      }
      tile->speed = 0;
      // After the two reads, bg_loaded-1 is the index of this cell's id and bg_loaded-2 is the
      // index of its sprite. For the first cell from cursor 0, Time is 1 and Functions is 0.
      tile->Time = game.bg_loaded - 1;
      tile->order = 0;
      tile->Functions = game.bg_loaded - 2;
      // Appended after the objects of its own cell.
      game.GameObjectList.Add(std::move(tile));
    }
  }
}

void TBackGround::UpdateState(Game& game) {
  Y += game.bg_speed;
  // At speed 4 a tile at Y 192 reaches 196 and re-enters at -12, since 208 is the ring's 13 rows
  // of 16 pixels.
  if (Y > 192) {
    // One row above the topmost, once every tile has moved this frame.
    Y -= 208;
    TakeCell(game);
  }
}

void TBackGround::TakeCell(Game& game) {
  game.X_bg = static_cast<Float>(X);
  game.Y_bg = static_cast<Float>(Y);
  // Checked twice, so with one value left the sprite changes but no id is read. Past MapLentgh the
  // tile keeps its old sprite and id and makes nothing.
  if (game.bg_loaded < game.MapLentgh) Image = TileImage(game, NextValue(game));
  if (game.bg_loaded < game.MapLentgh) {
    bg_function = game.CreateObject = NextValue(game);
    if (editor == 0) {
      CreateGameObject(game, 0);
    } else {
      ImageCreateGameObject(game);
    }
  }
  Functions = game.bg_loaded - 2;
  Time = game.bg_loaded - 1;
}

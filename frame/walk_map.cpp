/*
 * Runs mode 6: walk resets the stage's stats and creates its objects and the first room. Room
 * tiles read MapArea through the shared bg_loaded cursor, two values a cell, as the corridor's
 * tiles do. Each tile slides while dx is set, removes itself past the screen edge, and lets the
 * mouse and keys rewrite its sprite and id in MapArea. WalkGridSide and WalkRoomStart locate a
 * room of the square grid. Doors open once Life is 0 or below.
 */
#include "frame/walk_map.h"

#include <cmath>
#include <memory>
#include <string>

#include "frame/class_names.h"
#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "frame/text_numbers.h"
#include "frame/tile_map.h"
#include "player/heroine.h"
#include "player/ship.h"

namespace {

constexpr Int kTrackWalk = 18;
constexpr Int kDoorClosed = 657;
constexpr Int kDoorOpenFirst = 649;  // 649 + kind, for the kinds 0 to 7
constexpr Int kDoorLife = 4;
constexpr Float kSlideStep = 4;
constexpr Float kSlideAcross = 256;
constexpr Float kSlideUpDown = 208;
// Window pixels per logical pixel under the mouse: fixed, whatever the
// display scale, as the painting tool always worked at five.
constexpr Int kMouseFactor = 5;
// Letter keys are taken as consecutive from kKeyA, so X and Z are offsets from it.
constexpr int kKeyX = platform::kKeyA + ('X' - 'A');
constexpr int kKeyZ = platform::kKeyA + ('Z' - 'A');

Int NextValue(Game& game) {
  const Int value = ValueAt(game.MapArea, game.bg_loaded);
  game.bg_loaded += 1;
  return value;
}

// Painting stores only inside the map: a tile built past its end keeps the
// change to itself.
void StoreInMap(Game& game, Int index, Int value) {
  if (index < 0 || static_cast<size_t>(index) >= game.MapArea.size()) return;
  game.MapArea[static_cast<size_t>(index)] = value;
}

}  // namespace

// ------------------------------------------------------------- mode 6

void walk(Game& game) {
  game.platform.FlushKeys();
  PlayMusic(game, kTrackWalk);
  game.bg_speed = 0;
  game.boss = 0;
  // Stays 0 when CreateAll finds no map file, and WalkGridSide then gives 0.
  game.MapLentgh = 0;
  game.LoadStroka = 0;
  game.text = 1;
  game.max_hp = 0;
  game.new_energy = 0;
  game.min_energy = 0;
  game.energy = 0;
  game.ship_damage = 0;
  game.damage_time = 0;
  TLightON::Create(game, 0, 0);
  TKestraManagement::Create(game, 0, 0);
  TKestra::Create(game, 0, 0);
  TSpaceShipShield::Create(game, 0, 0);
  TBackGroundWalk::CreateAll(game);
}

Int WalkGridSide(const Game& game) {
  if (game.MapLentgh <= 0 || static_cast<size_t>(game.MapLentgh) > game.MapArea.size()) return 0;
  const Int rooms = game.MapLentgh / kMapScreenValues;
  const Int side = Trunc(std::sqrt(static_cast<double>(rooms)));
  // Example: 1664 values are 4 rooms, side 2. 1248 values are 3 rooms, not a square. 1700 values
  // truncate to 4 rooms, but 4 x 416 is not 1700. All but the first give 0.
  if (rooms == 0 || side * side != rooms || rooms * kMapScreenValues != game.MapLentgh) return 0;
  return side;
}

Int WalkRoomStart(Int side, Int level_X, Int level_Y) {
  const double room = kMapScreenValues;
  // Rooms run row by row, side rooms to a row: with side 2, room (1, 1) starts at (2 x 1 + 1) x
  // 416 = 1248.
  return Trunc(static_cast<double>(side) * level_Y * room + static_cast<double>(level_X) * room);
}

// ------------------------------------------------------------- tiles

void TBackGroundWalk::CreateAll(Game& game) {
  // Without its file the room is built from whatever map is in memory.
  if (game.platform.FileType(game.MapDirectory + ".txt") == 1) LoadMapArea(game);
  // Bottom row at y 192 and left column at x 0, so the room fills the screen.
  CreateAll2(game, 192, 0);
}

void TBackGroundWalk::CreateAll2(Game& game, Int row_origin, Int column_origin) {
  for (Int y = row_origin; y >= row_origin - 192; y -= 16) {
    for (Int x = column_origin; x <= column_origin + 240; x += 16) {
      auto tile = std::make_unique<TBackGroundWalk>();
      tile->X = x;
      tile->Y = y;
      tile->Image = NextValue(game);
      game.X_bg = static_cast<Float>(x);
      game.Y_bg = static_cast<Float>(y);
      if (tile->Image > game.max_img || tile->Image == 0) tile->Image = 1;
      tile->bg_function = game.CreateObject = NextValue(game);
      CreateGameObject(game, 1);
      // Time and Functions are the map indices of this cell's id and sprite, which the painting in
      // EditWithMouse writes back through.
      tile->Time = game.bg_loaded - 1;
      tile->order = 0;
      tile->Functions = game.bg_loaded - 2;
      // Appended after the objects of its own cell.
      game.GameObjectList.Add(std::move(tile));
    }
  }
}

void TBackGroundWalk::UpdateState(Game& game) {
  Slide(game);
  // A tile that has just slid off still takes this frame's painting.
  EditWithMouse(game);
}

void TBackGroundWalk::Slide(Game& game) {
  // Sideways slides run 256 pixels in steps of 4, which is 64 frames. Up and down slides run 208
  // pixels, 52 frames. Then dx and dy return to 0.
  if (dx == -1) {
    X -= kSlideStep;
    if (X <= -SpriteWidth(game, Image)) game.GameObjectList.Remove(this);
    dy += kSlideStep;
    if (dy >= kSlideAcross) dx = dy = 0;
  } else if (dx == -2) {
    X += kSlideStep;
    // Gone at X 256, one column past the last one at 240.
    if (X >= 256) game.GameObjectList.Remove(this);
    dy += kSlideStep;
    if (dy >= kSlideAcross) dx = dy = 0;
  } else if (dx == -3) {
    dy += kSlideStep;
    if (dy >= kSlideUpDown) dx = dy = 0;
    Y -= kSlideStep;
    if (Y <= -SpriteHeight(game, Image)) game.GameObjectList.Remove(this);
  } else if (dx == -4) {
    dy += kSlideStep;
    if (dy >= kSlideUpDown) dx = dy = 0;
    Y += kSlideStep;
    if (Y >= 208) game.GameObjectList.Remove(this);
  }
}

void TBackGroundWalk::EditWithMouse(Game& game) {
  platform::Platform& input = game.platform;
  const int mouse_x = input.MouseX(), mouse_y = input.MouseY();
  // Strict bounds in window pixels: a tile at X 16 takes mouse x 81 to 159, so the borders 80 and
  // 160 belong to no tile.
  const bool over = mouse_x > Trunc(X) * kMouseFactor && mouse_x < Trunc(X + 16) * kMouseFactor &&
                    mouse_y > Trunc(Y) * kMouseFactor && mouse_y < Trunc(Y + 16) * kMouseFactor;
  if (over && input.MouseDown(platform::kMouseLeft)) {
    Image += 1;
    if (Image > game.max_img) {
      Image = 1;  // wrapped: the map keeps its number
    } else {
      StoreInMap(game, Functions, Image);
    }
  }
  if (over && input.MouseDown(platform::kMouseRight)) {
    Image -= 1;
    if (Image < 1) {
      Image = game.max_img;
    } else {
      StoreInMap(game, Functions, Image);
    }
  }
  // Alt picks this tile's sprite, and the next step then writes that same number back.
  if (input.KeyDown(platform::kKeyLeftAlt) && over && input.MouseDown(platform::kMouseMiddle)) game.current_img = Image;
  if (over && input.MouseDown(platform::kMouseMiddle)) {
    Image = game.current_img;
    StoreInMap(game, Functions, Image);
  }
  // Z and X step the id, which is stored at Functions + 1, the same index Time holds.
  if (input.KeyDown(kKeyZ) && over) {
    bg_function -= 1;
    StoreInMap(game, Functions + 1, bg_function);
  }
  if (input.KeyDown(kKeyX) && over) {
    bg_function += 1;
    StoreInMap(game, Functions + 1, bg_function);
  }
  // Every tile does this to itself, so the whole screen takes the picked sprite.
  if (input.KeyDown(platform::kKeyDivide)) {
    Image = game.current_img;
    StoreInMap(game, Functions, Image);
  }
}

// ------------------------------------------------------------- doors

void TPortal::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  TPortal* door = Spawn<TPortal>(game);
  door->X = xstart;
  door->Y = ystart;
  door->Functions = functionsstart;
  door->Life = kDoorLife;
  door->Image = kDoorClosed;
  door->order = 2;
}

void TPortal::UpdateState(Game& game) {
  if (Life > 0) return;
  // Open for good: Life 1 and layer 1, where no shot reaches it again.
  Life = 1;
  order = 1;
  // A kind outside 0 to 7 keeps the closed sprite while open.
  if (Functions >= 0 && Functions <= 7) Image = kDoorOpenFirst + Functions;
  // The explosion comes only once, since Life 1 makes every later update return early.
  TBoom1::Create(game, Trunc(X), Trunc(Y), 1);
}

// ------------------------------------------------------------- room manager

void TBGW_Management::Create(Game& game, Int, Int) {
  TBGW_Management* manager = Spawn<TBGW_Management>(game);
  manager->Image = 1;
  manager->order = 0;
}

void TBGW_Management::UpdateState(Game& game) {
  if (room_built) return;
  room_built = true;
  // The cursor is reset, so the room built is the map's first, wherever earlier tiles left
  // bg_loaded.
  game.bg_loaded = 0;
  // Bottom row at y 100, first column at x 240 and the other 15 columns beyond it.
  TBackGroundWalk::CreateAll2(game, 100, 240);
}

// Lets TPortal be created by class name with a Functions value, the door's kind.
void RegisterWalkMap(ClassRegistry& registry) { registry.AddAtWithFunctions<TPortal>(class_name::TPortal); }

/*
 * Tests the walk mode's room map: setting up the mode, and building a room of 16 columns by 13
 * rows of 16-pixel tiles from a map file or from memory. It also covers the square grid of rooms
 * and where each room starts, sliding from one room to the next, painting tiles with the mouse and
 * keys, and doors that open after hits. WalkWorld writes the map file and collects the tiles, and
 * TileAt finds a tile by its exact position. Each case builds its own world, so no state passes
 * between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder.h"
#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/modes.h"
#include "frame/walk_map.h"
#include "player/heroine.h"
#include "player/ship.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

using platform::kMouseLeft;
using platform::kMouseMiddle;
using platform::kMouseRight;

// One room whose cell k shows sprite 1 + k and creates nothing.
std::vector<Int> NumberedRoom() {
  std::vector<Int> map;
  // 208 cells are 16 columns by 13 rows, and each cell takes two Ints, so a room is 416 Ints long.
  for (Int cell = 0; cell < 208; ++cell) {
    map.push_back(1 + cell);
    // The second Int of a pair is the cell's id, and 0 here means the cell creates nothing beside
    // its tile.
    map.push_back(0);
  }
  return map;
}

// Sprites 1 to 2000 of 16 x 16 and a data folder for the walk map's file.
struct WalkWorld : SpriteWorld {
  DataFolder data;

  WalkWorld() { platform.SetDataFolder(data.Path()); }
  void WriteMap(const std::vector<Int>& map) {
    std::string text;
    // One number per line, the form the map loader reads back.
    for (Int v : map) text += std::to_string(v) + "\n";
    data.WriteText("map/walk.txt", text);
    // The test relies on the directory "map\\walk" leading the loader to the file map/walk.txt
    // written just above.
    game.MapDirectory = "map\\walk";
  }
  std::vector<TBackGroundWalk*> Tiles() {
    std::vector<TBackGroundWalk*> tiles;
    // The pointers stay usable only while the tiles remain in GameObjectList.
    game.GameObjectList.ForEachOf<TBackGroundWalk>([&](TBackGroundWalk& t) { tiles.push_back(&t); });
    return tiles;
  }
  TBackGroundWalk* TileAt(double x, double y) {
    for (TBackGroundWalk* tile : Tiles()) {
      // An exact comparison is enough here because every tile in these tests sits on whole
      // multiples of 16.
      if (tile->X == x && tile->Y == y) return tile;
    }
    return nullptr;
  }
};

TEST(WalkMode, SetUpStartsTheHeroineInTheFirstRoom) {
  // Every field set below starts non-zero, so that each expectation proves SetUpMode resets it.
  WalkWorld w;
  w.WriteMap(NumberedRoom());
  w.game.energy = 40;
  w.game.min_energy = 1;
  w.game.damage_time = 9;
  w.game.bg_speed = 3;
  w.game.Mchannel = w.platform.PlaySound(7);
  // A pending Enter press must be gone after set-up, as the next check shows.
  w.platform.PressKeyNow(platform::kKeyEnter);
  SetUpMode(w.game, kModeWalk);
  EXPECT_EQ(w.platform.KeyHit(platform::kKeyEnter), 0);
  EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 2000 + 34 + 18);
  EXPECT_EQ(w.game.text, 1);
  EXPECT_EQ(w.game.energy, 0);
  EXPECT_EQ(w.game.min_energy, 0);
  EXPECT_EQ(w.game.damage_time, 0);
  EXPECT_EQ(w.game.bg_speed, 0);
  // 416 is one room: 208 cells times two Ints.
  EXPECT_EQ(w.game.MapLentgh, 416);
  std::vector<TGameObject*> list;
  for (TGameObject* object : w.game.GameObjectList) list.push_back(object);
  // Four objects come before the 208 tiles, in the order checked below.
  ASSERT_EQ(list.size(), 4u + 208u);
  EXPECT_TRUE(dynamic_cast<TLightON*>(list[0]));
  auto* controller = dynamic_cast<TKestraManagement*>(list[1]);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->X, 112);
  EXPECT_EQ(controller->Y, 64);
  EXPECT_EQ(controller->speed, 1.4f);
  auto* figure = dynamic_cast<TKestra*>(list[2]);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->Image, 1752);
  EXPECT_EQ(figure->order, 6);
  EXPECT_TRUE(dynamic_cast<TSpaceShipShield*>(list[3]));
}

TEST(WalkMap, FirstRoomIsBuiltBottomRowFirst) {
  std::vector<Int> map = NumberedRoom();
  map[6] = 0;     // cell 3: no sprite
  map[8] = 2001;  // cell 4: past the loaded sprites
  map[11] = -2;   // cell 5: a door of kind 0
  map[13] = -3;   // cell 6: a door of kind 1
  WalkWorld w;
  w.WriteMap(map);
  // Cell k lands at x = k % 16 * 16 and y = 192 - k / 16 * 16, so the bottom row is filled first.
  // For example, cell 16 is at (0, 176) and cell 207 is at (240, 0).
  TBackGroundWalk::CreateAll(w.game);
  EXPECT_EQ(w.game.bg_loaded, 416);
  ASSERT_EQ(w.Tiles().size(), 208u);
  // Cell 3 (sprite 0) and cell 4 (sprite 2001) both show sprite 1, while cells 0, 15, 16 and 207
  // show their own number plus one.
  const struct {
    Int cell;
    double x, y;
    Int image;
  } cases[] = {{0, 0, 192, 1}, {3, 48, 192, 1}, {4, 64, 192, 1}, {15, 240, 192, 16},
               {16, 0, 176, 17}, {207, 240, 0, 208}};
  for (const auto& c : cases) {
    TBackGroundWalk* tile = w.TileAt(c.x, c.y);
    ASSERT_TRUE(tile) << c.cell;
    // A tile's Functions is the index of its sprite in MapArea, and its Time is the index of its
    // id. For cell 5 these are 10 and 11.
    EXPECT_EQ(tile->Functions, 2 * c.cell);
    EXPECT_EQ(tile->Time, 2 * c.cell + 1);
    EXPECT_EQ(tile->Image, c.image) << c.cell;
    EXPECT_EQ(tile->order, 0);
  }
  EXPECT_EQ(w.game.MapArea[8], 2001);  // the map keeps what the tile cannot show
  // Each door comes just before the tile of its cell.
  std::vector<TGameObject*> list;
  for (TGameObject* object : w.game.GameObjectList) list.push_back(object);
  // The id -2 gives a door of kind 0 and -3 gives kind 1. The door is searched for as the object
  // just ahead of the tile whose Functions is 2 * cell.
  for (auto [cell, kind] : {std::pair{5, 0}, {6, 1}}) {
    size_t at = 0;
    while (at < list.size() && !(dynamic_cast<TBackGroundWalk*>(list[at]) && list[at]->Functions == 2 * cell)) ++at;
    // Greater than zero keeps list[at - 1] in range.
    ASSERT_GT(at, 0u);
    auto* door = dynamic_cast<TPortal*>(list[at - 1]);
    ASSERT_TRUE(door) << cell;
    EXPECT_EQ(door->X, 16 * cell);
    EXPECT_EQ(door->Y, 192);
    EXPECT_EQ(door->Functions, kind);
    EXPECT_EQ(door->Image, 657);
    EXPECT_EQ(door->order, 2);
    EXPECT_EQ(door->Life, 4);
  }
}

TEST(WalkMap, WithoutItsFileTheRoomComesFromMemory) {
  WalkWorld w;
  w.game.MapDirectory = "map\\nowhere";
  w.game.MapArea = NumberedRoom();
  // walk still builds the room from the MapArea already held, while the missing file leaves the
  // length and the grid side at 0.
  walk(w.game);
  EXPECT_EQ(w.game.MapLentgh, 0);
  EXPECT_EQ(WalkGridSide(w.game), 0);
  ASSERT_NE(w.TileAt(240, 0), nullptr);
  EXPECT_EQ(w.TileAt(240, 0)->Image, 208);

  // A map shorter than a room: the cells past its end are blank and empty.
  WalkWorld short_map;
  // Two cells: cell 0 shows sprite 5 and cell 1 shows sprite 6 with a door. Cell 2 onward falls
  // back to sprite 1.
  short_map.WriteMap({5, 0, 6, -2});
  TBackGroundWalk::CreateAll(short_map.game);
  EXPECT_EQ(short_map.Tiles().size(), 208u);
  EXPECT_EQ(short_map.TileAt(16, 192)->Image, 6);
  EXPECT_EQ(short_map.TileAt(32, 192)->Image, 1);
  EXPECT_EQ(short_map.game.GameObjectList.CountOf<TPortal>(), 1u);
}

TEST(WalkMap, RoomGrid) {
  const struct {
    Int length;
    Int side;
  } grids[] = {{1664, 2}, {6656, 4}, {416, 1}, {0, 0}, {415, 0}, {832, 0}, {6657, 0}, {3744, 3}};
  // The side is s when the length is 416 * s * s. For example, 3744 = 416 * 9 gives 3, while 832 =
  // 416 * 2 is not a square count of rooms and gives 0, as do 415 and 6657.
  for (const auto& g : grids) {
    WalkWorld w;
    w.game.MapArea.assign(static_cast<size_t>(g.length), 0);
    w.game.MapLentgh = g.length;
    EXPECT_EQ(WalkGridSide(w.game), g.side) << g.length;
  }
  const struct {
    Int side, level_X, level_Y, start;
  } rooms[] = {{2, 1, 1, 1248}, {4, 3, 2, 4576}, {4, 0, 0, 0}, {4, 3, 3, 6240}, {3, 2, 1, 2080}};
  // A room starts at 416 * (level_X + level_Y * side). For example, side 4 at (3, 2) gives 416 *
  // 11 = 4576.
  for (const auto& r : rooms) EXPECT_EQ(WalkRoomStart(r.side, r.level_X, r.level_Y), r.start);
}

TEST(WalkMap, SlidesEndWithTheNewRoomOnTheScreen) {
  const struct {
    Float code;
    Int row_origin, column_origin;
    int frames;
  } cases[] = {{-1, 192, 256, 64}, {-2, 192, -256, 64}, {-3, 400, 0, 52}, {-4, -16, 0, 52}};
  // Each case puts the old room at rows from 192 and the new room one screen beside it, then sets
  // the slide code on every tile.
  for (const auto& c : cases) {
    WalkWorld w;
    w.game.MapArea.assign(832, 0);
    TBackGroundWalk::CreateAll2(w.game, 192, 0);
    // The new room lies 256 pixels to the right or left for codes -1 and -2, and 208 pixels below
    // or above for -3 and -4. At 4 pixels a frame these take 64 and 52 frames.
    TBackGroundWalk::CreateAll2(w.game, c.row_origin, c.column_origin);
    for (TBackGroundWalk* tile : w.Tiles()) tile->dx = c.code;
    int frames = 0;
    auto sliding = [&] {
      for (TBackGroundWalk* tile : w.Tiles()) {
        if (tile->dx != 0) return true;
      }
      return false;
    };
    // The 200-frame cap ends the loop even if a tile never stops.
    while (sliding() && frames < 200) {
      RunFrame(w.game);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.code;
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 208u) << c.code;  // the old room has slid off
    for (TBackGroundWalk* tile : tiles) {
      // The surviving tiles are expected to read the second half of the 832-Int map, so their
      // Functions run from 416 upward.
      const Int cell = (tile->Functions - 416) / 2;
      ASSERT_GE(cell, 0);
      EXPECT_EQ(tile->X, cell % 16 * 16);
      EXPECT_EQ(tile->Y, 192 - cell / 16 * 16);
      EXPECT_EQ(tile->dy, 0);
    }
  }
}

TEST(WalkMap, MousePaintsTheTileAndTheMap) {
  // The tile at (16, 176) is cell 17: window x 81..159 and y 881..959 with
  // the fixed factor of 5.
  const struct {
    std::vector<int> buttons;
    std::vector<int> keys;
    int frames;
    Int image, id;
    Int image_after, map_image_after, id_after, current_after;
  } cases[] = {
      {{kMouseLeft}, {}, 3, 10, 0, 13, 13, 0, 77},
      {{kMouseLeft}, {}, 1, 2000, 0, 1, 2000, 0, 77},  // wraps; the map keeps its number
      {{kMouseRight}, {}, 2, 10, 0, 8, 8, 0, 77},
      {{kMouseRight}, {}, 1, 1, 0, 2000, 1, 0, 77},
      {{kMouseMiddle}, {}, 1, 10, 0, 77, 77, 0, 77},
      {{kMouseMiddle}, {164}, 1, 10, 0, 10, 10, 0, 10},  // left Alt picks
      {{}, {'Z'}, 2, 10, 5, 10, 10, 3, 77},
      {{}, {'X'}, 1, 10, 5, 10, 10, 6, 77},
  };
  // The left button adds one to the sprite per frame and the right button subtracts one. Z lowers
  // the id by one per frame and X raises it. The middle button paints current_img, and with Alt
  // held it copies the tile's sprite into current_img instead.
  for (const auto& c : cases) {
    WalkWorld w;
    w.game.MapArea.assign(416, 0);
    w.game.MapArea[34] = c.image;
    w.game.MapArea[35] = c.id;
    w.game.current_img = 77;
    TBackGroundWalk::CreateAll2(w.game, 192, 0);
    TBackGroundWalk* tile = w.TileAt(16, 176);
    ASSERT_TRUE(tile);
    w.platform.SetMouse(100, 900);
    for (int button : c.buttons) w.platform.SetMouseButton(button, true);
    for (int key : c.keys) w.platform.PressKeyNow(key);
    // Only this one tile is updated, once per frame, without running the whole loop.
    for (int i = 0; i < c.frames; ++i) tile->UpdateState(w.game);
    EXPECT_EQ(tile->Image, c.image_after) << c.image;
    EXPECT_EQ(w.game.MapArea[34], c.map_image_after) << c.image;
    EXPECT_EQ(tile->bg_function, c.id_after);
    EXPECT_EQ(w.game.MapArea[35], c.id_after);
    EXPECT_EQ(w.game.current_img, c.current_after);
  }
}

TEST(WalkMap, MouseBoundsAreExclusiveAndWritesStayInTheMap) {
  WalkWorld w;
  w.game.MapArea.assign(416, 0);
  w.game.MapArea[0] = w.game.MapArea[2] = 10;
  TBackGroundWalk::CreateAll2(w.game, 192, 0);
  // 80 / 5 = 16 is exactly the shared edge, and since bounds are exclusive neither tile changes.
  // The mouse y of 1000 / 5 = 200 falls inside the bottom row.
  w.platform.SetMouse(80, 1000);  // on the line between the columns x 0 and x 16
  w.platform.SetMouseButton(kMouseLeft, true);
  for (TBackGroundWalk* tile : w.Tiles()) tile->UpdateState(w.game);
  EXPECT_EQ(w.TileAt(0, 192)->Image, 10);
  EXPECT_EQ(w.TileAt(16, 192)->Image, 10);

  // A room built past the end of the map paints only its tiles.
  WalkWorld past;
  // Ten Ints are less than one room, so most tiles have no cell in the map.
  past.game.MapArea.assign(10, 0);
  TBackGroundWalk::CreateAll2(past.game, 192, 0);
  past.platform.SetMouse(100, 1000);
  past.platform.SetMouseButton(kMouseLeft, true);
  past.platform.PressKeyNow('Z');
  TBackGroundWalk* tile = past.TileAt(16, 192);
  tile->Functions = 9;  // its id would lie past the end
  tile->UpdateState(past.game);
  // Sprite 1 goes up to 2 and id 0 goes down to -1 on the tile, but only the sprite reaches
  // MapArea[9]. The id would go to index 10, and the map neither gains it nor grows.
  EXPECT_EQ(tile->Image, 2);
  EXPECT_EQ(tile->bg_function, -1);
  EXPECT_EQ(past.game.MapArea[9], 2);
  EXPECT_EQ(past.game.MapArea.size(), 10u);

  // The divide key paints every tile with the picked sprite, wherever the mouse is.
  WalkWorld all;
  all.game.MapArea.assign(416, 0);
  // No mouse position or button is set, so only the divide key acts.
  all.game.current_img = 33;
  TBackGroundWalk::CreateAll2(all.game, 192, 0);
  all.platform.PressKeyNow(platform::kKeyDivide);
  for (TBackGroundWalk* t : all.Tiles()) t->UpdateState(all.game);
  for (TBackGroundWalk* t : all.Tiles()) EXPECT_EQ(t->Image, 33);
  for (size_t i = 0; i < 416; i += 2) EXPECT_EQ(all.game.MapArea[i], 33);
  // The ids are left untouched while every sprite entry takes the picked sprite.
  for (size_t i = 1; i < 416; i += 2) EXPECT_EQ(all.game.MapArea[i], 0);
}

TEST(Portal, OpensAfterFourHitsAndLetsShotsPass) {
  for (auto [id, open_image] : {std::pair{-2, 649}, {-3, 650}}) {
    WalkWorld w;
    w.game.CreateObject = id;
    // The door is expected at X 64, not 64.5.
    w.game.X_bg = 64.5f;
    w.game.Y_bg = 96;
    CreateGameObject(w.game, 1);
    TPortal* door = nullptr;
    w.game.GameObjectList.ForEachOf<TPortal>([&](TPortal& p) { door = &p; });
    ASSERT_TRUE(door);
    EXPECT_EQ(door->X, 64);
    // The shot is started at the player and moved onto the door. If it is gone from the list after
    // Collide, it hit something.
    auto shoot = [&] {
      w.game.X_Player = 64;
      w.game.Y_Player = 96;
      TWeapon1::Create(w.game, 0, 0);
      TWeapon1* shot = nullptr;
      w.game.GameObjectList.ForEachOf<TWeapon1>([&](TWeapon1& s) { shot = &s; });
      shot->X = door->X;
      shot->Y = door->Y;
      shot->Collide(w.game);
      return w.game.GameObjectList.Contains(shot);  // still flying: nothing was hit
    };
    for (int hit = 1; hit <= 4; ++hit) {
      EXPECT_FALSE(shoot());
      // The door's image is checked after each hit to see how it has reacted.
      door->UpdateState(w.game);
      EXPECT_EQ(door->Image, hit < 4 ? 657 : open_image) << hit;
    }
    // Once open, the door drops to layer 1 with a Life of 1, and one explosion has appeared.
    EXPECT_EQ(door->order, 1);
    EXPECT_EQ(door->Life, 1);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), 1u);
    // The open door lets the shot fly on and creates no second explosion.
    EXPECT_TRUE(shoot());
    door->UpdateState(w.game);
    EXPECT_EQ(door->Image, open_image);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), 1u);
  }
}

TEST(Portal, AKindPastTheOpenSpritesStaysClosedLooking) {
  WalkWorld w;
  TPortal::Create(w.game, 0, 0, 8);
  TPortal* door = nullptr;
  w.game.GameObjectList.ForEachOf<TPortal>([&](TPortal& p) { door = &p; });
  // With a Life of 0 the door opens at once: its layer drops to 1, yet kind 8 keeps the closed
  // image.
  door->Life = 0;
  door->UpdateState(w.game);
  EXPECT_EQ(door->Image, 657);
  EXPECT_EQ(door->order, 1);
}

TEST(WalkMap, RoomManagerBuildsItsRoomOnce) {
  WalkWorld w;
  w.game.MapArea = NumberedRoom();
  // Three frames must still build a single room of 208 tiles.
  TBGW_Management::Create(w.game, 7, 7);
  for (int i = 0; i < 3; ++i) RunFrame(w.game);
  EXPECT_EQ(w.Tiles().size(), 208u);
  EXPECT_EQ(w.game.bg_loaded, 416);
  // Cell 0 sits at (240, 100), so cell 207 is at 240 + 15 * 16 = 480 and 100 - 12 * 16 = -92.
  ASSERT_TRUE(w.TileAt(240, 100));
  EXPECT_EQ(w.TileAt(240, 100)->Image, 1);
  ASSERT_TRUE(w.TileAt(480, -92));
  EXPECT_EQ(w.TileAt(480, -92)->Image, 208);
}

}  // namespace

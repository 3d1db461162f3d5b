#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/main_loop.h"
#include "frame/tile_map.h"
#include "test_world.h"

namespace {

struct Taken {
  Int id;
  Float x, y;
};

// A corridor with its map file, sprites up to `max_img`, and a factory that
// records what the cells ask for (the factory table itself is tested apart).
struct MapWorld : World {
  DataFolder data;
  
  explicit MapWorld(const std::vector<Int>& map, Int max_img = 500) {
    platform.SetDataFolder(data.Path());
    std::string text;
    for (Int v : map) text += std::to_string(v) + "\n";
    data.WriteText("map/test.txt", text);
    game.MapDirectory = "map\\test";
    game.max_img = max_img;
    game.classes.recorder = [this](const std::string&, const CreateArgs&) {};
  }
  void Build() { TBackGround::CreateAll(game); }
  std::vector<TBackGround*> Tiles() {
    std::vector<TBackGround*> tiles;
    game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& t) { tiles.push_back(&t); });
    return tiles;
  }
};

// A map whose cell k has image 100 + row and object id 1000 + k (ids the
// factory ignores), `rows` rows long.
std::vector<Int> NumberedMap(int rows) {
  std::vector<Int> map;
  for (int cell = 0; cell < rows * 16; ++cell) {
    map.push_back(100 + cell / 16);
    map.push_back(1000 + cell);
  }
  return map;
}

// Runs frames and returns the (id, X, Y) of every cell the tiles took, in
// list order.
std::vector<Taken> Scroll(MapWorld& w, int frames) {
  std::vector<Taken> taken;
  for (int f = 0; f < frames; ++f) {
    const Int before = w.game.bg_loaded;
    RunFrame(w.game);
    if (w.game.bg_loaded == before) continue;
    for (TBackGround* tile : w.Tiles()) {
      if (tile->Time >= before && tile->Time < w.game.bg_loaded) {
        taken.push_back({tile->bg_function, static_cast<Float>(tile->X), static_cast<Float>(tile->Y)});
      }
    }
  }
  return taken;
}

TEST(TileMap, FirstScreenIsBuiltBottomRowFirst) {
  MapWorld w(NumberedMap(13));
  w.Build();
  const auto tiles = w.Tiles();
  ASSERT_EQ(tiles.size(), 208u);
  EXPECT_EQ(w.game.bg_loaded, 416);
  EXPECT_EQ(w.game.MapLentgh, 416);
  EXPECT_EQ(tiles[0]->X, 0);
  EXPECT_EQ(tiles[0]->Y, 192);
  EXPECT_EQ(tiles[0]->Image, 100);
  EXPECT_EQ(tiles[0]->bg_function, 1000);
  EXPECT_EQ(tiles[0]->Functions, 0);
  EXPECT_EQ(tiles[0]->Time, 1);
  EXPECT_EQ(tiles[17]->X, 16);
  EXPECT_EQ(tiles[17]->Y, 176);
  EXPECT_EQ(tiles[207]->Y, 0);
  EXPECT_EQ(tiles[207]->Image, 112);
}

TEST(TileMap, AMapOfOneScreenSpawnsNothingMore) {
  MapWorld w(NumberedMap(13));
  w.Build();
  w.game.bg_speed = w.game.bg_speed_change = 8;
  const auto taken = Scroll(w, 100);
  EXPECT_TRUE(taken.empty());
  for (TBackGround* tile : w.Tiles()) {
    EXPECT_GE(tile->Image, 100);  // recycled rows keep their images
    EXPECT_EQ(tile->Time, 415);   // counters set even when nothing is left to read
    EXPECT_EQ(tile->Functions, 414);
  }
}

TEST(TileMap, ANewRowEntersAtTheTopLeftToRight) {
  MapWorld w(NumberedMap(14));
  w.Build();
  w.game.bg_speed = w.game.bg_speed_change = 16;
  const auto taken = Scroll(w, 1);
  ASSERT_EQ(taken.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(taken[static_cast<size_t>(i)].id, 1000 + 208 + i);
    EXPECT_EQ(taken[static_cast<size_t>(i)].x, 16 * i);
    EXPECT_EQ(taken[static_cast<size_t>(i)].y, 0);
  }
}

TEST(TileMap, AboveSpeedSixteenTwoRowsPassInListOrder) {
  MapWorld w(NumberedMap(200));
  w.Build();
  w.game.bg_speed = w.game.bg_speed_change = 18;
  // Rows pass the bottom in screen order until the ring's first and last
  // made rows pass together; then the earlier map row goes to the row made
  // first, which lies above the other.
  int frame = 0;
  bool swapped = false;
  while (frame < 200 && !swapped) {
    const Int before = w.game.bg_loaded;
    RunFrame(w.game);
    ++frame;
    if (w.game.bg_loaded - before != 64) continue;
    const auto tiles = w.Tiles();
    const TBackGround* first_made = tiles.front();
    const TBackGround* last_made = tiles.back();
    if (first_made->Time >= before && last_made->Time >= before) {
      EXPECT_LT(first_made->Time, last_made->Time);  // earlier map row to the first-made tile
      EXPECT_LT(first_made->Y, last_made->Y);         // which lies above: shown in each other's places
      swapped = true;
    }
  }
  EXPECT_TRUE(swapped);
  EXPECT_EQ(frame, 81);
}

TEST(TileMap, UnknownImagesShowTheBlankSprite) {
  std::vector<Int> map = NumberedMap(13);
  map[0] = 0;
  map[2] = 501;
  map[4] = 500;
  map[6] = -3;  // a negative number names no sprite at all
  MapWorld w(map, 500);
  w.Build();
  const auto tiles = w.Tiles();
  EXPECT_EQ(tiles[0]->Image, 1);
  EXPECT_EQ(tiles[1]->Image, 1);
  EXPECT_EQ(tiles[2]->Image, 500);
  EXPECT_EQ(tiles[3]->Image, -3);
  RunFrame(w.game);  // and drawing it does not fail
}

TEST(TileMap, ShortOrMissingMapsShowBlankGround) {
  MapWorld w(std::vector<Int>(100, 7));
  w.Build();
  EXPECT_EQ(w.Tiles().size(), 208u);
  EXPECT_EQ(w.Tiles().back()->Image, 1);
  EXPECT_EQ(w.platform.Warnings().size(), 1u);
  w.game.bg_speed = 20;
  for (int i = 0; i < 50; ++i) RunFrame(w.game);

  MapWorld missing({});
  missing.game.MapDirectory = "map\\nowhere";
  missing.Build();
  EXPECT_EQ(missing.Tiles().size(), 208u);
  EXPECT_EQ(missing.game.MapLentgh, 0);
  EXPECT_EQ(missing.platform.Warnings().size(), 1u);
}

TEST(TileMap, CellObjectsComeBeforeTheirTileAndTheLastSpeedCellWins) {
  std::vector<Int> map = NumberedMap(13);
  map[1] = -14;   // speed 4 in the first cell
  map[33] = -10;  // speed 1.5 in the first cell of the second row: read later
  map[35] = 96;   // a boss trigger
  MapWorld w(map);
  w.game.classes.recorder = nullptr;  // the trigger exists: create it
  w.Build();
  EXPECT_EQ(w.game.bg_speed_change, 1.5f);
  std::vector<std::string> kinds;
  int index = 0;
  for (TGameObject* o : w.game.GameObjectList) {
    if (index++ > 19) break;
    kinds.push_back(dynamic_cast<TBackGround*>(o) ? "tile" : "object");
  }
  // 16 tiles of the bottom row, the second row's first tile, then the trigger before its tile.
  EXPECT_EQ(kinds[16], "tile");
  EXPECT_EQ(kinds[17], "object");
  EXPECT_EQ(kinds[18], "tile");
}

TEST(TileMap, FileRulesForLines) {
  MapWorld w({});
  w.data.WriteText("map/test.txt", std::string("5\n\n$10\r\n%11\n  -7x") );
  LoadMapArea(w.game);
  EXPECT_EQ(w.game.MapArea, (std::vector<Int>{5, 0, 16, 3, -7}));
  EXPECT_EQ(w.game.MapLentgh, 5);
  EXPECT_EQ(w.game.LoadStroka, 5);
  w.game.MapLentgh = 99;  // counters left over from elsewhere do not matter
  w.game.LoadStroka = 99;
  LoadMapArea(w.game);
  EXPECT_EQ(w.game.MapLentgh, 5);
}

TEST(TileMap, SaveWritesBackWhereTheMapCameFrom) {
  MapWorld w(NumberedMap(13));
  LoadMapArea(w.game);
  w.game.MapArea[3] = 42;
  w.game.MapDirectory = "map\\elsewhere";  // changed since the load
  SaveMapArea(w.game);
  ASSERT_EQ(w.platform.Printed().size(), 1u);
  EXPECT_EQ(w.platform.Printed()[0], "save: map\\test");
  EXPECT_EQ(w.platform.FileType("map/elsewhere.txt"), 0);
  std::ifstream in(w.data.Path() + "/map/test.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.substr(0, 20), "100\r\n1000\r\n100\r\n42\r\n");
  w.game.MapDirectory = "map\\test";
  LoadMapArea(w.game);
  EXPECT_EQ(w.game.MapArea[3], 42);  // the round trip keeps every value
  EXPECT_EQ(w.game.MapLentgh, 416);

  // Less than a screen is refused, and the file stays as it was.
  w.game.MapArea.resize(10);
  w.game.MapLentgh = 10;
  SaveMapArea(w.game);
  EXPECT_EQ(w.platform.Printed().size(), 1u);
  EXPECT_EQ(w.platform.Warnings().size(), 1u);
  LoadMapArea(w.game);
  EXPECT_EQ(w.game.MapLentgh, 416);

  ClearMapArea(w.game);
  EXPECT_EQ(w.platform.Printed().back(), "Clear delete: map\\test");
  LoadMapArea(w.game);
  EXPECT_EQ(w.game.MapArea, std::vector<Int>(416, 0));
}

}  // namespace

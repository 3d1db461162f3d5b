#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/main_loop.h"
#include "frame/startup.h"
#include "frame/stage_end.h"
#include "player/ship.h"
#include "test_world.h"

namespace {

// A map of `rows` rows of ground (sprite 60), a speed target in its first
// cell and `last_id` in the first cell of its last row.
std::string Corridor(int rows, Int last_id) {
  std::string text;
  for (int cell = 0; cell < rows * 16; ++cell) {
    Int id = 0;
    if (cell == 0) id = -14;  // scroll at 4
    if (cell == (rows - 1) * 16) id = last_id;
    text += "60\n" + std::to_string(id) + "\n";
  }
  return text;
}

// The default sprites and sounds with a small set of corridors of our own.
struct RoadWorld : World {
  DataFolder data;
  int frame = 0;

  explicit RoadWorld(Int opening_end) {
    namespace fs = std::filesystem;
    const fs::path defaults = VORKANTH_DATA_DIR;
    fs::create_directory_symlink(defaults / "Sprites", fs::path(data.Path()) / "Sprites");
    fs::create_directory_symlink(defaults / "sound_vkn", fs::path(data.Path()) / "sound_vkn");
    data.WriteLines("config.txt", {"512", "448", "0", "60", "2.0", "2.0", "0", "0"});
    data.WriteText("map/planet_start.txt", Corridor(16, opening_end));
    data.WriteText("map/planet_start_bonus.txt", "598\n0\n");
    data.WriteText("map/gotofly.txt", Corridor(13, 0));
    for (int planet = 0; planet <= 4; ++planet) {  // no end: the ship is lost there
      data.WriteText("map/planet" + std::to_string(planet) + ".txt", Corridor(40, 0));
    }
    platform.SetDataFolder(data.Path());
    platform.SetDecodeImages(false);
    StartUp(game);
  }
  // Runs frames until `done` holds; false when it did not within `limit`.
  bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      ++frame;
      if (!RunFrame(game)) return false;
    }
    return done();
  }
  void Tap(int key) { platform.TapKey(key, platform.Flips()); }
  bool Has(const std::function<bool(TGameObject&)>& match) {
    for (TGameObject* o : game.GameObjectList) {
      if (match(*o)) return true;
    }
    return false;
  }
  bool ShipFlying() {
    return Has([](TGameObject& o) { return dynamic_cast<TSpaceShip*>(&o) != nullptr; });
  }
};

TEST(Road, FromTheTitleThroughACorridorAndTheRewardRoomToGameOverAndBack) {
  RoadWorld w(-26);
  ASSERT_EQ(w.game.text, 2);  // the title
  w.RunUntil([] { return false; }, 30);
  w.Tap(platform::kKeyEnter);  // continue from a fresh start: a new game
  ASSERT_TRUE(w.RunUntil([&] { return w.ShipFlying(); }));
  EXPECT_EQ(w.game.MapDirectory, "map\\planet_start");
  EXPECT_EQ(w.game.text, 1);
  // The end marker scrolls in, the stage ends, the ship flies out.
  ASSERT_TRUE(w.RunUntil([&] { return w.Has([](TGameObject& o) { return dynamic_cast<TFlyEnd*>(&o) != nullptr; }); }));
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 6; }));  // the reward room
  EXPECT_EQ(w.game.planet0 + w.game.planet1 + w.game.planet2 + w.game.planet3 + w.game.planet4, 0);
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 4; }));  // by itself to the planet choice
  w.RunUntil([] { return false; }, 30);
  w.Tap(platform::kKeyEnter);  // the planet under the cursor
  ASSERT_TRUE(w.RunUntil([&] { return w.game.MapDirectory == "map\\gotofly"; }));
  w.RunUntil([] { return false; }, 30);
  w.Tap(platform::kKeyEnter);  // no need to watch the whole transformation
  ASSERT_TRUE(w.RunUntil([&] { return w.ShipFlying(); }));
  EXPECT_EQ(w.game.MapDirectory, w.game.MapDirectory2);
  EXPECT_EQ(w.game.MapDirectory.rfind("map\\planet", 0), 0u);
  w.RunUntil([] { return false; }, 60);
  // A fatal fall: the ship is lost, game over, Enter, the title.
  w.game.min_energy = 1;
  w.game.energy = -1;
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 3; }, 2000));
  w.RunUntil([] { return false; }, 30);
  w.Tap(platform::kKeyEnter);
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 2; }));
}

TEST(Road, AnEndWithTheExplosionSequenceLeadsToTheRewardRoom) {
  RoadWorld w(201);
  w.RunUntil([] { return false; }, 30);
  w.Tap(platform::kKeyEnter);
  ASSERT_TRUE(w.RunUntil([&] { return w.ShipFlying(); }));
  // 201: the stage ends at once, then the white flash and the explosion sequence.
  ASSERT_TRUE(w.RunUntil([&] { return !w.ShipFlying() && w.game.text == 0; }));
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 6; }, 4000));  // the reward room
  ASSERT_TRUE(w.RunUntil([&] { return w.game.text == 4; }));        // and the planet choice
}

}  // namespace

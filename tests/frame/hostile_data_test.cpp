// Data files found by fuzzing to break the game, each kept as it was found.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data_folder.h"
#include "every_class.h"
#include "frame/factory.h"
#include "frame/startup.h"
#include "fuzz/corridor_runs.h"
#include "fuzz/every_id_seeds.h"
#include "test_world.h"

namespace {

struct FolderWorld : World {
  DataFolder data;
  FolderWorld() { platform.SetDataFolder(data.Path()); }
};

// Scales a window cannot have: the size made from them was no size at all.
TEST(HostileData, ConfigScalesBeyondAnyWindowAreReplaced) {
  const struct {
    std::string text;
    Int width, height;
    Float scale_x, scale_y;
  } cases[] = {
      // Width and height unreadable, a scale of 41120112 across.
      {std::string("\x19\0\xea\x06v2\n468\n.\0" "41120112\n467", 25), 512, 448, 2.0f, 2.0f},
      {"0\n0\n0\n60\n0.000000000000000000000000000001\n0.001\n", 512, 448, 2.0f, 2.0f},
      {"0\n0\n0\n60\n64\n0.004\n", 16384, 448, 64.0f, 2.0f},  // the bounds
  };
  for (const auto& c : cases) {
    FolderWorld w;
    w.data.WriteText("config.txt", c.text);
    const Config config = ReadConfig(w.game);
    EXPECT_EQ(config.width, c.width);
    EXPECT_EQ(config.height, c.height);
    EXPECT_EQ(config.scale_x, c.scale_x);
    EXPECT_EQ(config.scale_y, c.scale_y);
  }
}

// The map and wave fuzzers start from seeds that call every id: their runs
// must meet every enemy and boss class the factory names, so that mutations
// reach all of them.
TEST(HostileData, FuzzSeedsMeetEveryClassTheFactoryNames) {
  World w;
  const std::vector<Int> ids = fuzz::IdsThatMakeObjects(w.game);
  std::set<std::string_view> named;
  w.game.classes.recorder = [&](const std::string& name, const CreateArgs&) {
    for (std::string_view known : class_name::kAll) {
      if (known == name) named.insert(known);
    }
  };
  for (Int id : ids) {
    w.game.CreateObject = id;
    CreateGameObject(w.game, 1);
  }
  ASSERT_GT(named.size(), 100u);

  const fuzz::ScratchFolder folder("seed_test");
  const std::string map = fuzz::EveryIdMap(ids);
  const std::string waves = fuzz::EveryIdWaves(ids);
  std::set<std::type_index> met_by_map, met_by_waves;
  fuzz::RunMapInput(folder, reinterpret_cast<const uint8_t*>(map.data()), map.size(),
                    [&](Game& game) { NoteClasses(game, met_by_map); });
  fuzz::LayGround(folder);
  fuzz::RunWaveInput(folder, reinterpret_cast<const uint8_t*>(waves.data()), waves.size(),
                     [&](Game& game) { NoteClasses(game, met_by_waves); });
  EXPECT_EQ(Unseen(met_by_map, &named), std::vector<std::string_view>{}) << "the map seed";
  EXPECT_EQ(Unseen(met_by_waves, &named), std::vector<std::string_view>{}) << "the wave seed";
}

}  // namespace

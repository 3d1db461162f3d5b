// Data files found by fuzzing to break the game, each kept as it was found.
#include <gtest/gtest.h>

#include <string>

#include "data_folder.h"
#include "frame/startup.h"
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

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "frame/main_loop.h"
#include "frame/startup.h"
#include "replay.h"
#include "test_world.h"

namespace {

const char* const kData = VORKANTH_DATA_DIR;
const char* const kReplay = VORKANTH_TEST_DATA "/opening_corridor.replay";
constexpr int kFrames = 5600;

// Plays the recorded opening corridor on the default data and hashes the
// state every 60th frame.
std::vector<uint64_t> PlayOpeningCorridor(Byte* last_text) {
  World w;
  w.platform.SetDataFolder(kData);
  w.platform.SetDecodeImages(false);
  EXPECT_TRUE(LoadReplay(kReplay, w.platform));
  StartUp(w.game);
  std::vector<uint64_t> hashes;
  for (int frame = 1; frame <= kFrames && RunFrame(w.game); ++frame) {
    if (frame % 60 == 0) hashes.push_back(StateHash(w.game));
  }
  *last_text = w.game.text;
  return hashes;
}

TEST(Replay, TheOpeningCorridorPlaysTheSameEveryTime) {
  Byte first_text = 0, second_text = 0;
  const auto first = PlayOpeningCorridor(&first_text);
  const auto second = PlayOpeningCorridor(&second_text);
  ASSERT_EQ(first.size(), static_cast<size_t>(kFrames / 60));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first_text, second_text);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "frame/startup.h"
#include "replay.h"
#include "test_world.h"

namespace {

const char* const kData = VORKANTH_DATA_DIR;
const char* const kReplay = VORKANTH_TEST_DATA "/opening_corridor.replay";
constexpr int kMaxFrames = 6000;

// Plays the recorded opening corridor on the default data, from the title to
// the reward room, and hashes the state every 60th frame.
std::vector<uint64_t> PlayOpeningCorridor(Byte* last_text) {
  World w;
  w.platform.SetDataFolder(kData);
  w.platform.SetDecodeImages(false);
  EXPECT_TRUE(LoadReplay(kReplay, w.platform));
  StartUp(w.game);
  std::vector<uint64_t> hashes;
  for (int frame = 1; frame <= kMaxFrames && w.game.text != kTextBonus && RunFrame(w.game); ++frame) {
    if (frame % 60 == 0) hashes.push_back(StateHash(w.game));
  }
  *last_text = w.game.text;
  return hashes;
}

TEST(Replay, TheOpeningCorridorPlaysTheSameEveryTime) {
  Byte first_text = 0, second_text = 0;
  const auto first = PlayOpeningCorridor(&first_text);
  const auto second = PlayOpeningCorridor(&second_text);
  EXPECT_EQ(first_text, kTextBonus);  // the mollusk beaten, the ship flown out
  EXPECT_EQ(second_text, kTextBonus);
  EXPECT_GT(first.size(), 30u);
  EXPECT_EQ(first, second);
}

}  // namespace

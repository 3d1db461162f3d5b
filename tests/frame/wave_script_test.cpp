#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/main_loop.h"
#include "frame/wave_script.h"
#include "test_world.h"

namespace {

// A corridor with a wave file and a factory that records (frame, id) of
// every entry handed over. Ids 1000 and up have no row, so they are passed
// to the factory and ignored; the test sees them through CreateObject.
struct WaveWorld : World {
  DataFolder data;
  std::vector<std::pair<int, Int>> created;
  int frame = 0;

  explicit WaveWorld(const std::string& wave) {
    platform.SetDataFolder(data.Path());
    data.WriteText("map/w_monster.txt", wave);
    game.MapDirectory = "map\\w";
    TTimer::Create(game, 0, 0);
    // A probe after the timer sees the id the timer handed over this frame.
    TProbe* watcher = TProbe::Create(game, "watcher");
    watcher->on_update = [this](TProbe&, Game& g) {
      if (g.CreateObject != 0) created.push_back({frame, g.CreateObject});
      g.CreateObject = 0;
    };
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      RunFrame(game);
    }
  }
  size_t Timers() { return game.GameObjectList.CountOf<TTimer>(); }
};

TEST(WaveScript, EntriesComeTheirDelaysApart) {
  WaveWorld w("10\n1001\n10\n1002\n");
  w.Run(30);
  EXPECT_EQ(w.created, (std::vector<std::pair<int, Int>>{{11, 1001}, {21, 1002}}));
  EXPECT_EQ(w.Timers(), 0u);  // gone in the frame of its last entry
}

TEST(WaveScript, ShortDelaysMeanTheNextFrame) {
  WaveWorld w("1\n1001\n0\n1002\n-5\n1003\n");
  w.Run(10);
  EXPECT_EQ(w.created, (std::vector<std::pair<int, Int>>{{2, 1001}, {3, 1002}, {4, 1003}}));
}

TEST(WaveScript, EmptyZeroAndOddFiles) {
  WaveWorld empty("");
  empty.Run(1);
  EXPECT_EQ(empty.Timers(), 0u);
  EXPECT_TRUE(empty.created.empty());

  WaveWorld zero("0\n0\n");
  zero.Run(1);
  EXPECT_EQ(zero.Timers(), 1u);
  zero.Run(1);
  EXPECT_EQ(zero.Timers(), 0u);

  WaveWorld odd("3\n1001\n5\n");  // the lone delay ends with id 0
  odd.Run(20);
  EXPECT_EQ(odd.created, (std::vector<std::pair<int, Int>>{{4, 1001}}));
  EXPECT_EQ(odd.Timers(), 0u);
}

TEST(WaveScript, PausedWhileTheInventoryIsOpen) {
  WaveWorld w("10\n1001\n");
  w.Run(5);
  w.game.inv = 1;
  w.Run(50);
  EXPECT_TRUE(w.created.empty());
  w.game.inv = 0;
  w.Run(6);
  ASSERT_EQ(w.created.size(), 1u);
  EXPECT_EQ(w.created[0].first, 61);
}

TEST(WaveScript, EveryTimerGetsTheScript) {
  WaveWorld w("2\n1001\n");
  TTimer::Create(w.game, 0, 0);
  LoadMonsterArray(w.game);
  w.game.GameObjectList.ForEachOf<TTimer>([](TTimer& t) { EXPECT_EQ(t.CallingArray, (std::vector<Int>{2, 1001})); });
}

}  // namespace

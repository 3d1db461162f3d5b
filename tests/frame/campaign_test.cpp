// The game as a whole: every map id makes the classes its factory row names,
// and one headless game on the default data goes from the title through the
// opening corridor and the five planets to the final score screen, with every
// enemy and boss class met on the way and the heap back where it was after
// each corridor.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "fixed_channel_platform.h"
#include "frame/class_names.h"
#include "frame/factory.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/planet_choice.h"
#include "frame/screen_texts.h"
#include "frame/stage_end.h"
#include "frame/startup.h"
#include "every_class.h"
#include "heap_in_use.h"
#include "pilot.h"
#include "test_world.h"

namespace {

void PlaceShip(Game& game) {
  game.X_Player = 112;
  game.Y_Player = 144;
  game.MapArea.assign(16 * 16, 0);
}

TEST(Campaign, EveryMapIdCreatesItsClasses) {
  std::vector<Int> ids;
  for (Int id = 1; id <= 81; ++id) ids.push_back(id);
  for (Int id = 100; id <= 119; ++id) {
    if (id != 110) ids.push_back(id);
  }
  const auto& class_of = ClassOfName();
  for (const Int id : ids) {
    World asked;  // what the factory's row names
    std::vector<std::string> names;
    asked.game.classes.recorder = [&](const std::string& name, const CreateArgs&) { names.push_back(name); };
    PlaceShip(asked.game);
    asked.game.CreateObject = id;
    CreateGameObject(asked.game, 1);
    ASSERT_FALSE(names.empty()) << "id " << id << " names no class";

    World made;  // what it makes
    PlaceShip(made.game);
    made.game.CreateObject = id;
    CreateGameObject(made.game, 1);
    EXPECT_GE(made.game.GameObjectList.Count(), names.size()) << "id " << id;
    TGameObject* first = First(made.game);
    ASSERT_NE(first, nullptr) << "id " << id << " made nothing";
    const auto registered = class_of.find(names.front());
    ASSERT_NE(registered, class_of.end()) << names.front() << " creates nothing by name";
    EXPECT_EQ(std::type_index(typeid(*first)), registered->second) << "id " << id << " names " << names.front();
  }
}

// The whole road is about 71,000 frames with the pilot; the rest is room.
constexpr int kFrameLimit = 150000;
// Classes are collected every few frames: nothing named lives shorter.
constexpr int kSamplePeriod = 2;
// Heap a later corridor may leave behind beyond what the first one left:
// the reward room after it holds a varying number of items, and the last
// one leaves for the score screen (up to 19 KiB more measured).
constexpr int64_t kHeapMargin = 48 * 1024;

struct Corridor {
  std::string map;
  int frames = 0;  // from its first frame to its stage end
  bool ended = false;
  int64_t heap_after = 0;
};

TEST(Campaign, TheWholeGameFromTheTitleToTheFinalScore) {
  FixedChannelPlatform machine;
  Game game(machine);
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  StartUp(game);
  pilot::RoadPlayer player(machine);
  // The map's buffer keeps the size of the longest map loaded so far, a
  // bound the data sets: it is left out.
  const auto heap = [&] {
    return HeapInUse() - static_cast<int64_t>(game.MapArea.capacity() * sizeof(Int));
  };

  std::vector<Corridor> corridors;
  std::set<std::type_index> seen;
  bool in_corridor = false;
  int frame = 0;
  for (; frame < kFrameLimit && game.text != kTextEnding; ++frame) {
    const bool flying = pilot::RoadPlayer::Flying(game);
    if (flying && !in_corridor) {
      in_corridor = true;
      corridors.push_back({game.MapDirectory});
    }
    if (in_corridor && !flying && game.text != kTextInventory) {
      in_corridor = false;
      corridors.back().heap_after = heap();
    }
    player.Step(game);
    if (flying) {
      Corridor& corridor = corridors.back();
      if (!corridor.ended) {
        ++corridor.frames;
        corridor.ended = game.GameObjectList.CountOf<TFlyEnd>() > 0;
      }
    }
    ASSERT_NE(game.text, kTextGameOver) << "the ship was lost at frame " << frame;
    ASSERT_TRUE(RunFrame(game)) << "the program ended at frame " << frame;
    if (frame % kSamplePeriod == 0) NoteClasses(game, seen);
  }

  if (in_corridor) corridors.back().heap_after = heap();  // the last one leads straight to the score

  std::printf("the final score screen after %d frames\n", frame);
  for (const Corridor& c : corridors) {
    std::printf("%s: %s after %d frames, heap less the map %lld when left\n", c.map.c_str(),
                c.ended ? "ended" : "not ended", c.frames, static_cast<long long>(c.heap_after));
  }
  EXPECT_EQ(game.text, kTextEnding) << "no final score screen within " << kFrameLimit << " frames";
  ASSERT_EQ(corridors.size(), std::size(pilot::kDefaultCorridors));
  for (size_t i = 0; i < corridors.size(); ++i) {
    EXPECT_EQ(corridors[i].map, pilot::kDefaultCorridors[i].map);
    EXPECT_TRUE(corridors[i].ended) << corridors[i].map;
    EXPECT_LE(corridors[i].heap_after - corridors.front().heap_after, kHeapMargin) << corridors[i].map;
  }
  EXPECT_EQ(Unseen(seen), std::vector<std::string_view>{}) << "never appeared";
}

}  // namespace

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
#include "heap_in_use.h"
#include "pilot.h"
#include "test_world.h"

namespace {

// The class each name registers, as the first object its Create makes in a
// world of its own; a colour variant is a template instance, so only typeid
// tells them apart.
const std::map<std::string_view, std::type_index>& ClassOfName() {
  static const std::map<std::string_view, std::type_index> classes = [] {
    std::map<std::string_view, std::type_index> made;
    for (std::string_view name : class_name::kAll) {
      World w;
      w.game.classes.Create(w.game, name, CreateArgs{});
      if (TGameObject* first = First(w.game)) made.emplace(name, typeid(*first));
    }
    return made;
  }();
  return classes;
}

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

// The names that are no enemy or boss: the road, the ship's weapons and an
// effect.
const std::set<std::string_view> kNotMet = {
    class_name::TFlyEnd,   class_name::TBeforeTheBoss, class_name::TPortal,   class_name::TSpaceShipExplosion,
    class_name::TWeapon1,  class_name::TWeapon2,       class_name::TWeapon3,  class_name::TWeapon4,
    class_name::TWeapon5,  class_name::TWeapon6,       class_name::TWeapon7,  class_name::TWeapon8,
    class_name::TWeapon9,  class_name::TWeapon10,      class_name::TWeapon11, class_name::TWeapon12,
    class_name::TWeapon13, class_name::TBoom_Boss,
};

// The whole road is about 71,000 frames with the pilot; the rest is room.
constexpr int kFrameLimit = 150000;
// Classes are collected every few frames: nothing named lives shorter.
constexpr int kSamplePeriod = 2;
// Frames between two taps of a key on a screen that waits for one.
constexpr int kTapPeriod = 20;
// Heap a later corridor may leave behind beyond what the first one left:
// the reward room after it holds a varying number of items, and the last
// one leaves for the score screen (up to 19 KiB more measured).
constexpr int64_t kHeapMargin = 48 * 1024;

const char* const kCorridorOrder[] = {"map\\planet_start", "map\\planet0", "map\\planet1",
                                      "map\\planet2",      "map\\planet3", "map\\planet4"};

struct Corridor {
  std::string map;
  int frames = 0;  // from its first frame to its stage end
  bool ended = false;
  int64_t heap_after = 0;
};

// The next planet a player clears, in the order the choice lists them.
Int NextPlanet(const Game& game) {
  const Byte cleared[] = {game.planet0, game.planet1, game.planet2, game.planet3};
  for (Int planet = 0; planet < 4; ++planet) {
    if (cleared[planet] == 0) return planet;
  }
  return 4;
}

TEST(Campaign, TheWholeGameFromTheTitleToTheFinalScore) {
  FixedChannelPlatform machine;
  Game game(machine);
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  StartUp(game);
  pilot::Pilot pilot(machine);
  // The map's buffer keeps the size of the longest map loaded so far, a
  // bound the data sets: it is left out.
  const auto heap = [&] {
    return HeapInUse() - static_cast<int64_t>(game.MapArea.capacity() * sizeof(Int));
  };
  const auto tap = [&](int key) { machine.TapKey(key, machine.Flips()); };

  std::vector<Corridor> corridors;
  std::set<std::type_index> seen;
  bool in_corridor = false;
  int frame = 0;
  for (; frame < kFrameLimit && game.text != kTextEnding; ++frame) {
    const bool flying = game.text == kTextFlight && game.MapDirectory != "map\\gotofly";
    if (flying && !in_corridor) {
      in_corridor = true;
      corridors.push_back({game.MapDirectory});
    }
    if (in_corridor && !flying && game.text != kTextInventory) {
      in_corridor = false;
      pilot.LetGo();
      corridors.back().heap_after = heap();
    }
    const bool tap_now = frame % kTapPeriod == 0;
    if (flying) {
      game.energy = game.max_energy;
      pilot.Step(game);
      Corridor& corridor = corridors.back();
      if (!corridor.ended) {
        ++corridor.frames;
        corridor.ended = game.GameObjectList.CountOf<TFlyEnd>() > 0;
      }
    } else if (tap_now && game.text == kTextChoicePlanet) {
      const std::vector<TPlanetShip*> cursors = All<TPlanetShip>(game);
      const Int wanted = NextPlanet(game);
      if (!cursors.empty() && cursors.front()->Functions != wanted) {
        tap(cursors.front()->Functions < wanted ? platform::kKeyDown : platform::kKeyUp);
      } else if (!cursors.empty()) {
        tap(platform::kKeyEnter);
      }
    } else if (tap_now && (game.text == kTextTitle || game.text == kTextBonusDone || game.text == kTextFlight)) {
      tap(platform::kKeyEnter);  // the title's new game, the reward room's exit, the transformation
    }
    ASSERT_NE(game.text, kTextGameOver) << "the ship was lost at frame " << frame;
    ASSERT_TRUE(RunFrame(game)) << "the program ended at frame " << frame;
    if (frame % kSamplePeriod == 0) {
      for (TGameObject* object : game.GameObjectList) seen.insert(typeid(*object));
    }
  }

  if (in_corridor) corridors.back().heap_after = heap();  // the last one leads straight to the score

  std::printf("the final score screen after %d frames\n", frame);
  for (const Corridor& c : corridors) {
    std::printf("%s: %s after %d frames, heap less the map %lld when left\n", c.map.c_str(),
                c.ended ? "ended" : "not ended", c.frames, static_cast<long long>(c.heap_after));
  }
  EXPECT_EQ(game.text, kTextEnding) << "no final score screen within " << kFrameLimit << " frames";
  ASSERT_EQ(corridors.size(), std::size(kCorridorOrder));
  for (size_t i = 0; i < corridors.size(); ++i) {
    EXPECT_EQ(corridors[i].map, kCorridorOrder[i]);
    EXPECT_TRUE(corridors[i].ended) << corridors[i].map;
    EXPECT_LE(corridors[i].heap_after - corridors.front().heap_after, kHeapMargin) << corridors[i].map;
  }
  for (std::string_view name : class_name::kAll) {
    if (kNotMet.count(name) != 0) continue;
    const auto type = ClassOfName().find(name);
    ASSERT_NE(type, ClassOfName().end()) << name << " creates nothing by name";
    EXPECT_TRUE(seen.count(type->second)) << name << " never appeared";
  }
}

}  // namespace

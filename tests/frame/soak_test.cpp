// A long headless run of the default data under random key input, from a
// generator of the test's own: title, corridors, inventory, reward room,
// planet choice, transformation and game over, over and over. The heap must
// come back to what it was after the first corridor. A run long enough for it
// ends with a game played along the rest of the road by the test pilot, and
// every enemy and boss class must have appeared by its end.
//   VORKANTH_SOAK_FRAMES=100000 build/tests/vorkanth_tests --gtest_filter='Soak.*'
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "frame/startup.h"
#include "every_class.h"
#include "fixed_channel_platform.h"
#include "heap_in_use.h"
#include "pilot.h"
#include "platform/headless_platform.h"

namespace {

// Random play over every screen (the opening corridor cleared in about
// 8,000 frames, the game lost by 11,000, the opening one again), then the
// rest of the road with the pilot; about 30 s under the sanitizers.
constexpr int kDefaultFrames = 100000;
constexpr int kWholeRoad = 12000;  // every screen seen by then

// A game ends at the latest this long after it began.
constexpr int kLongestGame = 10000;

// Frames kept for the last game, the rest of the road with the pilot (the
// whole road is about 71,000 frames to the final score screen; the last game
// may continue past the corridors already cleared).
constexpr int kRoadFrames = 80000;

// Heap allowed to stay behind between two departures from the opening
// corridor, and at the end wherever the run stands (a corridor's objects and
// what the platform keeps of a frame).
constexpr int64_t kSameScreenMargin = 16 * 1024;
constexpr int64_t kAnyScreenMargin = 64 * 1024;

int SoakFrames() {
  const char* frames = std::getenv("VORKANTH_SOAK_FRAMES");
  return frames && std::atoi(frames) > 0 ? std::atoi(frames) : kDefaultFrames;
}

// Random keys, as a player who knows which keys each screen takes; never
// Esc, and no Enter on the ending screen, where either ends the program.
class RandomPlayer {
 public:
  explicit RandomPlayer(platform::HeadlessPlatform& machine) : machine_(machine) {}

  void Step(Byte screen) {
    using namespace platform;
    switch (screen) {
      case kTextFlight:
        if (Chance(20)) {
          Hold(kKeyLeft, Chance(3));
          Hold(kKeyRight, Chance(3));
          Hold(kKeyUp, Chance(4));
          Hold(kKeyDown, Chance(4));
        }
        if (Chance(30)) Hold(kKeyLeftShift, !Chance(5));
        if (Chance(40)) Hold(kKeyLeftControl, Chance(4));
        if (Chance(700)) {
          ReleaseAll();
          Tap(kKeyTab);
          inventory_frames_ = 0;
        }
        break;
      case kTextInventory:
        if (Chance(15)) Tap(AnArrow());
        if (++inventory_frames_ > 60 && Chance(60)) Tap(kKeyTab);
        break;
      case kTextEnding:
        ReleaseAll();
        break;
      default:
        ReleaseAll();
        if (Chance(40)) Tap(AnArrow());
        if (Chance(50)) Tap(kKeyEnter);
        break;
    }
  }

 private:
  bool Chance(int one_in) { return std::uniform_int_distribution<int>(1, one_in)(random_) == 1; }
  int AnArrow() {
    constexpr std::array kArrows{platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp, platform::kKeyDown};
    return kArrows[std::uniform_int_distribution<size_t>(0, kArrows.size() - 1)(random_)];
  }
  void Hold(int key, bool down) {
    if (held_[static_cast<size_t>(key)] == down) return;
    held_[static_cast<size_t>(key)] = down;
    if (down) {
      machine_.PressKeyNow(key);
    } else {
      machine_.ReleaseKeyNow(key);
    }
  }
  void Tap(int key) {
    Hold(key, false);
    machine_.PressKeyNow(key);
    machine_.ReleaseKeyNow(key);
  }
  void ReleaseAll() {
    for (int key = 0; key < platform::kKeyCount; ++key) Hold(key, false);
  }

  platform::HeadlessPlatform& machine_;
  std::mt19937 random_{20240611u};
  std::array<bool, platform::kKeyCount> held_{};
  int inventory_frames_ = 0;
};

TEST(Soak, RandomPlayOfTheDefaultDataKeepsItsHeap) {
  FixedChannelPlatform machine;
  Game game(machine);
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  StartUp(game);
  RandomPlayer player(machine);
  // The map's buffer keeps the size of the longest map loaded so far, a
  // bound the data sets, not the length of the run: it is left out, and so
  // are the platform's logs of sounds and delays, which grow to a limit.
  const auto heap = [&] {
    machine.ForgetLogs();
    return HeapInUse() - static_cast<int64_t>(game.MapArea.capacity() * sizeof(Int));
  };

  const int frames = SoakFrames();
  std::array<int, 256> frames_on{};  // frames spent on each screen
  // The heap each time the opening corridor has just been left.
  std::vector<int64_t> after_opening;
  Byte screen = game.text;
  int game_frames = 0;
  pilot::RoadPlayer road_player(machine);
  const bool road_game = frames >= kRoadFrames + kWholeRoad;
  bool on_the_road = false;  // the last game, with the pilot
  std::set<std::type_index> seen;
  for (int frame = 1; frame <= frames; ++frame) {
    if (game.text == kTextTitle) {
      game_frames = 0;
      on_the_road = on_the_road || (road_game && frames - frame < kRoadFrames);
    }
    ++game_frames;
    if (on_the_road) {
      road_player.Step(game);  // which keeps the energy up itself
    } else {
      player.Step(game.text);
      if (game.text == kTextFlight && game.MapDirectory == "map\\planet_start") {
        // The opening corridor is flown with grace, every fall of the energy
        // caught, so every game goes on to the reward room and what follows.
        game.min_energy = 0;
      } else if (game.text == kTextFlight && game.MapDirectory != "map\\gotofly" && game_frames > kLongestGame) {
        // A fatal fall, so the game ends in a game over at the latest here.
        game.min_energy = 1;
        game.energy = -1;
      }
    }
    ASSERT_TRUE(RunFrame(game)) << "the program ended at frame " << frame;
    if (frame % 2 == 0) NoteClasses(game, seen);
    ++frames_on[game.text];
    if (game.text == screen) continue;
    if (screen == kTextFlight && game.text != kTextInventory && game.MapDirectory == "map\\planet_start") {
      after_opening.push_back(heap());
    }
    screen = game.text;
  }
  const int64_t end = heap();

  ASSERT_FALSE(after_opening.empty()) << "the opening corridor was never left";
  std::printf("heap less the map: %lld after the first corridor, %lld at the end of %d frames; "
              "the opening corridor left %zu times, the last with %lld\n",
              static_cast<long long>(after_opening.front()), static_cast<long long>(end), frames,
              after_opening.size(), static_cast<long long>(after_opening.back()));
  EXPECT_LE(after_opening.back() - after_opening.front(), kSameScreenMargin);
  EXPECT_LE(end - after_opening.front(), kAnyScreenMargin);
  if (road_game) {
    EXPECT_EQ(game.text, kTextEnding) << "the last game did not reach the final score screen";
    EXPECT_EQ(Unseen(seen), std::vector<std::string_view>{}) << "never appeared";
  }
  if (frames >= kWholeRoad) {
    for (Byte s : {kTextTitle, kTextFlight, kTextInventory, kTextBonus, kTextChoicePlanet, kTextGameOver}) {
      EXPECT_GT(frames_on[s], 0) << "screen " << int{s} << " never seen";
    }
  }
}

}  // namespace

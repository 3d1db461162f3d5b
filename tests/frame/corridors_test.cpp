// Every default corridor, flown headless by a test pilot to its end: a
// family that stops a corridor (a scroll held for a target nobody can
// destroy, a boss that never dies) shows up here. The pilot holds the main
// gun and keeps under the nearest target; the test keeps the ship's energy
// up, since the pilot does not dodge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "frame/startup.h"
#include "platform/headless_platform.h"
#include "test_world.h"

namespace {

using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyLeftShift;
using platform::kKeyRight;
using platform::kKeyUp;

constexpr double kShipHalfWidth = 12;
constexpr double kCruiseY = 150;  // low on the screen, under most of what comes

// A target: something the main gun can hurt, on the layers it reaches. While
// the map holds the scroll for a ground target, that target comes first,
// also while it is closed (layer 1; a wreck there keeps a Life of 1).
bool IsTarget(const Game& game, const TGameObject& object) {
  if (game.bg_speed_change == 0 && object.order == 1 && object.Life > 1) return true;
  return (object.order == 2 || object.order == 3) && object.Life > 0;
}

class Pilot {
 public:
  explicit Pilot(platform::HeadlessPlatform& machine) : machine_(machine) {}

  void Step(Game& game) {
    Hold(kKeyLeftShift, true);
    // The nearest target first (a boss's hit area is one); with none in
    // sight, under the boss body's published place while a boss lives.
    double goal_x = game.boss > 0 ? game.X_monster + 16 - kShipHalfWidth : game.X_Player;
    double nearest = std::numeric_limits<double>::max();
    for (TGameObject* object : game.GameObjectList) {
      if (!IsTarget(game, *object) || object->Y > kCruiseY) continue;
      const double centre = object->X + SpriteWidth(game, object->Image) / 2.0;
      double distance = std::abs(centre - (game.X_Player + kShipHalfWidth)) + (kCruiseY - object->Y) / 4;
      // What holds the scroll is the toughest ground piece: it goes first.
      if (game.bg_speed_change == 0 && object->order <= 2) distance -= object->Life * 100;
      if (distance < nearest) {
        nearest = distance;
        goal_x = centre - kShipHalfWidth;
      }
    }
    Hold(kKeyLeft, goal_x < game.X_Player - 2);
    Hold(kKeyRight, goal_x > game.X_Player + 2);
    Hold(kKeyUp, game.Y_Player > kCruiseY + 2);
    Hold(kKeyDown, game.Y_Player < kCruiseY - 2);
  }

 private:
  void Hold(int key, bool down) {
    if (held_[key] == down) return;
    held_[key] = down;
    if (down) {
      machine_.PressKeyNow(key);
    } else {
      machine_.ReleaseKeyNow(key);
    }
  }

  platform::HeadlessPlatform& machine_;
  bool held_[platform::kKeyCount] = {};
};

struct CorridorRun {
  bool ended = false;
  int frames = 0;
  Int score = 0;
};

// Flies `map` from its start until its stage end appears or `limit` frames.
CorridorRun Fly(const std::string& map, int limit) {
  platform::HeadlessPlatform machine;
  Game game(machine);
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  StartUp(game);
  game.MapDirectory = map;
  game.new_energy = game.max_energy;  // a full bar from the start, as after the opening corridor
  SwitchMode(game, kModeFly);
  Pilot pilot(machine);
  CorridorRun run;
  for (run.frames = 0; run.frames < limit; ++run.frames) {
    game.energy = game.max_energy;
    pilot.Step(game);
    if (!RunFrame(game)) break;
    if (game.GameObjectList.CountOf<TFlyEnd>() > 0) {
      run.ended = true;
      break;
    }
  }
  run.score = game.score;
  return run;
}

TEST(DefaultCorridors, EachIsFlownToItsEnd) {
  const struct {
    const char* map;
    int limit;    // frames: the map's length at its scroll speeds, its boss fights, and room to spare
    bool scores;  // its enemies are written, so the pilot shoots some down
  } corridors[] = {
      {"map\\planet_start", 12000, true}, {"map\\planet0", 40000, true},  {"map\\planet1", 40000, true},
      {"map\\planet2", 60000, true},      {"map\\planet3", 40000, true},  {"map\\planet4", 40000, false},
  };
  for (const auto& c : corridors) {
    const CorridorRun run = Fly(c.map, c.limit);
    std::printf("%s: %s after %d frames, score %d\n", c.map, run.ended ? "ended" : "not ended", run.frames,
                run.score);
    EXPECT_TRUE(run.ended) << c.map << " did not end within " << c.limit << " frames";
    if (c.scores) {
      EXPECT_GT(run.score, 0) << c.map;
    }
  }
}

}  // namespace

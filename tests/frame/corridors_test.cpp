// Every default corridor, flown headless by a test pilot to its end: a
// family that stops a corridor (a scroll held for a target nobody can
// destroy, a boss that never dies) shows up here. The test keeps the ship's
// energy up, since the pilot does not dodge.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "frame/startup.h"
#include "platform/headless_platform.h"
#include "pilot.h"
#include "test_world.h"

namespace {

using pilot::Pilot;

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
    int limit;  // frames: the map's length at its scroll speeds, its boss fights, and room to spare
  } corridors[] = {
      {"map\\planet_start", 12000}, {"map\\planet0", 40000}, {"map\\planet1", 40000},
      {"map\\planet2", 60000},      {"map\\planet3", 40000}, {"map\\planet4", 40000},
  };
  for (const auto& c : corridors) {
    const CorridorRun run = Fly(c.map, c.limit);
    std::printf("%s: %s after %d frames, score %d\n", c.map, run.ended ? "ended" : "not ended", run.frames,
                run.score);
    EXPECT_TRUE(run.ended) << c.map << " did not end within " << c.limit << " frames";
    EXPECT_GT(run.score, 0) << c.map;
  }
}

}  // namespace

// Every default corridor, flown headless by a test pilot to its end: a
// family that stops a corridor (a scroll held for a target nobody can
// destroy, a boss that never dies) shows up here. The test keeps the ship's
// energy up, since the pilot does not dodge.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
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
  pilot::StartFlight(machine, game, map);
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
  for (const pilot::Corridor& c : pilot::kDefaultCorridors) {
    const CorridorRun run = Fly(c.map, c.limit);
    std::printf("%s: %s after %d frames, score %d\n", c.map, run.ended ? "ended" : "not ended", run.frames,
                run.score);
    EXPECT_TRUE(run.ended) << c.map << " did not end within " << c.limit << " frames";
    EXPECT_GT(run.score, 0) << c.map;
  }
}

}  // namespace

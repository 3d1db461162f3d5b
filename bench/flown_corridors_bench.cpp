// Every default corridor flown headless to its stage end by a simple pilot,
// and the opening corridor crowded with about 2,000 enemies and shots: the
// step times of RunFrame against the 16.7 ms frame budget. The recorded
// replay covers only the opening corridor; the pilot reaches the later
// corridors, their bosses and their stage ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "busy_corridor.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "pilot.h"
#include "platform/headless_platform.h"

namespace {

// A headless game put straight into the flight of `map`, the data's images
// left undecoded: their sizes are all the frame needs.
struct Flight {
  platform::HeadlessPlatform machine;
  Game game{machine};
  pilot::Pilot pilot{machine};

  explicit Flight(const std::string& map) { pilot::StartFlight(machine, game, map); }

  // One frame: the pilot's keys and the kept-up energy are outside the
  // measured step, so only the game's own work is timed. Returns false once
  // the game has ended.
  bool Step(std::vector<double>& steps_us) {
    game.energy = game.max_energy;
    pilot.Step(game);
    const auto start = std::chrono::steady_clock::now();
    const bool running = RunFrame(game);
    steps_us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    return running;
  }
};

void BM_FlownCorridor(benchmark::State& state) {
  const pilot::Corridor& corridor = pilot::kDefaultCorridors[state.range(0)];
  std::vector<double> steps_us;
  size_t peak_objects = 0;
  int frames = 0;
  bool ended = false;
  for (auto _ : state) {
    state.PauseTiming();
    Flight flight(corridor.map);
    steps_us.clear();
    ended = false;
    steps_us.reserve(static_cast<size_t>(corridor.limit));
    state.ResumeTiming();
    for (frames = 0; frames < corridor.limit && !ended;) {
      const bool running = flight.Step(steps_us);
      ++frames;
      peak_objects = std::max(peak_objects, flight.game.GameObjectList.Count());
      if (!running) break;
      ended = flight.game.GameObjectList.CountOf<TFlyEnd>() > 0;
    }
  }
  state.SetLabel(corridor.map);
  ReportSteps(state, steps_us);
  state.counters["peak_objects"] = static_cast<double>(peak_objects);
  state.counters["frames"] = static_cast<double>(frames);
  // 0 means the flight ran out of frames: the step figures then cover a
  // corridor that stalled, not one flown to its end.
  state.counters["ended"] = ended ? 1 : 0;
}
BENCHMARK(BM_FlownCorridor)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// The opening corridor under load: after a short flight in, the crowd fills
// the list to `range(0)` objects and is topped up before every measured
// frame. The ship's own shots, explosions and the shots the blue ships fire
// come on top.
void BM_BusyCorridor(benchmark::State& state) {
  const size_t crowd_size = static_cast<size_t>(state.range(0));
  std::vector<double> steps_us;
  size_t peak_objects = 0;
  double objects_sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Flight flight("map\\planet_start");
    Game& game = flight.game;
    std::vector<double> warm_up;
    for (int frame = 0; frame < kBusyWarmUpFrames; ++frame) flight.Step(warm_up);
    Crowd crowd(crowd_size);
    steps_us.clear();
    steps_us.reserve(kBusyMeasuredFrames);
    state.ResumeTiming();
    for (int frame = 0; frame < kBusyMeasuredFrames; ++frame) {
      state.PauseTiming();
      crowd.TopUp(game);
      state.ResumeTiming();
      const size_t before = game.GameObjectList.Count();
      objects_sum += static_cast<double>(before);
      peak_objects = std::max(peak_objects, before);
      if (!flight.Step(steps_us)) break;
    }
  }
  ReportSteps(state, steps_us);
  state.counters["peak_objects"] = static_cast<double>(peak_objects);
  if (!steps_us.empty()) state.counters["mean_objects"] = objects_sum / static_cast<double>(steps_us.size());
}
BENCHMARK(BM_BusyCorridor)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

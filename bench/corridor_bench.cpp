// The opening corridor of the default data, played from its recorded input:
// steps per second, median and 99th-percentile step time, and the most
// objects alive at once, against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "frame/main_loop.h"
#include "frame/startup.h"
#include "replay.h"

namespace {

void BM_OpeningCorridor(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  std::vector<double> steps;
  size_t peak_objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::HeadlessPlatform machine;
    machine.SetDataFolder(VORKANTH_DATA_DIR);
    machine.SetDecodeImages(false);
    LoadReplay(VORKANTH_TEST_DATA "/opening_corridor.replay", machine);
    Game game(machine);
    StartUp(game);
    state.ResumeTiming();
    for (int frame = 0; frame < frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (!RunFrame(game)) break;
      steps.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      peak_objects = std::max(peak_objects, game.GameObjectList.Count());
    }
  }
  std::sort(steps.begin(), steps.end());
  if (!steps.empty()) {
    state.counters["median_us"] = steps[steps.size() / 2];
    state.counters["p99_us"] = steps[steps.size() * 99 / 100];
    state.counters["budget_pct"] = steps[steps.size() / 2] / 16667.0 * 100.0;
  }
  state.counters["peak_objects"] = static_cast<double>(peak_objects);
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(steps.size()), benchmark::Counter::kIsRate);
}
// Title, meteors and the whole mollusk fight; a short run of it in CI.
BENCHMARK(BM_OpeningCorridor)->Arg(4600)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The busy opening corridor with the drawing: whole frames on the SDL
// platform, the default data's sprites in real textures, every draw call and
// the present included, against the 16.7 ms frame budget. The platform does
// not pace, so no frame waits for the vertical sync or the frame clock.
//
// The same frames then run on the headless platform with undecoded images,
// where the drawing is only recorded: that is the frame's logic, and the rest
// of a drawn frame is the drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "busy_corridor.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/startup.h"
#include "pilot.h"
#include "platform/headless_platform.h"
#include "platform/sdl_platform.h"

namespace {

// The first crowded frames are the first draws of most sprites, where a
// driver may still upload textures or build its shaders (Mesa's software
// OpenGL takes 80 to 150 ms a frame then): a hitch of the crowd's arrival,
// not the cost of a busy corridor.
constexpr int kCrowdWarmUpFrames = 60;

struct Run {
  std::vector<double> steps_us;
  std::vector<size_t> objects;  // before each measured frame
};

// The busy corridor flown with no key held, so that the two platforms see
// the same frames: both start from the same data, and nothing the game does
// depends on the platform's clock.
Run FlyBusyCorridor(Game& game, size_t crowd_size) {
  pilot::EnterFlight(game, "map\\planet_start");
  Run run;
  run.steps_us.reserve(kBusyMeasuredFrames);
  run.objects.reserve(kBusyMeasuredFrames);
  auto step = [&](bool measured) {
    game.energy = game.max_energy;
    const auto start = std::chrono::steady_clock::now();
    const bool running = RunFrame(game);
    const auto end = std::chrono::steady_clock::now();
    if (measured) run.steps_us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    return running;
  };
  for (int frame = 0; frame < kBusyWarmUpFrames; ++frame) step(false);
  Crowd crowd(crowd_size);
  for (int frame = 0; frame < kCrowdWarmUpFrames; ++frame) {
    crowd.TopUp(game);
    step(false);
  }
  for (int frame = 0; frame < kBusyMeasuredFrames; ++frame) {
    crowd.TopUp(game);
    run.objects.push_back(game.GameObjectList.Count());
    if (!step(true)) break;
  }
  return run;
}

void BM_DrawnBusyCorridor(benchmark::State& state) {
  const size_t crowd_size = static_cast<size_t>(state.range(0));
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // the mixer is no part of the drawing
  std::unique_ptr<platform::Platform> owned = platform::CreateSdlPlatform();
  auto& screen = dynamic_cast<platform::SdlPlatform&>(*owned);
  screen.SetDataFolder(VORKANTH_DATA_DIR);
  screen.SetPacing(false);
  Game drawn_game(screen);
  StartUp(drawn_game);
  const platform::SdlPlatform::WindowState window = screen.Window();
  if (window.mode == platform::SdlPlatform::DisplayMode::kNone) {
    state.SkipWithError("no window and renderer to draw in");
    return;
  }

  platform::HeadlessPlatform machine;
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  Game logic_game(machine);
  StartUp(logic_game);

  Run drawn, logic;
  for (auto _ : state) {
    drawn = FlyBusyCorridor(drawn_game, crowd_size);
    logic = FlyBusyCorridor(logic_game, crowd_size);
    // The time shown is that of the measured drawn frames alone.
    state.SetIterationTime(std::accumulate(drawn.steps_us.begin(), drawn.steps_us.end(), 0.0) / 1e6);
  }
  state.SetLabel(window.driver);
  const double median_us = ReportSteps(state, drawn.steps_us).median_us;
  const double logic_median_us = FiguresOf(logic.steps_us).median_us;
  state.counters["logic_median_us"] = logic_median_us;
  if (median_us > 0) state.counters["draw_share"] = 1 - logic_median_us / median_us;
  if (!drawn.objects.empty()) {
    const double objects_sum = std::accumulate(drawn.objects.begin(), drawn.objects.end(), 0.0);
    state.counters["mean_objects"] = objects_sum / static_cast<double>(drawn.objects.size());
  }
  // 0 means the two runs parted ways, and the logic they timed is not quite
  // the drawn frames' own.
  state.counters["same_frames"] = drawn.objects == logic.objects ? 1 : 0;
}
BENCHMARK(BM_DrawnBusyCorridor)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

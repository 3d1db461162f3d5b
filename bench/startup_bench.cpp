// Start-up with the default data set, against libpng decoding the same
// sprite files alone: the loading runs should cost little beyond decoding.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/startup.h"
#include "platform/headless_platform.h"
#include "platform/png_image.h"
#include "platform/sdl_platform.h"

namespace {

const std::string kData = VORKANTH_DATA_DIR;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LibpngDecodesTheSprites(benchmark::State& state) {
  for (auto _ : state) {
    int decoded = 0;
    for (int n = 1;; ++n) {
      platform::Pixels pixels;
      std::string error;
      if (!platform::DecodePngFile(kData + "/Sprites/" + std::to_string(n) + ".png", {255, 0, 255}, pixels, error)) {
        break;
      }
      ++decoded;
    }
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK(BM_LibpngDecodesTheSprites)->Unit(benchmark::kMillisecond);

// Everything up to the first title frame; the headless platform waits
// neither for the 300 ms pause nor for the loading pages' frame pacing.
void BM_StartUpToTheTitleHeadless(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessPlatform machine;
    machine.SetDataFolder(kData);
    Game game(machine);
    StartUp(game);
    RunFrame(game);
    benchmark::DoNotOptimize(game.max_img);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_StartUpToTheTitleHeadless)->Unit(benchmark::kMillisecond);

// The real thing on SDL's offscreen display with silent audio, including
// the 300 ms pause and the paced loading pages.
void BM_StartUpToTheTitleSdl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto machine = platform::CreateSdlPlatform();
    machine->SetDataFolder(kData);
    Game game(*machine);
    StartUp(game);
    RunFrame(game);
    benchmark::DoNotOptimize(game.max_img);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_StartUpToTheTitleSdl)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

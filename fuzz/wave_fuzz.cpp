// A wave file through the wave timer (TTimer) of the opening corridor: a few
// hundred frames of the timer handing its ids to the object factory.
//   VORKANTH_FUZZ_SEED=<file> wave_fuzz  writes a wave file that calls every
//   enemy and boss id, a seed for the corpus, and ends.
#include <cstdint>
#include <cstdlib>

#include "corridor_runs.h"
#include "every_id_seeds.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("wave");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seed = std::getenv("VORKANTH_FUZZ_SEED")) {
    {
      fuzz::FuzzGame world(Folder());
      fuzz::WriteFile(seed, fuzz::EveryIdWaves(fuzz::IdsThatMakeObjects(world.game), fuzz::kEveryIdWaveGap));
    }
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RunWaveInput(Folder(), data, size, [](Game&) {});
  return 0;
}

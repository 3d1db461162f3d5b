// A wave file through the wave timer (TTimer) of the opening corridor: a few
// hundred frames of the timer handing its ids to the object factory.
//   VORKANTH_FUZZ_SEED=<file> wave_fuzz  writes a wave file that calls every
//   enemy and boss id, a seed for the corpus, and ends.
#include <cstdint>

#include "corridor_runs.h"
#include "every_id_seeds.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("wave");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeedIfAsked(Folder(), fuzz::EveryIdWaves);
  fuzz::LayGround(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RunWaveInput(Folder(), data, size, [](Game&) {});
  return 0;
}

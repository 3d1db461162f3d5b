// A map file through the opening corridor's set-up (LoadMapArea, the tile
// ring of TBackGround::CreateAll at scroll speed 4) and a few hundred frames
// of the ring and the object factory over it, on the headless platform.
//   VORKANTH_FUZZ_SEED=<file> map_fuzz  writes a map that calls every enemy
//   and boss id, a seed for the corpus, and ends.
#include <cstdint>

#include "corridor_runs.h"
#include "every_id_seeds.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("map");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeedIfAsked(Folder(), fuzz::EveryIdMap);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RunMapInput(Folder(), data, size, [](Game&) {});
  return 0;
}

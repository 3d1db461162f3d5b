// A map file through the opening corridor's set-up (LoadMapArea, the tile
// ring of TBackGround::CreateAll at scroll speed 4) and a few hundred frames
// of the ring and the object factory over it, on the headless platform.
#include <cstdint>

#include "frame/main_loop.h"
#include "frame/modes.h"
#include "fuzz_support.h"

namespace {

constexpr int kFrames = 300;

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("map");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder().Write("map/planet_start.txt", data, size);
  fuzz::FuzzGame world(Folder());
  Game& game = world.game;
  game.MapDirectory = "map\\planet_start";
  fly(game);
  fuzz::Check(game.bg_speed == 4, "the opening corridor scrolls");
  for (int frame = 0; frame < kFrames && RunFrame(game); ++frame) {
  }
  return 0;
}

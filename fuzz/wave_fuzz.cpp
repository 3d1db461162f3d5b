// A wave file through the wave timer (TTimer) of the opening corridor: a few
// hundred frames of the timer handing its ids to the object factory.
#include <cstdint>

#include "frame/main_loop.h"
#include "frame/modes.h"
#include "frame/wave_script.h"
#include "fuzz_support.h"

namespace {

constexpr int kFrames = 300;

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("wave");
  return folder;
}

// A corridor of plain ground, so the waves come over a scrolling map.
std::string Ground() {
  std::string text;
  for (int cell = 0; cell < 26 * 16; ++cell) text += "60\n0\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder().Write("map/planet_start.txt", Ground());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder().Write("map/planet_start_monster.txt", data, size);
  fuzz::FuzzGame world(Folder());
  Game& game = world.game;
  game.MapDirectory = "map\\planet_start";
  fly(game);
  bool timer = false;
  game.GameObjectList.ForEachOf<TTimer>([&](TTimer&) { timer = true; });
  fuzz::Check(timer, "the corridor has its wave timer");
  for (int frame = 0; frame < kFrames && RunFrame(game); ++frame) {
  }
  return 0;
}

// The runs of the map and wave fuzzers, shared with the test that checks
// their seeds: the opening corridor set up over a scratch folder and flown
// for a few hundred frames, each frame handed to an observer.
#pragma once

#include <cstdint>
#include <string>

#include "frame/main_loop.h"
#include "frame/modes.h"
#include "frame/wave_script.h"
#include "fuzz_support.h"

namespace fuzz {

constexpr int kCorridorFrames = 300;

// Lays a corridor of plain ground in `folder`, so that the waves come over
// a scrolling map.
inline void LayGround(const ScratchFolder& folder) {
  std::string text;
  for (int cell = 0; cell < 26 * 16; ++cell) text += "60\n0\n";
  folder.Write("map/planet_start.txt", text);
}

template <class Observer>
void FlyOpeningCorridor(const ScratchFolder& folder, bool with_waves, Observer&& each_frame) {
  FuzzGame world(folder);
  Game& game = world.game;
  game.MapDirectory = "map\\planet_start";
  fly(game);
  fuzz::Check(game.bg_speed == 4, "the opening corridor scrolls");
  if (with_waves) fuzz::Check(game.GameObjectList.CountOf<TTimer>() > 0, "the corridor has its wave timer");
  for (int frame = 0; frame < kCorridorFrames && RunFrame(game); ++frame) each_frame(game);
}

// A map file through the tile ring and the object factory.
template <class Observer>
void RunMapInput(const ScratchFolder& folder, const uint8_t* data, size_t size, Observer&& each_frame) {
  folder.Write("map/planet_start.txt", data, size);
  FlyOpeningCorridor(folder, false, each_frame);
}

// A wave file through the wave timer, over the ground LayGround laid.
template <class Observer>
void RunWaveInput(const ScratchFolder& folder, const uint8_t* data, size_t size, Observer&& each_frame) {
  folder.Write("map/planet_start_monster.txt", data, size);
  FlyOpeningCorridor(folder, true, each_frame);
}

}  // namespace fuzz

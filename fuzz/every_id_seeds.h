// Seeds that call every id the object factory turns into an enemy or a boss:
// a map whose first rows hold them all and a wave file that calls them one
// after another, so that the map and wave fuzzers start from inputs that
// reach every class, and their mutations from there.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/class_names.h"
#include "frame/factory.h"
#include "frame/game.h"
#include "fuzz_support.h"

namespace fuzz {

// The ids up to 255 for which the factory names a class, but the stage end,
// which would end the corridor before the rest is met.
inline std::vector<Int> IdsThatMakeObjects(Game& game) {
  std::vector<Int> ids;
  bool named = false;
  auto kept = std::move(game.classes.recorder);
  game.classes.recorder = [&](const std::string& name, const CreateArgs&) {
    named = named || name != class_name::TFlyEnd;
  };
  for (Int id = 1; id <= 255; ++id) {
    named = false;
    game.CreateObject = id;
    CreateGameObject(game, 1);
    if (named) ids.push_back(id);
  }
  game.classes.recorder = std::move(kept);
  return ids;
}

// A map: the ids two a row on plain ground, so that they come in over the
// first few hundred frames rather than all at once, then ground for as far
// as a fuzz run scrolls.
inline std::string EveryIdMap(const std::vector<Int>& ids) {
  constexpr int kCells = 16 * 100;
  constexpr Int kGround = 60;
  std::string text;
  size_t next = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    const Int id = (cell % 16 == 3 || cell % 16 == 11) && next < ids.size() ? ids[next++] : 0;
    text += std::to_string(kGround) + "\n" + std::to_string(id) + "\n";
  }
  return text;
}

// A wave file: every id in turn, two frames apart, so that all of them come
// within a fuzz run.
inline std::string EveryIdWaves(const std::vector<Int>& ids) {
  constexpr Int kGap = 2;
  std::string text;
  for (Int id : ids) text += std::to_string(kGap) + "\n" + std::to_string(id) + "\n";
  return text;
}

// With VORKANTH_FUZZ_SEED set, writes the seed that `make` builds from the
// factory's ids to that file and ends the process, for scripts/fuzz.sh.
inline void WriteSeedIfAsked(const ScratchFolder& folder, std::string (*make)(const std::vector<Int>&)) {
  const char* seed = std::getenv("VORKANTH_FUZZ_SEED");
  if (seed == nullptr) return;
  {
    FuzzGame world(folder);
    WriteFile(seed, make(IdsThatMakeObjects(world.game)));
  }
  std::exit(0);
}

}  // namespace fuzz

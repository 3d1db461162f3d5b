// Integer text files (maps, wave scripts, reward lists): one value per line,
// read by the game's text-to-number rules.
#pragma once

#include <string>
#include <vector>

#include "frame/numeric.h"

struct Game;

// Reads every line of `path` as an Int. False when there is no such file. A
// file longer than kMaxValues keeps its first kMaxValues values, with a warning.
bool ReadIntegerFile(Game& game, const std::string& path, std::vector<Int>& values);

constexpr size_t kMaxValues = size_t{1} << 22;

// The value at `index`, or 0 past either end: a short file reads as zeros.
inline Int ValueAt(const std::vector<Int>& values, Int index) {
  if (index < 0 || static_cast<size_t>(index) >= values.size()) return 0;
  return values[static_cast<size_t>(index)];
}

/*
 * Fills a vector with one parsed Int per line of a file, keeping at most kMaxValues and warning
 * past that.
 */
#include "frame/text_numbers.h"

#include "frame/game.h"

bool ReadIntegerFile(Game& game, const std::string& path, std::vector<Int>& values) {
  // Cleared first, so a missing file leaves the vector empty.
  values.clear();
  auto file = game.platform.ReadFile(path);
  if (!file) return false;
  while (!file->Eof()) {
    if (values.size() == kMaxValues) {
      game.platform.Warn(path + ": more than " + std::to_string(kMaxValues) + " values; the rest is ignored");
      break;
    }
    values.push_back(platform::ParseInt(game.platform.ReadLine(*file)));
  }
  return true;
}

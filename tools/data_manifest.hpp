// The sprite manifest: which sprite numbers exist, their sizes and what each
// shows. make_data paints from it and the data test checks the folder against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data_gen {

struct ManifestRow {
  int first = 0;
  int last = 0;
  int width = 0;
  int height = 0;
  int grow = 0;  // each next sprite of the run is this much taller
  std::string role;
  std::string look;
  std::string note;
  int line = 0;

  int Frames() const { return last - first + 1; }
  int HeightOf(int number) const { return height + grow * (number - first); }
  // Sprites that must never show: every pixel is the mask colour.
  bool Invisible() const { return role == "blank" || role == "hitarea" || role == "hidden"; }
};

// Parses the manifest text; on failure returns false with a message naming the line.
bool ParseManifest(std::string_view text, std::vector<ManifestRow>& rows, std::string& error);
bool ReadManifest(const std::string& path, std::vector<ManifestRow>& rows, std::string& error);

// The rows must cover 1..count, each number exactly once, in rising order.
bool CheckCoverage(const std::vector<ManifestRow>& rows, int count, std::string& error);

}  // namespace data_gen

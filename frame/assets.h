// The numbered assets: sprite n is asset n, then the sound effects, then the
// music tracks, in load order. An asset is found again from its number.
#pragma once

#include <vector>

#include "frame/numeric.h"

class AssetTable {
 public:
  enum class Kind { kNone, kImage, kSound };

  // Gives the next asset number to a loaded image or sound. A handle of -1
  // (a file that could not be decoded) still takes its number, so the
  // numbers after it stay where the game expects them.
  Int AddImage(int handle) { return Add(Kind::kImage, handle); }
  Int AddSound(int handle) { return Add(Kind::kSound, handle); }

  // The platform handle of asset n, or -1 when n is not an asset of that kind.
  int Image(Int n) const { return Get(Kind::kImage, n); }
  int Sound(Int n) const { return Get(Kind::kSound, n); }
  Int Count() const { return static_cast<Int>(items_.size()); }
  void Clear() { items_.clear(); }

 private:
  struct Item {
    Kind kind;
    int handle;
  };
  Int Add(Kind kind, int handle) {
    items_.push_back({kind, handle});
    return Count();
  }
  int Get(Kind kind, Int n) const {
    if (n < 1 || n > Count()) return -1;
    const Item& item = items_[static_cast<size_t>(n - 1)];
    return item.kind == kind ? item.handle : -1;
  }
  std::vector<Item> items_;  // asset n at index n - 1
};

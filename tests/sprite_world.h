// A world whose sprites 1..2000 exist with known sizes (16 x 16 unless given),
// and whose effects and music tracks follow them, with sound handles equal to
// the asset number.
#pragma once

#include <map>
#include <utility>

#include "test_world.h"

struct SpriteWorld : World {
  explicit SpriteWorld(const std::map<Int, std::pair<int, int>>& sizes = {}) {
    for (Int n = 1; n <= 2000; ++n) {
      const auto found = sizes.find(n);
      const auto [w, h] = found == sizes.end() ? std::pair{16, 16} : found->second;
      game.assets.AddImage(platform.AddImage(w, h));
    }
    game.max_img = 2000;
    for (Int n = 2001; n <= 2000 + 34 + 22; ++n) game.assets.AddSound(n);
  }
  // The effect last kept in `channel`, 0 for none.
  Int LastEffect() {
    const int sound = platform.ChannelSound(game.channel);
    return sound == platform::kNoSound ? 0 : sound - 2000;
  }
};

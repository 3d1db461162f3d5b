// The game's one random generator. It is never seeded, so every run of the
// game draws the same sequence.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  // A real between the two bounds, whichever order they come in: the lower
  // bound included, the upper one never reached. Equal bounds give that value.
  double Rnd(double a, double b);
  // A real in [0, 1).
  double Next();

 private:
  uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

}  // namespace platform

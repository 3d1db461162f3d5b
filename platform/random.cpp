#include "platform/random.h"

#include <cmath>

namespace platform {

double Random::Next() {
  // splitmix64: small, fast and good enough for a game's dice.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double Random::Rnd(double a, double b) {
  const double low = a < b ? a : b;
  const double high = a < b ? b : a;
  const double value = low + (high - low) * Next();
  // Rounding can carry low + span * u up to high itself; the bound is open.
  if (value >= high && high > low) return std::nextafter(high, low);
  return value;
}

}  // namespace platform

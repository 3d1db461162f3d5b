// The game's number types and the arithmetic every class shares. The game
// steps in single precision and truncates toward zero; its frame counts
// depend on both, so every class computes through these helpers.
#pragma once

#include <cmath>
#include <cstdint>

using Byte = uint8_t;   // wraps at 256
using Int = int32_t;
using Float = float;
using Double = double;

// Real to integer, truncating toward zero. A value no 32-bit integer can
// hold (or NaN) gives the lowest Int, as the processor's own conversion does,
// instead of undefined behaviour.
inline Int Trunc(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<Int>(value);
}

// A sum or product taken wide, held to the Int range: chips, energy and
// capacities saturate instead of overflowing.
inline Int ClampToInt(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<Int>(value);
}

// Real to Byte: truncate, then keep the low eight bits.
inline Byte ToByte(double value) { return static_cast<Byte>(static_cast<uint32_t>(Trunc(value))); }

inline double Floor(double value) { return std::floor(value); }

constexpr double kDegreesPerRadian = 57.295779513082320876798154814105;
constexpr double kRadiansPerDegree = 0.017453292519943295769236907684886;

inline double Sin(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline double Cos(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

// Angle of (x, y) in degrees, in (-180, 180]; 0 points right, 90 down.
inline double ATan2(double y, double x) {
  const double degrees = std::atan2(y, x) * kDegreesPerRadian;
  return degrees <= -180.0 ? 180.0 : degrees;
}

/*
 * Draws sprites in software on a canvas of float RGB pixels with a separate coverage mask, then
 * exports them as 8-bit RGB with magenta marking uncovered pixels. Shapes are given in local
 * coordinates and mapped through the frame set by SetFrame (pivot, rotation, scale). Every filled
 * shape goes through Shade, which scans the canvas-space bounds, maps each pixel centre back to
 * local space, tests the shape's inside rule and shades it under a fixed upper-left light.
 * Outlines, grain and tint then work on covered pixels only. Deterministic hashing, noise and a
 * seeded generator keep every output the same from run to run.
 */
#include "data_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace data_gen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Keeps Tint's amount within 0..1 so it never overshoots the target colour.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Light comes from the upper left of the screen, whatever the frame's turn.
constexpr float kLightX = -0.6f;
// The vector (-0.6, -0.8) has unit length, so a surface normal pointing straight at the light
// scores 1.
constexpr float kLightY = -0.8f;

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
  // Linear blend with t unclamped: t = 0 gives a, t = 1 gives b, and t = 0.5 between 0 and 200
  // gives 100.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Positive light moves up to 75% toward a warm white and negative light up to 80% toward a dark
// blue; light 0.5 blends 37.5% toward white.
Rgb Lit(Rgb c, float light) {
  light = std::clamp(light, -1.0f, 1.0f);
  if (light >= 0) return Mix(c, Rgb{255, 255, 240}, light * 0.75f);
  return Mix(c, Rgb{8, 4, 24}, -light * 0.8f);
}

// Reads 0xRRGGBB; bits above the low 24 are ignored.
Rgb Hex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
          static_cast<float>(rgb & 0xFF)};
}

// Each call adds a fixed constant to the state and scrambles it, so one seed always gives the same
// sequence.
uint64_t Rng::Next() {
  // splitmix64: tiny, fast and the same on every machine.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, giving values in [0, 1).
float Rng::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

// Both bounds are inclusive: Int(1, 6) returns 1 plus Next() % 6.
int Rng::Int(int lo, int hi) {
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

// Stateless hash of a lattice point into [0, 1) at 24-bit resolution, so one (x, y, seed) always
// gives one value.
float Hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Value noise on a grid of `cells` cells spanning `period` pixels; lattice indices wrap, so the
// result tiles every `period` pixels. With period 64 and 4 cells each cell is 16 px, and x = 70
// gives fx = 4.375, whose x0 = 4 wraps to 0, the same cell as x = 6.
float PeriodicNoise(float x, float y, int period, int cells, uint32_t seed) {
  const float cell = static_cast<float>(period) / static_cast<float>(cells);
  const float fx = x / cell, fy = y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Handles negative indices too: -1 wraps to cells - 1.
  auto wrap = [cells](int v) { return ((v % cells) + cells) % cells; };
  auto at = [&](int ix, int iy) { return Hash01(wrap(ix), wrap(iy), seed); };
  // Smoothstep easing hides the grid lines that plain bilinear blending would show.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Coverage starts at 0, so a new canvas is fully transparent.
Canvas::Canvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width * height)), on_(static_cast<size_t>(width * height), 0) {}

// Anything outside the canvas counts as transparent, which lets neighbour tests run off the edge.
bool Canvas::Opaque(int x, int y) const {
  return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[static_cast<size_t>(y * w_ + x)] != 0;
}

Rgb Canvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
  return px_[static_cast<size_t>(y * w_ + x)];
}

// Put sets colour and coverage together; Clear below drops only the coverage and leaves the
// colour.
void Canvas::Put(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y * w_ + x)] = c;
  on_[static_cast<size_t>(y * w_ + x)] = 1;
}

void Canvas::Clear(int x, int y) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  on_[static_cast<size_t>(y * w_ + x)] = 0;
}

void Canvas::Fill(Rgb c) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Put(x, y, c);
}

// Uncovered pixels come out as 255, 0, 255; covered ones are clamped to 0..255 and rounded.
std::vector<uint8_t> Canvas::ToRgb8() const {
  std::vector<uint8_t> out(static_cast<size_t>(w_ * h_ * 3));
  for (size_t i = 0; i < px_.size(); ++i) {
    uint8_t r = 255, g = 0, b = 255;
    if (on_[i]) {
      r = static_cast<uint8_t>(std::lround(std::clamp(px_[i].r, 0.0f, 255.0f)));
      g = static_cast<uint8_t>(std::lround(std::clamp(px_[i].g, 0.0f, 255.0f)));
      b = static_cast<uint8_t>(std::lround(std::clamp(px_[i].b, 0.0f, 255.0f)));
      if (r == 255 && g == 0 && b == 255) r = 254;  // would vanish under the mask
    }
    out[i * 3] = r;
    out[i * 3 + 1] = g;
    out[i * 3 + 2] = b;
  }
  return out;
}

// The frame stays in force for every later shape until it is set again or reset; rotation and
// scale both act about the pivot.
void Canvas::SetFrame(float pivot_x, float pivot_y, float degrees, float scale) {
  pivot_x_ = pivot_x;
  pivot_y_ = pivot_y;
  cos_ = std::cos(degrees * kPi / 180.0f);
  sin_ = std::sin(degrees * kPi / 180.0f);
  scale_ = scale;
}

void Canvas::ResetFrame() { SetFrame(0, 0, 0, 1); }

// Inverse of ToCanvas: undoes the scale, then rotates by the negative angle, so Shade can test
// canvas pixels against local shapes.
void Canvas::ToLocal(float px, float py, float& lx, float& ly) const {
  const float dx = (px - pivot_x_) / scale_, dy = (py - pivot_y_) / scale_;
  lx = pivot_x_ + dx * cos_ + dy * sin_;
  ly = pivot_y_ - dx * sin_ + dy * cos_;
}

void Canvas::ToCanvas(float lx, float ly, float& px, float& py) const {
  const float dx = (lx - pivot_x_) * scale_, dy = (ly - pivot_y_) * scale_;
  px = pivot_x_ + dx * cos_ - dy * sin_;
  py = pivot_y_ + dx * sin_ + dy * cos_;
}

// Bounds come from the four transformed corners, padded by one pixel and clipped to the canvas;
// light 0 paints the shape flat.
template <typename Inside>
void Canvas::Shade(float cx, float cy, float rx, float ry, Rgb c, float light, Inside inside) {
  // Canvas-space bounds of the local box (cx +- rx, cy +- ry).
  float x_lo = 1e9f, x_hi = -1e9f, y_lo = 1e9f, y_hi = -1e9f;
  for (int k = 0; k < 4; ++k) {
    float px, py;
    ToCanvas(cx + ((k & 1) ? rx : -rx), cy + ((k & 2) ? ry : -ry), px, py);
    x_lo = std::min(x_lo, px);
    x_hi = std::max(x_hi, px);
    y_lo = std::min(y_lo, py);
    y_hi = std::max(y_hi, py);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(x_lo)) - 1);
  const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(x_hi)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(y_lo)) - 1);
  const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(y_hi)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float lx, ly;
      ToLocal(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, lx, ly);
      if (!inside(lx, ly)) continue;
      if (light == 0.0f) {
        Put(x, y, c);
        continue;
      }
      // The 0.5 floor keeps very thin shapes from dividing by zero or by tiny radii.
      const float nx = (lx - cx) / std::max(rx, 0.5f), ny = (ly - cy) / std::max(ry, 0.5f);
      // Rotating the normal into canvas orientation keeps the light on the upper left of the
      // screen however the frame is turned.
      const float sx = nx * cos_ - ny * sin_, sy = nx * sin_ + ny * cos_;
      const float toward = sx * kLightX + sy * kLightY;  // -1.4 .. 1.4
      const float rim = std::min(1.0f, sx * sx + sy * sy);
      // At the centre the factor is 0.18 times light; at the upper-left rim (sx -0.6, sy -0.8) it
      // is 0.55 - 0.45 + 0.18 = 0.28; at the lower-right rim it is -0.55 - 0.45 + 0.18 = -0.82.
      Put(x, y, Lit(c, light * (0.55f * toward - 0.45f * rim + 0.18f)));
    }
  }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c, float light) {
  Shade(cx, cy, rx, ry, c, light, [&](float x, float y) {
    const float u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0f;
  });
}

// Annulus test; the shading box uses the outer radius on both axes.
void Canvas::Ring(float cx, float cy, float r_outer, float r_inner, Rgb c, float light) {
  Shade(cx, cy, r_outer, r_outer, c, light, [&](float x, float y) {
    const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 <= r_outer * r_outer && d2 >= r_inner * r_inner;
  });
}

// Takes a flat x, y list; fewer than three points draw nothing. Shading is centred on the points'
// bounding box.
void Canvas::Polygon(const std::vector<float>& xy, Rgb c, float light) {
  if (xy.size() < 6) return;
  float x_lo = 1e9f, x_hi = -1e9f, y_lo = 1e9f, y_hi = -1e9f;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    x_lo = std::min(x_lo, xy[i]);
    x_hi = std::max(x_hi, xy[i]);
    y_lo = std::min(y_lo, xy[i + 1]);
    y_hi = std::max(y_hi, xy[i + 1]);
  }
  const size_t n = xy.size() / 2;
  Shade((x_lo + x_hi) / 2, (y_lo + y_hi) / 2, (x_hi - x_lo) / 2, (y_hi - y_lo) / 2, c, light,
        [&](float x, float y) {
          bool in = false;  // even-odd rule
          // j trails i, so the loop also covers the closing edge from the last point back to the
          // first.
          for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // The first test only passes when yi and yj differ, so the division never meets a
            // zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
          }
          return in;
        });
}

// Built as a four-corner polygon, so it turns with the frame.
void Canvas::Rect(float x, float y, float w, float h, Rgb c, float light) {
  Polygon({x, y, x + w, y, x + w, y + h, x, y + h}, c, light);
}

// Strokes a capsule with round ends, painted flat, then optionally adds a highlight stroke.
void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgb c, float light) {
  const float half = width / 2;
  const float dx = x1 - x0, dy = y1 - y0;
  // The floor turns a zero-length line into a round dot instead of dividing by zero.
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Half the length plus half the width covers the whole capsule in a square box.
  const float ext = std::sqrt(len2) / 2 + half;
  Shade(cx, cy, ext, ext, c, 0.0f, [&](float x, float y) {
    const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
    const float ex = x - (x0 + dx * t), ey = y - (y0 + dy * t);
    return ex * ex + ey * ey <= half * half;
  });
  if (light != 0.0f) {
    // Highlight along the upper-left edge of the stroke.
    const float len = std::sqrt(len2);
    const float nx = -dy / len, ny = dx / len;
    // Chooses whichever side of the normal faces the light.
    const float side = (nx * kLightX + ny * kLightY) > 0 ? 1.0f : -1.0f;
    // Offset a quarter of the width toward the light, 30% as wide (at least 1 px); passing light 0
    // stops the recursion after one level.
    Line(x0 + nx * side * half * 0.5f, y0 + ny * side * half * 0.5f, x1 + nx * side * half * 0.5f,
         y1 + ny * side * half * 0.5f, std::max(1.0f, width * 0.3f), Lit(c, light * 0.6f), 0.0f);
  }
}

// Marks the single pixel under the transformed point.
void Canvas::Dot(float x, float y, Rgb c) {
  float px, py;
  ToCanvas(x, y, px, py);
  Put(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), c);
}

void Canvas::InnerOutline(Rgb c) {
  // Thin strokes (one pixel across) only darken a little, or they would
  // turn into ink altogether.
  std::vector<uint8_t> edge(on_.size(), 0);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (!Opaque(x, y)) continue;
      const bool left = Opaque(x - 1, y), right = Opaque(x + 1, y), up = Opaque(x, y - 1), down = Opaque(x, y + 1);
      if (left && right && up && down) continue;
      const bool thin = (!left && !right) || (!up && !down);
      edge[static_cast<size_t>(y * w_ + x)] = thin ? 1 : 2;
    }
  for (size_t i = 0; i < edge.size(); ++i)
    if (edge[i]) px_[i] = Mix(px_[i], c, edge[i] == 2 ? 0.7f : 0.25f);
}

// Marks uncovered pixels next to covered ones in a separate pass first, so newly painted pixels
// cannot widen the outline; it is one pixel thick.
void Canvas::OuterOutline(Rgb c) {
  std::vector<uint8_t> edge(on_.size(), 0);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (!Opaque(x, y) && (Opaque(x - 1, y) || Opaque(x + 1, y) || Opaque(x, y - 1) || Opaque(x, y + 1)))
        edge[static_cast<size_t>(y * w_ + x)] = 1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (edge[static_cast<size_t>(y * w_ + x)]) Put(x, y, c);
}

// Scales each covered pixel by a factor in [1 - amount, 1 + amount), fixed by position and seed;
// amount 0.1 gives 0.9 to 1.1.
void Canvas::Grain(float amount, uint32_t seed) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (Opaque(x, y)) {
        const float k = 1.0f + (Hash01(x, y, seed) - 0.5f) * 2.0f * amount;
        px_[static_cast<size_t>(y * w_ + x)] = Scale(px_[static_cast<size_t>(y * w_ + x)], k);
      }
}

void Canvas::Tint(Rgb c, float amount) {
  for (size_t i = 0; i < px_.size(); ++i)
    if (on_[i]) px_[i] = Mix(px_[i], c, Clamp01(amount));
}

namespace {

// Each row is a string of '0' and '1', one character per pixel, left to right.
struct Glyph3 {
  char ch;
  std::array<const char*, 5> rows;
};

constexpr Glyph3 kFont3[] = {
    {'0', {"111", "101", "101", "101", "111"}}, {'1', {"010", "110", "010", "010", "111"}},
    {'2', {"111", "001", "111", "100", "111"}}, {'3', {"111", "001", "011", "001", "111"}},
    {'4', {"101", "101", "111", "001", "001"}}, {'5', {"111", "100", "111", "001", "111"}},
    {'6', {"111", "100", "111", "101", "111"}}, {'7', {"111", "001", "010", "010", "010"}},
    {'8', {"111", "101", "111", "101", "111"}}, {'9', {"111", "101", "111", "001", "111"}},
    {'x', {"000", "101", "010", "101", "000"}}, {'+', {"000", "010", "111", "010", "000"}},
    {'B', {"110", "101", "110", "101", "110"}}, {'E', {"111", "100", "110", "100", "111"}},
};

struct Glyph5 {
  char ch;
  std::array<const char*, 7> rows;
};

constexpr Glyph5 kFont5[] = {
    {'V', {"10001", "10001", "10001", "10001", "10001", "01010", "00100"}},
    {'O', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {'K', {"10001", "10010", "10100", "11000", "10100", "10010", "10001"}},
    {'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'N', {"10001", "11001", "10101", "10011", "10001", "10001", "10001"}},
    {'T', {"11111", "00100", "00100", "00100", "00100", "00100", "00100"}},
    {'H', {"10001", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
};

}  // namespace

// Draws in canvas pixels and ignores the frame; a character missing from the font still advances 4
// pixels, 3 for the glyph and 1 for the gap.
void Canvas::Text3x5(std::string_view text, int x, int y, Rgb c) {
  for (char ch : text) {
    for (const Glyph3& g : kFont3) {
      if (g.ch != ch) continue;
      for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
          if (g.rows[static_cast<size_t>(r)][k] == '1') Put(x + k, y + r, c);
    }
    x += 4;
  }
}

// Six pixels per character at scale 1, minus the trailing gap: "OK" at scale 2 is 2 * 12 - 2 = 22.
int Canvas::Text5x7Width(std::string_view text, int scale) {
  return static_cast<int>(text.size()) * 6 * scale - scale;
}

void Canvas::Text5x7(std::string_view text, int x, int y, int scale, Rgb top, Rgb bottom) {
  for (char ch : text) {
    for (const Glyph5& g : kFont5) {
      if (g.ch != ch) continue;
      for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 5; ++k)
          if (g.rows[static_cast<size_t>(r)][k] == '1')
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx) {
                // The gradient runs from 0 on the top pixel row to exactly 1 on the bottom one,
                // hence 7 * scale - 1.
                const float t = static_cast<float>(r * scale + dy) / static_cast<float>(7 * scale - 1);
                Put(x + k * scale + dx, y + r * scale + dy, Mix(top, bottom, t));
              }
    }
    x += 6 * scale;
  }
}

}  // namespace data_gen

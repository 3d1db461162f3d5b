// A small software canvas for the data generator: hard-edged shapes with
// simple lighting, drawn in a local frame that may be rotated, so that the
// direction frames of one object are the same drawing turned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data_gen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float k);
// Lightens toward white for light > 0 and darkens for light < 0 (-1..1).
Rgb Lit(Rgb c, float light);
Rgb Hex(uint32_t rgb);

// Deterministic generator: the whole data set is a function of the seeds.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next();
  float Unit();                         // [0, 1)
  float Range(float lo, float hi);      // [lo, hi)
  int Int(int lo, int hi);              // [lo, hi]

 private:
  uint64_t state_;
};

// Hash noise in [0, 1) for a lattice point.
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise that repeats every `period` pixels in x and y, with
// `cells` lattice cells per period; the ground tiles use it to be seamless.
float PeriodicNoise(float x, float y, int period, int cells, uint32_t seed);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }
  bool Opaque(int x, int y) const;
  Rgb Get(int x, int y) const;
  void Put(int x, int y, Rgb c);
  void Clear(int x, int y);
  void Fill(Rgb c);

  // 8-bit RGB rows with magenta where nothing was painted; a painted colour
  // that happens to be magenta is nudged so that it stays visible.
  std::vector<uint8_t> ToRgb8() const;

  // Local drawing frame: shapes are given in local coordinates, which are
  // rotated by `degrees` (clockwise on screen) about the pivot, and scaled.
  void SetFrame(float pivot_x, float pivot_y, float degrees, float scale = 1.0f);
  void ResetFrame();

  // Shapes. `light` > 0 gives a lit, rounded look (a sphere or a cylinder
  // lit from the upper left); 0 paints a flat colour.
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float light = 0.6f);
  void Circle(float cx, float cy, float r, Rgb c, float light = 0.6f) { Ellipse(cx, cy, r, r, c, light); }
  void Ring(float cx, float cy, float r_outer, float r_inner, Rgb c, float light = 0.0f);
  void Polygon(const std::vector<float>& xy, Rgb c, float light = 0.4f);
  void Rect(float x, float y, float w, float h, Rgb c, float light = 0.0f);
  void Line(float x0, float y0, float x1, float y1, float width, Rgb c, float light = 0.0f);
  void Dot(float x, float y, Rgb c);

  // Darkens the painted pixels that touch an unpainted one (the shape keeps
  // its size), or paints the unpainted pixels around the shape (it grows).
  void InnerOutline(Rgb c);
  void OuterOutline(Rgb c);
  // Brightness jitter over painted pixels: a little texture.
  void Grain(float amount, uint32_t seed);
  // Multiplies every painted pixel toward a colour (tints, flashes).
  void Tint(Rgb c, float amount);

  // Built-in pixel fonts: 3x5 digits and signs, 5x7 capitals.
  void Text3x5(std::string_view text, int x, int y, Rgb c);
  void Text5x7(std::string_view text, int x, int y, int scale, Rgb top, Rgb bottom);
  static int Text5x7Width(std::string_view text, int scale);

 private:
  template <typename Inside>
  void Shade(float cx, float cy, float rx, float ry, Rgb c, float light, Inside inside);
  void ToLocal(float px, float py, float& lx, float& ly) const;
  void ToCanvas(float lx, float ly, float& px, float& py) const;

  int w_, h_;
  std::vector<Rgb> px_;
  std::vector<uint8_t> on_;
  float pivot_x_ = 0, pivot_y_ = 0, cos_ = 1, sin_ = 0, scale_ = 1;
};

}  // namespace data_gen

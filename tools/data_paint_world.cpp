// Ground tiles, doors, screen pictures, the HUD, inventory icons and pickups.
#include <cmath>
#include <string>

#include "data_paint.hpp"

namespace data_gen {

namespace {

// One full turn in radians, used for periodic stripes and frame rotations.
constexpr float kTau = 6.2831853f;

float F(int v) { return static_cast<float>(v); }

// Clamps (x - e0) / (e1 - e0) to 0..1 and eases it with 3t² - 2t³. For the sky's 0.35..0.75, x =
// 0.55 gives t 0.5 and a result of 0.5. e0 must differ from e1.
float Smooth(float e0, float e1, float x) {
  const float t = std::fmin(1.0f, std::fmax(0.0f, (x - e0) / (e1 - e0)));
  return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------- tiles

// Every ground is periodic in 16 pixels, so a tile repeats without a seam;
// the features that make variants stay off the one-pixel border, so any
// two tiles of one ground meet with the same edge pixels.
Rgb Ground(const std::string& theme, bool alt, int x, int y) {
  // The seed comes from the theme name; adding 77 gives the second ground of a theme its own
  // noise.
  const uint32_t s = NameSeed(theme) + (alt ? 77u : 0u);
  const float fx = F(x), fy = F(y);
  // Two noise fields with the same 16 px period but different last arguments and seeds, plus a
  // per-pixel hash on wrapped coordinates, so all three repeat every 16 px.
  const float n1 = PeriodicNoise(fx, fy, 16, 4, s);
  const float n2 = PeriodicNoise(fx, fy, 16, 8, s + 1);
  const float h = Hash01(x & 15, y & 15, s + 2);
  const int tx = x & 15, ty = y & 15;
  if (theme == "metal") {
    if (!alt) {
      Rgb c = Mix(Hex(0x56606E), Hex(0x6C7686), n1);
      // A bevelled plate per tile: a seam on row and column 0, a lit line on 1 and a shadow on 15.
      // The seam test comes first, so pixel (0, 1) is seam, not lit.
      if (tx == 0 || ty == 0) return Hex(0x2A3038);
      if (tx == 1 || ty == 1) return Lit(c, 0.25f);
      if (tx == 15 || ty == 15) return Lit(c, -0.25f);
      return Scale(c, 0.95f + 0.1f * h);
    }
    // Each 4 x 4 cell has a 2 x 2 hole at offsets 1 and 2: tx 5 (5 % 4 = 1) is a hole column, tx 7
    // is not.
    const bool hole = (tx % 4 == 1 || tx % 4 == 2) && (ty % 4 == 1 || ty % 4 == 2);
    if (hole) return Mix(Hex(0x0C0E14), Hex(0x1A2030), n1);
    return Mix(Hex(0x3A404C), Hex(0x4C5462), n2);
  }
  if (theme == "space") {
    // Squaring the noise pushes most pixels toward the first colour.
    if (!alt) return Mix(Hex(0x05061A), Hex(0x101838), n1 * n1);
    return Mix(Mix(Hex(0x120828), Hex(0x3A1850), n1), Hex(0x1C2C60), n2 * 0.5f);
  }
  if (theme == "sea") {
    if (!alt) {
      // (x + 2y) / 16 advances by a whole number of turns when x or y moves 16, so the ripple
      // stays seamless; n1 bends its phase.
      const float ripple = 0.5f + 0.5f * std::sin(kTau * (fx + 2 * fy) / 16.0f + n1 * 3.0f);
      return Scale(Mix(Hex(0xC4A868), Hex(0xDCC48A), ripple), 0.94f + 0.12f * h);
    }
    const float wave = std::sin(kTau * (fx - fy) / 16.0f + n2 * 4.0f);
    Rgb c = Mix(Hex(0x134A7A), Hex(0x1E6A9A), n1);
    // Crests, where the wave exceeds 0.8, are mixed 45 % toward the light colour.
    return wave > 0.8f ? Mix(c, Hex(0x8AD0F0), 0.45f) : c;
  }
  if (theme == "fungus") {
    if (!alt) {
      Rgb c = Mix(Hex(0x3A4A22), Hex(0x5A6A30), n2);
      // Sparse specks where the hash exceeds 0.9.
      return h > 0.9f ? Hex(0x8A9A50) : c;
    }
    Rgb c = Mix(Hex(0x3C2440), Hex(0x5E3A60), n1);
    return h > 0.93f ? Hex(0xB08AC0) : c;
  }
  if (theme == "jungle") {
    if (!alt) {
      Rgb c = Mix(Hex(0x2C7024), Hex(0x3E9030), n1);
      // Hash above 0.75 lightens, below 0.1 darkens, otherwise the plain mix.
      return h > 0.75f ? Lit(c, 0.3f) : (h < 0.1f ? Lit(c, -0.3f) : c);
    }
    // A period of 8 divides 16, so this stripe is seamless too.
    const float ripple = std::sin(kTau * (fx + fy) / 8.0f + n1 * 5.0f);
    Rgb c = Mix(Hex(0x1E5A5E), Hex(0x2A7070), n2);
    return ripple > 0.85f ? Lit(c, 0.35f) : c;
  }
  if (theme == "lava") {
    if (!alt) {
      Rgb c = Mix(Hex(0x2C2428), Hex(0x463A3C), n1);
      // A contour line is painted where n2 lies within 0.035 of 0.5.
      if (std::fabs(n2 - 0.5f) < 0.035f) return Hex(0xC04010);
      return Scale(c, 0.9f + 0.2f * h);
    }
    Rgb c = Mix(Hex(0xD04008), Hex(0xFFB020), n1 * n1);
    // Where n2 exceeds 0.72, the mix weight (1 - n2) * 2 falls from 0.56 at 0.72 to 0 at n2 = 1.
    return n2 > 0.72f ? Mix(Hex(0x3A2420), c, (1.0f - n2) * 2.0f) : c;
  }
  if (theme == "flesh") {
    if (!alt) {
      Rgb c = Mix(Hex(0xA04A5C), Hex(0xC06A78), n1);
      return h > 0.92f ? Hex(0x702838) : c;
    }
    Rgb c = Mix(Hex(0x60182A), Hex(0x7A2436), n2);
    // A contour line where n1 lies within 0.05 of 0.5.
    return std::fabs(n1 - 0.5f) < 0.05f ? Hex(0xD83848) : c;
  }
  if (theme == "bone") {
    if (!alt) {
      Rgb c = Mix(Hex(0x5A5450), Hex(0x726A64), n1);
      return h > 0.9f ? Hex(0x3A3430) : c;
    }
    Rgb c = Mix(Hex(0xA89C84), Hex(0xD0C4A8), n2);
    // Darkened where n1 is below 0.3.
    return n1 < 0.3f ? Lit(c, -0.35f) : c;
  }
  if (theme == "sky") {
    // The weighted noise is eased between 0.35 and 0.75 into a blend factor.
    if (!alt) return Mix(Hex(0x6A9AD8), Hex(0xF0F4FF), Smooth(0.35f, 0.75f, n1 * 0.7f + n2 * 0.3f));
    Rgb c = Mix(Hex(0x1A4A98), Hex(0x2A62B0), n1);
    return std::sin(kTau * (2 * fx + fy) / 16.0f + n2 * 3.0f) > 0.9f ? Lit(c, 0.4f) : c;
  }
  if (theme == "floor") {
    // Grout on rows and columns 0 and 8 splits a tile into four 8 x 8 stones. Each stone takes one
    // shade from hashing its stone index.
    if (tx % 8 == 0 || ty % 8 == 0) return Hex(0x3A342C);
    const float stone = Hash01(tx / 8, ty / 8, s);
    return Scale(Mix(Hex(0x8A7C64), Hex(0xA29276), stone), 0.92f + 0.14f * h);
  }
  // wall: bricks eight wide and four high, every other row shifted
  const int row = ty / 4;
  const int bx = (tx + (row % 2) * 4) % 8;
  if (ty % 4 == 0 || bx == 0) return Hex(0x2E221C);
  const float brick = Hash01((tx + (row % 2) * 4) / 8, row, s);
  return Scale(Mix(Hex(0x7A4432), Hex(0x9A5A40), brick), 0.92f + 0.14f * h);
}

void TileFeature(Canvas& c, const std::string& theme, bool alt, int kind, Rng& rng) {
  // Both positions are drawn from the generator before the theme is checked, so every call
  // advances it at least twice. The range 4..12 keeps position-based features away from the
  // border.
  const float x = rng.Range(4, 12), y = rng.Range(4, 12);
  if (theme == "metal") {
    switch (kind % 5) {
      case 0:  // rivets
        // k % 2 and k / 2 put the four rivets on the corners of a 9 px square at 3.5 and 12.5.
        for (int k = 0; k < 4; ++k) c.Circle(3.5f + F(k % 2) * 9, 3.5f + F(k / 2) * 9, 1.0f, Hex(0x9AA4B4), 0.6f);
        break;
      case 1:  // vent slots
        for (int k = 0; k < 3; ++k) c.Rect(4, 4 + F(k) * 3, 8, 1.5f, Hex(0x14181E));
        break;
      case 2:  // warning stripes
        c.Rect(3, 6, 10, 4, Hex(0xE8C020));
        // Four dark diagonals are laid across the 10 x 4 band.
        for (int k = 0; k < 4; ++k) c.Line(3 + F(k) * 3, 10, 6 + F(k) * 3, 6, 1.2f, Hex(0x1A1A1A));
        break;
      case 3:  // lamp
        c.Circle(x, y, 2.0f, alt ? Hex(0x40E0FF) : Hex(0xFF5030), 0.8f);
        break;
      default:  // hatch
        c.Ring(8, 8, 5, 3.5f, Hex(0x30363E));
        c.Circle(8, 8, 3.4f, Hex(0x6A7484), 0.5f);
    }
  } else if (theme == "space") {
    switch (kind % 4) {
      case 0: Sparkle(c, x, y, 2, Hex(0xB0C8FF)); break;
      case 1:
        // This variant draws three more positions from the shared generator, so a second feature
        // on the same tile gets different numbers.
        for (int k = 0; k < 3; ++k) {
          const float sx = rng.Range(2, 14);
          const float sy = rng.Range(2, 14);
          c.Dot(sx, sy, Hex(0xE0E8FF));
        }
        break;
      case 2: c.Circle(x, y, rng.Range(2, 3.5f), Hex(0x8A6AC8), 0.8f); break;
      default: c.Polygon({x - 2, y - 1, x, y - 2.5f, x + 2.5f, y - 0.5f, x + 1, y + 2, x - 1.5f, y + 1.5f}, Hex(0x6A5A50), 0.6f);
    }
  } else if (theme == "sea") {
    if (!alt) {
      switch (kind % 4) {
        case 0: c.Ellipse(x, y, 2.5f, 1.8f, Hex(0xF0D8C0), 0.6f); c.Line(x - 2, y, x + 2, y, 0.6f, Hex(0xC09070)); break;
        case 1: for (int k = 0; k < 3; ++k) c.Circle(x + F(k) * 2 - 2, y + F(k % 2), 1.1f, Hex(0x8A8070), 0.6f); break;
        case 2: for (int k = -1; k <= 1; ++k) c.Line(x + F(k) * 2, y + 3, x + F(k) * 3, y - 3, 1.0f, Hex(0x3A8A3A)); break;
        default: c.Polygon({x, y - 3, x + 1, y - 1, x + 3, y - 1, x + 1.5f, y + 0.5f, x + 2, y + 3, x, y + 1.5f, x - 2, y + 3, x - 1.5f, y + 0.5f, x - 3, y - 1, x - 1, y - 1}, Hex(0xE06040), 0.5f);
      }
    } else {
      switch (kind % 3) {
        case 0: for (int k = 0; k < 3; ++k) c.Ring(x + F(k) * 2 - 2, y - F(k) * 2, 1.4f, 0.6f, Hex(0xA0E0FF)); break;
        case 1: c.Ellipse(x, y, 4, 1.6f, Hex(0x0C3050), 0.0f); break;
        default: for (int k = -1; k <= 1; ++k) c.Line(x + F(k) * 2, y + 4, x + F(k) * 2 + 1, y - 4, 1.2f, Hex(0x2A7A4A)); break;
      }
    }
  } else if (theme == "fungus") {
    switch (kind % 3) {
      case 0:
        c.Rect(x - 0.7f, y, 1.4f, 3, Hex(0xE8DCC0));
        c.Ellipse(x, y, 3, 2, alt ? Hex(0xC050E0) : Hex(0xD07028), 0.7f);
        break;
      // Five dots at 1.25 rad steps, just under a fifth of a turn, ring the tile centre at radius
      // 4.
      case 1: for (int k = 0; k < 5; ++k) c.Circle(8 + 4 * std::cos(F(k) * 1.25f), 8 + 4 * std::sin(F(k) * 1.25f), 1.2f, Hex(0xE0C8A0), 0.5f); break;
      default: c.Circle(x, y, 1.8f, Hex(0x80FF90), 0.9f);
    }
  } else if (theme == "jungle") {
    if (!alt) {
      switch (kind % 3) {
        case 0:
          // 1.257 is close to a fifth of a turn, so the five petals close around the centre dot.
          for (int k = 0; k < 5; ++k) c.Circle(x + 1.8f * std::cos(F(k) * 1.257f), y + 1.8f * std::sin(F(k) * 1.257f), 1.2f, Hex(0xF070B0), 0.4f);
          c.Dot(x, y, Hex(0xFFE040));
          break;
        case 1: c.Ellipse(x, y, 4, 2, Hex(0x1E5A18), 0.5f); c.Line(x - 3, y, x + 3, y, 0.6f, Hex(0x60A040)); break;
        default: c.Ellipse(x, y, 2.5f, 2, Hex(0x7A7468), 0.7f);
      }
    } else {
      c.Circle(x, y, 3, Hex(0x3A9A3A), 0.5f);
      c.Polygon({x, y, x + 3, y - 1, x + 3, y + 1}, Hex(0x1E5A5E), 0.0f);
      // Odd kinds add a small circle over the disc.
      if (kind % 2) c.Circle(x + 1, y - 1, 0.9f, Hex(0xF8F0F8), 0.0f);
    }
  } else if (theme == "lava") {
    if (!alt) {
      switch (kind % 3) {
        case 0: {
          // Within case 0 the colour alternates with kind's parity: kind 0 and kind 3 differ.
          const Rgb crystal = (kind % 2) ? Hex(0x60E0F0) : Hex(0xB070F0);
          c.Polygon({x, y - 5, x + 2, y - 1, x, y + 3, x - 2, y - 1}, crystal, 0.7f);
          c.Polygon({x + 3, y - 2, x + 4.5f, y + 1, x + 3, y + 3, x + 1.5f, y + 1}, crystal, 0.7f);
          break;
        }
        case 1: c.Polygon({x - 3, y + 2, x - 2, y - 2, x + 1, y - 3, x + 3, y, x + 2, y + 3}, Hex(0x5A4A48), 0.6f); break;
        default: c.Line(x - 4, y - 3, x + 3, y + 4, 1.2f, Hex(0xFF7020)); c.Line(x, y, x + 4, y - 2, 1.0f, Hex(0xFF9030));
      }
    } else {
      if (kind % 2) c.Polygon({x - 4, y, x - 1, y - 3, x + 3, y - 2, x + 4, y + 2, x, y + 3}, Hex(0x3A2420), 0.4f);
      else c.Ring(x, y, 2.5f, 1.2f, Hex(0xFFE080));
    }
  } else if (theme == "flesh") {
    switch (kind % 3) {
      case 0:  // a closed eye in the ground
        c.Ellipse(x, y, 3.5f, 2, Hex(0xD08890), 0.5f);
        c.Line(x - 3, y, x + 3, y, 0.8f, Hex(0x401018));
        break;
      case 1: c.Circle(x, y, 2.2f, Hex(0xE8A0A8), 0.9f); break;
      default: c.Line(x - 4, y + 2, x, y - 1, 1.0f, Hex(0x5A1020)); c.Line(x, y - 1, x + 4, y + 3, 1.0f, Hex(0x5A1020));
    }
  } else if (theme == "bone") {
    switch (kind % 3) {
      case 0:  // a small skull
        c.Circle(x, y - 0.5f, 2.8f, Hex(0xE8E0C8), 0.5f);
        c.Rect(x - 1.8f, y + 1.5f, 3.6f, 1.5f, Hex(0xE8E0C8));
        c.Dot(x - 1, y - 0.5f, Hex(0x201810));
        c.Dot(x + 1, y - 0.5f, Hex(0x201810));
        break;
      case 1:  // a bone
        c.Line(x - 4, y + 2, x + 4, y - 2, 1.4f, Hex(0xE0D8C0));
        c.Circle(x - 4, y + 2, 1.1f, Hex(0xE0D8C0), 0.0f);
        c.Circle(x + 4, y - 2, 1.1f, Hex(0xE0D8C0), 0.0f);
        break;
      default: c.Line(x - 4, y - 1, x + 4, y + 1, 0.8f, Hex(0x2A2420));
    }
  } else if (theme == "sky") {
    if (!alt) c.Ellipse(x, y, 4, 2.5f, Hex(0xFFFFFF), 0.4f);
    else if (kind % 2) c.Ellipse(x, y, 3.5f, 2.5f, Hex(0xC8B070), 0.6f);
    else c.Line(x - 2, y, x + 2, y - 1, 0.8f, Hex(0xE8F0FF));
  } else if (theme == "floor") {
    if (kind % 2) c.Line(x - 3, y - 2, x + 2, y + 3, 0.7f, Hex(0x4A4034));
    else c.Circle(x, y, 1.2f, Hex(0x6A6050), 0.0f);
  } else {  // wall
    // Only odd kinds get a feature; even kinds leave the wall plain.
    if (kind % 2) c.Ellipse(x, y, 2.5f, 1.2f, Hex(0x3A6A2A), 0.4f);
  }
}

void PaintTile(Canvas& c, const std::string& theme, bool alt, int kind, uint32_t seed) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.Put(x, y, Ground(theme, alt, x, y));
  // A negative kind means a plain tile with no features.
  if (kind < 0) return;
  // A copy of the bare ground, kept to restore the border after the features.
  Canvas base = c;
  Rng rng(seed);
  // Odd kinds get two features, the second with kind + 3. For metal kind 1 that is vents, then the
  // hatch (4 % 5). Both draw from one generator, so they land in different places.
  const int count = 1 + kind % 2;
  for (int k = 0; k < count; ++k) TileFeature(c, theme, alt, kind + k * 3, rng);
  // Features such as lines and ellipses can reach the edge; rewriting all four border rows from
  // the bare ground keeps every tile's edge identical to its neighbours'.
  for (int i = 0; i < 16; ++i) {  // the border stays the ground's own
    c.Put(i, 0, base.Get(i, 0));
    c.Put(i, 15, base.Get(i, 15));
    c.Put(0, i, base.Get(0, i));
    c.Put(15, i, base.Get(15, i));
  }
}

// Which ground and which detail a tile of a theme bank shows: the first
// half of a bank is the main ground, the second half the other one, each
// starting with a few plain tiles.
void TileFromJob(Canvas& c, const std::string& theme, const Job& j) {
  // Short runs of spare art keep to the main ground.
  const int half = j.frames >= 10 ? (j.frames + 1) / 2 : j.frames;
  // Rounding up, 11 frames give 6 main and 5 other tiles. With 40 frames, frames 0..5 are plain
  // main, frame 6 is main kind 0, 20..25 are plain on the other ground and 26 is its kind 0.
  const bool alt = j.frame >= half;
  const int index = alt ? j.frame - half : j.frame;
  const int plain = j.frames >= 40 ? 6 : (j.frames >= 20 ? 2 : 0);
  PaintTile(c, theme, alt, index < plain ? -1 : index - plain, j.Seed());
}

// ---------------------------------------------------------------- HUD

void Heart(Canvas& c, float x, float y, float s, Rgb colour) {
  // Two lobes and a triangle point, scaled by s; at s 1 the heart fills an 8 x 8 box.
  c.Circle(x + 2.2f * s, y + 2.4f * s, 1.9f * s, colour, 0.6f);
  c.Circle(x + 5.8f * s, y + 2.4f * s, 1.9f * s, colour, 0.6f);
  c.Polygon({x + 0.5f * s, y + 3.2f * s, x + 7.5f * s, y + 3.2f * s, x + 4 * s, y + 7.6f * s}, colour, 0.3f);
}

void Strip(Canvas& c, Rgb flash, float amount) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      // A vertical gradient. Rows 0 and 1 get fixed bevel colours, and below row 2 every fourth
      // diagonal pixel is lightened slightly.
      Rgb col = Mix(Hex(0x181C34), Hex(0x0A0C18), F(y) / F(c.height()));
      if (y == 0) col = Hex(0x6A78B0);
      if (y == 1) col = Hex(0x3A4474);
      if ((x + y) % 4 == 0 && y > 2) col = Lit(col, 0.06f);
      c.Put(x, y, col);
    }
  }
  // Recess of the energy bar (x 24 on, y 8..16) and of the weapon icon.
  c.Rect(23, 7, 233, 10, Hex(0x05060C));
  c.Rect(237, 0, 19, 19, Hex(0x2A3260));
  c.Rect(238, 1, 17, 17, Hex(0x05060C));
  // The tint comes last, so a flash covers the recesses too; an amount of 0 skips it.
  if (amount > 0) c.Tint(flash, amount);
}

// ---------------------------------------------------------------- icons

void IconFrame(Canvas& c, Rgb colour) {
  // A border at 35 % of the colour, an inner square a quarter of the way from a dark base to the
  // colour, then an outline.
  c.Rect(0.5f, 0.5f, 15, 15, Scale(colour, 0.35f));
  c.Rect(1.5f, 1.5f, 13, 13, Mix(Hex(0x101428), colour, 0.25f));
  c.InnerOutline(Lit(colour, 0.3f));
}

// A glyph for every weapon, shaped like its shot, so the grid reads at once.
void WeaponGlyph(Canvas& c, int weapon) {
  const Rgb w = Hex(0xE8FCFF), cy = Hex(0x50E8FF);
  // Weapons 1 to 12 have their own glyphs; 0, 13 and any other number draw the bomb.
  switch (weapon) {
    case 1: c.Polygon({8, 2, 10, 7, 9, 13, 7, 13, 6, 7}, cy, 0.6f); break;
    case 2: c.Polygon({3, 12, 12, 3, 10, 9, 8, 7}, w, 0.4f); c.Line(3, 12, 8, 7, 1.5f, cy); break;
    case 3: c.Circle(8, 7, 4, cy, 0.8f); c.Circle(8, 7, 2, w, 0.0f); break;
    case 4: c.Ring(8, 8, 5.5f, 4.5f, Hex(0x6080A0)); c.Circle(12, 5, 2.2f, Hex(0xFFE060), 0.8f); c.Circle(8, 8, 1.5f, cy, 0.0f); break;
    case 5:
      // Eight dots climb 1.2 px each while a cosine swings them sideways, alternating two colours.
      for (int k = 0; k < 8; ++k) c.Circle(5 + F(k) * 0.8f + 2.5f * std::cos(F(k) * 1.6f), 12 - F(k) * 1.2f, 1.0f, k % 2 ? cy : w, 0.0f);
      break;
    case 6: c.Rect(6, 1.5f, 4, 10, cy, 0.3f); c.Rect(7, 1.5f, 2, 10, w); break;
    case 7: c.Rect(1.5f, 6, 4, 3, cy); c.Rect(10.5f, 6, 4, 3, cy); c.Polygon({6, 4, 10, 4, 9, 11, 7, 11}, w, 0.4f); break;
    case 8: c.Rect(5, 1.5f, 2, 11, cy); c.Rect(9, 1.5f, 2, 11, cy); c.Rect(5.5f, 1.5f, 1, 11, w); c.Rect(9.5f, 1.5f, 1, 11, w); break;
    case 9: c.Polygon({8, 1.5f, 9.5f, 12, 6.5f, 12}, w, 0.3f); c.Line(8, 12, 8, 14, 1.0f, cy); break;
    case 10: c.Line(8, 6, 2.5f, 10, 2.0f, cy); c.Line(8, 6, 13.5f, 10, 2.0f, cy); c.Circle(8, 6, 1.5f, w, 0.0f); break;
    case 11: c.Circle(7, 9, 3.5f, Hex(0x8AA0B0), 0.7f); c.Line(9, 6, 12, 3, 1.0f, Hex(0xFFB040)); c.Dot(12, 2.5f, Hex(0xFFFF80)); break;
    case 12:
      c.Line(3, 13, 5, 6, 1.5f, cy);
      c.Line(5, 6, 11, 3, 1.5f, cy);
      c.Polygon({13, 2, 10, 1.5f, 11.5f, 5}, w, 0.0f);
      break;
    default:  // the bomb
      for (int k = 0; k < 8; ++k) {
        const float a = F(k) * kTau / 8.0f;
        c.Line(8, 8, 8 + 6 * std::cos(a), 8 + 6 * std::sin(a), 1.2f, Hex(0xFFE060));
      }
      c.Circle(8, 8, 3.5f, Hex(0xFFFFFF), 0.2f);
      c.Text3x5("B", 7, 6, Hex(0xC02010));
  }
}

Rgb WeaponColour(int weapon) {
  static const uint32_t kColours[] = {0x40A0FF, 0x40A0FF, 0x30C0E0, 0x8060E0, 0xE0B030, 0x40C080, 0x30D0FF,
                                      0x3090FF, 0x60E0A0, 0xF0F0F0, 0x60A0E0, 0xE08030, 0xC060E0, 0xF04030};
  // Fourteen entries cover weapons 0..13; any other number, such as 20 or -1, takes entry 0.
  return Hex(kColours[weapon >= 0 && weapon < 14 ? weapon : 0]);
}

void Coin(Canvas& c, float x, float y, float r) {
  c.Circle(x, y, r, Hex(0xE8B420), 0.7f);
  c.Ring(x, y, r * 0.72f, r * 0.5f, Hex(0xA87810));
}

void Capsule(Canvas& c, float x, float y, float len, float r, Rgb colour) {
  c.Line(x - len / 2, y, x + len / 2, y, r * 2, colour, 0.6f);
  c.Rect(x - 0.6f, y - r, 1.2f, r * 2, Hex(0xE0E8F0));
  c.InnerOutline(Scale(colour, 0.35f));
}

// ---------------------------------------------------------------- screens

void PlanetBall(Canvas& c, float cx, float cy, float r, int kind, bool cleared) {
  static const uint32_t kSea[] = {0x2060C0, 0x9A5AC8, 0x3A9A3A, 0x7A2A20, 0xB04860, 0x806A50};
  static const uint32_t kLand[] = {0x3AA860, 0xE0C060, 0x8AE070, 0xFF8020, 0xF0A0B0, 0xE0DCC8};
  // kind % 6 picks the palette, while the seed uses kind itself, so kinds 0 and 6 share colours
  // but not land shapes.
  const Rgb sea = Hex(kSea[kind % 6]), land = Hex(kLand[kind % 6]);
  const uint32_t seed = 900u + static_cast<uint32_t>(kind);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      // Offsets are in units of r; only pixel centres inside the unit disc are painted, and the
      // rest are left untouched.
      const float dx = (F(x) + 0.5f - cx) / r, dy = (F(y) + 0.5f - cy) / r;
      const float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f) continue;
      // Sampling at x * 16 / r scales the land patches with the radius. Noise above 0.55 becomes
      // land.
      const float n = PeriodicNoise(F(x) * 16.0f / r, F(y) * 16.0f / r, 64, 8, seed);
      Rgb col = n > 0.55f ? land : sea;
      if (kind == 5 && std::fabs(dy + 0.1f * dx) < 0.12f) col = Hex(0xF0E0B0);  // a band
      // Light comes from the upper left and falls off toward the rim: the centre gets 0.15, the
      // upper-left rim point (-0.7, -0.7) gets 0.5, and the lower-right one gets -1.18.
      const float light = -0.55f * dx - 0.65f * dy + 0.15f - 0.5f * d2;
      col = Lit(col, light);
      // Past d² 0.82, about 0.91 of the radius, an airy rim is mixed in.
      if (d2 > 0.82f) col = Mix(col, Hex(0xA0D0FF), 0.35f);  // air
      // A cleared planet is greyed 55 % and then gets a flag.
      if (cleared) col = Mix(col, Hex(0x707070), 0.55f);
      c.Put(x, y, col);
    }
  }
  if (cleared) {  // a small flag on the cleared planet
    c.Line(cx, cy - r * 0.2f, cx, cy - r * 0.9f - 2, 1.0f, Hex(0xE0E0E0));
    c.Polygon({cx + 0.5f, cy - r * 0.9f - 2, cx + r * 0.6f + 2, cy - r * 0.7f - 1, cx + 0.5f, cy - r * 0.5f}, Hex(0x40E060), 0.0f);
  }
}

void Ship16(Canvas& c, float flicker) {
  c.Polygon({8, 1, 11, 9, 14, 12, 10, 12, 8, 14, 6, 12, 2, 12, 5, 9}, Hex(0xC8E8F8), 0.5f);
  c.Ellipse(8, 6.5f, 1.3f, 2.2f, Hex(0x2080E0), 0.7f);
  // The flame tip rises with flicker: the cursor painter passes frame * 1.5, so frame 2 ends the
  // tip at 12.5 instead of 15.5.
  c.Polygon({6.5f, 13, 9.5f, 13, 8, 15.5f - flicker}, Hex(0xFFB030), 0.0f);
  c.InnerOutline(Hex(0x103050));
}

}  // namespace

void AddWorldPainters(PainterTable& t) {
  t["tile"] = [](Canvas& c, const Job& j) { TileFromJob(c, j.Arg(0), j); };
  t["walk"] = [](Canvas& c, const Job& j) {
    const bool wall = j.Arg(0) == "wall";
    // Multi-frame jobs keep frames 0..2 plain and make frame 3 kind 0; a single-frame job is
    // plain. Any argument other than "wall" paints floor.
    const int kind = j.frames > 1 ? j.frame - 3 : -1;
    PaintTile(c, wall ? "wall" : "floor", false, kind < 0 ? -1 : kind, j.Seed());
  };
  t["door"] = [](Canvas& c, const Job& j) {
    // With kind -1 the tile returns before the seed is used, so the plain wall looks the same
    // whatever seed is passed.
    PaintTile(c, "wall", false, -1, 1);
    if (j.Arg(0) == "open") {
      c.Rect(3, 2, 10, 14, Hex(0x06060A));
      c.Rect(2, 1, 1.5f, 15, Hex(0x8A8A96));
      c.Rect(12.5f, 1, 1.5f, 15, Hex(0x8A8A96));
    } else {
      c.Rect(2, 1, 12, 15, Hex(0x5A6474), 0.3f);
      for (int k = 0; k < 3; ++k) c.Rect(3.5f, 3 + F(k) * 4, 9, 1, Hex(0x30363E));
      c.Circle(8, 14, 1.2f, Hex(0xFF3020), 0.8f);
    }
  };
  t["eyebase"] = [](Canvas& c, const Job&) {
    PaintTile(c, "flesh", false, -1, 0);
    c.Ellipse(8, 8, 6.5f, 5, Hex(0x8A3A48), 0.5f);
    c.Ellipse(8, 7, 4, 2.6f, Hex(0x2A0A12), 0.0f);
  };
  t["dug"] = [](Canvas& c, const Job& j) {
    const Rgb earth = j.Arg(0) == "1" ? Hex(0x4A3020) : Hex(0x3A2A30);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        c.Put(x, y, Scale(earth, 0.7f + 0.5f * PeriodicNoise(F(x), F(y), 16, 4, static_cast<uint32_t>(j.number))));
    c.Ellipse(8, 9, 5, 4, Scale(earth, 0.4f), 0.0f);
  };

  t["hud"] = [](Canvas& c, const Job& j) {
    if (j.Arg(0) == "bar") {
      for (int x = 0; x < c.width(); ++x)
        for (int y = 0; y < c.height(); ++y) {
          Rgb col = Mix(Hex(0x20E040), Hex(0xE0F040), F(x) / F(c.width()));
          // Brightness drops 0.18 per row: row 0 is lit by 0.5, row 3 by -0.04.
          col = Lit(col, 0.5f - 0.18f * F(y));
          c.Put(x, y, col);
        }
      return;
    }
    if (j.Arg(1) == "white") return Strip(c, Hex(0xFFFFFF), 0.92f);
    if (j.Arg(1) == "flash") {
      static const uint32_t kSteps[] = {0x003878, 0x606460, 0xA8ACA8};
      // The flash colour cycles through three steps while its strength rises 0.15 per frame: 0.45
      // at frame 0, 0.75 at frame 2.
      return Strip(c, Hex(kSteps[j.frame % 3]), 0.45f + 0.15f * F(j.frame));
    }
    // A zero amount leaves the strip untinted, so the empty colour is never used.
    Strip(c, {}, 0);
  };
  t["heart"] = [](Canvas& c, const Job&) { Heart(c, 0, 0, 1.0f, Hex(0xF02848)); };
  t["cell"] = [](Canvas& c, const Job&) {
    // A frame only: the bar shows through the middle.
    c.Rect(0, 0, 8, 8, Hex(0xC8F0FF));
    c.Rect(1, 1, 6, 6, Hex(0x305070));
    // Clearing the 4 x 4 middle leaves it transparent.
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) c.Clear(x, y);
  };
  t["mark"] = [](Canvas& c, const Job&) { c.Polygon({4, 0.5f, 7.5f, 4, 4, 7.5f, 0.5f, 4}, Hex(0x60F0FF), 0.7f); };
  t["pip"] = [](Canvas& c, const Job& j) {
    if (j.Arg(0) == "attack") {
      c.Polygon({4, 0.5f, 5.2f, 5, 4, 7.5f, 2.8f, 5}, Hex(0xFF5040), 0.6f);
      c.Rect(1.5f, 5, 5, 1, Hex(0xE0C060));
    } else {
      c.Polygon({0.5f, 1, 7.5f, 1, 7, 4.5f, 4, 7.5f, 1, 4.5f}, Hex(0x3A80F0), 0.6f);
    }
    c.InnerOutline(Hex(0x10101C));
  };
  t["ring"] = [](Canvas& c, const Job& j) {
    const float a0 = F(j.frame) * kTau / 4.0f;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const float dx = F(x) - 7.5f, dy = F(y) - 7.5f;
        // The largest axis offset makes the ring square. Only pixels at 6.5 or 7.5 pass, the outer
        // two rows and columns (0, 1, 14 and 15).
        const float d = std::fmax(std::fabs(dx), std::fabs(dy));
        if (d < 6.4f) continue;
        const float a = std::atan2(dy, dx) - a0;
        // One bright side rotates a quarter turn per frame, looping every four frames.
        const float glow = 0.5f + 0.5f * std::cos(a);
        c.Put(x, y, Mix(Hex(0x2060C0), Hex(0xFFFFFF), glow));
      }
  };
  t["weapon"] = [](Canvas& c, const Job& j) {
    const int weapon = std::stoi(j.Arg(0));
    // An empty second argument takes the level from frame + 1; otherwise std::stoi must parse it,
    // and it throws if it cannot.
    const int power = j.Arg(1).empty() ? j.frame + 1 : std::stoi(j.Arg(1));
    IconFrame(c, WeaponColour(weapon));
    WeaponGlyph(c, weapon);
    // Weapons 1 and 13 show no level digit.
    if (weapon != 1 && weapon != 13) c.Text3x5(std::to_string(power), 11, 10, Hex(0xFFF060));
  };
  t["key"] = [](Canvas& c, const Job& j) {
    IconFrame(c, Hex(0xE0B030));
    c.Ring(5.5f, 6, 3, 1.6f, Hex(0xF0C840));
    c.Line(8, 6, 13, 6, 1.6f, Hex(0xF0C840));
    c.Line(12, 6, 12, 8.5f, 1.2f, Hex(0xF0C840));
    // Key frames are numbered from 1.
    c.Text3x5(std::to_string(j.frame + 1), 6, 9, Hex(0xFFFFFF));
  };
  t["reward"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    if (kind == "energy") {
      IconFrame(c, Hex(0x40E060));
      Heart(c, 3, 3, 1.0f, Hex(0xF02848));
      c.Text3x5("+", 11, 2, Hex(0xFFFFFF));
    } else if (kind == "chipcap") {
      IconFrame(c, Hex(0xE0B030));
      Coin(c, 6, 6, 3.5f);
      c.Text3x5("x2", 7, 10, Hex(0xFFFFFF));
    } else if (kind == "gem") {
      c.Polygon({8, 2, 13, 6, 8, 14, 3, 6}, Hex(0x40E0C0), 0.7f);
      c.Line(3, 6, 13, 6, 0.8f, Hex(0xC0FFF0));
      c.InnerOutline(Hex(0x104030));
    } else if (kind == "orb") {
      c.Circle(8, 8, 5.5f, Hex(0xB060F0), 0.8f);
      Sparkle(c, 6, 6, 1.5f, Hex(0xFFFFFF));
      c.InnerOutline(Hex(0x301040));
    } else if (kind == "attack") {
      IconFrame(c, Hex(0xF04030));
      c.Polygon({8, 1.5f, 10, 9, 8, 11, 6, 9}, Hex(0xE0E8F0), 0.6f);
      c.Rect(4.5f, 10, 7, 1.5f, Hex(0xE0C060));
      c.Rect(7.3f, 11.5f, 1.4f, 2.5f, Hex(0x8A5A34));
    } else if (kind == "shield") {
      IconFrame(c, Hex(0x3A80F0));
      c.Polygon({3, 3, 13, 3, 12.5f, 8.5f, 8, 13.5f, 3.5f, 8.5f}, Hex(0x60A0FF), 0.6f);
      c.Line(8, 4, 8, 12, 1.0f, Hex(0xE0F0FF));
    } else {  // faster main gun
      IconFrame(c, Hex(0xF0E040));
      c.Polygon({9, 1.5f, 4, 9, 7.5f, 9, 6, 14.5f, 12, 6, 8.5f, 6}, Hex(0xFFF060), 0.5f);
    }
  };

  t["pickup"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    if (kind == "taken") {  // only the corners remain: an empty place
      for (int k = 0; k < 4; ++k) {
        // k % 2 and k / 2 place one 2 x 2 square at each corner, 1 or 13.
        const float x = (k % 2) ? 13 : 1, y = (k / 2) ? 13 : 1;
        c.Rect(x, y, 2, 2, Hex(0x6A7080));
      }
      return;
    }
    if (kind == "chips1") {
      Coin(c, 8, 8, 4);
    } else if (kind == "chips2") {
      Coin(c, 6, 10, 3.5f);
      Coin(c, 10, 9, 3.5f);
      Coin(c, 8, 5.5f, 3.5f);
    } else if (kind == "chips3") {
      // The discs are drawn from the bottom up, so each higher one overlaps the one below.
      for (int k = 0; k < 4; ++k) c.Ellipse(8, 12.5f - F(k) * 2.5f, 5.5f, 2.2f, Hex(0xE8B420), 0.6f);
      c.InnerOutline(Hex(0x6A4808));
      Sparkle(c, 12, 3, 2, Hex(0xFFFFC0));
    } else if (kind == "double") {
      Coin(c, 6, 7, 4.5f);
      c.Text3x5("x2", 7, 10, Hex(0xFFFFFF));
      c.OuterOutline(Hex(0x402808));
    } else if (kind == "energy2") {
      Capsule(c, 8, 8, 8, 4.5f, Hex(0x30E060));
      Sparkle(c, 12.5f, 3, 2, Hex(0xE0FFE0));
    } else {
      Capsule(c, 8, 8, 6, 3, Hex(0x50C0F0));
    }
  };
  t["crate"] = [](Canvas& c, const Job&) {
    c.Rect(1, 2, 14, 13, Hex(0x9A6A38), 0.3f);
    c.Rect(1, 2, 14, 2, Hex(0x7A5028));
    c.Rect(1, 13, 14, 2, Hex(0x7A5028));
    c.Line(2, 4, 14, 13, 1.5f, Hex(0x6A4220));
    c.Grain(0.12f, 5);
    c.InnerOutline(Hex(0x2A1808));
  };

  t["logo"] = [](Canvas& c, const Job&) {
    const int scale = 3;
    const int w = Canvas::Text5x7Width("VORKANTH", scale);
    // Integer division centres the text; an odd leftover pixel goes to the right side.
    const int x = (c.width() - w) / 2;
    // The shadow is drawn first, 2 px right and down, so the main text covers all but its offset
    // edge. The outline then wraps both.
    c.Text5x7("VORKANTH", x + 2, 3, scale, Hex(0x102040), Hex(0x102040));  // shadow
    c.Text5x7("VORKANTH", x, 1, scale, Hex(0xFFF4A0), Hex(0xF06018));
    c.OuterOutline(Hex(0x1A0C30));
    // The underline reaches 8 px past each end of the text.
    c.Line(F(x) - 8, 23, F(x + w) + 8, 23, 1.0f, Hex(0x40C0F0));
  };
  t["homeplanet"] = [](Canvas& c, const Job&) { PlanetBall(c, 48, 48, 44, 0, false); };
  t["planet"] = [](Canvas& c, const Job& j) {
    const float r = F(c.width()) / 2 - 1;
    // The radius is half the width less 1. Kind is the argument plus 1, so kind 0 stays the home
    // planet's; an argument of 5 gives kind 6, which wraps to palette 0.
    PlanetBall(c, F(c.width()) / 2, F(c.height()) / 2, r, 1 + std::stoi(j.Arg(0)), j.Arg(1) == "cleared");
  };
  t["moon"] = [](Canvas& c, const Job&) {
    c.Circle(16, 16, 14, Hex(0xC8C4B8), 0.7f);
    c.Circle(11, 12, 3, Hex(0xA09C90), -0.3f);
    c.Circle(20, 20, 4, Hex(0xA09C90), -0.3f);
    c.Circle(19, 9, 2, Hex(0xA09C90), -0.3f);
  };
  t["spark"] = [](Canvas& c, const Job&) {
    Sparkle(c, 8, 8, 5, Hex(0xFFE8A0));
    c.Circle(8, 8, 1.5f, Hex(0xFFFFFF), 0.0f);
  };
  t["star"] = [](Canvas& c, const Job& j) {
    if (j.Arg(0) == "big") {
      Sparkle(c, 8, 8, 3, Hex(0xA0C0FF));
      c.Circle(8, 8, 1.2f, Hex(0xFFFFFF), 0.0f);
    } else {
      c.Dot(8, 8, Hex(0xE0E8FF));
    }
  };
  t["cursorship"] = [](Canvas& c, const Job& j) { Ship16(c, F(j.frame) * 1.5f); };
  t["planets"] = [](Canvas& c, const Job&) {
    static const float kX[] = {20, 62, 104, 150, 196};
    static const float kR[] = {14, 18, 16, 20, 24};
    for (int k = 0; k < 5; ++k) {
      Canvas p(64, 64);
      PlanetBall(p, 32, 32, kR[k], k + 1, false);
      // Each 64 x 64 scratch planet is centred on (kX, 46) or (kX, 54) for odd k; for k = 1 the
      // offset is (30, 22) and the centre lands at (62, 54). Only opaque pixels are copied.
      const int ox = static_cast<int>(kX[k]) - 32, oy = 46 - 32 + (k % 2) * 8;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          if (p.Opaque(x, y)) c.Put(ox + x, oy + y, p.Get(x, y));
    }
  };
}

}  // namespace data_gen

// Enemies, enemy shots and the explosions. Enemies are organic or
// mechanical shapes coloured per family; enemy shots are small bright orbs
// and darts; explosions grow frame by frame.
#include <cmath>
#include <string>

#include "data_paint.hpp"

namespace data_gen {

namespace {

// A full turn in radians.
constexpr float kTau = 6.2831853f;

float F(int v) { return static_cast<float>(v); }
// The canvas width and height as floats, so shapes can be sized to the sprite the manifest gives.
float W(const Canvas& c) { return F(c.width()); }
float H(const Canvas& c) { return F(c.height()); }

const Rgb kInk = {20, 10, 30};

// A fish pointing along `degrees`, `len` long, its tail swung by `swish`.
void Fish(Canvas& c, float cx, float cy, float len, float degrees, Rgb body, float swish) {
  c.SetFrame(cx, cy, degrees);
  // For len 14: rx 4.76, ry 2.8, and the tail joint sits 4.28 px behind the centre.
  const float rx = len * 0.34f, ry = len * 0.2f;
  const float tail = cx - rx * 0.9f;
  c.Polygon({tail + 1, cy, tail - len * 0.22f, cy - ry * 1.1f + swish, tail - len * 0.16f, cy + swish * 0.5f,
             tail - len * 0.22f, cy + ry * 1.1f + swish},
            Scale(body, 0.8f), 0.3f);
  c.Ellipse(cx + len * 0.04f, cy, rx, ry, body, 0.7f);
  c.Polygon({cx - rx * 0.2f, cy - ry * 0.7f, cx + rx * 0.3f, cy - ry * 1.45f, cx + rx * 0.5f, cy - ry * 0.6f},
            Scale(body, 0.75f), 0.2f);
  // The eye radius never drops below 0.8, so small fish still get a white eye under the ink dot.
  c.Circle(cx + rx * 0.6f, cy - ry * 0.25f, std::fmax(0.8f, len * 0.06f), Hex(0xFFFFFF), 0.0f);
  c.Dot(cx + rx * 0.65f, cy - ry * 0.25f, kInk);
  c.ResetFrame();
}

// A little rocket pointing along `degrees`.
void Rocket(Canvas& c, float degrees, Rgb body, float flicker) {
  // Drawn pointing along +x about the centre of a 16x16 sprite, then turned by degrees. flicker
  // moves the base of the flame from x 0.5 to 1.5, toward its tip at 2.5. The frame is reset
  // before InnerOutline, which works on painted pixels, not on the local frame.
  c.SetFrame(8, 8, degrees);
  c.Polygon({2.5f, 8, 0.5f + flicker, 6.5f, 0.5f + flicker, 9.5f}, Hex(0xFFC040), 0.0f);
  c.Line(4, 8, 11, 8, 4.0f, Hex(0xD8DCE4), 0.5f);
  c.Polygon({11, 6, 15, 8, 11, 10}, body, 0.4f);
  c.Polygon({4, 6, 6.5f, 6, 3, 3.5f}, body, 0.0f);
  c.Polygon({4, 10, 6.5f, 10, 3, 12.5f}, body, 0.0f);
  c.ResetFrame();
  c.InnerOutline(kInk);
}

// Paints per pixel. The radius grows from 0.35 * rmax at t 0 to rmax at t 1 along a square root,
// so early frames grow fastest: on a 16-wide sprite rmax is 7.5, and t 0.25 gives r 5.06.
void Boom(Canvas& c, float t, uint32_t seed) {
  // t runs 0 (the first, small and white-hot) to 1 (a fading cloud).
  const float cx = W(c) / 2, cy = H(c) / 2, rmax = W(c) / 2 - 0.5f;
  const float r = rmax * (0.35f + 0.65f * std::sqrt(t));
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const float dx = F(x) + 0.5f - cx, dy = F(y) + 0.5f - cy;
      // The noise, read by angle and by t, scales the radius by between 0.75 and 1.1, giving a
      // ragged edge that changes from frame to frame.
      const float wobble = 0.75f + 0.35f * PeriodicNoise(std::atan2(dy, dx) * 4.0f + 8.0f, t * 6.0f, 32, 8, seed);
      // d is the distance from the centre as a fraction of the wobbled radius; only pixels with d
      // at most 1 are painted.
      const float d = std::sqrt(dx * dx + dy * dy) / (r * wobble);
      if (d > 1.0f) continue;
      Rgb col;
      // In the hot phase the white core (d < 0.4 - 0.4t) and the yellow ring (d < 0.75 - 0.3t)
      // shrink as t grows, leaving orange. From t 0.35 the outer fifth turns dark.
      if (t < 0.7f) {
        col = d < 0.4f - 0.4f * t ? Hex(0xFFFFE0) : (d < 0.75f - 0.3f * t ? Hex(0xFFD040) : Hex(0xF06010));
        if (t > 0.35f && d > 0.8f) col = Hex(0x803020);
      } else {
        col = d < 0.5f ? Hex(0x907060) : Hex(0x605058);
        // The drop threshold rises from 0 at t 0.7 to 0.36 at t 1, so the cloud thins as it ages.
        if (Hash01(x, y, seed) < (t - 0.7f) * 1.2f) continue;  // the smoke breaks up
      }
      c.Put(x, y, col);
    }
  }
}

// A 16x16 eyeball shot. The lid recolours only pixels already painted, above row 2.5 + 11 * lid,
// so it follows the eyeball's outline: lid 0.5 covers rows 0-7 and lid 0.85 covers rows 0-11.
void EyeShot(Canvas& c, Rgb iris, float lid) {
  c.Circle(8, 8, 5.5f, Hex(0xF4F0F0), 0.6f);
  c.Circle(8, 8, 3, iris, 0.5f);
  c.Circle(8, 8, 1.4f, kInk, 0.0f);
  if (lid > 0) {  // the lid comes down over the eyeball only
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (c.Opaque(x, y) && F(y) < 2.5f + 11.0f * lid) c.Put(x, y, Mix(Scale(iris, 0.55f), Hex(0xF0A0A0), 0.2f));
  }
  c.InnerOutline(Scale(iris, 0.3f));
}

// All sizes are fractions of the canvas, so one helper serves mushrooms of any size. Each unit of
// squash lowers the cap's vertical radius by 0.06 of the height.
void Mushroom(Canvas& c, Rgb cap, float squash) {
  const float w = W(c), h = H(c);
  c.Rect(w * 0.38f, h * 0.45f, w * 0.24f, h * 0.45f, Hex(0xE8DCC4), 0.4f);
  c.Ellipse(w / 2, h * 0.42f, w * 0.46f, h * (0.3f - 0.06f * squash), cap, 0.7f);
  for (int k = 0; k < 4; ++k)
    c.Circle(w * (0.25f + 0.17f * F(k)), h * (0.33f + 0.05f * F(k % 2)), w * 0.05f, Hex(0xF8F0F8), 0.0f);
  c.Circle(w * 0.42f, h * 0.62f, 1, kInk, 0.0f);
  c.Circle(w * 0.58f, h * 0.62f, 1, kInk, 0.0f);
  c.InnerOutline(kInk);
}

// jaw lengthens the jaw block by jaw * r below its base height of 0.45 * r.
void Skull(Canvas& c, float cx, float cy, float r, Rgb bone, float jaw) {
  c.Circle(cx, cy - r * 0.15f, r, bone, 0.6f);
  c.Rect(cx - r * 0.6f, cy + r * 0.5f, r * 1.2f, r * (0.45f + jaw), bone, 0.3f);
  c.Circle(cx - r * 0.4f, cy, r * 0.28f, kInk, 0.0f);
  c.Circle(cx + r * 0.4f, cy, r * 0.28f, kInk, 0.0f);
  c.Polygon({cx, cy + r * 0.25f, cx - r * 0.12f, cy + r * 0.5f, cx + r * 0.12f, cy + r * 0.5f}, kInk, 0.0f);
}

// s is the width over 16, so the design, laid out on a 16-px grid, scales to larger turrets. open
// from 0 to 1 grows the barrel radius from 2.5 to 5 grid units and widens the bore; the red light
// shows only past 0.5.
void Turret(Canvas& c, float open, bool wreck) {
  const float w = W(c), s = w / 16;
  c.Rect(0.5f * s, 0.5f * s, w - s, w - s, wreck ? Hex(0x3A3A3A) : Hex(0x5A6272), 0.3f);
  c.Rect(1.5f * s, 1.5f * s, w - 3 * s, w - 3 * s, wreck ? Hex(0x2A2626) : Hex(0x404856), 0.0f);
  if (wreck) {
    c.Line(3 * s, 4 * s, 12 * s, 12 * s, 1.5f * s, Hex(0x141010));
    c.Circle(9 * s, 7 * s, 2.5f * s, Hex(0x201818), 0.0f);
    c.Circle(6 * s, 10 * s, 1.2f * s, Hex(0xC04010), 0.0f);
  } else {
    c.Circle(8 * s, 8 * s, (2.5f + 2.5f * open) * s, Hex(0x8A96A8), 0.7f);
    c.Circle(8 * s, 8 * s, 1.6f * s * open + 0.3f, Hex(0x100808), 0.0f);
    if (open > 0.5f) c.Circle(8 * s, 8 * s, 0.8f * s, Hex(0xFF4020), 0.0f);
  }
  c.InnerOutline(kInk);
}

// A 48x48 design. erupt, the frame number, spreads the four lava blobs 3 px apart per unit, lifts
// them and makes them bigger; cold drops the glow and the lava.
void Volcano(Canvas& c, float erupt, bool cold) {
  c.Polygon({2, 47, 18, 12, 30, 12, 46, 47}, cold ? Hex(0x4A4444) : Hex(0x5A3A30), 0.45f);
  c.Ellipse(24, 13, 6.5f, 2.5f, cold ? Hex(0x2A2626) : Hex(0xFF6010), 0.0f);
  if (!cold) {
    c.Line(22, 14, 17, 30, 2.0f, Hex(0xE04010));
    c.Line(27, 14, 31, 26, 1.5f, Hex(0xE04010));
    for (int k = 0; k < 4; ++k)
      c.Circle(24 + F(k - 2) * 3 * erupt, 9 - F(k % 2) * 4 * erupt - erupt * 3, 1.2f + erupt, Hex(0xFFB030), 0.5f);
  }
  c.InnerOutline(kInk);
}

}  // namespace

void AddEnemyPainters(PainterTable& t) {
  t["boom"] = [](Canvas& c, const Job& j) {
    // 779 shows first and 776 last, so the frame order runs backwards.
    const float age = F(j.frames - 1 - j.frame) / F(j.frames - 1);
    Boom(c, age, 77);
  };
  // Frame mod 4 gives t values of 0.05, 0.27, 0.49 and 0.71, each frame with its own noise seed.
  t["blast"] = [](Canvas& c, const Job& j) { Boom(c, F(j.frame % 4) * 0.22f + 0.05f, 300u + static_cast<uint32_t>(j.frame)); };
  t["remnant"] = [](Canvas& c, const Job& j) {
    c.Ellipse(8, 12, 6.5f, 3, Hex(0x3A3030), 0.4f);
    c.Polygon({3, 12, 5, 9, 8, 10, 11, 8, 13, 12}, Hex(0x2A2020), 0.3f);
    for (int k = 0; k < 3; ++k) {
      // Sway and height depend on both the frame and the flame index, so neighbouring flames do
      // not move together; heights run from 4 to 7 px.
      const float x = 4.5f + F(k) * 3.5f, sway = std::sin(F(j.frame + k) * 1.7f) * 1.2f;
      const float hgt = 4.0f + F((j.frame + k * 2) % 4);
      c.Polygon({x - 1.8f, 11, x + sway, 11 - hgt - 1, x + 1.8f, 11}, Hex(0xF07018), 0.0f);
      c.Polygon({x - 0.8f, 11, x + sway * 0.5f, 11 - hgt * 0.6f, x + 0.8f, 11}, Hex(0xFFE060), 0.0f);
    }
  };
  t["clod"] = [](Canvas& c, const Job& j) {
    const Rgb earth = j.Arg(0) == "1" ? Hex(0x6A4428) : Hex(0x5A4050);
    // Seeded by the sprite number, so each clod sprite gets its own lumps yet comes out the same
    // on every run.
    Rng rng(static_cast<uint64_t>(j.number));
    for (int k = 0; k < 9; ++k) {
      // One draw per statement: argument order is up to the compiler.
      const float x = rng.Range(5, 43);
      const float y = rng.Range(6, 11);
      const float rx = rng.Range(2.5f, 5);
      const float ry = rng.Range(2, 4);
      c.Ellipse(x, y, rx, ry, earth, 0.6f);
    }
    c.InnerOutline(kInk);
  };
  t["fireball"] = [](Canvas& c, const Job& j) {
    // pulse runs 0, 0.5, 1, 1.5 and then repeats, growing the outer glow by that much and the
    // inner glow by half.
    const float pulse = F(j.frame % 4) * 0.5f;
    c.Circle(8, 8, 5 + pulse, Hex(0xC02808), 0.3f);
    c.Circle(8, 8, 3.5f + pulse * 0.5f, Hex(0xFF9020), 0.5f);
    c.Circle(7.5f, 7.5f, 1.8f, Hex(0xFFFFC0), 0.0f);
    c.InnerOutline(Hex(0x300800));
  };
  t["orb"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // The orb fills the canvas with a 0.6-px margin, so its size follows the manifest.
    const float r = W(c) / 2 - 0.6f;
    c.Circle(W(c) / 2, H(c) / 2, r, col, 0.9f);
    c.Circle(W(c) / 2 - r * 0.3f, H(c) / 2 - r * 0.3f, r * 0.35f, Hex(0xFFFFFF), 0.0f);
  };
  t["pebble"] = [](Canvas& c, const Job& j) {
    static const uint32_t kCols[] = {0xE0D0B0, 0xC8A8E0, 0xF0A080, 0xA0D0E0};
    // Each frame turns the pebble 40 degrees and takes the next of the four colours.
    c.SetFrame(4, 4, F(j.frame) * 40);
    c.Ellipse(4, 4, 3.4f, 2.6f, Hex(kCols[j.frame % 4]), 0.8f);
    c.ResetFrame();
    c.InnerOutline(kInk);
  };
  t["ember"] = [](Canvas& c, const Job& j) {
    c.Circle(4, 4, 3.2f - F(j.frame % 2) * 0.5f, Hex(0xFF6010), 0.8f);
    c.Circle(3.5f, 3.5f, 1.2f, Hex(0xFFF080), 0.0f);
  };
  t["seed"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // Turns 90 degrees per frame, so four frames cover every direction.
    c.SetFrame(8, 8, F(j.frame) * 90);
    c.Circle(8, 8, 5.5f, Mix(col, Hex(0xFFFFFF), 0.5f), 0.0f);
    c.Ellipse(8.5f, 8, 4.5f, 3.2f, col, 0.8f);
    c.Line(4, 8, 1.5f, 8, 1.2f, Hex(0xFFF0A0));
    c.ResetFrame();
    c.InnerOutline(kInk);
  };
  t["eyeball"] = [](Canvas& c, const Job& j) {
    if (j.Arg(0) == "green") return EyeShot(c, Hex(0x30D040), 0);
    // blinks shut and open again over its frames
    const float lid = j.frame == 2 ? 0.5f : (j.frame == 3 ? 0.85f : (j.frame == 4 ? 0.5f : 0.0f));
    EyeShot(c, Hex(0xE02020), lid);
  };
  t["blueeye"] = [](Canvas& c, const Job& j) {
    // frame 0 gives 315 degrees and frame 7 gives 0, stepping back 45 degrees per frame.
    const float deg = F(7 - j.frame) * 45.0f;  // 1321 looks right, 1314 up-right
    c.SetFrame(8, 8, deg);
    c.Polygon({2, 8, 0.5f, 5, 0.5f, 11}, Hex(0x6080F0), 0.0f);
    c.Circle(8.5f, 8, 5, Hex(0xF0F4FF), 0.6f);
    c.Circle(11, 8, 2.6f, Hex(0x2050E0), 0.5f);
    c.Circle(11.5f, 8, 1.2f, kInk, 0.0f);
    c.ResetFrame();
    c.InnerOutline(Hex(0x102060));
  };
  t["homingfish"] = [](Canvas& c, const Job& j) {
    // 22.5 degrees per frame, so sixteen frames make a full turn; the tail swish alternates
    // between 0 and 1.
    Fish(c, 8, 8, 14, F(j.frame) * 22.5f, Hex(0xF08030), F(j.frame % 2));
    c.InnerOutline(kInk);
  };
  t["creature"] = [](Canvas& c, const Job& j) {
    // Turns 45 degrees per frame. Each k draws one leg on either side of the body.
    c.SetFrame(8, 8, F(j.frame) * 45.0f);
    for (int k = -1; k <= 1; ++k) {
      c.Line(7, 8, 5 + F(k) * 2, 8 - 5.5f, 1.0f, Hex(0x5A1A6A));
      c.Line(7, 8, 5 + F(k) * 2, 8 + 5.5f, 1.0f, Hex(0x5A1A6A));
    }
    c.Ellipse(7.5f, 8, 4.5f, 3.5f, Hex(0xB040D0), 0.7f);
    c.Line(11, 7, 14.5f, 5.5f, 1.0f, Hex(0xF0E0A0));
    c.Line(11, 9, 14.5f, 10.5f, 1.0f, Hex(0xF0E0A0));
    c.Dot(10, 7, Hex(0xFFFF60));
    c.Dot(10, 9, Hex(0xFFFF60));
    c.ResetFrame();
  };
  t["rocket"] = [](Canvas& c, const Job& j) {
    // 22.5 degrees per frame, and the flame flickers on odd frames.
    Rocket(c, F(j.frame) * 22.5f, Named(j.Arg(0)), F(j.frame % 2));
  };
  t["spore"] = [](Canvas& c, const Job& j) {
    static const float kHeading[] = {45, 135, 225, 315};
    // Frame mod 4 picks one of the four diagonal headings; frames 4 and up add the puff, which
    // swells the head and pushes the trailing dots back.
    c.SetFrame(8, 8, kHeading[j.frame % 4]);
    const float puff = j.frame >= 4 ? 1.0f : 0.0f;
    c.Circle(9, 8, 3.5f + puff * 0.5f, Hex(0xD0A0F0), 0.7f);
    for (int k = 0; k < 3; ++k) c.Circle(4 - puff, 8 + F(k - 1) * 2.5f, 1.0f, Hex(0xA070C0), 0.0f);
    c.ResetFrame();
    c.InnerOutline(Hex(0x301040));
  };
  t["spittle"] = [](Canvas& c, const Job& j) {
    static const float kHeading[] = {22.5f, 90, 157.5f, 225, 292.5f};
    // Frame mod 5 picks one of five headings.
    c.SetFrame(8, 8, kHeading[j.frame % 5]);
    c.Polygon({2, 6.5f, 2, 9.5f, 9, 8}, Hex(0x90E050), 0.0f);
    c.Circle(10, 8, 3.5f, Hex(0xB0F060), 0.8f);
    c.ResetFrame();
    c.InnerOutline(Hex(0x204010));
  };
  t["elaser"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    c.Rect(1, 0, 6, 16, col, 0.0f);
    c.Rect(2.5f, 0, 3, 16, Mix(col, Hex(0xFFFFFF), 0.7f));
  };
  t["curtain"] = [](Canvas& c, const Job&) {
    c.Rect(5, 0, 6, 16, Hex(0xF04060));
    c.Rect(6.5f, 0, 3, 16, Hex(0xFFD0E0));
    for (int y = 2; y < 16; y += 5) c.Rect(3, F(y), 10, 1, Hex(0xFF90B0));
  };
  t["web"] = [](Canvas& c, const Job& j) {
    // 'plain' gets its own pale colour; any other name is mixed halfway toward white.
    const Rgb col = j.Arg(0) == "plain" ? Hex(0xE0E0E8) : Mix(Named(j.Arg(0)), Hex(0xFFFFFF), 0.5f);
    c.Line(4, 0, 4, 16, 1.5f, col);
    c.Line(1, 4, 7, 6, 0.8f, Scale(col, 0.8f));
    c.Line(1, 12, 7, 10, 0.8f, Scale(col, 0.8f));
  };
  t["webhead"] = [](Canvas& c, const Job& j) {
    const Rgb col = j.Arg(0) == "plain" ? Hex(0xE0E0E8) : Mix(Named(j.Arg(0)), Hex(0xFFFFFF), 0.4f);
    // All lengths are measured from the canvas height, so the thread fits whatever height this
    // sprite of the run has.
    const float h = H(c);
    c.Line(4, 0, 4, h - 8, 1.5f, col);
    // Cross strands every 12 px, stopping 10 px above the bottom so that they stay clear of the
    // spider.
    for (float y = 6; y < h - 10; y += 12) c.Line(1, y, 7, y + 2, 0.8f, Scale(col, 0.8f));
    // the spider at the end of the thread
    c.Circle(4, h - 5, 3.4f, j.Arg(0) == "plain" ? Hex(0x504860) : Scale(Named(j.Arg(0)), 0.6f), 0.6f);
    c.Dot(3, h - 5, Hex(0xFF3020));
    c.Dot(5, h - 5, Hex(0xFF3020));
  };

  // space corridors
  t["meteor"] = [](Canvas& c, const Job& j) {
    // 'brown' takes its own colour here instead of Named's entry.
    const Rgb col = j.Arg(0) == "brown" ? Hex(0x8A6A4A) : Named(j.Arg(0));
    c.SetFrame(8, 8, F(j.frame) * 90.0f);
    c.Polygon({3, 6, 6, 2.5f, 11, 3, 13.5f, 7, 12, 12, 7, 13.5f, 3, 11}, col, 0.6f);
    c.Circle(6.5f, 7, 1.5f, Scale(col, 0.6f), 0.0f);
    c.Circle(10, 10, 1.2f, Scale(col, 0.6f), 0.0f);
    c.ResetFrame();
    // Grain is seeded by the sprite number, so every meteor frame gets different speckles.
    c.Grain(0.1f, static_cast<uint32_t>(j.number));
    c.InnerOutline(kInk);
  };
  t["ringship"] = [](Canvas& c, const Job& j) {
    c.Ring(8, 8, 7, 4.5f, Hex(0x6070A0), 0.5f);
    for (int k = 0; k < 4; ++k) {
      // The lights move a quarter of their spacing per frame, so after four frames each light sits
      // where the next one began.
      const float a = (F(k) + F(j.frame) * 0.25f) * kTau / 4.0f;
      c.Circle(8 + 5.7f * std::cos(a), 8 + 5.7f * std::sin(a), 1.2f, Hex(0x60F0FF), 0.0f);
    }
    c.Circle(8, 8, 2.5f, Hex(0xF04040), 0.8f);
    c.InnerOutline(kInk);
  };
  t["rhombus"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // squeeze is 1 at frame 0, 0.55 at frame 2 (where the cosine is 0) and 1 again at frame 4, so
    // the diamond narrows and widens.
    const float squeeze = 0.55f + 0.45f * std::fabs(std::cos(F(j.frame) * kTau / 8.0f));
    c.Polygon({8, 1, 8 + 6.5f * squeeze, 8, 8, 15, 8 - 6.5f * squeeze, 8}, col, 0.7f);
    c.Polygon({8, 4, 8 + 3 * squeeze, 8, 8, 12, 8 - 3 * squeeze, 8}, Lit(col, 0.4f), 0.0f);
    c.InnerOutline(kInk);
  };
  t["spikestar"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    std::vector<float> pts;
    for (int k = 0; k < 10; ++k) {
      // Ten points alternate between radius 7 and 3.2, starting straight up; each frame turns the
      // star tau / 20 (18 degrees), so four frames move each spike to the next spike's place.
      const float a = F(k) * kTau / 10.0f + F(j.frame) * kTau / 20.0f - kTau / 4.0f;
      const float r = k % 2 ? 3.2f : 7.0f;
      pts.push_back(8 + r * std::cos(a));
      pts.push_back(8 + r * std::sin(a));
    }
    c.Polygon(pts, col, 0.6f);
    c.Circle(8, 8, 2.2f, Hex(0xB0C8E0), 0.8f);
    c.InnerOutline(kInk);
  };
  t["alien"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    c.Polygon({8, 15, 1, 6, 4, 2, 12, 2, 15, 6}, col, 0.5f);
    c.Ellipse(8, 6, 3, 2.5f, Hex(0x90F0A0), 0.8f);
    // The two side lights swap on alternate frames.
    const bool lit = j.frame % 2 == 0;
    c.Circle(2.5f, 6, 1, lit ? Hex(0xFFF060) : Hex(0x605020), 0.0f);
    c.Circle(13.5f, 6, 1, lit ? Hex(0x605020) : Hex(0xFFF060), 0.0f);
    c.InnerOutline(kInk);
  };
  t["turret"] = [](Canvas& c, const Job& j) {
    const bool wreck = j.Arg(0) == "wreck";
    // A one-frame run is drawn fully open; longer runs open from 0 on the first frame to 1 on the
    // last.
    Turret(c, j.frames > 1 ? j.Phase() : 1.0f, wreck);
  };
  t["diver"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // (frame - 2) * 12 tilts frame 0 by -24 degrees, frame 2 upright and frame 4 by 24 degrees.
    const float tilt = (F(j.frame) - 2) * 12;
    c.SetFrame(8, 8, tilt);
    c.Polygon({8, 14.5f, 2, 4, 5, 1.5f, 8, 4, 11, 1.5f, 14, 4}, col, 0.5f);
    c.Rect(7, 8, 2, 5, Hex(0xF0F0F0));
    c.Circle(8, 6, 1.6f, Hex(0xFFE040), 0.5f);
    c.ResetFrame();
    c.InnerOutline(kInk);
  };
  t["transformer"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // Each frame lowers the body 3 px while the legs still end at y 30, so the legs get shorter.
    const float crouch = F(j.frame) * 3;
    c.Rect(3, 2 + crouch, 10, 12, col, 0.5f);
    c.Rect(5, 4 + crouch, 6, 3, Hex(0x90F0FF));
    c.Line(5, 14 + crouch, 3, 30, 2.0f, Scale(col, 0.7f));
    c.Line(11, 14 + crouch, 13, 30, 2.0f, Scale(col, 0.7f));
    c.Rect(7, 14 + crouch, 2, 4, Hex(0xFFE060));
    c.InnerOutline(kInk);
  };
  t["spinner"] = [](Canvas& c, const Job& j) {
    // 'preview' is shown in green; any other argument is a colour name.
    const Rgb col = j.Arg(0) == "preview" ? Named("green") : Named(j.Arg(0));
    for (int k = 0; k < 3; ++k) {
      const float a = F(k) * kTau / 3.0f + F(j.frame) * kTau / 12.0f;
      c.Line(8, 8, 8 + 6.5f * std::cos(a), 8 + 6.5f * std::sin(a), 3.0f, col, 0.4f);
    }
    c.Circle(8, 8, 3, Hex(0xE0E0F0), 0.8f);
    c.InnerOutline(kInk);
  };

  // sea
  t["fish"] = [](Canvas& c, const Job& j) {
    static const float kHeading[] = {90, 180, 0, 270};
    // The heading changes every two frames (frame / 2 mod 4), and odd frames swing the tail the
    // other way.
    const float heading = kHeading[(j.frame / 2) % 4];
    const bool upright = heading == 90 || heading == 270;
    // The fish length is the canvas dimension along its heading, less 1: the height for up and
    // down, the width for left and right.
    const float len = (upright ? H(c) : W(c)) - 1;
    Fish(c, W(c) / 2, H(c) / 2, std::fmin(len, upright ? H(c) : W(c)), heading, Named(j.Arg(0)),
         j.frame % 2 ? 1.5f : -1.0f);
    c.InnerOutline(kInk);
  };
  t["bigfish"] = [](Canvas& c, const Job& j) {
    // Frame 0 tilts 30 degrees and every other frame 150.
    Fish(c, 16, 16, 30, j.frame == 0 ? 30.0f : 150.0f, Hex(0x3A7AB0), 0);
    c.InnerOutline(kInk);
  };
  t["ray"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // Each frame lowers the wingtips 3 px.
    const float flap = F(j.frame) * 3;
    c.Polygon({24, 2, 46, 10 + flap, 30, 20, 24, 30, 18, 20, 2, 10 + flap}, col, 0.6f);
    c.Line(24, 24, 24, 31, 1.2f, Scale(col, 0.6f));
    c.Circle(20, 9, 1.5f, Hex(0xFFFFFF), 0.0f);
    c.Circle(28, 9, 1.5f, Hex(0xFFFFFF), 0.0f);
    c.Dot(20, 9.5f, kInk);
    c.Dot(28, 9.5f, kInk);
    c.InnerOutline(kInk);
  };
  t["seacreature"] = [](Canvas& c, const Job& j) {
    const Rgb col = Hex(0x30C0A0);
    // Frame 0 faces left, frame 1 right and later frames straight ahead; face moves the eye and
    // bends the tentacle ends.
    const float face = j.frame == 0 ? -1.0f : (j.frame == 1 ? 1.0f : 0.0f);
    c.Ellipse(8, 10, 6.5f, 8, col, 0.6f);
    for (int k = 0; k < 4; ++k) c.Line(3.5f + F(k) * 3, 16, 3 + F(k) * 3 + face * 2, 31, 1.4f, Scale(col, 0.75f));
    Eye(c, 8 + face * 2.5f, 9, 3, Hex(0xF0A020), face, 0);
    c.InnerOutline(kInk);
  };
  t["worm"] = [](Canvas& c, const Job& j) {
    const Rgb col = Hex(0xD06090);
    // Segment k sits at y 27 - 4.5k, so k 5 is the head near the top. Drawing from the head
    // downward lets each lower segment cover the one above it. The wave shifts 1.5 radians per
    // frame.
    for (int k = 5; k >= 0; --k) {
      const float y = 27 - F(k) * 4.5f;
      const float x = 8 + std::sin(F(k) * 0.9f + F(j.frame) * 1.5f) * 2.2f;
      c.Circle(x, y, 3.6f - F(k) * 0.15f, k == 5 ? Lit(col, 0.1f) : col, 0.6f);
    }
    if (j.frame == 0) c.Circle(8, 30, 1.6f, Hex(0xFFF060), 0.0f);  // firing
    c.Dot(7, 4, kInk);
    c.Dot(9, 4, kInk);
    c.InnerOutline(Hex(0x401020));
  };
  t["starfish"] = [](Canvas& c, const Job& j) {
    // Frames 2 and up switch colour. Even frames flatten the star vertically by 7.5 percent, and
    // every frame stretches it 1.8 times wide.
    const Rgb col = j.frame >= 2 ? Hex(0xF0A030) : Hex(0xE05050);
    const float rest = j.frame % 2 ? 0.0f : 1.5f;
    std::vector<float> pts;
    for (int k = 0; k < 10; ++k) {
      const float a = F(k) * kTau / 10.0f - kTau / 4.0f;
      const float r = k % 2 ? 3.5f : 7.5f;
      pts.push_back(16 + r * 1.8f * std::cos(a));
      pts.push_back(8 + r * std::sin(a) * (1.0f - rest * 0.05f));
    }
    c.Polygon(pts, col, 0.6f);
    c.Circle(16, 8, 2, Lit(col, 0.4f), 0.0f);
    c.InnerOutline(kInk);
  };
  t["shell"] = [](Canvas& c, const Job& j) {
    // 'open' draws the upper shell lifted with a pearl under it; otherwise a closed triangular top
    // sits on the same lower shell.
    const bool open = j.Arg(0) == "open";
    const Rgb col = Hex(0xE0B8A0);
    if (open) {
      c.Ellipse(16, 14, 14, 12, Scale(col, 0.85f), 0.5f);
      c.Ellipse(16, 30, 12, 6, Hex(0x3A1A2A), 0.0f);
      c.Circle(16, 30, 3, Hex(0xF0F0FF), 0.9f);  // the pearl
    } else {
      c.Polygon({3, 40, 16, 12, 29, 40}, col, 0.5f);
    }
    c.Ellipse(16, 48, 15, 14, col, 0.6f);
    for (int k = -2; k <= 2; ++k) c.Line(16, 36, 16 + F(k) * 6, 60, 1.0f, Scale(col, 0.7f));
    c.InnerOutline(Hex(0x4A2A20));
  };

  // fungi and plants
  t["toadstool"] = [](Canvas& c, const Job& j) {
    // Frame 0 leans -12 degrees and every other frame 12 degrees, about the point (16, 28).
    // Mushroom sizes itself from the canvas, and its shapes are turned by this frame.
    c.SetFrame(16, 28, j.frame == 0 ? -12.0f : 12.0f);
    Mushroom(c, Hex(0xE03030), 0);
    c.ResetFrame();
  };
  t["mushroom"] = [](Canvas& c, const Job& j) { Mushroom(c, Named(j.Arg(0)), F(j.frame)); };
  t["mycelium"] = [](Canvas& c, const Job& j) {
    const bool wreck = j.Arg(0) == "wreck";
    const Rgb col = wreck ? Hex(0x5A5048) : Hex(0x8A60A0);
    c.Ellipse(16, 52, 14, 11, col, 0.5f);
    for (int k = 0; k < 3; ++k) {
      // A wreck has all stalks cut at y 40; otherwise the tops alternate between y 14 and 20, and
      // the bulbs grow 0.8 px per frame.
      const float x = 8 + F(k) * 8, top = wreck ? 40.0f : 14.0f + F(k % 2) * 6;
      c.Line(x, 50, x, top, 3.0f, Scale(col, 0.9f), 0.4f);
      if (!wreck) c.Circle(x, top, 3.5f + F(j.frame) * 0.8f, Hex(0xE0B0F0), 0.7f);
    }
    c.InnerOutline(kInk);
  };
  t["crab"] = [](Canvas& c, const Job& j) {
    const Rgb col = Hex(0xE05030);
    // Each frame shrinks both pincers by 0.45 px.
    const float pinch = F(j.frame) * 1.5f;
    for (int k = 0; k < 3; ++k) {
      c.Line(8, 14 + F(k) * 2, 2, 18 + F(k) * 2, 1.0f, Scale(col, 0.7f));
      c.Line(16, 14 + F(k) * 2, 22, 18 + F(k) * 2, 1.0f, Scale(col, 0.7f));
    }
    c.Circle(4, 6, 3.5f - pinch * 0.3f, col, 0.6f);
    c.Circle(20, 6, 3.5f - pinch * 0.3f, col, 0.6f);
    c.Ellipse(12, 14, 8, 5.5f, col, 0.7f);
    Eye(c, 9.5f, 10, 1.8f, Hex(0x202020));
    Eye(c, 14.5f, 10, 1.8f, Hex(0x202020));
    c.InnerOutline(kInk);
  };
  t["tulip"] = [](Canvas& c, const Job& j) {
    c.Line(8, 47, 8, 18, 2.0f, Hex(0x2A8A2A));
    c.Ellipse(4, 36, 4, 1.8f, Hex(0x3AA03A), 0.4f);
    c.Ellipse(12, 30, 4, 1.8f, Hex(0x3AA03A), 0.4f);
    // Each frame spreads the petal tips 1 px further out on each side; frame 1 also shows the
    // centre.
    const float open = F(j.frame) * 2;
    c.Polygon({1.5f - open * 0.5f, 6, 4, 19, 12, 19, 14.5f + open * 0.5f, 6, 11, 10, 8, 4, 5, 10}, Hex(0xE83868), 0.6f);
    if (j.frame == 1) c.Circle(8, 10, 2, Hex(0xFFE050), 0.5f);
    c.InnerOutline(kInk);
  };
  t["flowerbomb"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    for (int k = 0; k < 6; ++k) {
      const float a = F(k) * kTau / 6.0f;
      c.Ellipse(16 + 8 * std::cos(a), 16 + 8 * std::sin(a), 5, 5, Lit(col, 0.15f), 0.5f);
    }
    c.Circle(16, 16, 7, Hex(0xF0D040), 0.7f);
    for (int k = 0; k < 5; ++k) c.Dot(13 + F(k) * 1.5f, 14 + F(k % 2) * 3, Hex(0x6A4010));
    c.InnerOutline(kInk);
  };
  t["flyer"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    // Each frame drops the wings 4 px.
    const float flap = F(j.frame) * 4;
    c.Ellipse(9, 14 + flap, 8, 5, Hex(0x8AE070), 0.4f);
    c.Ellipse(31, 14 + flap, 8, 5, Hex(0x8AE070), 0.4f);
    c.Ellipse(20, 22, 7, 12, col, 0.7f);
    c.Circle(20, 30, 4, Hex(0xF060A0), 0.7f);
    Eye(c, 17, 17, 2.2f, Hex(0x202020));
    Eye(c, 23, 17, 2.2f, Hex(0x202020));
    c.InnerOutline(kInk);
  };
  t["dandelion"] = [](Canvas& c, const Job& j) {
    const bool fly = j.Arg(0) == "fly";
    if (!fly) c.Line(8, 15, 8, 9, 1.2f, Hex(0x3A8A2A));
    // The seed head turns 0.5 radians per frame. 'fly' drops the stem and brightens the centre.
    const float spin = F(j.frame) * 0.5f;
    for (int k = 0; k < 8; ++k) {
      const float a = F(k) * kTau / 8.0f + spin;
      c.Line(8, 7, 8 + 5.5f * std::cos(a), 7 + 5.5f * std::sin(a), 0.8f, Hex(0xF0F0E0));
    }
    c.Circle(8, 7, 2, fly ? Hex(0xF0E060) : Hex(0xC0B060), 0.6f);
  };

  // crystal, stone and volcano
  t["stone"] = [](Canvas& c, const Job& j) {
    c.Polygon({2, 9, 4, 3, 10, 1.5f, 14, 6, 13.5f, 12, 8, 14.5f, 3, 13}, Hex(0x8A8478), 0.6f);
    c.Grain(0.15f, static_cast<uint32_t>(j.number));
    c.InnerOutline(kInk);
  };
  t["crystal"] = [](Canvas& c, const Job& j) {
    c.Polygon({8, 1, 13, 7, 8, 15, 3, 7}, Hex(0x60D8F0), 0.7f);
    c.Line(3, 7, 13, 7, 0.8f, Hex(0xC0F8FF));
    c.InnerOutline(Hex(0x103040));
    // Frame mod 2 picks the sparkle's x (4.5 or 11.5) and frame / 2 picks its y (3.5 or 11.5). It
    // is drawn after the outline, so it is not outlined.
    Sparkle(c, 4.5f + F(j.frame % 2) * 7, 3.5f + F(j.frame / 2) * 8, 1.5f, Hex(0xFFFFFF));
  };
  t["volcano"] = [](Canvas& c, const Job& j) {
    // The frame number is the eruption size, and a cold volcano always gets 0.
    Volcano(c, j.Arg(0) == "cold" ? 0.0f : F(j.frame), j.Arg(0) == "cold");
  };

  // eyes and sockets
  t["tubeeye"] = [](Canvas& c, const Job& j) {
    const bool wreck = j.Arg(0) == "wreck";
    c.Rect(4, 6, 8, 10, wreck ? Hex(0x5A4A4A) : Hex(0x9A4A5A), 0.5f);
    if (wreck) {
      c.Ellipse(8, 6, 4, 2, Hex(0x201010), 0.0f);
    } else {
      // Frame 2 gives lid 0.9, so the lid covers 9 px downward from y 1.
      const float lid = F(j.frame) * 0.45f;  // the eye shuts over its frames
      c.Circle(8, 6, 5, Hex(0xF4F0E8), 0.6f);
      c.Circle(8, 6.5f, 2.5f, Hex(0xE02030), 0.4f);
      c.Circle(8, 6.5f, 1.1f, kInk, 0.0f);
      if (lid > 0) c.Rect(3, 1, 10, 10 * lid, Hex(0xB05868));
    }
    c.InnerOutline(kInk);
  };
  t["transeye"] = [](Canvas& c, const Job& j) {
    if (j.Arg(0) == "wreck") {
      c.Circle(8, 8, 6, Hex(0x4A5A6A), 0.3f);
      c.Line(4, 5, 12, 11, 1.2f, Hex(0x1A2028));
    } else {
      c.Circle(8, 8, 6.5f, Hex(0xB0E0F0), 0.8f);
      c.Circle(8, 8, 3, Hex(0x3060E0), 0.5f);
      c.Circle(8, 8, 1.3f, kInk, 0.0f);
    }
    c.InnerOutline(kInk);
  };
  t["bigeye"] = [](Canvas& c, const Job& j) {
    const bool wreck = j.Arg(0) == "wreck";
    c.Ellipse(16, 18, 15, 13, wreck ? Hex(0x4A3A3A) : Hex(0xA04A5A), 0.5f);
    if (wreck) {
      c.Ellipse(16, 16, 8, 6, Hex(0x200C10), 0.0f);
    } else {
      Eye(c, 16, 15, 9, Hex(0xE02020));
    }
    c.InnerOutline(kInk);
  };
  t["socket"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    // '1' and 'open1' take one earth colour; every other kind takes the other.
    const Rgb earth = kind == "1" || kind == "open1" ? Hex(0x6A4428) : Hex(0x5A4050);
    if (kind == "open1" || kind == "open2") {
      c.Ellipse(24, 16, 23, 15, earth, 0.5f);
      c.Ellipse(24, 17, 17, 10, Hex(0x1A0A0A), 0.0f);
      c.InnerOutline(kInk);
      return;
    }
    c.Ellipse(8, 9, 7, 6, earth, 0.5f);
    // Frame 1 or a 'preview' argument draws the cracked socket.
    if (j.frame == 1 || kind == "preview") {
      c.Line(3, 6, 13, 12, 1.0f, Hex(0x1A0A0A));
      c.Line(6, 13, 11, 4, 1.0f, Hex(0x1A0A0A));
    }
    c.InnerOutline(kInk);
  };
  t["socketeye"] = [](Canvas& c, const Job&) {
    Eye(c, 8, 8, 6.5f, Hex(0x40B040));
    c.InnerOutline(kInk);
  };
  t["blob"] = [](Canvas& c, const Job& j) {
    // wob runs 0, 1, 0, -1 over four frames, trading the blob's width against its height.
    const float wob = std::sin(F(j.frame) * kTau / 4.0f);
    c.Ellipse(8, 9, 6.5f + wob, 6 - wob, Hex(0x40D040), 0.7f);
    c.Circle(6, 8, 1.2f, kInk, 0.0f);
    c.Circle(10, 8, 1.2f, kInk, 0.0f);
    c.InnerOutline(Hex(0x104010));
  };

  // skulls and bones
  t["skull"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    const Rgb bone = kind == "fan" ? Hex(0xE0D0A0) : (kind == "lob" ? Hex(0xD0C8C0) : Hex(0xF0E8D0));
    // The skull turns a full circle over the run, 360 / frames degrees per frame, while 'fall'
    // stays upright. The 'fan' tint comes after the frame is reset and covers the whole skull.
    c.SetFrame(8, 8, kind == "fall" ? 0.0f : F(j.frame) * 360.0f / F(j.frames));
    Skull(c, 8, 7, 5.5f, bone, 0);
    c.ResetFrame();
    if (kind == "fan") c.Tint(Hex(0xF0A040), 0.2f);
    c.InnerOutline(kInk);
  };
  t["rockjaw"] = [](Canvas& c, const Job& j) {
    const bool leap = j.Arg(0) == "leap";
    // open raises the upper jaw, its teeth and the eyes by 3 px per frame; 'leap' starts 4 px
    // open.
    const float open = leap ? 4.0f + F(j.frame) * 3 : F(j.frame) * 3;
    c.Polygon({2, 14 - open, 6, 4 - open * 0.5f, 16, 2, 26, 4 - open * 0.5f, 30, 14 - open}, Hex(0x7A706A), 0.5f);
    c.Polygon({2, 18, 30, 18, 26, 29, 16, 30, 6, 29}, Hex(0x6A605A), 0.5f);
    for (int k = 0; k < 5; ++k) {
      c.Polygon({5 + F(k) * 5, 14 - open, 7.5f + F(k) * 5, 14 - open, 6.25f + F(k) * 5, 17 - open}, Hex(0xF0F0E0), 0.0f);
      c.Polygon({5 + F(k) * 5, 18, 7.5f + F(k) * 5, 18, 6.25f + F(k) * 5, 15}, Hex(0xF0F0E0), 0.0f);
    }
    c.Circle(11, 8 - open * 0.5f, 1.5f, Hex(0xFF4020), 0.0f);
    c.Circle(21, 8 - open * 0.5f, 1.5f, Hex(0xFF4020), 0.0f);
    c.InnerOutline(kInk);
  };
  t["rhino"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    const Rgb body = kind == "red" ? Hex(0xB04030) : Hex(0x8A7A6A);
    // Alternate frames move 2 px from one leg to the other, which gives a two-frame walk.
    const float step = F(j.frame % 2) * 2;
    c.Rect(6, 20, 3, 10 - step, Scale(body, 0.7f));
    c.Rect(23, 20, 3, 8 + step, Scale(body, 0.7f));
    c.Ellipse(16, 18, 13, 8, body, 0.6f);
    Skull(c, 16, 10, 6, Hex(0xF0E8D0), 0);
    c.Polygon({13, 4, 16, -1, 19, 4}, Hex(0xF0E0B0), 0.3f);
    // Every kind except 'walk' holds a skull to throw.
    if (kind != "walk") c.Circle(16, 26, 3, Hex(0xE0D8C0), 0.6f);  // a skull to throw
    c.InnerOutline(kInk);
  };
  t["skeleton"] = [](Canvas& c, const Job& j) {
    const bool wreck = j.Arg(0) == "wreck";
    const Rgb bone = wreck ? Hex(0x8A8478) : Hex(0xE8E0C8);
    if (wreck) {
      // A wreck is a pile of four bones under a skull, with no frames of its own.
      for (int k = 0; k < 4; ++k) c.Line(4 + F(k) * 6, 60, 8 + F(k) * 5, 44, 2.0f, bone);
      Skull(c, 16, 52, 6, bone, 0);
      c.InnerOutline(kInk);
      return;
    }
    c.Line(16, 20, 16, 60, 3.0f, bone);
    for (int k = 0; k < 5; ++k) c.Ellipse(16, 24 + F(k) * 5, 10 - F(k), 1.6f, bone, 0.3f);
    c.Line(6, 26, 2, 44, 2.0f, bone);
    c.Line(26, 26, 30, 44, 2.0f, bone);
    // The jaw drops 0.3 of the skull radius per frame, and from frame 1 onward the eyes glow.
    Skull(c, 16, 12, 8, bone, F(j.frame) * 0.3f);
    if (j.frame > 0) {
      c.Circle(13, 11, 1.3f, Hex(0xFF3020), 0.0f);
      c.Circle(19, 11, 1.3f, Hex(0xFF3020), 0.0f);
    }
    c.InnerOutline(kInk);
  };
}

}  // namespace data_gen

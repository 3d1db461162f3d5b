// The player's side: the ship, its shield and flame, the heroine, her
// transformation, and the player's shots, all cyan and white and pointed.
#include <cmath>
#include <string>

#include "data_paint.hpp"

namespace data_gen {

namespace {

// One full turn in radians; the painters multiply it by a fraction of a turn per frame to get
// rotation angles.
constexpr float kTau = 6.2831853f;
// The palette shared by the ship, the shots and the outlines. kDeep also colours the heroine's eye
// dots.
const Rgb kHull = {200, 236, 250};
const Rgb kCyan = {64, 216, 240};
const Rgb kDeep = {16, 40, 80};

// Converts an int to float, so frame and pixel arithmetic below stays in float without casts at
// each use.
float F(int v) { return static_cast<float>(v); }
// Canvas width and height as floats. The shot painters size their shapes from these instead of
// fixed numbers.
float W(const Canvas& c) { return F(c.width()); }
float H(const Canvas& c) { return F(c.height()); }

// The ship in its 24 x 28 box at (ox, oy); bank > 0 rolls it to the left.
void Ship(Canvas& c, float ox, float oy, float bank) {
  // The hull outline as x,y pairs in the 24 x 28 box, mirror-symmetric about x = 12: (15, 9) pairs
  // with (9, 9), and (23, 22) with (1, 22).
  static const float kHullPts[] = {12, 0.5f, 15, 9, 16, 16, 23, 22, 23.5f, 26.5f, 15, 24, 12, 27,
                                   9,  24,   0.5f, 26.5f, 1, 22, 8, 16, 9, 9};
  std::vector<float> pts;
  for (size_t i = 0; i < std::size(kHullPts); i += 2) {
    float x = kHullPts[i];
    // Banking squeezes points left of the centre line and stretches points right of it; points on
    // x = 12 stay put. With bank 0.45 the left factor is 0.7975, so x 0.5 moves to 2.83. The right
    // factor is 1.2025, so x 23 would reach 25.2 and is clamped to 23.5, keeping the hull inside
    // its box.
    if (x < 12) x = 12 - (12 - x) * (1 - 0.45f * bank);
    if (x > 12) x = 12 + (x - 12) * (1 + 0.45f * bank);
    pts.push_back(ox + std::fmin(23.5f, std::fmax(0.5f, x)));
    pts.push_back(oy + kHullPts[i + 1]);
  }
  c.Polygon(pts, kHull, 0.5f);
  // The canopy stripe and cockpit slide 1.5 px per unit of bank, against the bank's sign. The two
  // rectangles below slide by +bank instead.
  const float shift = -bank * 1.5f;
  c.Polygon({ox + 12 + shift, oy + 4, ox + 13.5f + shift, oy + 20, ox + 10.5f + shift, oy + 20}, kCyan, 0.0f);
  c.Ellipse(ox + 12 + shift, oy + 12, 2, 4, Hex(0x1860D0), 0.8f);
  c.Rect(ox + 2 + bank, oy + 22, 3, 2, Hex(0xF04060));
  c.Rect(ox + 19 + bank, oy + 22, 3, 2, Hex(0xF04060));
  // Called after every fill, so it works on everything drawn above.
  c.InnerOutline(kDeep);
}

// The heroine in a 16 x 24 box: `face` -1 left, 1 right, 0 front or back;
// `back` shows her from behind; `step` -1..1 swings the legs.
void Heroine(Canvas& c, float ox, float oy, float face, bool back, float step, float scale = 1.0f) {
  // Map box coordinates to the canvas by offset and scale, so the same figure can be painted
  // larger; the morph grows her up to 1.2 times.
  auto X = [&](float x) { return ox + x * scale; };
  auto Y = [&](float y) { return oy + y * scale; };
  const Rgb suit = Hex(0x30B0E0), skin = Hex(0xF0C8A0), hair = Hex(0xE05828);
  // Legs are drawn first so the body polygon covers their tops. The feet spread by step * 2 in
  // opposite directions and all shift by face: with step 1 and face 1 the feet land at x 5.5 and
  // 12.5.
  c.Line(X(6.5f), Y(15), X(6.5f - step * 2 + face), Y(22.5f), 2.2f * scale, Hex(0x2A3A60));
  c.Line(X(9.5f), Y(15), X(9.5f + step * 2 + face), Y(22.5f), 2.2f * scale, Hex(0x2A3A60));
  c.Polygon({X(4.5f), Y(9), X(11.5f), Y(9), X(12.5f), Y(16), X(3.5f), Y(16)}, suit, 0.4f);
  // The arm ends swing with the same sign as the leg on their side, so a positive step opens arms
  // and legs outward together.
  c.Line(X(4), Y(10), X(3 - step * 1.5f), Y(15), 1.6f * scale, skin);
  c.Line(X(12), Y(10), X(13 + step * 1.5f), Y(15), 1.6f * scale, skin);
  c.Circle(X(8 + face), Y(5.5f), 4 * scale, skin, 0.4f);
  // Seen from behind, the hair ellipse covers the whole head and no eyes are drawn.
  if (back) {
    c.Ellipse(X(8), Y(5.5f), 4.3f * scale, 4.5f * scale, hair, 0.5f);
    c.Line(X(8), Y(8), X(8 + step), Y(12), 2 * scale, hair);
  } else {
    // The hair cap and its fringe sit on the side away from the facing direction, by 1.5 and 3.5
    // to 4.5 units per unit of face.
    c.Ellipse(X(8 - face * 1.5f), Y(3), 4.2f * scale, 2.6f * scale, hair, 0.5f);
    c.Line(X(8 - face * 3.5f), Y(4), X(8 - face * 4.5f), Y(10), 1.8f * scale, hair);
    // Compares exactly; the heroine painter only ever passes -1, 0 or 1. The front view gets two
    // eyes, a profile one eye at 8 + 3 * face.
    if (face == 0) {
      c.Dot(X(6.5f), Y(6), kDeep);
      c.Dot(X(9.5f), Y(6), kDeep);
    } else {
      c.Dot(X(8 + face * 3), Y(6), kDeep);
    }
  }
  c.InnerOutline(Hex(0x201830));
}

// An arrowhead with its tip at (cx, top), shoulders at 35 % of len and a flat tail at top + len. A
// diamond half as wide, inset 1 px at both ends, is drawn over it in the core colour. With width 8
// and len 16 the shoulders sit at cx ± 4, y 5.6, and the diamond spans y 1 to 15.
void Bolt(Canvas& c, float cx, float top, float width, float len, Rgb core) {
  c.Polygon({cx, top, cx + width / 2, top + len * 0.35f, cx + width / 2, top + len, cx - width / 2, top + len,
             cx - width / 2, top + len * 0.35f},
            kCyan, 0.0f);
  c.Polygon({cx, top + 1, cx + width / 4, top + len * 0.4f, cx, top + len - 1, cx - width / 4, top + len * 0.4f},
            core, 0.0f);
}

}  // namespace

// Registers each painter under its name. Every lambda paints one frame of a job, reading j.frame,
// j.frames, the string arguments from j.Arg and j.number.
void AddPlayerPainters(PainterTable& t) {
  t["ship"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    if (kind == "level") return Ship(c, 0, 0, 0);
    // Banking grows with the frame: frame 0 banks 0.45, frame 1 banks 0.9. Any kind other than the
    // three names falls through to the hit picture.
    if (kind == "left") return Ship(c, 0, 0, 0.45f * F(j.frame + 1));
    if (kind == "right") return Ship(c, 0, 0, -0.45f * F(j.frame + 1));
    // hit: the ship flickers red and white and sparks fly off it
    Ship(c, 0, 0, 0);
    // Odd frames get the stronger 0.55 tint in one colour, even frames the weaker 0.35 in the
    // other, so alternating frames flicker.
    c.Tint(j.frame % 2 ? Hex(0xFF3030) : Hex(0xFFFFFF), j.frame % 2 ? 0.55f : 0.35f);
    // Seeded from the job number, so a job always puts its two sparks in the same places, inside
    // the hull area x 5..19, y 6..22.
    Rng rng(static_cast<uint64_t>(j.number));
    for (int k = 0; k < 2; ++k) {
      const float x = rng.Range(5, 19);
      const float y = rng.Range(6, 22);
      Sparkle(c, x, y, 1.5f, Hex(0xFFF080));
    }
  };
  t["shield"] = [](Canvas& c, const Job& j) {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Pixel centres (+0.5) are measured from (16, 14.5) with radii 15.5 and 15, so the ring is
        // slightly wider than tall.
        const float dx = (F(x) + 0.5f - 16) / 15.5f, dy = (F(y) + 0.5f - 14.5f) / 15.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Only the band of normalized distance 0.86..1 is painted; all other pixels are left
        // untouched.
        if (d > 1.0f || d < 0.86f) continue;
        const float a = std::atan2(dy, dx) - F(j.frame) * kTau / 4.0f;
        // cos(2a) gives two bright lobes opposite each other. Each frame turns them a quarter
        // turn, which is half of their period, so frame 1 puts the bright lobes where frame 0 was
        // dark.
        const float glow = 0.5f + 0.5f * std::cos(2 * a);
        c.Put(x, y, Mix(Hex(0x2070F0), Hex(0xE0FFFF), glow));
      }
  };
  t["flame"] = [](Canvas& c, const Job& j) {
    static const uint32_t kSets[][2] = {{0xFFE060, 0xF07018}, {0xFFFFFF, 0x40A0FF}, {0xFFC0A0, 0xE02010}, {0xE0FFE0, 0x30D060}};
    // The low two bits of the frame pick the length, the next two the colour set, so 16 frames
    // cover four sets of four lengths.
    const int speed = j.frame % 4, set = (j.frame / 4) % 4;
    // The length falls 1.6 per step: 7.5 at speed 0, 2.7 at speed 3.
    const float len = 7.5f - F(speed) * 1.6f;  // 1794 is the longest flame
    // The outer triangle hangs down from the top edge in the set's second colour. A narrower inner
    // one, at 60 % of the length, uses the first colour.
    c.Polygon({1, 0, 7, 0, 4, len}, Hex(kSets[set][1]), 0.0f);
    c.Polygon({2.5f, 0, 5.5f, 0, 4, len * 0.6f}, Hex(kSets[set][0]), 0.0f);
  };
  t["heroine"] = [](Canvas& c, const Job& j) {
    const std::string& dir = j.Arg(0);
    static const float kStep4[] = {-1, 0, 1, 0};
    static const float kStep3[] = {-1, 0, 1};
    // Four-frame jobs walk -1, 0, 1, 0; any other count uses the three poses -1, 0, 1.
    const float step = j.frames == 4 ? kStep4[j.frame % 4] : kStep3[j.frame % 3];
    float face = 0;
    // Substring tests: "right" is checked last, so a name holding both words faces right. rfind at
    // position 0 is a prefix test, so only names starting with "up" show her back.
    if (dir.find("left") != std::string::npos) face = -1;
    if (dir.find("right") != std::string::npos) face = 1;
    const bool back = dir.rfind("up", 0) == 0;
    Heroine(c, 0, 0, face, back, step);
  };
  t["morph"] = [](Canvas& c, const Job& j) {
    // First the heroine fades into the ship, then the ship hums in a loop
    // (the game repeats the last ten frames).
    const float t_morph = std::fmin(1.0f, F(j.frame) / 9.0f);
    if (t_morph < 1.0f) {
      Canvas her(26, 34);
      Heroine(her, 5, 6, 0, false, 0, 1.0f + 0.2f * t_morph);
      Canvas ship(26, 34);
      Ship(ship, 1, 6, 0);
      for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 26; ++x) {
          // Each pixel's hash is a fixed threshold, so as t rises pixels switch once from heroine
          // to ship and never back, a dissolve that repeats identically on every run.
          const bool use_ship = Hash01(x, y, 5) < t_morph;
          const Canvas& from = use_ship ? ship : her;
          // Only opaque source pixels are copied. The white mix 0.4 * sin(t * 3.14) is near 0 at
          // both ends and peaks at 0.4 when t is 0.5.
          if (from.Opaque(x, y)) c.Put(x, y, Mix(from.Get(x, y), Hex(0xFFFFFF), 0.4f * std::sin(t_morph * 3.14f)));
        }
      return;
    }
    Ship(c, 1, 6, 0);
    // Counting from frame 9, each frame turns a tenth of a turn, so ten frames bring the three
    // dots, a third of a turn apart on a 11.5 by 4 ellipse around (13, 20), back to the start.
    const float a = F(j.frame - 9) * kTau / 10.0f;
    for (int k = 0; k < 3; ++k) {
      const float b = a + F(k) * kTau / 3.0f;
      c.Circle(13 + 11.5f * std::cos(b), 20 + 4 * std::sin(b), 1.2f, Hex(0xA0FFFF), 0.0f);
    }
  };
  t["figure"] = [](Canvas& c, const Job& j) {
    // The tint rises 0.14 per frame: 0.7 at frame 5. The ring is added from frame 3 on.
    const float glow = F(j.frame) / 5.0f;
    Heroine(c, 4, -1, 0, false, 0, 0.95f);
    c.Tint(Hex(0xC0F8FF), glow * 0.7f);
    if (j.frame >= 3) c.Ring(12, 11, 11, 9.5f, Hex(0x80E0FF));
  };

  t["bolt"] = [](Canvas& c, const Job& j) {
    // std::stoi throws if the argument is not a number.
    const int level = std::stoi(j.Arg(0));
    const Rgb core = j.frame % 2 ? Hex(0xFFFFFF) : Hex(0xD0FFFF);
    const float w = W(c), h = H(c);
    if (level == 0) return Bolt(c, w / 2, 0, w, h, core);
    if (level == 1) return Bolt(c, w / 2, 0, w - 2, h, core);
    // Wider levels fire a spread of bolts side by side.
    const int count = level == 2 ? 2 : 3;
    for (int k = 0; k < count; ++k) {
      const float cx = w * (F(k) + 0.5f) / F(count);
      Bolt(c, cx, (k == 1 && count == 3) ? 0.0f : 3.0f, w / F(count) - 2, h - ((k == 1 && count == 3) ? 0.0f : 3.0f), core);
    }
  };
  t["dart"] = [](Canvas& c, const Job& j) {
    // A spinning four-point star: it reads the same in every direction it flies.
    const float s = W(c) / 16, cx = W(c) / 2;
    // Turns 45 degrees per frame. The four-point shape repeats every 90 degrees, so frames
    // alternate between two looks. ResetFrame below must follow, or the rotation would stay set on
    // the canvas.
    c.SetFrame(cx, cx, F(j.frame) * 45.0f);
    c.Polygon({cx, cx - 7 * s, cx + 2 * s, cx - 2 * s, cx + 7 * s, cx, cx + 2 * s, cx + 2 * s, cx, cx + 7 * s,
               cx - 2 * s, cx + 2 * s, cx - 7 * s, cx, cx - 2 * s, cx - 2 * s},
              kCyan, 0.5f);
    c.Circle(cx, cx, 2 * s, Hex(0xFFFFFF), 0.0f);
    c.ResetFrame();
  };
  t["plasma"] = [](Canvas& c, const Job& j) {
    const float r = W(c) / 2 - 0.5f, cx = W(c) / 2;
    c.Circle(cx, cx, r, Hex(0x3080F0), 0.0f);
    // The middle disc shrinks by a tenth of r per frame: 0.75 r at frame 0, 0.45 r at frame 3. r
    // is kept half a pixel inside the edge.
    c.Circle(cx, cx, r * (0.75f - 0.1f * F(j.frame)), kCyan, 0.6f);
    c.Circle(cx, cx, r * 0.35f, Hex(0xFFFFFF), 0.0f);
  };
  t["heavy"] = [](Canvas& c, const Job& j) {
    const float r = W(c) / 2 - 0.5f, cx = W(c) / 2;
    for (int k = 0; k < 8; ++k) {
      // Spokes are an eighth of a turn apart and turn a sixteenth per frame, so every two frames
      // the pattern lines up with itself again.
      const float a = F(k) * kTau / 8.0f + F(j.frame) * kTau / 16.0f;
      c.Line(cx, cx, cx + r * std::cos(a), cx + r * std::sin(a), r * 0.25f + 0.5f, Hex(0x80F0FF));
    }
    c.Circle(cx, cx, r * 0.62f, kCyan, 0.7f);
    c.Circle(cx, cx, r * 0.3f, Hex(0xFFFFFF), 0.0f);
  };
  t["needle"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    const float w = W(c), h = H(c);
    if (kind == "left" || kind == "right") {
      // The triangle points along +x and is symmetric about y = 4. The two angles sum to 180
      // degrees, so left and right are mirror images about the vertical axis. Any kind not named
      // left, right or wide, including an empty one, gets the big lens.
      c.SetFrame(4, 4, kind == "left" ? 157.5f : 22.5f);
      c.Polygon({0.5f, 2.5f, 7.5f, 4, 0.5f, 5.5f}, kCyan, 0.0f);
      c.Line(1, 4, 6, 4, 1.0f, Hex(0xFFFFFF));
      c.ResetFrame();
      return;
    }
    if (kind == "wide") {  // a chevron flying up
      c.Polygon({w / 2, 0.5f, w - 1, h - 1, w / 2, h * 0.6f, 1, h - 1}, kCyan, 0.4f);
      c.Polygon({w / 2, 3, w * 0.7f, h * 0.6f, w / 2, h * 0.45f, w * 0.3f, h * 0.6f}, Hex(0xFFFFFF), 0.0f);
      return;
    }
    // big: a bright lens, the strong shot of both weapons
    c.Polygon({w / 2, 1, w * 0.8f, h / 2, w / 2, h - 1, w * 0.2f, h / 2}, kCyan, 0.5f);
    c.Ellipse(w / 2, h / 2, w * 0.12f, h * 0.3f, Hex(0xFFFFFF), 0.0f);
  };
  t["beam"] = [](Canvas& c, const Job& j) {
    // "side" lays the beam across a 16 px row; anything else stands it upright, always with a
    // white core centred in the band.
    if (j.Arg(0) == "side") {
      c.Rect(0, 1, 16, 6, kCyan);
      c.Rect(0, 3, 16, 2, Hex(0xFFFFFF));
      return;
    }
    c.Rect(3, 0, 10, 16, kCyan);
    c.Rect(6, 0, 4, 16, Hex(0xFFFFFF));
  };
  t["laser"] = [](Canvas& c, const Job& j) {
    const int power = std::stoi(j.Arg(0));
    // Power 3 gives half-width 3, power 2 gives 2 and anything else 1.5. With power 2 the three
    // nested bands span x 5..11, 6..10 and 7.2..8.8.
    const float half = power == 3 ? 3.0f : (power == 2 ? 2.0f : 1.5f);
    c.Rect(8 - half - 1, 0, 2 * half + 2, 16, Hex(0x2080F0));
    c.Rect(8 - half, 0, 2 * half, 16, kCyan);
    c.Rect(8 - half * 0.4f, 0, half * 0.8f, 16, Hex(0xFFFFFF));
  };
  t["grenade"] = [](Canvas& c, const Job& j) {
    c.Circle(4, 4, 3.4f, Hex(0x7A90A0), 0.7f);
    // The dot circles the shell at radius 3, a quarter turn per frame, looping every four frames.
    const float a = F(j.frame) * kTau / 4.0f;
    c.Dot(4 + 3 * std::cos(a), 4 + 3 * std::sin(a), Hex(0xFFF080));
  };
}

}  // namespace data_gen

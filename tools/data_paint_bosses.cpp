// Bosses and their parts: large shaped bodies with detail. Parts are drawn
// so that they meet their body at the offsets the game places them at.
#include <cmath>
#include <string>

#include "data_paint.hpp"

namespace data_gen {

namespace {

// A full turn in radians, used to spread angles around a circle.
constexpr float kTau = 6.2831853f;
const Rgb kInk = {20, 10, 30};

float F(int v) { return static_cast<float>(v); }

// 'plain' and 'grey' give the caller's own default colour and 'dead' gives a fixed colour. Every
// other name goes through Named, so unknown names come out grey.
Rgb BossColour(const std::string& name, uint32_t plain) {
  if (name == "plain" || name == "grey") return Hex(plain);
  if (name == "dead") return Hex(0x6A625A);
  return Named(name);
}

// Horizontal 1-px lines at 0.6 of col every step pixels, from y0 up to but not including y1. For
// the robot (8, 26, step 6) the lines are at y 8, 14 and 20.
void Plates(Canvas& c, float x0, float y0, float x1, float y1, Rgb col, float step) {
  for (float y = y0; y < y1; y += step) c.Line(x0, y, x1, y, 1.0f, Scale(col, 0.6f));
}

// Draws a 64-wide head: the skull ellipse, horns unless necro, then a mouth with teeth, then
// either the necro eyes and mouths or three darker sockets, and cracks when dead. Grain and
// InnerOutline run last, so they cover everything drawn before them, horns and teeth included.
void Head(Canvas& c, Rgb skin, bool dead, bool necro) {
  c.Ellipse(32, 30, 30, 29, skin, 0.6f);
  if (!necro) {  // horns
    c.Polygon({8, 16, 1, 0.5f, 16, 8}, Hex(0xE8DCC0), 0.4f);
    c.Polygon({56, 16, 63, 0.5f, 48, 8}, Hex(0xE8DCC0), 0.4f);
  }
  c.Ellipse(32, 50, 18, 8, Scale(skin, 0.5f), 0.0f);  // mouth
  // Six teeth 6 px apart: the first spans x 16 to 22 and the last spans x 46 to 52, all inside the
  // 18-wide mouth around x 32.
  for (int k = 0; k < 6; ++k)
    c.Polygon({16 + F(k) * 6, 44, 22 + F(k) * 6, 44, 19 + F(k) * 6, 50}, Hex(0xF8F0E0), 0.0f);
  if (necro) {
    // The four rectangles start at x 3.5, 19.5, 35.5 and 51.5, each 9 px wide.
    for (int k = 0; k < 4; ++k) c.Rect(3.5f + F(k) * 16, 52, 9, 8, Hex(0x302838));  // the four mouths below
    c.Circle(20, 24, 6, kInk, 0.0f);
    c.Circle(44, 24, 6, kInk, 0.0f);
    c.Circle(20, 24, 2, Hex(0xFF4030), 0.0f);
    c.Circle(44, 24, 2, Hex(0xFF4030), 0.0f);
  } else {
    // sockets where the eye parts sit (left 11,16; right 39,16; middle 16,16)
    c.Ellipse(19, 24, 9, 9, Scale(skin, 0.45f), 0.0f);
    c.Ellipse(47, 24, 9, 9, Scale(skin, 0.45f), 0.0f);
    c.Ellipse(32, 32, 17, 16, Scale(skin, 0.55f), 0.0f);
  }
  if (dead) {
    c.Line(10, 10, 26, 40, 1.5f, kInk);
    c.Line(50, 14, 40, 44, 1.5f, kInk);
  }
  // The fixed seed gives every head the same grain pattern, so the variants differ only in colour
  // and marks.
  c.Grain(0.06f, 91);
  c.InnerOutline(kInk);
}

// A 32x32 eye. open runs from 0 to 1 and sets the pupil radius from 2.5 to 7; look moves the iris,
// pupil and highlight together by up to 5 px.
void Pupil(Canvas& c, Rgb iris, float open, float look) {
  c.Circle(16, 16, 15, Hex(0xF6F0E8), 0.5f);
  c.Circle(16 + look * 5, 16, 9, iris, 0.5f);
  c.Circle(16 + look * 5, 16, 2.5f + 4.5f * open, kInk, 0.0f);
  c.Circle(12 + look * 5, 11, 2, Hex(0xFFFFFF), 0.0f);
  c.InnerOutline(Scale(iris, 0.3f));
}

}  // namespace

void AddBossPainters(PainterTable& t) {
  t["butterfly"] = [](Canvas& c, const Job& j) {
    // flap is |sin(frame * tau / 8)|: frame 0 gives 0 and a span of 15, frame 2 gives 1 and a span
    // of 7, and frame 4 is back at 15, so the wings beat every four frames.
    const float flap = std::fabs(std::sin(F(j.frame) * kTau / 8.0f));
    const float span = 15 - flap * 8;
    c.Polygon({16, 12, 16 - span, 2, 16 - span - 1, 16, 16, 18}, Hex(0x3A80F0), 0.6f);
    c.Polygon({16, 12, 16 + span, 2, 16 + span + 1, 16, 16, 18}, Hex(0x3A80F0), 0.6f);
    c.Polygon({16, 18, 16 - span * 0.8f, 22, 16 - span * 0.5f, 30, 16, 24}, Hex(0xF060B0), 0.6f);
    c.Polygon({16, 18, 16 + span * 0.8f, 22, 16 + span * 0.5f, 30, 16, 24}, Hex(0xF060B0), 0.6f);
    c.Ellipse(16, 16, 3, 11, Hex(0x505868), 0.7f);
    c.Circle(16, 7, 2, Hex(0x60F0FF), 0.6f);
    c.InnerOutline(kInk);
  };
  t["hellhead"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    // 'blue' and 'red' pick their skins; any other argument, 'dead' included, gets the third skin,
    // and only 'dead' adds the cracks.
    Head(c, kind == "blue" ? Hex(0x4060C0) : (kind == "red" ? Hex(0xC03828) : Hex(0x6A625A)), kind == "dead", false);
  };
  t["necro"] = [](Canvas& c, const Job& j) {
    Head(c, j.Arg(0) == "red" ? Hex(0xA83040) : Hex(0x8A8C98), false, true);
  };
  t["beard"] = [](Canvas& c, const Job& j) {
    const Rgb col = BossColour(j.Arg(0), 0x404040);
    // Each frame moves the strand tips 2 px further, with neighbouring strands leaning opposite
    // ways. Tip depth cycles 24, 27, 30 with k mod 3.
    const float sway = F(j.frame) * 2;
    for (int k = 0; k < 8; ++k) {
      const float x = 4 + F(k) * 8;
      c.Polygon({x - 4, 0, x + 4, 0, x + sway * (k % 2 ? 1.0f : -1.0f), 24 + F(k % 3) * 3}, Lit(col, -0.1f + 0.1f * F(k % 2)), 0.4f);
    }
    c.InnerOutline(kInk);
  };
  t["lowereyes"] = [](Canvas& c, const Job& j) {
    const Rgb iris = BossColour(j.Arg(0), 0x808080);
    for (int k = 0; k < 2; ++k) {
      const float x = 12 + F(k) * 24;  // shots leave from +4 and +28
      // Frame 2 or a 'dead' argument draws both eyes shut; otherwise frame 1 gets the wider pupil,
      // radius 2.8 against 1.6.
      if (j.Arg(0) == "dead" || j.frame == 2) {
        c.Ellipse(x, 8, 9, 5, Hex(0x3A2A2A), 0.0f);
        c.Line(x - 6, 5, x + 6, 11, 1.0f, kInk);
      } else {
        c.Ellipse(x, 8, 10, 6.5f, Hex(0xF4F0E8), 0.5f);
        c.Circle(x, 8, 4, iris, 0.5f);
        c.Circle(x, 8, j.frame == 1 ? 2.8f : 1.6f, kInk, 0.0f);
      }
    }
    c.InnerOutline(kInk);
  };
  t["sideeye"] = [](Canvas& c, const Job& j) {
    const bool dead = j.Arg(0) == "dead";
    // Frame mod 3 picks the state: 0 looks sideways, 1 looks down and 2 is shut. Frames 0-2 look
    // left (-0.6) and frames 3 and up look right, because frame / 3 is then non-zero.
    const int state = dead ? 2 : j.frame % 3;
    if (state == 2) {
      c.Circle(8, 8, 6, Hex(0x3A2A2A), 0.2f);
      c.Line(4, 4, 12, 12, 1.2f, kInk);
    } else {
      const float look = (dead ? j.frame : j.frame / 3) == 0 ? -0.6f : 0.6f;
      Eye(c, 8, 8, 7, BossColour(j.Arg(0), 0x808080), state == 1 ? 0.0f : look, state == 1 ? 0.6f : 0.0f);
    }
    c.InnerOutline(kInk);
  };
  t["middleeye"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    // The 'rage' eye ignores the frame and keeps a nearly closed pupil, radius 2.5 + 4.5 * 0.1 =
    // 2.95.
    if (kind == "rage") return Pupil(c, Hex(0xFF2010), 0.1f, 0);
    if (j.frame == 2) {
      c.Circle(16, 16, 14, Hex(0x3A2A2A), 0.2f);
      c.Line(6, 8, 26, 24, 1.5f, kInk);
      c.InnerOutline(kInk);
      return;
    }
    // Frame 1 opens the pupil fully (radius 7); the other frames use 0.4, giving radius 4.3.
    Pupil(c, Named(kind), j.frame == 1 ? 1.0f : 0.4f, 0);
  };
  t["mollusk"] = [](Canvas& c, const Job& j) {
    const Rgb shell = Hex(0xC08050), flesh = Hex(0x70B0A0);
    if (j.Arg(0) == "feet") {
      const float curl = F(j.frame) * 3;  // 1471 rising, 1473 spread in the fall
      c.Ellipse(24, 2, 22, 3, flesh, 0.3f);
      for (int k = 0; k < 5; ++k) {
        // curl grows 3 per frame. Toe k's tip moves sideways by (k - 2) * curl * 0.8, so the
        // middle toe stays straight while the outer ones spread evenly: at frame 2 toe 0 ends at x
        // -3.6, y 10.4.
        const float x = 6 + F(k) * 9, tip_x = x + (F(k) - 2) * curl * 0.8f, tip_y = 14 - curl * 0.6f;
        c.Line(x, 1, tip_x, tip_y, 5.0f, flesh, 0.5f);
        c.Circle((x + tip_x) / 2, (1 + tip_y) / 2 + 1, 0.9f, Hex(0xE0F0E8), 0.0f);
      }
      c.InnerOutline(kInk);
      return;
    }
    c.Ellipse(24, 66, 20, 14, flesh, 0.5f);  // the foot (the rockets leave from +16, +80)
    c.Ellipse(24, 34, 23, 33, shell, 0.6f);
    // Five rings, each 3 px lower and 4 px smaller than the last: k 1 has radius 18 at y 37 and k
    // 5 has radius 2 at y 49.
    for (int k = 1; k < 6; ++k) c.Ring(24, 34 + F(k) * 3, 22 - F(k) * 4, 21 - F(k) * 4, Scale(shell, 0.6f));
    Eye(c, 14, 64, 4, Hex(0xE0C020));
    Eye(c, 34, 64, 4, Hex(0xE0C020));
    c.Grain(0.05f, 17);
    c.InnerOutline(kInk);
  };
  t["robot"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    const Rgb col = BossColour(kind, 0x7A8494);
    c.Polygon({2, 6, 10, 1, 54, 1, 62, 6, 60, 26, 48, 31, 16, 31, 4, 26}, col, 0.5f);
    Plates(c, 6, 8, 58, 26, col, 6);
    c.Ellipse(32, 12, 10, 6, Hex(0x80F0FF), 0.8f);  // cockpit
    c.Circle(8, 28, 3, Hex(0xFF6030), 0.6f);          // rocket ports at X and X+48
    c.Circle(56, 28, 3, Hex(0xFF6030), 0.6f);
    if (kind == "dead") {
      c.Line(10, 4, 30, 28, 1.5f, kInk);
      c.Line(44, 6, 52, 26, 1.5f, kInk);
    }
    c.InnerOutline(kInk);
  };
  t["claw"] = [](Canvas& c, const Job& j) {
    const bool left = j.Arg(0) == "left";
    const Rgb col = BossColour(j.Arg(1), 0x8A94A4);
    // s mirrors the claw's x offsets: the left claw grows rightward from x 0, and the right one
    // leftward from x 16, so its points land at 14, 2, 1, 6 and 10. The arm rectangle and the dead
    // stub are not mirrored.
    const float s = left ? 1.0f : -1.0f, x0 = left ? 0.0f : 16.0f;
    c.Rect(4, 0, 8, 14, col, 0.4f);
    if (j.Arg(1) == "dead") {
      c.Polygon({4, 14, 12, 14, 10, 20, 6, 18}, Scale(col, 0.8f), 0.3f);
    } else {
      c.Polygon({x0 + s * 2, 14, x0 + s * 14, 14, x0 + s * 15, 31, x0 + s * 10, 24, x0 + s * 6, 20}, col, 0.5f);
    }
    c.InnerOutline(kInk);
  };
  t["robotship"] = [](Canvas& c, const Job& j) {
    const Rgb col = Named(j.Arg(0));
    c.Polygon({32, 2, 62, 30, 56, 58, 32, 48, 8, 58, 2, 30}, Scale(col, 0.75f), 0.5f);
    c.Polygon({32, 10, 50, 30, 32, 40, 14, 30}, col, 0.6f);
    c.Circle(32, 30, 7, Hex(0xE0F0FF), 0.8f);  // rockets leave the centre
    c.Circle(32, 30, 3, Hex(0x202040), 0.0f);
    c.InnerOutline(kInk);
  };
  t["shrimp"] = [](Canvas& c, const Job& j) {
    // Frame 0 faces right and every later frame faces left; face flips the side-to-side body sway,
    // the feelers and the eye.
    const float face = j.frame == 0 ? 1.0f : -1.0f;
    const Rgb col = Hex(0xF08868);
    for (int k = 0; k < 7; ++k) {
      const float y = 18 + F(k) * 13;
      const float x = 32 + face * std::sin(F(k) * 0.5f) * 6;
      c.Ellipse(x, y, 22 - F(k) * 1.5f, 9, k % 2 ? col : Lit(col, 0.1f), 0.6f);
    }
    c.Line(32 + face * 8, 10, 32 + face * 30, 1, 1.2f, Hex(0xE06040));
    c.Line(32 - face * 2, 10, 32 + face * 20, 1, 1.2f, Hex(0xE06040));
    Eye(c, 32 + face * 10, 16, 4, Hex(0x202020), face, 0);
    c.InnerOutline(kInk);
  };
  t["shrimpclaws"] = [](Canvas& c, const Job& j) {
    const float open = F(j.frame) * 2.5f;  // 1535 shut, 1539 wide open
    for (int s = -1; s <= 1; s += 2) {
      const float x = 32 + F(s) * 16;
      // s is -1 for the left claw and +1 for the right, so open pushes both tips outward by the
      // same amount, and the slit widens by half of open.
      c.Polygon({x - 7, 0, x + 7, 0, x + 8 + F(s) * open, 28, x, 30, x - 8 + F(s) * open, 28}, Hex(0xE06848), 0.5f);
      c.Line(x, 10, x + F(s) * open, 30, 2.0f + open * 0.5f, Hex(0x3A1010));
    }
    c.InnerOutline(kInk);
  };
  t["eyeboss"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    // 'plain' takes its own fixed colour here instead of Named's entry of that name.
    const Rgb col = kind == "plain" ? Hex(0x8A5AB0) : Named(kind);
    // pulse grows 1.5 per frame: the tendrils shorten by pulse while the body radius grows by half
    // of it, so the body swells inward.
    const float pulse = F(j.frame) * 1.5f;
    for (int k = 0; k < 8; ++k) {  // tendrils
      const float a = F(k) * kTau / 8.0f;
      c.Line(32, 32, 32 + (29 - pulse) * std::cos(a), 32 + (29 - pulse) * std::sin(a), 4.0f, Scale(col, 0.7f));
    }
    c.Circle(32, 32, 24 + pulse * 0.5f, col, 0.6f);
    c.Circle(32, 48, 17, Scale(col, 0.45f), 0.0f);  // where the pupil sits (+16, +32)
    c.Grain(0.06f, 23);
    c.InnerOutline(kInk);
  };
  t["pupil"] = [](Canvas& c, const Job& j) {
    const std::string& kind = j.Arg(0);
    // The pupil opens over the run through Phase: radius 2.5 on the first frame and 7 on the last.
    Pupil(c, kind == "plain" ? Hex(0xE0A020) : Named(kind), j.Phase(), 0);
  };
  t["fisheye"] = [](Canvas& c, const Job& j) {
    // Frame mod 3 looks straight, then left, then right.
    static const float kLook[] = {0, -1, 1};
    Eye(c, 8, 8, 7, j.Arg(0) == "green" ? Hex(0x30C040) : Hex(0xE0A020), kLook[j.frame % 3], 0.3f);
    c.InnerOutline(kInk);
  };
  t["fishboss"] = [](Canvas& c, const Job& j) {
    const Rgb col = BossColour(j.Arg(0), 0x3A8AB8);
    c.Ellipse(24, 24, 22, 23, col, 0.6f);
    for (int k = 0; k < 5; ++k)
      for (int m = 0; m < 4; ++m)
        c.Ring(10 + F(m) * 9 + F(k % 2) * 4, 10 + F(k) * 7, 3, 2.2f, Scale(col, 0.7f));
    c.Ellipse(24, 38, 12, 6, Scale(col, 0.5f), 0.0f);  // gill under the eye part (16, 32)
    c.InnerOutline(kInk);
  };
  t["fishtail"] = [](Canvas& c, const Job& j) {
    const Rgb col = BossColour(j.Arg(0), 0x3A8AB8);
    const float swing = j.frame % 2 ? 4.0f : -4.0f;
    c.Polygon({10, 39, 22, 39, 20, 20, 30 + swing, 2, 16 + swing * 0.5f, 10, 2 + swing, 2, 12, 20}, col, 0.5f);
    for (int k = 0; k < 3; ++k) c.Line(16, 30, 6 + F(k) * 10 + swing, 6, 0.8f, Scale(col, 0.6f));
    c.InnerOutline(kInk);
  };
  t["fishjaw"] = [](Canvas& c, const Job& j) {
    const Rgb col = BossColour(j.Arg(0), 0x3A8AB8);
    const float open = j.frame % 2 ? 5.0f : 0.0f;
    c.Polygon({2, 0, 46, 0, 40, 15, 8, 15}, Scale(col, 0.8f), 0.4f);
    c.Ellipse(24, 2 + open * 0.6f, 16, 1.5f + open, Hex(0x300810), 0.0f);
    for (int k = 0; k < 7; ++k)
      c.Polygon({10 + F(k) * 4.3f, 0, 13 + F(k) * 4.3f, 0, 11.5f + F(k) * 4.3f, 3}, Hex(0xF8F8F0), 0.0f);
    c.InnerOutline(kInk);
  };
  t["fishfin"] = [](Canvas& c, const Job& j) {
    const Rgb col = BossColour(j.Arg(0), 0x3A8AB8);
    // Frames 0 and 1 draw the left fin and frames 2 and 3 the right. Odd frames swing the fin tip
    // 3 px.
    const bool left = j.frame < 2;
    const float beat = j.frame % 2 ? 3.0f : 0.0f;
    if (left) c.Polygon({15, 4, 15, 18, 1 + beat, 23, 3 + beat, 10}, Lit(col, 0.15f), 0.5f);
    else c.Polygon({1, 4, 1, 18, 15 - beat, 23, 13 - beat, 10}, Lit(col, 0.15f), 0.5f);
    c.InnerOutline(kInk);
  };
  t["pangolin"] = [](Canvas& c, const Job& j) {
    const Rgb col = Hex(0xA07850);
    if (j.Arg(0) == "body") {
      // The scale rows are drawn over the body and poke past its edge. The loop below clears every
      // pixel whose centre lies outside the same ellipse (centre 24, 49, radii 22 and 48). It must
      // run before InnerOutline so that the outline follows the trimmed edge.
      c.Ellipse(24, 49, 22, 48, col, 0.5f);
      for (int row = 0; row < 12; ++row)
        for (int k = 0; k < 4; ++k)
          c.Polygon({6 + F(k) * 10 + F(row % 2) * 5, 6 + F(row) * 8, 16 + F(k) * 10 + F(row % 2) * 5,
                     6 + F(row) * 8, 11 + F(k) * 10 + F(row % 2) * 5, 13 + F(row) * 8},
                    Lit(col, 0.15f), 0.3f);
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const float dx = (F(x) + 0.5f - 24) / 22, dy = (F(y) + 0.5f - 49) / 48;
          if (dx * dx + dy * dy > 1) c.Clear(x, y);
        }
      c.InnerOutline(kInk);
      return;
    }
    // head: looking down, to the side, up (spittle leaves +16, +32)
    static const float kLook[] = {0.0f, 0.8f, -0.6f};
    // Frame mod 3 sets look. It moves the snout tip by look * 6 px, and the eyes turn up when look
    // is negative and down otherwise.
    const float look = kLook[j.frame % 3];
    c.Ellipse(24, 20, 20, 18, col, 0.6f);
    for (int k = 0; k < 3; ++k) c.Ellipse(24, 6 + F(k) * 5, 18 - F(k) * 3, 3, Lit(col, 0.2f), 0.3f);
    c.Polygon({14, 28, 34, 28, 24 + look * 6, 46}, Hex(0xC89870), 0.5f);  // snout
    c.Circle(24 + look * 6, 44, 2, Hex(0x301810), 0.0f);
    Eye(c, 15, 22, 3.5f, Hex(0xE03020), look, look < 0 ? -1.0f : 0.5f);
    Eye(c, 33, 22, 3.5f, Hex(0xE03020), look, look < 0 ? -1.0f : 0.5f);
    c.InnerOutline(kInk);
  };
}

}  // namespace data_gen

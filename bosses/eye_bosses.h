// The eye bosses: a big eye that flickers in at the top of the screen, then
// sways from side to side and bobs while its pupil looks the way it moves and
// fires aimed bullets. At intervals the eye lowers a web: a head and a strand
// that hang below it and sink while the strand grows upward one segment at a
// time; once its last segment is made the web leaves the eye's group and
// sinks on its own. Only the eye takes damage; its death leaves the webs.
// Three colours, plain, blue and red, over one table of what differs.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// A finished web takes a group number from this range. Bodies take theirs
// from the Byte counter (1..255), so no body ever leads a finished web.
constexpr Int kWebGroupFirst = 1000;
constexpr Int kWebGroupLast = 1999;

// From the body's top-left corner.
struct EyeOffset {
  double ox;
  double oy;
};

// A pupil's sprite at a count of its animation clock.
struct PupilFrame {
  Int time;
  Int sprite;
};

struct EyeBodyRow {
  Int sprite;      // alternates with the next sprite
  Int start_time;  // the animation clock at creation
  Float fighting_life;
  Float dmg;
  // Life goes back to 0 at the start of every entry frame.
  bool entry_life_held;
  // Publishes X, Floor(Y) and Cos(angle) every frame and takes its pupil with
  // it at its death; otherwise its pupil looks for it and leaves on its own.
  bool publishes;
  // dx steps by 1 before each web and gives the web's tag: the side it sways
  // to (while dx also holds Cos(angle)) or a serial number (while it does not).
  bool tag_counts;
  bool sway_sets_dx;  // dx = Cos(angle) in every fight frame
  // The next web 69 to 198 frames after the last instead of every 64.
  bool random_web_interval;
};

struct EyeWebRow {
  Int head_sprite;
  Int strand_sprite;
  EyeOffset head_at;    // where the body lowers a head
  EyeOffset strand_at;  // and the first strand segment
  Int speed_low;        // fall speed Int(Rnd(low, high)), drawn once a web;
  Int speed_high;       // a fixed speed when both are equal
  Int first_strand_time;  // segments still to come after the first
  Float head_life;
  Float dmg;
  Float strand_life;  // held every frame: 1 cannot die and hurts, 0 lets everything pass
  bool whole_x;       // x positions truncated on creation
  double boom_oy;     // the head's explosion below its top-left corner
  // Webs of this colour overlap in time, so the tag alone tells them apart:
  // the hand-over and the head's death take every element of the group with
  // the tag. Otherwise the hand-over takes every element of the group and the
  // head's death the strand segments of the group with its tag.
  bool by_tag;
};

struct EyePupilRow {
  Int sprite;  // at the start and at the end of each cycle
  // Fires at these counts of Time, the animation clock; otherwise of speed,
  // a shot clock from `clock_start` that the last count sets back to 0.
  bool fires_by_time;
  Float clock_start;
  Int shots[5];
  Int shot_count;
  PupilFrame frames[5];  // the last one ends the cycle
  Int look_from;         // from here to look_to the pupil looks the way the eye sways
  Int look_to;
  Int look_right;
  Int look_left;
};

struct EyeColour {
  EyeBodyRow body;
  EyePupilRow pupil;
  EyeWebRow web;
};

inline constexpr EyeColour kPlainEye{
    .body = {.sprite = 1559, .start_time = -1, .fighting_life = 160, .dmg = 48, .entry_life_held = false,
             .publishes = true, .tag_counts = false, .sway_sets_dx = true, .random_web_interval = false},
    .pupil = {.sprite = 1569, .fires_by_time = false, .clock_start = -86, .shots = {64}, .shot_count = 1,
              .frames = {{8, 1568}, {16, 1567}, {48, 1567}, {56, 1568}, {64, 1569}},
              .look_from = 32, .look_to = 32, .look_right = 1571, .look_left = 1570},
    .web = {.head_sprite = 1897, .strand_sprite = 1587, .head_at = {28, 28}, .strand_at = {28, 60}, .speed_low = 1,
            .speed_high = 1, .first_strand_time = 2, .head_life = 12, .dmg = 32, .strand_life = 1, .whole_x = true,
            .boom_oy = 16, .by_tag = false},
};
inline constexpr EyeColour kBlueEye{
    .body = {.sprite = 1561, .start_time = 0, .fighting_life = 120, .dmg = 64, .entry_life_held = false,
             .publishes = true, .tag_counts = true, .sway_sets_dx = true, .random_web_interval = false},
    .pupil = {.sprite = 1574, .fires_by_time = false, .clock_start = -88, .shots = {64, 96, 160, 192, 256},
              .shot_count = 5, .frames = {{7, 1573}, {13, 1572}, {39, 1572}, {46, 1573}, {52, 1574}},
              .look_from = 26, .look_to = 38, .look_right = 1576, .look_left = 1575},
    .web = {.head_sprite = 1898, .strand_sprite = 1588, .head_at = {0, -4}, .strand_at = {0, 60}, .speed_low = 1,
            .speed_high = 3, .first_strand_time = 4, .head_life = 24, .dmg = 64, .strand_life = 1, .whole_x = false,
            .boom_oy = 64, .by_tag = false},
};
inline constexpr EyeColour kRedEye{
    .body = {.sprite = 1565, .start_time = 0, .fighting_life = 320, .dmg = 128, .entry_life_held = true,
             .publishes = false, .tag_counts = true, .sway_sets_dx = false, .random_web_interval = true},
    .pupil = {.sprite = 1584, .fires_by_time = true, .clock_start = 0, .shots = {30, 60, 90}, .shot_count = 3,
              .frames = {{16, 1583}, {32, 1582}, {96, 1582}, {112, 1583}, {128, 1584}},
              .look_from = 64, .look_to = 95, .look_right = 1586, .look_left = 1585},
    .web = {.head_sprite = 1899, .strand_sprite = 1589, .head_at = {28, -32}, .strand_at = {28, 60}, .speed_low = 1,
            .speed_high = 1, .first_strand_time = 6, .head_life = 24, .dmg = 64, .strand_life = 0, .whole_x = false,
            .boom_oy = 78, .by_tag = true},
};

// The body. Time is the animation clock (below 0 from the first update on, so
// always a boss target): every 4th frame it turns back to -1, the sprite
// changes and angle, the sway phase, steps by 6. Functions is -3 or -2 in the
// entry and 0 in the fight; speed counts the entry frames, then is the bob
// phase; dy counts toward the next web; dx as the colour's row says.
template <const EyeColour& Colour>
class TEyeBoss : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

 private:
  void LowerWeb(Game& game);
};
using TBOSS_Eye = TEyeBoss<kPlainEye>;
using TBOSS_EyeBlue = TEyeBoss<kBlueEye>;
using TBOSS_EyeRed = TEyeBoss<kRedEye>;

// The pupil, 16 right of and 32 below its eye, with Life 0 every frame: shots
// pass through it and it never hurts the ship. dx is the look direction
// (above 0 while the eye sways right), Time the animation clock, speed the
// shot clock of the colours that fire by it.
template <const EyeColour& Colour>
class TEyePupil : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

 private:
  void Fire(Game& game);
};
using TBOSS_EyeEye = TEyePupil<kPlainEye>;
using TBOSS_EyeEyeBlue = TEyePupil<kBlueEye>;
using TBOSS_EyeEyeRed = TEyePupil<kRedEye>;

// A web element on the layer of enemy shots, a head or a strand segment by
// its sprite. speed is the fall speed; Time of a segment the segments still
// to come (-1 once it has made its successor), of a head 0; dx counts toward
// the successor; dy is the web's tag; bg_function the eye's group while the
// web hangs, a number from kWebGroupFirst..kWebGroupLast once handed over.
template <const EyeColour& Colour>
class TEyeWebParticle : public TGameObject {
 public:
  static void Create(Game& game, double xstart, Float ystart, Int speedstart, Int functionsstart, Int timestart,
                     Int dystart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

 private:
  void HandOver(Game& game);
};
using TBOSS_EyeWebParticle = TEyeWebParticle<kPlainEye>;
using TBOSS_EyeWebParticleBlue = TEyeWebParticle<kBlueEye>;
using TBOSS_EyeWebParticleRed = TEyeWebParticle<kRedEye>;

void RegisterEyeBosses(ClassRegistry& registry);

// The hell head bosses: a giant head that flickers in, then swings without
// damping around a point in the upper half of the screen. Its cycle counter
// times the attacks of its parts: a burst of three aimed circular shots from
// the middle eye, a pair of eye shots from the side eyes, a pair of aimed eye
// shots from the lower eyes. Only the invisible hit area takes damage; as its
// Life falls it breaks the lower eyes, then the side eyes, then turns the
// whole head to its damaged sprites and the middle eye to a rage of thrown
// shots, and at the end it kills the boss itself, in its own update.
// Two colours, blue and red, over one table of what differs.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// An eye part's sprites: whole, the one it shows while it looks (or fires),
// and broken.
struct HellHeadEyeSprites {
  Int normal;
  Int alternate;
  Int broken;
};

// The middle eye's sprite at a count of its burst counter.
struct HellHeadBurstFrame {
  Int counter;
  Int sprite;
};

// The shots the left eye fires when it takes its normal sprite again.
enum class HellHeadSideShot { kRedEyes, kBlueEyes };

struct HellHeadColour {
  Int head_sprite;
  // The cycle counter runs from -119 down and turns back to -119 when it
  // would reach this value.
  Int cycle_turn;
  Float fighting_life;  // given to the hit area on the last frame of the entry
  HellHeadEyeSprites left_eye;
  HellHeadEyeSprites right_eye;
  Int side_look_time;    // the side eyes take their alternate sprite
  Int side_normal_time;  // and their normal one again; the left eye fires
  HellHeadSideShot side_shot;
  Int middle_sprite;  // whole; the two burst sprites follow it
  Int burst_start_time;
  HellHeadBurstFrame burst_frames[4];
  HellHeadEyeSprites lower_eyes;  // alternate: the firing sprite
  Int lower_fire_time;
  Int lower_normal_time;
  Int beard_sprite;  // the first of the whole beard's pair
  // The beard keeps whether it is damaged in Functions and falls back by it;
  // otherwise it falls back by its sprite alone.
  bool beard_keeps_state;
};

inline constexpr HellHeadColour kBlueHellHead{
    .head_sprite = 1463,
    .cycle_turn = -270,
    .fighting_life = 1120,
    .left_eye = {1442, 1443, 1444},
    .right_eye = {1445, 1446, 1447},
    .side_look_time = -200,
    .side_normal_time = -216,
    .side_shot = HellHeadSideShot::kRedEyes,
    .middle_sprite = 1456,
    .burst_start_time = -170,
    .burst_frames = {{6, 1457}, {11, 1458}, {16, 1457}, {22, 1456}},
    .lower_eyes = {1434, 1435, 1436},
    .lower_fire_time = -254,
    .lower_normal_time = -269,
    .beard_sprite = 1428,
    .beard_keeps_state = false,
};
inline constexpr HellHeadColour kRedHellHead{
    .head_sprite = 1464,
    .cycle_turn = -230,
    .fighting_life = 1640,
    .left_eye = {1448, 1449, 1450},
    .right_eye = {1451, 1452, 1453},
    .side_look_time = -177,
    .side_normal_time = -189,
    .side_shot = HellHeadSideShot::kBlueEyes,
    .middle_sprite = 1459,
    .burst_start_time = -157,
    .burst_frames = {{4, 1460}, {8, 1461}, {12, 1460}, {16, 1459}},
    .lower_eyes = {1437, 1438, 1439},
    .lower_fire_time = -217,
    .lower_normal_time = -229,
    .beard_sprite = 1430,
    .beard_keeps_state = true,
};

// Shared by both colours: the damaged sprites of stage 3, the hit area, and
// the hit area's Life below which each stage comes.
inline constexpr Int kHellHeadDamagedHead = 1465;
inline constexpr Int kHellHeadDamagedLeftEye = 1454;
inline constexpr Int kHellHeadDamagedRightEye = 1455;
inline constexpr Int kHellHeadRagingEye = 1462;
inline constexpr Int kHellHeadDamagedLowerEyes = 1440;
inline constexpr Int kHellHeadDamagedBeard = 1432;  // alternates with 1433
inline constexpr Int kHellHeadHitAreaSprite = 1884;
inline constexpr Float kHellHeadStageLife[3] = {1004, 760, 508};

// The head, the body of the group. Time is the cycle counter (-1 to -118 the
// entry, then -119 down to the colour's turn), Functions 0 in the entry and
// 1 in the fight, dx, dy the swing's velocity. Publishes its position and
// Time.
template <const HellHeadColour& Colour>
class THellHead : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_Blue = THellHead<kBlueHellHead>;
using TBOSS_HellHead_Red = THellHead<kRedHellHead>;

// The eye parts copy the head's cycle counter into Time every frame.

// The left eye, (11, 16) from the head: looks, then fires a pair of eye
// shots, one from itself and one from over the right eye, until stage 2.
template <const HellHeadColour& Colour>
class THellHeadLeftEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_LeftEye_Blue = THellHeadLeftEye<kBlueHellHead>;
using TBOSS_HellHead_LeftEye_Red = THellHeadLeftEye<kRedHellHead>;

// The right eye, (39, 16) from the head: looks with the left one and fires
// nothing.
template <const HellHeadColour& Colour>
class THellHeadRightEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_RightEye_Blue = THellHeadRightEye<kBlueHellHead>;
using TBOSS_HellHead_RightEye_Red = THellHeadRightEye<kRedHellHead>;

// The middle eye, (16, 16) from the head. Whole: a burst once a cycle, with
// Functions 1 while it runs and dx its counter. Raging (sprite 1462): dx the
// shot counter, dy the side value of the thrown shots, Functions the way the
// side value sweeps (below 2 up, 2 down).
template <const HellHeadColour& Colour>
class THellHeadAverageEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

 private:
  void Burst(Game& game);
  void Rage(Game& game);
};
using TBOSS_HellHead_AverageEye_Blue = THellHeadAverageEye<kBlueHellHead>;
using TBOSS_HellHead_AverageEye_Red = THellHeadAverageEye<kRedHellHead>;

// The lower eyes, (0, 48) from the head: fire an aimed pair once a cycle
// until stage 1.
template <const HellHeadColour& Colour>
class THellHeadInferiorEyes : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_InferiorEyes_Blue = THellHeadInferiorEyes<kBlueHellHead>;
using TBOSS_HellHead_InferiorEyes_Red = THellHeadInferiorEyes<kRedHellHead>;

// The beard, (0, 64) from the head: Time its own 8-frame counter, which
// changes its sprite between a pair, whole or damaged.
template <const HellHeadColour& Colour>
class THellHeadBeard : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_Beard_Blue = THellHeadBeard<kBlueHellHead>;
using TBOSS_HellHead_Beard_Red = THellHeadBeard<kRedHellHead>;

// The hit area, on the head, on layer 3 from the start: it carries the fight
// and the contact damage. Time the cycle counter (a boss target from its
// first update), Functions the damage stage 0..3. It breaks the parts stage
// by stage and ends the boss in its update.
template <const HellHeadColour& Colour>
class THellHeadHitArea : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};
using TBOSS_HellHead_HitArea_Blue = THellHeadHitArea<kBlueHellHead>;
using TBOSS_HellHead_HitArea_Red = THellHeadHitArea<kRedHellHead>;

void RegisterHellHeads(ClassRegistry& registry);

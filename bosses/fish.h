// The fish bosses: a body that leads five parts (eye, jaw, tail, left and
// right fins), in three colours. The map ids and the editor's keys create the
// body and then each part at its own place on the screen; the parts then
// follow the body.
//
// The body flickers in above the top edge, then lunges down at the ship
// over and over: it dives, slowing down, drifts toward the ship's column,
// spits homing fish near the bottom of the dive and rises back above the
// top edge, where the next lunge starts. Only the body is hit and hurts the
// ship; the parts never die and animate from the vertical speed the body
// publishes. The colours differ only in the values of their row.
#pragma once

#include <array>
#include <string_view>

#include "frame/class_names.h"
#include "frame/class_registry.h"
#include "frame/game_object.h"
#include "frame/numeric.h"

struct FishPart {
  Int x, y;  // where the part is created, whatever the body's place
};
inline constexpr std::array<FishPart, 5> kFishPartPlaces{{{25, 62}, {9, 78}, {17, -10}, {1, 22}, {49, 22}}};

// The classes of one colour: the body, then the parts in the order of
// kFishPartPlaces.
struct FishBossClasses {
  std::string_view body;
  std::array<std::string_view, 5> parts;
};
inline constexpr FishBossClasses kFish{
    class_name::TBOSS_Fish,
    {class_name::TBOSS_FishEye, class_name::TBOSS_FishJaw, class_name::TBOSS_FishTail,
     class_name::TBOSS_FishFinsLeft, class_name::TBOSS_FishFinsRight}};
inline constexpr FishBossClasses kRedFish{
    class_name::TBOSS_RedFish,
    {class_name::TBOSS_RedFishEye, class_name::TBOSS_RedFishJaw, class_name::TBOSS_RedFishTail,
     class_name::TBOSS_RedFishFinsLeft, class_name::TBOSS_RedFishFinsRight}};
inline constexpr FishBossClasses kGreenFish{
    class_name::TBOSS_GreenFish,
    {class_name::TBOSS_GreenFishEye, class_name::TBOSS_GreenFishJaw, class_name::TBOSS_GreenFishTail,
     class_name::TBOSS_GreenFishFinsLeft, class_name::TBOSS_GreenFishFinsRight}};

// The eye's sprite for a ship in front of it, to its left, to its right.
struct FishEyeSprites {
  Int front, left, right;
};

// Two sprites a part swaps between; the fins hold the second while they do
// not flap, the jaw's first is closed and its second open.
using FishSpritePair = std::array<Int, 2>;

// What tells the three colours apart.
struct FishColour {
  Int body_sprite;
  Float life;  // the fighting Life, given when the entry ends
  Float dmg;
  Int points;
  // The Time values of a lunge at which the body spits a homing fish.
  std::array<Int, 4> homing_times;
  Int homing_count;
  FishEyeSprites eye;
  FishSpritePair jaw, tail, fins_left, fins_right;
  // The green eye looks before it moves, from where it stood the update
  // before; the green right fins flap or hold before they move, with the
  // Time of the update before.
  bool eye_looks_before_moving;
  bool right_fins_flap_before_moving;
};
inline constexpr FishColour kFishColour{
    1603, 80, 8, 8000, {-48, -64, 0, 0}, 2, {1591, 1592, 1593}, {1615, 1616}, {1607, 1608}, {1623, 1624},
    {1625, 1626}, false, false};
inline constexpr FishColour kRedFishColour{
    1606, 120, 16, 15000, {-48, -56, -64, -80}, 4, {1591, 1592, 1593}, {1621, 1622}, {1613, 1614}, {1635, 1636},
    {1637, 1638}, false, false};
inline constexpr FishColour kGreenFishColour{
    1604, 160, 32, 15000, {-48, -56, -64, -80}, 4, {1600, 1601, 1602}, {1617, 1618}, {1609, 1610}, {1627, 1628},
    {1629, 1630}, true, true};

// The body. speed is its vertical speed (published as Z_monster), dx the
// start direction of its next homing fish (10 to 16, then 9 and round
// again), Time counts the entry below -180 and then the updates of the
// lunge from -1 down. It cannot die during the entry.
template <const FishColour& Colour>
class TFishBoss : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The eye looks toward the ship's column; its Time stays 0.
template <const FishColour& Colour>
class TFishBossEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The jaw opens while it is low and the body dives at a pixel a frame or
// more, and closes 28 updates after; Functions counts the updates it is open.
template <const FishColour& Colour>
class TFishBossJaw : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The tail beats every 8 updates while the body dives at a pixel a frame or
// more, every 16 otherwise; Functions counts to the beat, speed is the limit.
template <const FishColour& Colour>
class TFishBossTail : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The fins flap every 4 updates while the body rises at a pixel a frame or
// more and hold otherwise; Functions counts to the flap.
enum class FinSide { kLeft, kRight };
template <const FishColour& Colour, FinSide Side>
class TFishBossFins : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

using TBOSS_Fish = TFishBoss<kFishColour>;
using TBOSS_FishEye = TFishBossEye<kFishColour>;
using TBOSS_FishJaw = TFishBossJaw<kFishColour>;
using TBOSS_FishTail = TFishBossTail<kFishColour>;
using TBOSS_FishFinsLeft = TFishBossFins<kFishColour, FinSide::kLeft>;
using TBOSS_FishFinsRight = TFishBossFins<kFishColour, FinSide::kRight>;

using TBOSS_RedFish = TFishBoss<kRedFishColour>;
using TBOSS_RedFishEye = TFishBossEye<kRedFishColour>;
using TBOSS_RedFishJaw = TFishBossJaw<kRedFishColour>;
using TBOSS_RedFishTail = TFishBossTail<kRedFishColour>;
using TBOSS_RedFishFinsLeft = TFishBossFins<kRedFishColour, FinSide::kLeft>;
using TBOSS_RedFishFinsRight = TFishBossFins<kRedFishColour, FinSide::kRight>;

using TBOSS_GreenFish = TFishBoss<kGreenFishColour>;
using TBOSS_GreenFishEye = TFishBossEye<kGreenFishColour>;
using TBOSS_GreenFishJaw = TFishBossJaw<kGreenFishColour>;
using TBOSS_GreenFishTail = TFishBossTail<kGreenFishColour>;
using TBOSS_GreenFishFinsLeft = TFishBossFins<kGreenFishColour, FinSide::kLeft>;
using TBOSS_GreenFishFinsRight = TFishBossFins<kGreenFishColour, FinSide::kRight>;

void RegisterFish(ClassRegistry& registry);

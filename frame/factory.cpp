/*
 * Turns the map id in CreateObject into objects through a table of id ranges; each row names the
 * classes to create and how to build each one's CreateArgs. CreateGameObject handles negative ids
 * first: in mode 0 they are the end marker and scroll-speed targets, in mode 1 they are doors.
 * Next it handles the end marker 200, and only then does it search the table. Start values are
 * computed when the row fires, not when the table is built, so entries that read Rnd, bg_speed or
 * X_bg see the game as it is at that cell. TakeGroupNumber hands out group numbers from the byte
 * counter monster.
 */
#include "frame/factory.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "bosses/fish.h"
#include "frame/class_names.h"
#include "frame/class_registry.h"
#include "frame/game.h"

namespace {

using ArgsOf = std::function<CreateArgs(Game&)>;

// One creation: the class name passed to ClassRegistry::Create and the function that makes its
// start values. The function runs again on every creation.
struct IdSpawn {
  std::string_view name;
  ArgsOf args;
};

// Ids first to last, both inclusive, share the row. Only the first matching row runs, so a range
// that overlaps an earlier row is never reached for the shared ids.
struct Row {
  Int first, last;
  std::vector<IdSpawn> spawns;
};

CreateArgs None(Game&) { return {}; }

// Fixed position with every other value zero; for example, At<22> gives x 22 and y 0.
template <Int X, Int Y = 0>
CreateArgs At(Game&) {
  CreateArgs args;
  args.x = X;
  args.y = Y;
  return args;
}

template <Int F>
CreateArgs WithFunctions(Game&) {
  CreateArgs args;
  args.functions = F;
  return args;
}

template <Int X, Int F>
CreateArgs AtXWithFunctions(Game&) {
  CreateArgs args;
  args.x = X;
  args.functions = F;
  return args;
}

template <Int I>
CreateArgs WithImage(Game&) {
  CreateArgs args;
  args.image = I;
  return args;
}

// A fish boss's body lies at a random x; its parts place themselves.
template <Int Y>
CreateArgs FishBody(Game& game) {
  CreateArgs args;
  args.x = Trunc(game.Rnd(0, 176));
  args.y = Y;
  return args;
}

// The body, then its parts at their places.
std::vector<IdSpawn> FishBoss(const FishBossClasses& fish, ArgsOf body_args) {
  // The body goes first, so it is created before any of its parts. Parts are paired with
  // kFishPartPlaces by index, so the places table needs an entry for every part of each fish.
  std::vector<IdSpawn> spawns = {{fish.body, body_args}};
  for (size_t i = 0; i < fish.parts.size(); ++i) {
    // The place is captured by value, so each part keeps its own coordinates after the loop moves
    // on.
    const FishPart place = kFishPartPlaces[i];
    spawns.push_back({fish.parts[i], [place](Game&) {
                        CreateArgs args;
                        args.x = place.x;
                        args.y = place.y;
                        return args;
                      }});
  }
  return spawns;
}

// Built on the first call and kept for the program's life. Ids with no row (82 to 95, 110, 120 to
// 199, and above 201) create nothing.
const std::vector<Row>& PositiveIds() {
  static const std::vector<Row> rows = {
      {1, 1, {{class_name::TMeteorit, None}}},
      {2, 2, {{class_name::TMeteoritCircle, None}}},
      {3, 3, {{class_name::TMeteoritCircle2, None}}},
      {4, 4, {{class_name::TMeteoritCircle3, None}}},
      {5, 5, {{class_name::TMeteoritCircle4, None}}},
      {6, 7, {{class_name::TAlienShipRed, None}}},
      {8, 9, {{class_name::TAlienShipBlue, None}}},
      {10, 11, {{class_name::TStarBlue, None}}},
      {12, 13, {{class_name::TRombikYellow, None}}},
      {14, 15, {{class_name::TRombikRed, None}}},
      {16, 16, {{class_name::TPushka, None}}},
      {17, 17, {{class_name::TPushkaBig, None}}},
      {18, 18, {{class_name::TFish_1, At<22>}}},
      {19, 19, {{class_name::TFish_1, At<230>}}},
      {20, 21, {{class_name::TFish_2, None}}},
      {22, 23, {{class_name::TFish_3, None}}},
      {24, 25, {{class_name::TFish_4, None}}},
      {26, 29, {{class_name::TStarfish_1, WithFunctions<0>}}},
      {30, 30, {{class_name::TTheSeaFad, AtXWithFunctions<16, 0>}}},
      {31, 31, {{class_name::TTheSeaFad, AtXWithFunctions<224, 0>}}},
      {32, 33, {{class_name::TSeaWorm, WithFunctions<0>}}},
      {34, 34, {{class_name::TNumbfish, At<22>}}},
      {35, 35, {{class_name::TNumbfish, At<192>}}},
      {36, 36, {{class_name::TNumbfishBlue, At<22>}}},
      {37, 37, {{class_name::TNumbfishBlue, At<192>}}},
      {38, 39, {{class_name::TBigFish, None}}},
      {40, 40, {{class_name::TCockleshell, None}}},
      {41, 41, {{class_name::TTubularEye, None}}},
      {42, 42, {{class_name::TUndergroundEye, None}}},
      {43, 43, {{class_name::TUndergroundEye2, None}}},
      {44, 44, {{class_name::TFlowerTulip, None}}},
      {45, 45, {{class_name::TFlowerDandelion, None}}},
      {46, 47, {{class_name::TLacusovagus, None}}},
      {48, 48, {{class_name::TLacusovagusRed, None}}},
      {49, 49, {{class_name::TFlowerGrenade,
                 [](Game& game) {
                   CreateArgs args;
                   args.speed = game.bg_speed;  // the same cell differs with the scroll speed
                   return args;
                 }}}},
      {50, 51, {{class_name::TFlowerGrenade,
                 [](Game&) {
                   CreateArgs args;
                   // Ids 50 and 51 fix the speed at 1, whatever the scroll.
                   args.speed = 1;
                   return args;
                 }}}},
      {52, 53, {{class_name::TFlowerGrenadeBlue, None}}},
      {54, 55, {{class_name::TMushroom, None}}},
      {56, 56, {{class_name::TMushroomBlue,
                 [](Game& game) {
                   CreateArgs args;
                   // Id 56 puts the mushroom at a random x drawn between 16 and 224; id 57 leaves
                   // x at 0.
                   args.x = Trunc(game.Rnd(16, 224));
                   return args;
                 }}}},
      {57, 57, {{class_name::TMushroomBlue, None}}},
      {58, 58, {{class_name::TToadstool, None}}},
      {59, 59, {{class_name::TCancer, WithFunctions<0>}}},
      {60, 60, {{class_name::TCancer, WithFunctions<2>}}},
      {61, 61, {{class_name::TMycelium, None}}},
      {62, 62, {{class_name::TSmallCrystal, None}}},
      {63, 63, {{class_name::TStone, None}}},
      {64, 64, {{class_name::TVolcano, None}}},
      {65, 65, {{class_name::TJumpingTransformerRed, At<0, 160>}}},
      {66, 66, {{class_name::TJumpingTransformerRed, At<240, 160>}}},
      {67, 67, {{class_name::TJumpingTransformerBlue, At<0, 160>}}},
      {68, 68, {{class_name::TJumpingTransformerBlue, At<240, 160>}}},
      {69, 69, {{class_name::TNewAlienShip, WithImage<1330>}}},
      {70, 70, {{class_name::TNewAlienShip, WithImage<1335>}}},
      {71, 71, {{class_name::TTheTurning, WithFunctions<0>}}},
      {72, 72, {{class_name::TTheTurning, WithFunctions<1>}}},
      {73, 73, {{class_name::TGreenImmortality, None}}},
      {74, 74, {{class_name::THole, None}}},
      {75, 75, {{class_name::TTransparentEye, None}}},
      {76, 76, {{class_name::TBigEye, None}}},
      {77, 77, {{class_name::TSkull_1,
                 [](Game& game) {
                   CreateArgs args;
                   args.x = Trunc(game.Rnd(240, 0));
                   args.y = -4;
                   return args;
                 }}}},
      {78, 78, {{class_name::TRockJaw, None}}},
      {79, 79, {{class_name::TSkullRhinoceros,
                 [](Game& game) {
                   CreateArgs args;
                   // The cell that the tile has just filled, read at the moment the row fires.
                   args.x = Trunc(game.X_bg);
                   args.y = Trunc(game.Y_bg);
                   return args;
                 }}}},
      {80, 80, {{class_name::TSkullRhinoceros_Red, None}}},
      {81, 81, {{class_name::TBigSkelet, None}}},
      {96, 96, {{class_name::TBeforeTheBoss, At<0>}}},
      {97, 97, {{class_name::TBeforeTheBoss, At<1>}}},
      {98, 98, {{class_name::TBeforeTheBoss, At<2>}}},
      {99, 99, {{class_name::TBeforeTheBoss, At<3>}}},
      {100, 100,
       FishBoss(kFish, FishBody<56>)},
      {101, 101,
       FishBoss(kRedFish, FishBody<40>)},
      {102, 102,
       FishBoss(kGreenFish, None)},
      {103, 103, {{class_name::TBOSS_Eye, None}}},
      {104, 104, {{class_name::TBOSS_EyeBlue, None}}},
      {105, 105, {{class_name::TBOSS_EyeRed, None}}},
      {106, 106, {{class_name::TBOSS_Shrimp, None}}},
      {107, 107, {{class_name::TBOSS_InvisibleRobotShip, None}}},
      {108, 108, {{class_name::TBOSS_InvisibleRobotShipRed, None}}},
      {109, 109,
       {{class_name::TBOSS_ClawsRobotShip, None},
        {class_name::TBOSS_ClawsRobotShip_LClaw, None},
        {class_name::TBOSS_ClawsRobotShip_RClaw, None},
        {class_name::TBOSS_ClawsRobotShip_Claws_HitArea, None}}},
      {111, 111,
       {{class_name::TBOSS_ClawsRobotShip_Green, None},
        {class_name::TBOSS_ClawsRobotShip_LClaw_Green, None},
        {class_name::TBOSS_ClawsRobotShip_RClaw_Green, None},
        {class_name::TBOSS_ClawsRobotShip_Claws_HitArea_Green, None}}},
      {112, 112, {{class_name::TBOSS_Pangolin_Head, None}, {class_name::TBOSS_Pangolin_body, None}, {class_name::TBOSS_Pangolin_HitArea, None}}},
      {113, 113, {{class_name::TBOSS_Mollusk, None}, {class_name::TBOSS_Mollusk_foots, None}, {class_name::TBOSS_Mollusk_HitArea, None}}},
      {114, 114, {{class_name::TBOSS_ButterflyShip, None}}},
      {115, 115,
       {{class_name::TBOSS_HellHead_Blue, None},
        {class_name::TBOSS_HellHead_LeftEye_Blue, None},
        {class_name::TBOSS_HellHead_RightEye_Blue, None},
        {class_name::TBOSS_HellHead_AverageEye_Blue, None},
        {class_name::TBOSS_HellHead_InferiorEyes_Blue, None},
        {class_name::TBOSS_HellHead_Beard_Blue, None},
        {class_name::TBOSS_HellHead_HitArea_Blue, None}}},
      {116, 116,
       {{class_name::TBOSS_HellHead_Red, None},
        {class_name::TBOSS_HellHead_LeftEye_Red, None},
        {class_name::TBOSS_HellHead_RightEye_Red, None},
        {class_name::TBOSS_HellHead_AverageEye_Red, None},
        {class_name::TBOSS_HellHead_InferiorEyes_Red, None},
        {class_name::TBOSS_HellHead_Beard_Red, None},
        {class_name::TBOSS_HellHead_HitArea_Red, None}}},
      {117, 117, {{class_name::TBOSS_NecroHead, None}}},
      {118, 118, {{class_name::TBOSS_RedNecroHead, None}}},
      {119, 119, {{class_name::TBOSS_BigEye, None}}},
      {201, 201, {{class_name::TFlyEnd, At<1>}}},
  };
  return rows;
}

// Target scroll speeds of the tile map's ids -25 (0) to -1 (0.2).
constexpr Float kSpeedTargets[] = {0.0f,  32.0f, 25.0f, 20.0f, 18.0f, 14.5f, 11.5f, 9.5f, 7.5f,
                                   6.0f,  5.0f,  4.0f,  3.0f,  2.5f,  2.0f,  1.5f,  1.2f, 1.0f,
                                   0.8f,  0.65f, 0.5f,  0.4f,  0.33f, 0.25f, 0.2f};

// Cell id -26, one below the speed range, ends the flight just as id 200 does.
constexpr Int kEndMarkerCell = -26;
constexpr Int kEndMarker = 200;

// A portal at the current cell, with functions 0 for id -2 and 1 for id -3. It goes through the
// registry, so with a recorder set it is only recorded.
void CreateDoor(Game& game, Int functions) {
  CreateArgs args;
  args.x = Trunc(game.X_bg);
  args.y = Trunc(game.Y_bg);
  args.functions = functions;
  game.classes.Create(game, class_name::TPortal, args);
}

}  // namespace

void CreateGameObject(Game& game, Byte mode) {
  const Int id = game.CreateObject;
  // Negative ids never reach the table. Mode 0 reads them as corridor state, mode 1 as doors, and
  // any other mode ignores them.
  if (id < 0) {
    if (mode == 0) {
      if (id == kEndMarkerCell) game.end_fly = 1;
      // The 25 entries cover ids -25 to -1. For example, id -25 picks index 0 (0.0), id -24 index
      // 1 (32.0), and id -1 index 24 (0.2). Id -26 fails the test, so it never indexes the array.
      if (id >= -25) game.bg_speed_change = kSpeedTargets[id + 25];
    } else if (mode == 1) {
      if (id == -2) CreateDoor(game, 0);
      if (id == -3) CreateDoor(game, 1);
    }
    return;
  }
  // Checked before the table search, so 200 ends the flight in every mode.
  if (id == kEndMarker) {
    game.end_fly = 1;
    return;
  }
  // A linear search: the first row whose range holds the id wins, and the search stops after it
  // even if the row creates nothing.
  for (const Row& row : PositiveIds()) {
    if (id < row.first || id > row.last) continue;
    // Each entry's args are computed just before its own Create, so random draws follow entry
    // order. They are drawn even when a recorder only records the request.
    for (const IdSpawn& spawn : row.spawns) game.classes.Create(game, spawn.name, spawn.args(game));
    return;
  }
}

// The Byte cast wraps 256 to 0, which is then bumped to 1. For example, monster 7 gives 8, monster
// 255 gives 1, and monster 0 gives 1.
Int TakeGroupNumber(Game& game) {
  game.monster = static_cast<Byte>(game.monster + 1);
  if (game.monster == 0) game.monster = 1;
  return game.monster;
}

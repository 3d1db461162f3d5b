#include "frame/factory.h"

#include <initializer_list>
#include <vector>

#include "frame/class_registry.h"
#include "frame/game.h"

namespace {

using ArgsOf = CreateArgs (*)(Game&);

struct IdSpawn {
  const char* name;
  ArgsOf args;
};

struct Row {
  Int first, last;
  std::vector<IdSpawn> spawns;
};

CreateArgs None(Game&) { return {}; }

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

std::vector<IdSpawn> FishBoss(const char* body, ArgsOf body_args, const char* eye, const char* jaw, const char* tail,
                            const char* fins_left, const char* fins_right) {
  return {{body, body_args},      {eye, At<25, 62>},        {jaw, At<9, 78>},
          {tail, At<17, -10>},    {fins_left, At<1, 22>},   {fins_right, At<49, 22>}};
}

const std::vector<Row>& PositiveIds() {
  static const std::vector<Row> rows = {
      {1, 1, {{"TMeteorit", None}}},
      {2, 2, {{"TMeteoritCircle", None}}},
      {3, 3, {{"TMeteoritCircle2", None}}},
      {4, 4, {{"TMeteoritCircle3", None}}},
      {5, 5, {{"TMeteoritCircle4", None}}},
      {6, 7, {{"TAlienShipRed", None}}},
      {8, 9, {{"TAlienShipBlue", None}}},
      {10, 11, {{"TStarBlue", None}}},
      {12, 13, {{"TRombikYellow", None}}},
      {14, 15, {{"TRombikRed", None}}},
      {16, 16, {{"TPushka", None}}},
      {17, 17, {{"TPushkaBig", None}}},
      {18, 18, {{"TFish_1", At<22>}}},
      {19, 19, {{"TFish_1", At<230>}}},
      {20, 21, {{"TFish_2", None}}},
      {22, 23, {{"TFish_3", None}}},
      {24, 25, {{"TFish_4", None}}},
      {26, 29, {{"TStarfish_1", WithFunctions<0>}}},
      {30, 30, {{"TTheSeaFad", AtXWithFunctions<16, 0>}}},
      {31, 31, {{"TTheSeaFad", AtXWithFunctions<224, 0>}}},
      {32, 33, {{"TSeaWorm", WithFunctions<0>}}},
      {34, 34, {{"TNumbfish", At<22>}}},
      {35, 35, {{"TNumbfish", At<192>}}},
      {36, 36, {{"TNumbfishBlue", At<22>}}},
      {37, 37, {{"TNumbfishBlue", At<192>}}},
      {38, 39, {{"TBigFish", None}}},
      {40, 40, {{"TCockleshell", None}}},
      {41, 41, {{"TTubularEye", None}}},
      {42, 42, {{"TUndergroundEye", None}}},
      {43, 43, {{"TUndergroundEye2", None}}},
      {44, 44, {{"TFlowerTulip", None}}},
      {45, 45, {{"TFlowerDandelion", None}}},
      {46, 47, {{"TLacusovagus", None}}},
      {48, 48, {{"TLacusovagusRed", None}}},
      {49, 49, {{"TFlowerGrenade",
                 [](Game& game) {
                   CreateArgs args;
                   args.speed = game.bg_speed;  // the same cell differs with the scroll speed
                   return args;
                 }}}},
      {50, 51, {{"TFlowerGrenade",
                 [](Game&) {
                   CreateArgs args;
                   args.speed = 1;
                   return args;
                 }}}},
      {52, 53, {{"TFlowerGrenadeBlue", None}}},
      {54, 55, {{"TMushroom", None}}},
      {56, 56, {{"TMushroomBlue",
                 [](Game& game) {
                   CreateArgs args;
                   args.x = Trunc(game.Rnd(16, 224));
                   return args;
                 }}}},
      {57, 57, {{"TMushroomBlue", None}}},
      {58, 58, {{"TToadstool", None}}},
      {59, 59, {{"TCancer", WithFunctions<0>}}},
      {60, 60, {{"TCancer", WithFunctions<2>}}},
      {61, 61, {{"TMycelium", None}}},
      {62, 62, {{"TSmallCrystal", None}}},
      {63, 63, {{"TStone", None}}},
      {64, 64, {{"TVolcano", None}}},
      {65, 65, {{"TJumpingTransformerRed", At<0, 160>}}},
      {66, 66, {{"TJumpingTransformerRed", At<240, 160>}}},
      {67, 67, {{"TJumpingTransformerBlue", At<0, 160>}}},
      {68, 68, {{"TJumpingTransformerBlue", At<240, 160>}}},
      {69, 69, {{"TNewAlienShip", WithImage<1330>}}},
      {70, 70, {{"TNewAlienShip", WithImage<1335>}}},
      {71, 71, {{"TTheTurning", WithFunctions<0>}}},
      {72, 72, {{"TTheTurning", WithFunctions<1>}}},
      {73, 73, {{"TGreenImmortality", None}}},
      {74, 74, {{"THole", None}}},
      {75, 75, {{"TTransparentEye", None}}},
      {76, 76, {{"TBigEye", None}}},
      {77, 77, {{"TSkull_1",
                 [](Game& game) {
                   CreateArgs args;
                   args.x = Trunc(game.Rnd(240, 0));
                   args.y = -4;
                   return args;
                 }}}},
      {78, 78, {{"TRockJaw", None}}},
      {79, 79, {{"TSkullRhinoceros",
                 [](Game& game) {
                   CreateArgs args;
                   args.x = Trunc(game.X_bg);
                   args.y = Trunc(game.Y_bg);
                   return args;
                 }}}},
      {80, 80, {{"TSkullRhinoceros_Red", None}}},
      {81, 81, {{"TBigSkelet", None}}},
      {96, 96, {{"TBeforeTheBoss", At<0>}}},
      {97, 97, {{"TBeforeTheBoss", At<1>}}},
      {98, 98, {{"TBeforeTheBoss", At<2>}}},
      {99, 99, {{"TBeforeTheBoss", At<3>}}},
      {100, 100,
       FishBoss("TBOSS_Fish", FishBody<56>, "TBOSS_FishEye", "TBOSS_FishJaw", "TBOSS_FishTail",
                "TBOSS_FishFinsLeft", "TBOSS_FishFinsRight")},
      {101, 101,
       FishBoss("TBOSS_RedFish", FishBody<40>, "TBOSS_RedFishEye", "TBOSS_RedFishJaw", "TBOSS_RedFishTail",
                "TBOSS_RedFishFinsLeft", "TBOSS_RedFishFinsRight")},
      {102, 102,
       FishBoss("TBOSS_GreenFish", None, "TBOSS_GreenFishEye", "TBOSS_GreenFishJaw", "TBOSS_GreenFishTail",
                "TBOSS_GreenFishFinsLeft", "TBOSS_GreenFishFinsRight")},
      {103, 103, {{"TBOSS_Eye", None}}},
      {104, 104, {{"TBOSS_EyeBlue", None}}},
      {105, 105, {{"TBOSS_EyeRed", None}}},
      {106, 106, {{"TBOSS_Shrimp", None}}},
      {107, 107, {{"TBOSS_InvisibleRobotShip", None}}},
      {108, 108, {{"TBOSS_InvisibleRobotShipRed", None}}},
      {109, 109,
       {{"TBOSS_ClawsRobotShip", None},
        {"TBOSS_ClawsRobotShip_LClaw", None},
        {"TBOSS_ClawsRobotShip_RClaw", None},
        {"TBOSS_ClawsRobotShip_Claws_HitArea", None}}},
      {111, 111,
       {{"TBOSS_ClawsRobotShip_Green", None},
        {"TBOSS_ClawsRobotShip_LClaw_Green", None},
        {"TBOSS_ClawsRobotShip_RClaw_Green", None},
        {"TBOSS_ClawsRobotShip_Claws_HitArea_Green", None}}},
      {112, 112, {{"TBOSS_Pangolin_Head", None}, {"TBOSS_Pangolin_body", None}, {"TBOSS_Pangolin_HitArea", None}}},
      {113, 113, {{"TBOSS_Mollusk", None}, {"TBOSS_Mollusk_foots", None}, {"TBOSS_Mollusk_HitArea", None}}},
      {114, 114, {{"TBOSS_ButterflyShip", None}}},
      {115, 115,
       {{"TBOSS_HellHead_Blue", None},
        {"TBOSS_HellHead_LeftEye_Blue", None},
        {"TBOSS_HellHead_RightEye_Blue", None},
        {"TBOSS_HellHead_AverageEye_Blue", None},
        {"TBOSS_HellHead_InferiorEyes_Blue", None},
        {"TBOSS_HellHead_Beard_Blue", None},
        {"TBOSS_HellHead_HitArea_Blue", None}}},
      {116, 116,
       {{"TBOSS_HellHead_Red", None},
        {"TBOSS_HellHead_LeftEye_Red", None},
        {"TBOSS_HellHead_RightEye_Red", None},
        {"TBOSS_HellHead_AverageEye_Red", None},
        {"TBOSS_HellHead_InferiorEyes_Red", None},
        {"TBOSS_HellHead_Beard_Red", None},
        {"TBOSS_HellHead_HitArea_Red", None}}},
      {117, 117, {{"TBOSS_NecroHead", None}}},
      {118, 118, {{"TBOSS_RedNecroHead", None}}},
      {119, 119, {{"TBOSS_BigEye", None}}},
      {201, 201, {{"TFlyEnd", At<1>}}},
  };
  return rows;
}

// Target scroll speeds of the tile map's ids -25 (0) to -1 (0.2).
constexpr Float kSpeedTargets[] = {0.0f,  32.0f, 25.0f, 20.0f, 18.0f, 14.5f, 11.5f, 9.5f, 7.5f,
                                   6.0f,  5.0f,  4.0f,  3.0f,  2.5f,  2.0f,  1.5f,  1.2f, 1.0f,
                                   0.8f,  0.65f, 0.5f,  0.4f,  0.33f, 0.25f, 0.2f};

constexpr Int kEndMarkerCell = -26;
constexpr Int kEndMarker = 200;

void CreateDoor(Game& game, Int functions) {
  CreateArgs args;
  args.x = Trunc(game.X_bg);
  args.y = Trunc(game.Y_bg);
  args.functions = functions;
  game.classes.Create(game, "TPortal", args);
}

}  // namespace

void CreateGameObject(Game& game, Byte mode) {
  const Int id = game.CreateObject;
  if (id < 0) {
    if (mode == 0) {
      if (id == kEndMarkerCell) game.end_fly = 1;
      if (id >= -25) game.bg_speed_change = kSpeedTargets[id + 25];
    } else if (mode == 1) {
      if (id == -2) CreateDoor(game, 0);
      if (id == -3) CreateDoor(game, 1);
    }
    return;
  }
  if (id == kEndMarker) {
    game.end_fly = 1;
    return;
  }
  for (const Row& row : PositiveIds()) {
    if (id < row.first || id > row.last) continue;
    for (const IdSpawn& spawn : row.spawns) game.classes.Create(game, spawn.name, spawn.args(game));
    return;
  }
}

Int TakeGroupNumber(Game& game) {
  game.monster = static_cast<Byte>(game.monster + 1);
  if (game.monster == 0) game.monster = 1;
  return game.monster;
}

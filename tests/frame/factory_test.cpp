#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/factory.h"
#include "test_world.h"

namespace {

struct Call {
  std::string name;
  CreateArgs args;
};

// A world whose factory records the classes it asks for instead of making them.
struct RecordingWorld : World {
  std::vector<Call> calls;
  RecordingWorld() {
    game.classes.recorder = [this](const std::string& name, const CreateArgs& args) {
      calls.push_back({name, args});
    };
  }
  std::vector<std::string> Make(Int id, Byte mode) {
    calls.clear();
    game.CreateObject = id;
    CreateGameObject(game, mode);
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
  }
};

using Names = std::vector<std::string>;

TEST(Factory, EveryPositiveIdInBothModes) {
  const struct {
    Int id;
    Names names;
  } cases[] = {
      {1, {"TMeteorit"}}, {2, {"TMeteoritCircle"}}, {3, {"TMeteoritCircle2"}}, {4, {"TMeteoritCircle3"}},
      {5, {"TMeteoritCircle4"}}, {6, {"TAlienShipRed"}}, {7, {"TAlienShipRed"}}, {8, {"TAlienShipBlue"}},
      {9, {"TAlienShipBlue"}}, {10, {"TStarBlue"}}, {11, {"TStarBlue"}}, {12, {"TRombikYellow"}},
      {13, {"TRombikYellow"}}, {14, {"TRombikRed"}}, {15, {"TRombikRed"}}, {16, {"TPushka"}},
      {17, {"TPushkaBig"}}, {18, {"TFish_1"}}, {19, {"TFish_1"}}, {20, {"TFish_2"}}, {21, {"TFish_2"}},
      {22, {"TFish_3"}}, {23, {"TFish_3"}}, {24, {"TFish_4"}}, {25, {"TFish_4"}}, {26, {"TStarfish_1"}},
      {29, {"TStarfish_1"}}, {30, {"TTheSeaFad"}}, {31, {"TTheSeaFad"}}, {32, {"TSeaWorm"}}, {33, {"TSeaWorm"}},
      {34, {"TNumbfish"}}, {35, {"TNumbfish"}}, {36, {"TNumbfishBlue"}}, {37, {"TNumbfishBlue"}},
      {38, {"TBigFish"}}, {39, {"TBigFish"}}, {40, {"TCockleshell"}}, {41, {"TTubularEye"}},
      {42, {"TUndergroundEye"}}, {43, {"TUndergroundEye2"}}, {44, {"TFlowerTulip"}},
      {45, {"TFlowerDandelion"}}, {46, {"TLacusovagus"}}, {47, {"TLacusovagus"}}, {48, {"TLacusovagusRed"}},
      {49, {"TFlowerGrenade"}}, {50, {"TFlowerGrenade"}}, {51, {"TFlowerGrenade"}},
      {52, {"TFlowerGrenadeBlue"}}, {53, {"TFlowerGrenadeBlue"}}, {54, {"TMushroom"}}, {55, {"TMushroom"}},
      {56, {"TMushroomBlue"}}, {57, {"TMushroomBlue"}}, {58, {"TToadstool"}}, {59, {"TCancer"}},
      {60, {"TCancer"}}, {61, {"TMycelium"}}, {62, {"TSmallCrystal"}}, {63, {"TStone"}}, {64, {"TVolcano"}},
      {65, {"TJumpingTransformerRed"}}, {66, {"TJumpingTransformerRed"}}, {67, {"TJumpingTransformerBlue"}},
      {68, {"TJumpingTransformerBlue"}}, {69, {"TNewAlienShip"}}, {70, {"TNewAlienShip"}},
      {71, {"TTheTurning"}}, {72, {"TTheTurning"}}, {73, {"TGreenImmortality"}}, {74, {"THole"}},
      {75, {"TTransparentEye"}}, {76, {"TBigEye"}}, {77, {"TSkull_1"}}, {78, {"TRockJaw"}},
      {79, {"TSkullRhinoceros"}}, {80, {"TSkullRhinoceros_Red"}}, {81, {"TBigSkelet"}},
      {96, {"TBeforeTheBoss"}}, {97, {"TBeforeTheBoss"}}, {98, {"TBeforeTheBoss"}}, {99, {"TBeforeTheBoss"}},
      {100, {"TBOSS_Fish", "TBOSS_FishEye", "TBOSS_FishJaw", "TBOSS_FishTail", "TBOSS_FishFinsLeft",
             "TBOSS_FishFinsRight"}},
      {101, {"TBOSS_RedFish", "TBOSS_RedFishEye", "TBOSS_RedFishJaw", "TBOSS_RedFishTail",
             "TBOSS_RedFishFinsLeft", "TBOSS_RedFishFinsRight"}},
      {102, {"TBOSS_GreenFish", "TBOSS_GreenFishEye", "TBOSS_GreenFishJaw", "TBOSS_GreenFishTail",
             "TBOSS_GreenFishFinsLeft", "TBOSS_GreenFishFinsRight"}},
      {103, {"TBOSS_Eye"}}, {104, {"TBOSS_EyeBlue"}}, {105, {"TBOSS_EyeRed"}}, {106, {"TBOSS_Shrimp"}},
      {107, {"TBOSS_InvisibleRobotShip"}}, {108, {"TBOSS_InvisibleRobotShipRed"}},
      {109, {"TBOSS_ClawsRobotShip", "TBOSS_ClawsRobotShip_LClaw", "TBOSS_ClawsRobotShip_RClaw",
             "TBOSS_ClawsRobotShip_Claws_HitArea"}},
      {111, {"TBOSS_ClawsRobotShip_Green", "TBOSS_ClawsRobotShip_LClaw_Green", "TBOSS_ClawsRobotShip_RClaw_Green",
             "TBOSS_ClawsRobotShip_Claws_HitArea_Green"}},
      {112, {"TBOSS_Pangolin_Head", "TBOSS_Pangolin_body", "TBOSS_Pangolin_HitArea"}},
      {113, {"TBOSS_Mollusk", "TBOSS_Mollusk_foots", "TBOSS_Mollusk_HitArea"}},
      {114, {"TBOSS_ButterflyShip"}},
      {115, {"TBOSS_HellHead_Blue", "TBOSS_HellHead_LeftEye_Blue", "TBOSS_HellHead_RightEye_Blue",
             "TBOSS_HellHead_AverageEye_Blue", "TBOSS_HellHead_InferiorEyes_Blue", "TBOSS_HellHead_Beard_Blue",
             "TBOSS_HellHead_HitArea_Blue"}},
      {116, {"TBOSS_HellHead_Red", "TBOSS_HellHead_LeftEye_Red", "TBOSS_HellHead_RightEye_Red",
             "TBOSS_HellHead_AverageEye_Red", "TBOSS_HellHead_InferiorEyes_Red", "TBOSS_HellHead_Beard_Red",
             "TBOSS_HellHead_HitArea_Red"}},
      {117, {"TBOSS_NecroHead"}}, {118, {"TBOSS_RedNecroHead"}}, {119, {"TBOSS_BigEye"}}, {201, {"TFlyEnd"}},
  };
  for (const Byte mode : {Byte{0}, Byte{1}}) {
    RecordingWorld w;
    std::vector<bool> has_row(300, false);
    has_row[200] = true;  // the end marker, below
    for (const auto& c : cases) {
      EXPECT_EQ(w.Make(c.id, mode), c.names) << "id " << c.id << " mode " << int(mode);
      has_row[static_cast<size_t>(c.id)] = true;
    }
    // Every other id from 0 up makes nothing: 82-95, 110, 120-199, 202 and up.
    for (Int id = 0; id < 300; ++id) {
      if (!has_row[static_cast<size_t>(id)] && !(id >= 26 && id <= 29)) {
        EXPECT_TRUE(w.Make(id, mode).empty()) << "id " << id;
      }
    }
    EXPECT_EQ(w.game.end_fly, 0);
    w.Make(200, mode);  // the end marker acts in every mode
    EXPECT_EQ(w.game.end_fly, 1);
    EXPECT_TRUE(w.calls.empty());
  }
}

TEST(Factory, StartValues) {
  RecordingWorld w;
  w.game.X_bg = 48.5f;
  w.game.Y_bg = -7.5f;
  w.Make(18, 0);
  EXPECT_EQ(w.calls[0].args.x, 22);
  w.Make(31, 0);
  EXPECT_EQ(w.calls[0].args.x, 224);
  w.Make(60, 0);
  EXPECT_EQ(w.calls[0].args.functions, 2);
  w.Make(66, 0);
  EXPECT_EQ(w.calls[0].args.x, 240);
  EXPECT_EQ(w.calls[0].args.y, 160);
  w.Make(70, 0);
  EXPECT_EQ(w.calls[0].args.image, 1335);
  w.Make(79, 0);
  EXPECT_EQ(w.calls[0].args.x, 48);
  EXPECT_EQ(w.calls[0].args.y, -7);
  w.Make(98, 0);
  EXPECT_EQ(w.calls[0].args.x, 2);
  w.Make(201, 0);
  EXPECT_EQ(w.calls[0].args.x, 1);
  // Id 49 hands over the scroll speed of the moment: the same cell differs.
  w.game.bg_speed = 2.5f;
  w.Make(49, 0);
  EXPECT_EQ(w.calls[0].args.speed, 2.5f);
  w.game.bg_speed = 7;
  w.Make(49, 0);
  EXPECT_EQ(w.calls[0].args.speed, 7.0f);
  w.Make(50, 0);
  EXPECT_EQ(w.calls[0].args.speed, 1.0f);
  // Random places come from the game's one generator.
  platform::Random dice;
  w.Make(56, 0);
  EXPECT_EQ(w.calls[0].args.x, Trunc(dice.Rnd(16, 224)));
  w.Make(77, 0);
  EXPECT_EQ(w.calls[0].args.x, Trunc(dice.Rnd(240, 0)));
  EXPECT_EQ(w.calls[0].args.y, -4);
  w.Make(101, 0);
  EXPECT_EQ(w.calls[0].args.x, Trunc(dice.Rnd(0, 176)));
  EXPECT_EQ(w.calls[0].args.y, 40);
  EXPECT_EQ(w.calls[3].args.x, 17);  // the tail's fixed start
  EXPECT_EQ(w.calls[3].args.y, -10);
}

TEST(Factory, NegativeIdsByMode) {
  const struct {
    Int id;
    Float speed;  // the target in the tile map, -1: none
  } speeds[] = {{-25, 0}, {-24, 32}, {-21, 18}, {-14, 4}, {-10, 1.5f}, {-3, 0.33f}, {-1, 0.2f}};
  for (const auto& c : speeds) {
    RecordingWorld w;
    w.game.bg_speed_change = -1;
    w.Make(c.id, 0);
    EXPECT_EQ(w.game.bg_speed_change, c.speed) << c.id;
    w.game.bg_speed_change = -1;
    w.Make(c.id, 1);  // no speed targets in a wave script
    EXPECT_EQ(w.game.bg_speed_change, -1) << c.id;
  }
  RecordingWorld w;
  w.Make(-26, 1);
  EXPECT_EQ(w.game.end_fly, 0);
  w.Make(-26, 0);
  EXPECT_EQ(w.game.end_fly, 1);
  w.game.X_bg = 32;
  w.game.Y_bg = 16;
  EXPECT_EQ(w.Make(-3, 1), Names{"TPortal"});  // a door of the walk map
  EXPECT_EQ(w.calls[0].args.functions, 1);
  EXPECT_EQ(w.calls[0].args.x, 32);
  EXPECT_EQ(w.Make(-2, 1), Names{"TPortal"});
  EXPECT_EQ(w.calls[0].args.functions, 0);
  EXPECT_TRUE(w.Make(-1, 1).empty());
  EXPECT_TRUE(w.Make(-27, 0).empty());
  EXPECT_TRUE(w.Make(-4, 1).empty());
}

TEST(Factory, IdsWithoutAClassYetCreateNothing) {
  World w;
  w.game.CreateObject = 100;
  CreateGameObject(w.game, 0);
  EXPECT_EQ(w.game.GameObjectList.Count(), 0u);
  EXPECT_EQ(w.game.boss, 0);
}

TEST(Factory, GroupNumbersSkipZero) {
  World w;
  EXPECT_EQ(TakeGroupNumber(w.game), 1);
  EXPECT_EQ(TakeGroupNumber(w.game), 2);
  w.game.monster = 254;
  EXPECT_EQ(TakeGroupNumber(w.game), 255);
  EXPECT_EQ(TakeGroupNumber(w.game), 1);  // never 0, the group of everything ungrouped
  EXPECT_EQ(w.game.monster, 1);
}

}  // namespace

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

// Which class each id names is checked where the names are registered; here
// what the table does with them.
TEST(Factory, PositiveIdsAreTheSameInBothModes) {
  RecordingWorld tiles;
  RecordingWorld waves;
  std::vector<Int> making;
  for (Int id = 0; id < 300; ++id) {
    if (id == 200) continue;  // the end marker, below
    const Names made = tiles.Make(id, 0);
    EXPECT_EQ(waves.Make(id, 1), made) << "id " << id;
    if (!made.empty()) making.push_back(id);
  }
  // Ids 1-81 enemies, 96-99 the boss-approach trigger, 100-119 bosses but
  // 110, 201 the stage end at once; 0, 82-95, 110, 120-199 and 202 up nothing.
  std::vector<Int> expected;
  for (Int id = 1; id <= 81; ++id) expected.push_back(id);
  for (Int id = 96; id <= 119; ++id) {
    if (id != 110) expected.push_back(id);
  }
  expected.push_back(201);
  EXPECT_EQ(making, expected);

  // A boss of several objects: the body first, then its parts in order.
  EXPECT_EQ(tiles.Make(113, 0), (Names{"TBOSS_Mollusk", "TBOSS_Mollusk_foots", "TBOSS_Mollusk_HitArea"}));
  EXPECT_EQ(tiles.Make(100, 0), (Names{"TBOSS_Fish", "TBOSS_FishEye", "TBOSS_FishJaw", "TBOSS_FishTail",
                                       "TBOSS_FishFinsLeft", "TBOSS_FishFinsRight"}));
  EXPECT_EQ(tiles.Make(6, 0), tiles.Make(7, 0));  // the two ids of a pair make the same object

  for (const Byte mode : {Byte{0}, Byte{1}}) {
    RecordingWorld w;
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

TEST(Factory, ANameNobodyRegisteredCreatesNothing) {
  World w;
  w.game.classes.Create(w.game, "TNoSuchClass", CreateArgs{});
  EXPECT_EQ(w.game.GameObjectList.Count(), 0u);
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

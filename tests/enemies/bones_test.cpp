/*
 * Checks the bone enemies made by factory ids 77 to 81 and the three skull shots they release,
 * with every test building its own World. Objects come from Make by id or from a shot's static
 * Create. The tests then drive them by hand with UpdateState, alone or followed by Collide through
 * Step, and read positions, sprites, order, score and whatever was added to GameObjectList. The
 * falling skull becomes a TSkull_2 once the scroll carries it past its random depth; the red
 * rhinoceros lobs TSkull_3, the walking rhinoceros fires TPushkaPulya and the big skeleton fires
 * fans of three TSkull_4. Where only the object under test is stepped, anything it spawns stays
 * where it was created, so spawn positions can be read exactly.
 */
#include "enemies/bones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/factory.h"
#include "test_world.h"

namespace {

// One update and collision of one object alone: what it creates does not move.
void Step(Game& game, TGameObject& object) {
  // Only this object runs, so objects it creates in the step are neither updated nor collided; the
  // update comes first, so the collision sees the position reached in this frame.
  object.UpdateState(game);
  object.Collide(game);
}

// Each id is built alone in a fresh world with the ship far to the right at X 1000, and must add
// exactly one object whose start values match its row.
TEST(Bones, StartValuesFromTheFactory) {
  // Life and dmg at level_multiplier 3.
  const struct {
    Int id;
    StartRow start;
    // The range is half-open: id 77 must land in [0, 240), while id 79 and id 81 sit exactly at
    // 48.
    double x_from, x_below;  // a fixed X when both are equal
  } rows[] = {
      {77, {typeid(TSkull_1), 1384, 3, 1.5f, 9, -4}, 0, 240},
      {78, {typeid(TRockJaw), 1372, 1, 3, 6, -16}, 0, 256},
      {79, {typeid(TSkullRhinoceros), 1400, 3, 1.5f, 12, 64 - 16 - 0.5}, 48, 48},
      {80, {typeid(TSkullRhinoceros_Red), 1402, 3, 1.125f, 1.5f, -16}, 0, 240},
      // Three cells above its cell, the scroll not taken off; dmg is fixed.
      {81, {typeid(TBigSkelet), 1404, 1, 4.5f, 1, 64 - 48}, 48, 48},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    AtStartCell(w.game);
    w.game.X_Player = 1000;
    TGameObject& object = *Make(w.game, r.id);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    ExpectStartValues(object, r.start);
    if (r.x_from == r.x_below) {
      EXPECT_EQ(object.X, r.x_from);
    } else {
      EXPECT_GE(object.X, r.x_from);
      EXPECT_LT(object.X, r.x_below);
    }
  }
}

TEST(Bones, FactorysFallingSkullStartsOnAWholeColumnWithARandomDepth) {
  World w;
  std::map<Int, int> depths;
  for (int i = 0; i < 12800; ++i) {
    TGameObject* skull = Make(w.game, 77);
    // X equal to its own truncation means a whole column, and 0 to 239 is the same span as id 77's
    // range in the start-value test.
    ASSERT_EQ(skull->X, Trunc(skull->X));
    ASSERT_GE(skull->X, 0);
    ASSERT_LE(skull->X, 239);
    depths[skull->Time] += 1;
    // Removing each skull keeps the list from growing over 12800 creations, while each Make still
    // draws fresh random values.
    w.game.GameObjectList.Remove(skull);
  }
  // -64 only for a draw of exactly -64; 0 from draws on either side of it.
  EXPECT_EQ(depths.size(), 127u);
  EXPECT_EQ(depths.begin()->first, -63);
  EXPECT_EQ(depths.rbegin()->first, 63);
  // 12800 draws over about 128 one-unit bands give roughly 100 per band, so 150 separates the
  // doubled band at 0 from its neighbours 1 and -1.
  EXPECT_GT(depths[0], 150);
  EXPECT_LT(depths[1], 150);
  EXPECT_LT(depths[-1], 150);
}

TEST(Bones, ShotsStartValues) {
  World w;
  // Multiplier 2 here, unlike the 3 of the factory rows, so these life and dmg values belong to
  // level 2.
  w.game.level_multiplier = 2;
  TSkull_2::Create(w.game, 10, 20, -100);
  TSkull_4::Create(w.game, 10, 20, 45);
  // TSkull_3 takes a horizontal speed where the other two take an angle; its row expects that dx
  // kept, dy starting at -3 and speed 0.
  TSkull_3::Create(w.game, 10, 20, -2.5f);
  const struct {
    TGameObject* shot;
    Int image;
    Float life, dmg, speed, angle, dx, dy;
  } rows[] = {
      {All<TSkull_2>(w.game).at(0), 1379, 1, 6, 2.875f, -100, 0, 0},
      {All<TSkull_4>(w.game).at(0), 1390, 1, 6, 1.875f, 45, 0, 0},
      {All<TSkull_3>(w.game).at(0), 1383, 1.5f, 8, 0, 0, -2.5f, -3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.image);
    EXPECT_EQ(r.shot->X, 10);
    EXPECT_EQ(r.shot->Y, 20);
    EXPECT_EQ(r.shot->order, 3);
    EXPECT_EQ(r.shot->Image, r.image);
    EXPECT_EQ(r.shot->Life, r.life);
    EXPECT_EQ(r.shot->dmg, r.dmg);
    EXPECT_EQ(r.shot->speed, r.speed);
    EXPECT_EQ(r.shot->angle, r.angle);
    EXPECT_EQ(r.shot->dx, r.dx);
    EXPECT_EQ(r.shot->dy, r.dy);
  }
}

// From Y -4 a skull of depth offset Time turns on the first update that takes
// it below Time + 64, at the ship's centre from where it then is.
TEST(Bones, FallingSkullTurnsIntoAFlyingSkullPastItsDepth) {
  // Worked case: depth 0 at scroll 1 is at Y -4 + 68 = 64 after update 68, not yet below 64, and
  // at 65 after update 69, so it turns then. Depth 63 at scroll 2 goes from 126 to 128 against a
  // limit of 127.
  const struct {
    Int time;
    Float bg_speed;
    int turn;        // the update it turns on
    double y;        // where it is then
    double aim;      // toward the ship's centre
    Float angle;     // truncated toward zero
  } cases[] = {
      {0, 1, 69, 65, 30.4, 30},
      {-63, 1, 6, 2, -100.4, -100},
      {63, 2, 66, 128, -269.6, -269},
      {0, 0.75f, 91, 64.25, 5.5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " at " << c.bg_speed);
    World w;
    w.game.bg_speed = c.bg_speed;
    TGameObject* skull = Make(w.game, 77);
    skull->Time = c.time;
    const double x = skull->X;
    // The ship is placed so the direct aim from the skull's X and its turning Y is the case's aim;
    // the flying skull stores it cut toward zero, so -269.6 becomes -269.
    ShipAt(w.game, x, c.y, c.aim, 12, 14);
    int turned_on = 0;
    for (int update = 1; update <= 300 && turned_on == 0; ++update) {
      Step(w.game, *skull);
      // The falling skull leaves the list on the very frame it turns, so its absence marks the
      // turning update.
      if (!w.game.GameObjectList.Contains(skull)) turned_on = update;
    }
    EXPECT_EQ(turned_on, c.turn);
    EXPECT_EQ(skull->Y, c.y);
    TSkull_2* flying = The<TSkull_2>(w.game);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->X, x);
    EXPECT_EQ(flying->Y, Trunc(c.y));
    EXPECT_EQ(flying->angle, c.angle);
    EXPECT_EQ(w.game.score, 30);
    // One object left: the falling skull is gone and only its flying skull remains.
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
  }
}

TEST(Bones, FallingSkullHangsWhileTheScrollStands) {
  World w;
  TGameObject* skull = Make(w.game, 77);
  skull->Time = 0;
  // The world's default scroll leaves it at -4 for 500 frames.
  for (int update = 1; update <= 500; ++update) Step(w.game, *skull);
  EXPECT_EQ(skull->Y, -4);
  EXPECT_TRUE(w.game.GameObjectList.Contains(skull));
  // Moved on, it turns as soon as the scroll carries it past its depth.
  w.game.bg_speed = 40;
  // With scroll 40 the first step puts it at Y 36, still above its limit of 64; the second puts it
  // at 76, past it.
  Step(w.game, *skull);
  EXPECT_TRUE(w.game.GameObjectList.Contains(skull));
  Step(w.game, *skull);
  EXPECT_FALSE(w.game.GameObjectList.Contains(skull));
  EXPECT_EQ(w.game.GameObjectList.CountOf<TSkull_2>(), 1u);
}

TEST(Bones, FallingSkullCreatedPastItsDepthTurnsOnItsFirstUpdate) {
  // Below 127 whatever depth it draws, and the scroll standing still.
  for (int i = 0; i < 20; ++i) {
    World w;
    // Throwing away i draws shifts the depth each run receives.
    for (int skip = 0; skip < i; ++skip) w.game.Rnd(0, 1);
    // Y 127.5 is below 63 + 64, the deepest possible limit, so any depth turns; the flying skull
    // takes the truncated 10 and 127.
    TSkull_1::Create(w.game, 10.5f, 127.5f);
    TGameObject* skull = Last(w.game);
    Step(w.game, *skull);
    EXPECT_FALSE(w.game.GameObjectList.Contains(skull)) << "depth " << skull->Time;
    TSkull_2* flying = The<TSkull_2>(w.game);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->X, 10);
    EXPECT_EQ(flying->Y, 127);
  }
}

// Turning pays 30, being shot down 300. A skull shot down in the frame
// before it would turn dies as it is: no flying skull comes back from it.
TEST(Bones, TurningPaysThirtyAndAShotSkullDiesWithoutTurning) {
  const struct {
    const char* name;
    double y;  // before the frame; its depth is 64
    Float life;
    Int points;
    size_t flying, booms;
  } cases[] = {
      {"turns", 64, 0.5f, 30, 1, 0},
      {"shot above its depth", 10, 0, 300, 0, 1},
      {"shot as it would turn", 64, 0, 300, 0, 1},
      {"shot below 0 as it would turn", 64, -0.25f, 300, 0, 1},
  };
  // Only the positive life of 0.5 turns: life 0 and -0.25 both count as shot down, paying 300 and
  // leaving one TBoom1 instead of a flying skull.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.bg_speed = 1;
    w.game.X_Player = 100;
    w.game.Y_Player = 150;
    TGameObject* skull = Make(w.game, 77);
    skull->Time = 0;
    // Y 10 is far above the limit of 64, while Y 64 moves to 65 with scroll 1 and would turn in
    // this frame.
    skull->Y = c.y;
    skull->Life = c.life;
    Pass(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(skull));
    EXPECT_EQ(w.game.score, c.points);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TSkull_2>(), c.flying);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), c.booms);
  }
}

TEST(Bones, FallingSkullLeavesAtTheBottomWithoutScore) {
  World w;
  w.game.bg_speed = 1;
  TSkull_1::Create(w.game, 20, 180);
  TGameObject* skull = Last(w.game);
  skull->Time = 200;  // deeper than the screen: it never turns
  int removed_on = 0;
  for (int update = 1; update <= 20 && removed_on == 0; ++update) {
    Step(w.game, *skull);
    if (!w.game.GameObjectList.Contains(skull)) removed_on = update;
  }
  // From 180 at scroll 1 it is at 192 after update 12 and still kept; it is removed at 193 on
  // update 13.
  EXPECT_EQ(removed_on, 13);
  EXPECT_EQ(w.game.score, 0);
  EXPECT_EQ(w.game.GameObjectList.Count(), 0u);
}

TEST(Bones, FlyingSkullsLoopTheirSpritesAndFlyStraight) {
  const struct {
    const char* name;
    void (*create)(Game&, Int, Int, Int);
    std::vector<Int> images;  // after updates 1, 3, 4, 8, 12, 16, 28
    double x16;               // X after 16 updates to the right from 20
  } rows[] = {
      {"TSkull_2", &TSkull_2::Create, {1379, 1379, 1380, 1381, 1382, 1376, 1379}, 20 + 46},
      {"TSkull_4", &TSkull_4::Create, {1390, 1390, 1391, 1392, 1393, 1387, 1390}, 20 + 30},
  };
  const std::set<int> looked_at = {1, 3, 4, 8, 12, 16, 28};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    r.create(w.game, 20, 30, 0);
    TGameObject* skull = Last(w.game);
    std::vector<Int> images;
    for (int update = 1; update <= 28; ++update) {
      // Only UpdateState runs here, so there are no collisions.
      skull->UpdateState(w.game);
      if (looked_at.count(update)) images.push_back(skull->Image);
      if (update == 16) {
        // 46 is 16 steps of 2.875 and 30 is 16 steps of 1.875, the speeds seen in
        // ShotsStartValues; angle 0 leaves Y at 30.
        EXPECT_EQ(skull->X, r.x16);
        EXPECT_EQ(skull->Y, 30);
      }
    }
    EXPECT_EQ(images, r.images);
  }
}

// The flying and lobbed skulls leave past -16 on three sides but only past
// 256 on the right.
TEST(Bones, SkullsLeaveTheirBox) {
  // The bounds are strict. TSkull_3 from -10 at dx -3 sits at -16 after two updates and is kept,
  // then goes at -19; TSkull_2 from 250 goes 255.75, 258.625; TSkull_4 down from 190 leaves at
  // 193.75; TSkull_3 up from 10 is at -14.75 after 11 moves and -16.25 after 12.
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    int removed_on;
  } rows[] = {
      {"TSkull_2 right", [](Game& g) { TSkull_2::Create(g, 250, 100, 0); }, 3},
      {"TSkull_4 right", [](Game& g) { TSkull_4::Create(g, 250, 100, 0); }, 4},
      {"TSkull_2 left", [](Game& g) { TSkull_2::Create(g, -10, 100, 180); }, 3},
      {"TSkull_2 up", [](Game& g) { TSkull_2::Create(g, 100, -10, -90); }, 3},
      {"TSkull_4 down", [](Game& g) { TSkull_4::Create(g, 100, 190, 90); }, 2},
      {"TSkull_3 up", [](Game& g) { TSkull_3::Create(g, 100, 10, 0); }, 12},
      {"TSkull_3 right", [](Game& g) { TSkull_3::Create(g, 250, 100, 3.5f); }, 2},
      {"TSkull_3 left", [](Game& g) { TSkull_3::Create(g, -10, 100, -3); }, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    r.create(w.game);
    TGameObject* skull = Last(w.game);
    int removed_on = 0;
    for (int update = 1; update <= 100 && removed_on == 0; ++update) {
      skull->UpdateState(w.game);
      if (!w.game.GameObjectList.Contains(skull)) removed_on = update;
    }
    EXPECT_EQ(removed_on, r.removed_on);
    // Leaving the box never scores.
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Bones, LobbedSkullRisesThirtyFourAndAHalfThenFalls) {
  World w;
  TSkull_3::Create(w.game, 100, 100, 1.5f);
  TGameObject* skull = Last(w.game);
  double highest = 100;
  int highest_on = 0;
  for (int update = 1; update <= 60; ++update) {
    skull->UpdateState(w.game);
    if (skull->Y < highest) {
      highest = skull->Y;
      highest_on = update;
    }
    // Its dx never changes, so X grows exactly 1.5 per update.
    EXPECT_EQ(skull->X, 100 + 1.5 * update);
  }
  // 34.5 fits dy starting at -3 and growing by 0.125 before each move: updates 1 to 23 move by
  // -2.875 up to -0.125, averaging -1.5, and update 24 moves by 0, so the top is first reached on
  // 23.
  EXPECT_EQ(highest_on, 23);
  EXPECT_EQ(highest, 100 - 34.5);
  EXPECT_GT(skull->Y, 100);
}

TEST(Bones, RedRhinocerosSweepsDownAndBackUpLobbingSkulls) {
  const struct {
    Float x_player;
    Float dx;
    Int image;
  } rows[] = {{1000, 1, 1402}, {-1000, -1, 1403}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dx);
    World w;
    // The ship's side picks the direction: far right gives dx 1 and sprite 1402, far left -1 and
    // 1403.
    w.game.X_Player = r.x_player;
    TGameObject* rhinoceros = Make(w.game, 80);
    EXPECT_EQ(rhinoceros->dx, r.dx);
    EXPECT_EQ(rhinoceros->Image, r.image);
    EXPECT_EQ(rhinoceros->dy, 3);
    const double x = rhinoceros->X;
    std::set<TGameObject*> seen;
    std::vector<int> throws;
    double lowest = -16;
    int lowest_on = 0;
    int removed_on = 0;
    for (int update = 1; update <= 300 && removed_on == 0; ++update) {
      Step(w.game, *rhinoceros);
      for (TSkull_3* skull : NewOnes<TSkull_3>(w.game, seen)) {
        throws.push_back(update);
        // The lobbed skull starts 12 past the rhinoceros's position after this frame's move,
        // truncated.
        EXPECT_EQ(skull->X, Trunc(rhinoceros->X + 12));
        EXPECT_EQ(skull->Y, Trunc(rhinoceros->Y + 12));
      }
      if (rhinoceros->Y > lowest) {
        lowest = rhinoceros->Y;
        lowest_on = update;
      }
      if (!w.game.GameObjectList.Contains(rhinoceros)) removed_on = update;
    }
    // It bottoms out on update 108 and is removed on 216, twice that.
    EXPECT_EQ(lowest_on, 108);
    EXPECT_NEAR(lowest, 146.2, 0.05);
    EXPECT_EQ(removed_on, 216);
    EXPECT_EQ(rhinoceros->X, x + 216 * r.dx);  // the sides never remove it
    // Nineteen throws, the same count per rhinoceros that the next test relies on.
    EXPECT_EQ(throws, Every(11, 19));
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Bones, LobbedSkullsGoUpToThreeLeftAndAlmostFourRight) {
  World w;
  Float least = 10, most = -10;
  for (int i = 0; i < 60; ++i) {
    TGameObject* rhinoceros = Make(w.game, 80);
    // 215 updates stop one short of the removal on 216, so all 19 skulls of each rhinoceros stay
    // in the list.
    for (int update = 1; update <= 215; ++update) rhinoceros->UpdateState(w.game);
  }
  const std::vector<TSkull_3*> skulls = All<TSkull_3>(w.game);
  ASSERT_EQ(skulls.size(), 60u * 19);
  for (const TSkull_3* skull : skulls) {
    least = std::min(least, skull->dx);
    most = std::max(most, skull->dx);
  }
  // Over 1140 skulls the random dx must stay within [-3, 4) and come within 0.1 of each end.
  EXPECT_GE(least, -3);
  EXPECT_LT(least, -2.9);
  EXPECT_GT(most, 3.9);
  EXPECT_LT(most, 4);
}

TEST(Bones, RhinocerosFacesByItsHalfOfTheScreen) {
  const struct {
    Float x_bg;
    Int image;
  } cases[] = {{112, 1400}, {119, 1400}, {120, 1401}, {128, 1401}};
  // The sprite switches between X_bg 119 and 120: 1400 below, 1401 from 120 up.
  for (const auto& c : cases) {
    World w;
    w.game.X_bg = c.x_bg;
    EXPECT_EQ(Make(w.game, 79)->Image, c.image) << c.x_bg;
  }
}

// It rides its cell until it is past Y 48, then walks toward the ship's side
// (down-right on a tie, centre against centre) and no longer scrolls.
TEST(Bones, RhinocerosRidesThenWalksTowardTheShipsSide) {
  const struct {
    Float x_player;  // the rhinoceros stands at X 100
    Float angle;
    Int image;
  } cases[] = {{101.5f, 135, 1395}, {102, 45, 1394}, {200, 45, 1394}, {-50, 135, 1395}};
  // X_Player 102 is the tie and goes down-right at 45 with sprite 1394; half a pixel less, at
  // 101.5, turns it down-left at 135 with 1395.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x_player);
    World w;
    w.game.X_bg = 100;
    w.game.Y_bg = 0;
    w.game.bg_speed = 1;
    w.game.X_Player = c.x_player;
    TGameObject* rhinoceros = Make(w.game, 79);
    for (int update = 1; update <= 65; ++update) {
      rhinoceros->UpdateState(w.game);
      ASSERT_EQ(rhinoceros->Functions, 0) << update;
      // Y is -16 after update 1 and 48 after update 65, one per update with scroll 1, so update 66
      // takes it past 48.
      ASSERT_EQ(rhinoceros->Y, -16 + update - 1) << update;
    }
    rhinoceros->UpdateState(w.game);
    EXPECT_EQ(rhinoceros->Functions, 1);
    EXPECT_EQ(rhinoceros->angle, c.angle);
    EXPECT_EQ(rhinoceros->Image, c.image);
    // Its first walking step comes in the same frame.
    const double step = 0.6875 * Cos(45);
    EXPECT_NEAR(rhinoceros->X, c.angle == 45 ? 100 + step : 100 - step, 1e-6);
    EXPECT_NEAR(rhinoceros->Y, 49 + step, 1e-6);
    // Scroll 30 on a walking frame moves Y only by the step, so walking ignores the scroll.
    w.game.bg_speed = 30;
    const double y = rhinoceros->Y;
    rhinoceros->UpdateState(w.game);
    EXPECT_NEAR(rhinoceros->Y, y + step, 1e-6);
  }
}

TEST(Bones, WalkingRhinocerosFiresAtTheShipEvery16Frames) {
  World w;
  w.game.X_bg = 100;
  w.game.Y_bg = 0;
  w.game.bg_speed = 1;
  w.game.X_Player = 200;
  w.game.Y_Player = 150;
  TGameObject* rhinoceros = Make(w.game, 79);
  std::set<TGameObject*> seen;
  std::vector<int> shots;
  for (int update = 1; update <= 130; ++update) {
    const double x = rhinoceros->X;
    const double y = rhinoceros->Y;
    // The ship is placed just before update 81 so the direct aim from the pre-step position is
    // 60.4, which the shot truncates to 60.
    if (update == 81) ShipAt(w.game, x, y, 60.4, 0, 0);
    rhinoceros->UpdateState(w.game);
    for (TPushkaPulya* shot : NewOnes<TPushkaPulya>(w.game, seen)) {
      shots.push_back(update);
      // From where it stood before this frame's step, at the direct aim.
      EXPECT_EQ(shot->X, Trunc(x + 12));
      EXPECT_EQ(shot->Y, Trunc(y + 12));
      if (update == 81) {
        EXPECT_EQ(shot->angle, 60);
      }
    }
  }
  // It starts walking on update 66; the first shot on its 16th walking frame.
  EXPECT_EQ(shots, (std::vector<int>{81, 97, 113, 129}));
}

TEST(Bones, RhinocerosLeavesAtTheSidesAndTheBottom) {
  const struct {
    Float x_bg;
    Float x_player;
  } cases[] = {{0, -100}, {220, 300}, {112, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x_bg);
    World w;
    w.game.X_bg = c.x_bg;
    w.game.Y_bg = 40;
    w.game.bg_speed = 1;
    w.game.X_Player = c.x_player;
    TGameObject* rhinoceros = Make(w.game, 79);
    double x = 0, y = 0;
    // The loop keeps the last position seen inside, taken before the frame that removed it.
    for (int update = 1; update <= 500 && w.game.GameObjectList.Contains(rhinoceros); ++update) {
      x = rhinoceros->X;
      y = rhinoceros->Y;
      rhinoceros->UpdateState(w.game);
    }
    ASSERT_FALSE(w.game.GameObjectList.Contains(rhinoceros));
    // Inside on the frame before, out past one bound now.
    EXPECT_TRUE(x >= -16 && x <= 256 && y <= 192);
    EXPECT_TRUE(rhinoceros->X < -16 || rhinoceros->X > 256 || rhinoceros->Y > 192);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Bones, RockJawOpensThenLeapsOntoTheShipsColumn) {
  const struct {
    Float x_player;
    Float dx;
  } cases[] = {{164, 1}, {36, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x_player);
    World w;
    w.game.bg_speed = 1;
    w.game.X_Player = c.x_player;
    TGameObject* jaw = Make(w.game, 78);
    // X is set to 100 after creation, so 64 leap steps of 1 end on 164 or 36, the two ship
    // columns.
    jaw->X = 100;
    std::vector<std::pair<int, Int>> sprites;
    for (int update = 1; update <= 123; ++update) {
      const Int before = jaw->Image;
      jaw->UpdateState(w.game);
      if (jaw->Image != before) sprites.emplace_back(update, jaw->Image);
      // Out of the shots' reach until it leaps.
      EXPECT_EQ(jaw->order, update < 60 ? 1 : 3) << update;
      if (update <= 32) {
        EXPECT_EQ(jaw->Y, -16 + update) << update;
      }
      if (update == 33) {
        EXPECT_EQ(jaw->Y, 18);  // it enters the opening in this frame and moves twice
      }
      if (update == 60) {
        EXPECT_EQ(jaw->dx, c.dx);
        EXPECT_EQ(jaw->Y, 45 - 2);  // the first leap step from 45
      }
    }
    // The sprite changes 7 frames apart at 39, 46, 53 and 60, then 6 later at 66; the change on 60
    // comes with the leap and the switch to order 3.
    EXPECT_EQ(sprites, (std::vector<std::pair<int, Int>>{{39, 1373}, {46, 1374}, {53, 1375}, {60, 1365}, {66, 1364}}));
    // 64 leap steps: on the ship's column, 2 above where it leapt from.
    EXPECT_EQ(jaw->X, c.x_player);
    EXPECT_EQ(jaw->Y, 43);
    int removed_on = 0;
    for (int update = 124; update <= 300 && removed_on == 0; ++update) {
      jaw->UpdateState(w.game);
      if (!w.game.GameObjectList.Contains(jaw)) removed_on = update;
    }
    // After the leap it leaves only below the bottom, past 192, and pays nothing.
    EXPECT_GT(removed_on, 0);
    EXPECT_GT(jaw->Y, 192);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Bones, BigSkeletonWakesAndFiresFansAtTheShip) {
  World w;
  w.game.X_bg = 100;
  w.game.Y_bg = 0;
  w.game.bg_speed = 1;
  TGameObject* skeleton = Make(w.game, 81);
  // On update 100 it stands at Y 51 before the scroll; the ship at a direct
  // aim of 70.4 degrees from there.
  ShipAt(w.game, 100, 51, 70.4, 0, 0);
  std::vector<std::pair<int, Int>> sprites;
  std::vector<int> fans;
  std::set<TGameObject*> seen;
  for (int update = 1; update <= 140; ++update) {
    const Int before = skeleton->Image;
    skeleton->UpdateState(w.game);
    // It scrolls down one per update from -48 the whole time, firing or not.
    EXPECT_EQ(skeleton->Y, -48 + update) << update;
    EXPECT_EQ(skeleton->order, update < 82 ? 1 : 2) << update;
    if (skeleton->Image != before) sprites.emplace_back(update, skeleton->Image);
    const std::vector<TSkull_4*> fan = NewOnes<TSkull_4>(w.game, seen);
    if (fan.empty()) continue;
    fans.push_back(update);
    ASSERT_EQ(fan.size(), 3u);
    if (update == 100) {
      // The fan is the direct aim cut to 70, then that angle plus 45 and minus 45, in creation
      // order.
      const Float angles[] = {70, 115, 25};
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fan[i]->angle, angles[i]);
        // Shots start 16 right of and 32 below the 100, 51 where it stood before the step.
        EXPECT_EQ(fan[i]->X, 116);
        EXPECT_EQ(fan[i]->Y, 83);
      }
    }
  }
  EXPECT_EQ(sprites, (std::vector<std::pair<int, Int>>{{66, 1405}, {82, 1406}}));
  // The fans come 19 updates apart.
  EXPECT_EQ(fans, (std::vector<int>{100, 119, 138}));
}

TEST(Bones, BigSkeletonsWreckOnlyScrollsOut) {
  World w;
  w.game.X_bg = 100;
  w.game.Y_bg = 0;
  w.game.bg_speed = 1;
  w.game.X_Player = 100;
  w.game.Y_Player = 170;
  TGameObject* skeleton = Make(w.game, 81);
  for (int update = 1; update <= 90; ++update) Step(w.game, *skeleton);
  // It dies on update 91, after waking to order 2 on update 82.
  skeleton->Life = 0;
  Step(w.game, *skeleton);
  EXPECT_EQ(w.game.score, 500);
  const size_t skulls = w.game.GameObjectList.CountOf<TSkull_4>();
  int removed_on = 0;
  for (int update = 92; update <= 300 && removed_on == 0; ++update) {
    Step(w.game, *skeleton);
    if (!w.game.GameObjectList.Contains(skeleton)) {
      removed_on = update;
      break;
    }
    // The wreck keeps sprite 1407, life 1 and order 1, the order the rock jaw test calls out of
    // the shots' reach, so its 500 is paid once.
    EXPECT_EQ(skeleton->Image, 1407);
    EXPECT_EQ(skeleton->order, 1);
    EXPECT_EQ(skeleton->Life, 1);
    EXPECT_EQ(skeleton->Y, -48 + update);
  }
  EXPECT_EQ(removed_on, 241);  // Y 193
  // The wreck fires no more skulls.
  EXPECT_EQ(w.game.GameObjectList.CountOf<TSkull_4>(), skulls);
  EXPECT_EQ(w.game.score, 500);
}

TEST(Bones, EachDeathLeavesItsExplosionAndScore) {
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    DeathRow death;
  } rows[] = {
      {"TSkull_1", [](Game& g) { Make(g, 77); }, {Boom::k1, -3, 20, 300}},
      {"TSkull_2", [](Game& g) { TSkull_2::Create(g, 0, 0, 0); }, {Boom::k1, -3, 20, 200}},
      {"TSkull_3", [](Game& g) { TSkull_3::Create(g, 0, 0, 0); }, {Boom::k1, -3, 20, 200}},
      {"TSkull_4", [](Game& g) { TSkull_4::Create(g, 0, 0, 0); }, {Boom::k1, -3, 20, 200}},
      {"TRockJaw", [](Game& g) { Make(g, 78); }, {Boom::k3, 4, 28, 500}},
      {"TSkullRhinoceros", [](Game& g) { Make(g, 79); }, {Boom::k3, 4, 28, 300}},
      {"TSkullRhinoceros_Red", [](Game& g) { Make(g, 80); }, {Boom::k3, 4, 28, 800}},
      {"TBigSkelet", [](Game& g) { Make(g, 81); }, {Boom::k4, 12, 20, 500, 1407, 1}},
  };
  // Each object is made alone in a world already holding kScoreBeforeDeath; the rows pay 300 for
  // the falling skull, 200 per shot, 500 for the jaw and the skeleton, and 300 and 800 for the two
  // rhinoceroses. The skeleton's row adds the wreck sprite 1407 and life 1.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.score = kScoreBeforeDeath;
    r.create(w.game);
    ExpectDeath(w, *Last(w.game), r.death);
  }
}

}  // namespace

#include "enemies/fungi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/class_names.h"
#include "frame/factory.h"
#include "platform/random.h"
#include "test_world.h"

namespace {

// The fungi's shifted aim goes toward a point 12 left of and 14 above the
// ship's top-left.
constexpr double kShiftX = -12;
constexpr double kShiftY = -14;

TSmallMushroom* MakeSpore(Game& game, Int x, Int y, Int angle) {
  TSmallMushroom::Create(game, x, y, angle);
  return static_cast<TSmallMushroom*>(Last(game));
}

TEST(Fungi, StartValuesFromTheFactory) {
  // Life and dmg at level_multiplier 3.
  const struct {
    Int id;
    StartRow start;
    double x;
    Int functions, time;
  } rows[] = {
      {54, {typeid(TMushroom), 1183, 3, 22.5f, 3, 0}, 0, 0, 0},
      {55, {typeid(TMushroom), 1183, 3, 22.5f, 3, 0}, 0, 0, 0},
      {57, {typeid(TMushroomBlue), 1185, 3, 22.5f, 3, 0}, 0, 0, 0},
      {58, {typeid(TToadstool), 1175, 3, 1.5f, 6, -32}, 208, 0, 0},
      {59, {typeid(TCancer), 1217, 3, 3, 3, -24}, 8, 0, 0},
      {60, {typeid(TCancer), 1217, 3, 3, 3, -24}, 224, 2, 0},
      // On its cell, 48 up, with this frame's scroll taken off.
      {61, {typeid(TMycelium), 1191, 2, 24, 1, 64 - 48 - 0.5}, 48, 0, -16},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    AtStartCell(w.game);
    TGameObject& object = *Make(w.game, r.id);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    ExpectStartValues(object, r.start);
    EXPECT_EQ(object.X, r.x);
    EXPECT_EQ(object.Functions, r.functions);
    EXPECT_EQ(object.Time, r.time);
  }
  // The crab's first steps point toward the middle.
  World w;
  EXPECT_EQ(Make(w.game, 59)->dx, 3.2f);
  EXPECT_EQ(Make(w.game, 60)->dx, -3.2f);
  EXPECT_EQ(Last(w.game)->dy, 1);
}

TEST(Fungi, MushroomFromId56StartsAtADrawnColumnOfTheTopEdge) {
  World w;
  platform::Random same;  // the game's generator from its start
  for (int i = 0; i < 200; ++i) {
    TGameObject* mushroom = Make(w.game, 56);
    ASSERT_TRUE(typeid(*mushroom) == typeid(TMushroomBlue));
    EXPECT_EQ(mushroom->X, Trunc(same.Rnd(16, 224)));
    EXPECT_GE(mushroom->X, 16);
    EXPECT_LE(mushroom->X, 223);
    EXPECT_EQ(mushroom->Y, 0);
  }
}

TEST(Fungi, MushroomClosesInOnTheShipsColumn) {
  // From the top-left corner a pixel a frame, until X + 4 reaches the ship.
  for (const Int id : {54, 55, 57}) {
    SCOPED_TRACE(id);
    World w;
    w.game.X_Player = 100;
    TGameObject* mushroom = Make(w.game, id);
    for (int update = 1; update <= 120; ++update) {
      mushroom->UpdateState(w.game);
      EXPECT_EQ(mushroom->X, update < 96 ? update : 96) << update;
    }
  }

  // Still while X + 4 lies from the ship's X to 2 past it.
  const struct {
    double x;
    double step;
  } cases[] = {{95.5, 1}, {96, 0}, {97, 0}, {98, 0}, {98.5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    World w;
    w.game.X_Player = 100;
    TGameObject* mushroom = Make(w.game, 54);
    mushroom->X = c.x;
    mushroom->Y = 50;
    mushroom->UpdateState(w.game);
    EXPECT_EQ(mushroom->X, c.x + c.step);
  }
}

TEST(Fungi, MushroomBouncesAsFastAsItFellAndReleasesASporeEachTime) {
  const struct {
    Int id;
    Int falling;
  } rows[] = {{54, 1183}, {56, 1185}, {57, 1185}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = 100;
    platform::Random same;
    TGameObject* mushroom = Make(w.game, r.id);
    if (r.id == 56) same.Rnd(16, 224);  // the factory's column
    std::set<TGameObject*> seen;
    std::vector<int> bounces;
    Int image = r.falling;
    std::vector<std::pair<int, Int>> sprites;  // update, new sprite
    double highest = 1000;
    int highest_on = 0;
    for (int update = 1; update <= 300; ++update) {
      const double y = mushroom->Y;
      mushroom->UpdateState(w.game);
      for (TSmallMushroom* spore : NewOnes<TSmallMushroom>(w.game, seen)) {
        bounces.push_back(update);
        EXPECT_EQ(y, 145.25);
        EXPECT_EQ(spore->X, Trunc(mushroom->X + 8));
        EXPECT_EQ(spore->Y, 145);
        // An angle of the lower half-circle, never 180.
        EXPECT_EQ(spore->angle, Trunc(same.Rnd(0, 180)));
      }
      if (update > 70 && update < 183 && mushroom->Y < highest) {
        highest = mushroom->Y;
        highest_on = update;
      }
      if (update >= 69 && update <= 128 && mushroom->Image != image) sprites.emplace_back(update, mushroom->Image);
      image = mushroom->Image;
    }
    EXPECT_EQ(bounces, (std::vector<int>{70, 183, 296}));
    // Rising from the bounce until its speed is above 0 again.
    EXPECT_EQ(sprites, (std::vector<std::pair<int, Int>>{{70, r.falling + 1}, {128, r.falling}}));
    EXPECT_EQ(highest, 45.5);
    EXPECT_EQ(highest_on, 125);  // and rests there one frame at speed 0
    EXPECT_TRUE(w.game.GameObjectList.Contains(mushroom));
  }
}

TEST(Fungi, SporeHeadingSnapsToTheDiagonalOfItsQuarter) {
  const struct {
    Float aim;
    Float heading;
  } cases[] = {{90.5f, 45},  {180.5f, 135}, {270.5f, 225}, {0, 0},       {0.5f, 45},  {45, 45},
               {90, 45},     {91, 135},     {180, 135},    {181, 225},   {270, 225},  {271, 315},
               {359.9f, 315}, {360, 315}};
  for (const auto& c : cases) EXPECT_EQ(SporeHeading(c.aim), c.heading) << c.aim;

  // The same from a spore's own aim, on its 16th steering count.
  const struct {
    double aim;  // as the shifted aim gives it, in [-270, 90)
    Float heading;
  } aims[] = {{-269.5, 45}, {-179.5, 135}, {-89.5, 225}, {0, 0}, {-0.5, 315}, {60, 45}};
  for (const auto& a : aims) {
    SCOPED_TRACE(a.aim);
    World w;
    TSmallMushroom* spore = MakeSpore(w.game, 100, 80, 100);
    ShipAt(w.game, 100, 80, a.aim, kShiftX, kShiftY);
    if (a.aim == 0) {
      // Exactly level with the point it aims at.
      w.game.X_Player = 100 + 50 + 12;
      w.game.Y_Player = 80 + 14;
    }
    spore->Time = 15;
    spore->UpdateState(w.game);
    EXPECT_EQ(spore->angle, a.heading);
  }
}

TEST(Fungi, SporeTurnsARightAngleTowardTheShip) {
  // The aim is taken as it comes, so a heading of 135 or more always turns back.
  const struct {
    Int heading;
    double aim;
    Float turned;
  } cases[] = {{45, 60, 135}, {45, 30, 315}, {45, -100, 315}, {135, 80, 45},
               {225, 80, 135}, {315, -10, 225}, {100, -90, 10}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " toward " << c.aim);
    World w;
    TSmallMushroom* spore = MakeSpore(w.game, 100, 80, c.heading);
    ShipAt(w.game, 100, 80, c.aim, kShiftX, kShiftY);
    if (c.aim == 0) {
      w.game.X_Player = 100 + 50 + 12;
      w.game.Y_Player = 80 + 14;
    }
    spore->Time = 31;
    spore->UpdateState(w.game);
    EXPECT_EQ(spore->angle, c.turned);
    EXPECT_EQ(spore->Time, 0);
  }
}

TEST(Fungi, SporeSteersOnItsOwnTimetable) {
  // Flies its start angle for 15 frames, turns on its 16th, takes a diagonal
  // toward the ship on its 32nd, turns again 16 frames later.
  World w;
  w.game.X_Player = 1000;  // far below and right: the aim lies near 45
  w.game.Y_Player = 1000;
  TSmallMushroom* spore = MakeSpore(w.game, 100, 20, 100);
  std::vector<std::pair<int, Float>> changes;
  for (int update = 1; update <= 80; ++update) {
    const Float before = spore->angle;
    spore->UpdateState(w.game);
    if (spore->angle != before) changes.emplace_back(update, spore->angle);
  }
  // 100 turns toward the aim of about 46, down by 90 to 10; the aim gives 45;
  // the ship lies a little more below than right of it, so the next turn
  // goes to 135, and the aim after brings it back to 45.
  EXPECT_EQ(changes, (std::vector<std::pair<int, Float>>{{16, 10}, {32, 45}, {48, 135}, {64, 45}, {80, 135}}));
}

TEST(Fungi, SporeIsBlankUntilItHeadsAlongADiagonal) {
  const struct {
    const char* name;
    Int start;
    bool level_with_the_aim;  // the 32nd frame's aim is exactly 0
    std::vector<std::pair<int, Int>> sprites;  // frame, sprite after it
  } rows[] = {
      {"diagonal", 45, false, {{1, 1}, {3, 1}, {4, 1201}, {7, 1201}, {8, 1205}, {12, 1201}}},
      {"turned onto 45 on its 16th", 135, false, {{3, 1}, {4, 1202}, {8, 1206}, {15, 1202}, {16, 1201}}},
      {"other start", 100, false, {{3, 1}, {4, 1}, {16, 1}, {31, 1}, {32, 1201}, {36, 1205}}},
      {"aimed exactly right", 90, true, {{31, 1}, {32, 1}, {48, 1}, {63, 1}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_Player = 1000;
    w.game.Y_Player = 1000;
    TSmallMushroom* spore = MakeSpore(w.game, 100, 20, r.start);
    std::vector<std::pair<int, Int>> seen;
    std::set<int> frames;
    for (const auto& s : r.sprites) frames.insert(s.first);
    for (int update = 1; update <= *frames.rbegin(); ++update) {
      if (r.level_with_the_aim && update == 32) {
        // Heading 0 since its 16th frame: put the ship level with it.
        w.game.X_Player = static_cast<Float>(spore->X + 62);
        w.game.Y_Player = static_cast<Float>(spore->Y + 14);
        ASSERT_EQ(spore->angle, 0);
      }
      spore->UpdateState(w.game);
      if (frames.count(update)) seen.emplace_back(update, spore->Image);
    }
    EXPECT_EQ(seen, r.sprites);
  }
}

TEST(Fungi, SporeLeavesOnlyByItsDeath) {
  World w;
  w.game.X_Player = 5000;
  w.game.Y_Player = 5000;
  TSmallMushroom* spore = MakeSpore(w.game, -400, 900, 180);
  for (int update = 1; update <= 100; ++update) Pass(w.game);
  EXPECT_TRUE(w.game.GameObjectList.Contains(spore));
  EXPECT_EQ(w.game.score, 0);
}

TEST(Fungi, MyceliumReleasesSporesUpLeftAndUpRightEvery12Frames) {
  World w;
  w.game.X_bg = 64;
  w.game.Y_bg = -16;
  w.game.bg_speed = 0.5f;
  TGameObject* plant = Make(w.game, 61);
  std::set<TGameObject*> seen;
  std::vector<int> frames;
  std::vector<Float> angles;
  for (int update = 1; update <= 200; ++update) {
    const double y = plant->Y;
    plant->UpdateState(w.game);
    // A tough target for its first 15 frames.
    if (update <= 15) {
      EXPECT_LT(plant->Time, 0) << update;
    } else {
      EXPECT_GE(plant->Time, 0) << update;
      EXPECT_LE(plant->Time, 11) << update;
    }
    for (TSmallMushroom* spore : NewOnes<TSmallMushroom>(w.game, seen)) {
      frames.push_back(update);
      angles.push_back(spore->angle);
      // From where it stood before this frame's scroll.
      EXPECT_EQ(spore->X, 80);
      EXPECT_EQ(spore->Y, Trunc(y + 16));
      EXPECT_EQ(plant->Image, frames.size() % 2 == 1 ? 1192 : 1191);
    }
    EXPECT_EQ(plant->Y, -16 - 48 + (update - 1) * 0.5) << update;
  }
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{28, 40, 52, 64}));
  EXPECT_EQ(std::vector<Float>(angles.begin(), angles.begin() + 4), (std::vector<Float>{225, 315, 225, 315}));
  EXPECT_EQ(frames.size(), 15u);  // 28 + 12 x 14 = 196
}

TEST(Fungi, MyceliumWreckScrollsOutWithoutSpores) {
  World w;
  w.game.X_bg = 64;
  w.game.Y_bg = 0;
  w.game.bg_speed = 2;
  TGameObject* plant = Make(w.game, 61);
  for (int update = 1; update <= 20; ++update) Pass(w.game);
  plant->Life = 0;
  Pass(w.game);
  ASSERT_EQ(plant->Functions, 1);
  const Int score = w.game.score;
  std::set<TGameObject*> seen;
  NewOnes<TSmallMushroom>(w.game, seen);
  int removed_on = 0;
  for (int update = 22; update <= 200 && removed_on == 0; ++update) {
    Pass(w.game);
    if (!w.game.GameObjectList.Contains(plant)) {
      removed_on = update;
      break;
    }
    EXPECT_EQ(plant->Image, 1193);
    EXPECT_EQ(plant->order, 1);
    EXPECT_EQ(plant->Y, -48 + (update - 1) * 2);
    EXPECT_TRUE(NewOnes<TSmallMushroom>(w.game, seen).empty()) << update;
  }
  EXPECT_EQ(removed_on, 122);  // -48 + 121 x 2 = 194
  EXPECT_EQ(w.game.score, score);
}

TEST(Fungi, ToadstoolSwingsAndReversesOnItsThirtyFirstFrame) {
  // Thirty single-precision steps of -0.2 stop just short of -6; in double
  // they would reach it and turn a frame early.
  Float stepped = 0;
  for (int step = 1; step <= 30; ++step) stepped -= 0.2f;
  EXPECT_GT(stepped, -6.0f);
  double in_double = 0;
  for (int step = 1; step <= 30; ++step) in_double -= 0.2;
  EXPECT_LE(in_double, -6.0);

  const struct {
    Int timestart;
  } rows[] = {{0}, {2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.timestart);
    World w;
    TGameObject* toadstool;
    if (r.timestart == 0) {
      toadstool = Make(w.game, 58);
    } else {
      CreateArgs args;
      args.time = r.timestart;
      w.game.classes.Create(w.game, class_name::TToadstool, args);
      toadstool = Last(w.game);
    }
    EXPECT_EQ(toadstool->Image, 1175 + r.timestart);
    std::vector<int> reversals;
    double leftmost = 1000;
    int leftmost_on = 0;
    double rightmost = 0;
    int removed_on = 0;
    for (int update = 1; update <= 1000 && removed_on == 0; ++update) {
      const Int state = toadstool->Functions;
      const Float speed = toadstool->speed;
      Pass(w.game);
      if (!w.game.GameObjectList.Contains(toadstool)) {
        removed_on = update;
        break;
      }
      if (toadstool->Functions != state) reversals.push_back(update);
      if (update == 31) {
        EXPECT_NEAR(toadstool->speed, -6.2, 1e-5);
        EXPECT_NEAR(toadstool->X, 108.8, 1e-4);
      }
      // The sprite follows the speed of the frame before.
      const Int sprite = speed > 0 ? 1176 : 1175;
      EXPECT_EQ(toadstool->Image, sprite + r.timestart) << update;
      if (toadstool->X < leftmost) {
        leftmost = toadstool->X;
        leftmost_on = update;
      }
      if (update > 62) rightmost = std::max(rightmost, toadstool->X);
      EXPECT_EQ(toadstool->Y, -32 + update * 0.25);
    }
    ASSERT_GE(reversals.size(), 4u);
    EXPECT_EQ(std::vector<int>(reversals.begin(), reversals.begin() + 4), (std::vector<int>{31, 93, 155, 217}));
    EXPECT_NEAR(leftmost, 15.8, 1e-4);
    EXPECT_EQ(leftmost_on, 61);  // on frame 62 the speed has passed 0 by a hair
    EXPECT_NEAR(rightmost, 208, 1e-4);
    EXPECT_EQ(removed_on, 897);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Fungi, CrabSwoopsInFromACornerAndClimbsOut) {
  const struct {
    Int id;
    double widest;  // on frame 64, before it drifts back
    Int turned_state;
    double exit_x;
  } rows[] = {{59, 108.8, 1, 219.2}, {60, 123.2, 3, 12.8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    TGameObject* crab = Make(w.game, r.id);
    const bool from_left = r.id == 59;
    std::vector<double> xs;
    int turned_on = 0;
    int removed_on = 0;
    for (int update = 1; update <= 200 && removed_on == 0; ++update) {
      const Int state = crab->Functions;
      Pass(w.game);
      if (!w.game.GameObjectList.Contains(crab)) {
        removed_on = update;
        break;
      }
      xs.push_back(crab->X);
      if (crab->Functions != state) {
        turned_on = update;
        EXPECT_EQ(crab->Functions, r.turned_state);
        EXPECT_EQ(crab->Y, 59);  // down to 60, then the climb in the same frame
      }
      EXPECT_EQ(crab->Image, crab->dx > 0 ? 1217 : 1218);
    }
    ASSERT_GE(xs.size(), 65u);
    EXPECT_NEAR(xs[63], r.widest, 1e-3);
    if (from_left) {
      EXPECT_GT(xs[63], xs[62]);
      EXPECT_GT(xs[63], xs[64]);
    } else {
      EXPECT_LT(xs[63], xs[62]);
      EXPECT_LT(xs[63], xs[64]);
    }
    EXPECT_EQ(turned_on, 85);
    EXPECT_EQ(removed_on, 177);
    EXPECT_NEAR(crab->X, r.exit_x, 1e-3);
    EXPECT_EQ(crab->Y, -33);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Fungi, CrabFiresALaserEvery16FramesAndRegainsLife) {
  World w;
  w.game.level_multiplier = 2;
  TGameObject* crab = Make(w.game, 59);
  std::set<TGameObject*> seen;
  std::vector<int> fired;
  for (int update = 1; update <= 160; ++update) {
    const double x = crab->X;
    const double y = crab->Y;
    crab->UpdateState(w.game);
    for (TCancerLaser* laser : NewOnes<TCancerLaser>(w.game, seen)) {
      fired.push_back(update);
      // From where it stood before this frame's step, not truncated.
      EXPECT_EQ(laser->X, static_cast<Float>(x + 16));
      EXPECT_EQ(laser->Y, static_cast<Float>(y + 32));
      EXPECT_EQ(laser->Functions, 2);  // a column of three
    }
  }
  EXPECT_EQ(fired, (std::vector<int>{16, 32, 48, 64, 80, 96, 112, 128, 144, 160}));
  // Start 1 x 2, plus 0.5 x 2 ten times.
  EXPECT_EQ(crab->Life, 2 + 5 * 2);
}

// The regain comes before the death test: a crab brought to 0 or below
// survives when its frame is a laser frame that lifts it above 0 again.
TEST(Fungi, CrabLaserFrameRegainComesBeforeTheDeathTest) {
  const struct {
    const char* name;
    int frame;  // Life is set just before this frame
    Float life;
    bool survives;
  } cases[] = {
      {"0 on a laser frame", 16, 0, true},
      {"below 0 on a laser frame", 16, -0.25f, true},
      {"back to exactly 0", 16, -0.5f, false},
      {"too far below", 16, -1, false},
      {"0 on another frame", 15, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    TGameObject* crab = Make(w.game, 59);
    for (int update = 1; update < c.frame; ++update) crab->UpdateState(w.game);
    crab->Life = c.life;
    Pass(w.game);
    EXPECT_EQ(w.game.GameObjectList.Contains(crab), c.survives);
    EXPECT_EQ(w.game.score, c.survives ? 0 : 300);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), c.survives ? 0u : 1u);
    // A killed crab fires nothing on its way out.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TCancerLaser>(), c.survives && c.frame == 16 ? 1u : 0u);
    if (c.survives) {
      EXPECT_EQ(crab->Life, c.life + 0.5f);
    }
  }
}

// An enemy killed since its last Collide runs one more UpdateState before it
// dies; in it, it neither turns nor releases anything. A living one does.
TEST(Fungi, KilledEnemiesNeitherTurnNorRelease) {
  struct Case {
    const char* name;
    std::function<TGameObject*(Game&)> make;
    int frame;  // the frame of the turn or release
    std::function<bool(Game&, const TGameObject&)> happened;
  };
  auto state_is = [](Int functions) {
    return [functions](Game&, const TGameObject& object) { return object.Functions == functions; };
  };
  auto made = [](auto count) {
    return [count](Game& game, const TGameObject&) { return count(game) > 0; };
  };
  auto spores = [](Game& game) { return game.GameObjectList.CountOf<TSmallMushroom>(); };
  auto lasers = [](Game& game) { return game.GameObjectList.CountOf<TCancerLaser>(); };
  auto spore_at = [](Int time) {
    return [time](Game& game) {
      TSmallMushroom* spore = MakeSpore(game, 100, 80, 100);
      spore->Time = time;
      return spore;
    };
  };
  auto by_id = [](Int id) { return [id](Game& game) { return Make(game, id); }; };
  const Case cases[] = {
      {"mushroom bounce", by_id(54), 70,
       [](Game& game, const TGameObject& m) { return m.speed < 0 && game.GameObjectList.CountOf<TSmallMushroom>() > 0; }},
      {"mushroom spore", by_id(57), 70, made(spores)},
      {"mycelium spore", by_id(61), 28, made(spores)},
      {"toadstool reversal", by_id(58), 31, state_is(1)},
      {"crab climb", by_id(59), 85, state_is(1)},
      {"crab climb from the right", by_id(60), 85, state_is(3)},
      {"crab laser", by_id(59), 16, made(lasers)},
      {"spore heading", spore_at(0), 16, [](Game&, const TGameObject& s) { return s.angle == 45; }},
      {"spore turn", spore_at(16), 16, [](Game&, const TGameObject& s) { return s.angle == 10; }},
  };
  for (const Case& c : cases) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (killed ? ", killed" : ", alive"));
      World w;
      w.game.X_Player = 1000;  // far below and right of everything
      w.game.Y_Player = 1000;
      TGameObject* object = c.make(w.game);
      for (int update = 1; update < c.frame; ++update) object->UpdateState(w.game);
      ASSERT_FALSE(c.happened(w.game, *object));
      // The crab's regain of 0.5 still leaves -0.5.
      if (killed) object->Life = -1;
      object->UpdateState(w.game);
      EXPECT_EQ(c.happened(w.game, *object), !killed);
    }
  }
}

TEST(Fungi, EachDeathLeavesItsExplosionAndScore) {
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
    DeathRow death;
  } rows[] = {
      {"TMushroom", [](Game& g) { return Make(g, 54); }, {Boom::k3, 4, 28, 200}},
      {"TMushroomBlue", [](Game& g) { return Make(g, 57); }, {Boom::k3, 4, 28, 200}},
      {"TToadstool", [](Game& g) { return Make(g, 58); }, {Boom::k3, 4, 28, 200}},
      {"TCancer", [](Game& g) { return Make(g, 59); }, {Boom::k3, 4, 44, 300}},
      {"TSmallMushroom", [](Game& g) -> TGameObject* { return MakeSpore(g, 0, 0, 0); }, {Boom::k1, -3, 20, 200}},
      {"TMycelium (a wreck)", [](Game& g) { return Make(g, 61); }, {Boom::k4, 12, 36, 500, 1193, 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.score = kScoreBeforeDeath;
    ExpectDeath(w, *r.make(w.game), r.death);
    // A fungus's death makes nothing after its explosion.
    EXPECT_TRUE(IsBoom(*Last(w.game), r.death.boom));
  }
}

TEST(Fungi, EachLeavesByItsOwnBounds) {
  const struct {
    const char* name;
    Int id;
    double x, y;  // put there before one frame
    bool removed;
  } cases[] = {
      {"mushroom past the right edge", 54, 256, 50, true},
      {"mushroom at the right edge", 54, 255, 50, false},
      {"mushroom above the top", 54, 100, -16.5, true},
      {"mushroom below the bottom, bouncing", 54, 100, 193, true},
      {"mushroom past the left edge", 54, -16.5, 50, true},
      {"toadstool below the bottom", 58, 100, 191.875, true},
      {"toadstool at the bottom", 58, 100, 191.75, false},
      {"crab past the right edge", 59, 253, 50, true},
      {"crab far left", 60, -500, 50, false},
      {"crab above the top", 60, 100, -33.5, true},
      {"mycelium below the bottom", 61, 0, 192, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.bg_speed = 0.5f;
    w.game.X_Player = c.x > 128 ? 1000.0f : -1000.0f;  // the mushroom moves toward the edge
    w.game.Y_Player = 100;
    TGameObject* object = Make(w.game, c.id);
    object->X = c.x;
    object->Y = c.y;
    if (c.id == 54) object->speed = c.y < 0 ? -0.5f : 0.5f;
    object->UpdateState(w.game);
    EXPECT_EQ(w.game.GameObjectList.Contains(object), !c.removed);
    EXPECT_EQ(w.game.score, 0);
  }
}

}  // namespace

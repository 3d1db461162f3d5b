#include "enemies/homing_shots.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enemies/explosions.h"
#include "test_world.h"

namespace {

// Which point of the shot the aim is taken from, and toward which point of
// the ship.
enum class Aim { kShipCentre, kShifted, kCentreToCentre };

struct Kind {
  const char* name;
  std::function<void(Game&, Int F)> create;  // at (100, 100)
  Aim aim;
  int interval;
};

const Kind kMalok{"TMalok", [](Game& g, Int F) { TMalok::Create(g, 100, 100, F); }, Aim::kShifted, 16};
const Kind kRocket{"TRocket", [](Game& g, Int F) { TRocket::Create(g, 100, 100, F); }, Aim::kShipCentre, 8};
const Kind kRocketBlue{"TRocketBlue", [](Game& g, Int F) { TRocketBlue::Create(g, 100, 100, F); }, Aim::kShipCentre, 5};
const Kind kBlueEye{"TBlueEye", [](Game& g, Int F) { TBlueEye::Create(g, 100, 100, F); }, Aim::kCentreToCentre, 16};
const Kind kMalok2{"TMalok2", [](Game& g, Int F) { TMalok2::Create(g, 100, 100, F); }, Aim::kCentreToCentre, 4};

TGameObject* Make(World& w, const Kind& kind, Int F) {
  kind.create(w.game, F);
  return *w.game.GameObjectList.begin();
}

// Puts the ship so that the point the shot aims at lies `distance` pixels
// away at `heading` degrees (0 right, 90 down) from where the shot aims from.
void PlaceShip(Game& game, const TGameObject& shot, Aim aim, double heading, double distance = 100) {
  const double from = aim == Aim::kCentreToCentre ? 8 : 0;
  const double x = shot.X + from + distance * Cos(heading);
  const double y = shot.Y + from + distance * Sin(heading);
  const double sign = aim == Aim::kShifted ? 1 : -1;  // the shifted aim looks 12, 14 up-left of the ship
  game.X_Player = static_cast<Float>(x + sign * 12);
  game.Y_Player = static_cast<Float>(y + sign * 14);
}

// Runs up to the frame of the shot's first turn, aims the ship just before it
// and returns the index the turn chose.
Int FirstTurn(World& w, const Kind& kind, TGameObject& shot, double heading) {
  for (int frame = 1; frame < kind.interval; ++frame) shot.UpdateState(w.game);
  PlaceShip(w.game, shot, kind.aim, heading);
  shot.UpdateState(w.game);
  return shot.Functions;
}

TEST(HomingShots, StartValuesAndDeath) {
  const struct {
    const Kind& kind;
    Float life, dmg;
    Int points;
  } cases[] = {
      {kMalok, 0.125f, 6, 100}, {kRocket, 1.5f, 6, 200},    {kRocketBlue, 1.5f, 6, 300},
      {kBlueEye, 3, 4.5f, 800}, {kMalok2, 0.375f, 16, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.name);
    World w;
    w.game.level_multiplier = 3;
    TGameObject* shot = Make(w, c.kind, 2);
    EXPECT_EQ(shot->order, 3);
    EXPECT_FLOAT_EQ(shot->Life, c.life);
    EXPECT_FLOAT_EQ(shot->dmg, c.dmg);
    shot->X = -3.5;
    shot->Y = 10.5;
    shot->Life = 0;
    shot->Collide(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(shot));
    ASSERT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), 1u);
    TGameObject* boom = nullptr;
    w.game.GameObjectList.ForEachOf<TBoom1>([&](TBoom1& b) { boom = &b; });
    EXPECT_EQ(boom->X, -3);
    EXPECT_EQ(boom->Y, 10);
    EXPECT_EQ(w.game.score, c.points);
  }
}

TEST(HomingShots, TurnsComeAtEachShotsInterval) {
  for (const Kind* kind : {&kMalok, &kRocket, &kRocketBlue, &kBlueEye, &kMalok2}) {
    SCOPED_TRACE(kind->name);
    World w;
    // Heading down with the ship far above: every turn changes the index.
    TGameObject* shot = Make(w, *kind, kind->aim == Aim::kCentreToCentre ? 2 : 5);
    PlaceShip(w.game, *shot, kind->aim, 270.5, 1000);
    std::vector<int> turns;
    Int F = shot->Functions;
    for (int frame = 1; frame <= 2 * kind->interval; ++frame) {
      shot->UpdateState(w.game);
      if (shot->Functions != F) turns.push_back(frame);
      F = shot->Functions;
    }
    EXPECT_EQ(turns, (std::vector<int>{kind->interval, 2 * kind->interval}));
  }
}

TEST(HomingShots, RocketHoldsItsFirstHeadingForSevenFrames) {
  World w;
  TGameObject* rocket = Make(w, kRocket, 5);
  PlaceShip(w.game, *rocket, Aim::kShipCentre, 10.5);  // to the right: index 1
  for (int frame = 1; frame <= 7; ++frame) {
    rocket->UpdateState(w.game);
    EXPECT_EQ(rocket->Image, 1499) << frame;
    EXPECT_EQ(rocket->X, 100) << frame;
    EXPECT_EQ(rocket->Y, 100 + frame * 1.875) << frame;
  }
  rocket->UpdateState(w.game);
  EXPECT_EQ(rocket->Functions, 4);
  EXPECT_EQ(rocket->Image, 1498);
  EXPECT_EQ(rocket->angle, 67.5f);
  EXPECT_GT(rocket->X, 100.7);  // already on the new heading
}

TEST(HomingShots, SixteenDirectionTurns) {
  const struct {
    const Kind& kind;
    Int F;
    double heading;  // of the ship; the target index in the comment
    Int turned;
  } cases[] = {
      {kRocket, 9, 30.5, 8},      // T 2: seven steps away, the lower way
      {kRocket, 10, 30.5, 9},     // T 2: eight below turns lower
      {kRocket, 1, 200.5, 2},     // T 9: eight above turns higher
      {kRocket, 1, 210.5, 16},    // T 10: nine above goes round below 1
      {kRocket, 16, 10.5, 1},     // T 1: goes round above 16
      {kRocket, 3, 40.5, 2},      // T 2: settles at 22.5, below the ship's 40
      {kRocket, 2, 40.5, 2},      // T 2: holds
      {kRocket, 1, 22.3, 1},      // T Ceil(22 / 22.5) = 1: holds
      {kRocketBlue, 1, 22.3, 2},  // T Ceil(23 / 22.5) = 2: the blue rocket rounds the aim up
      {kMalok, 5, 100.5, 4},      // T Int(100 / 22.5) = 4
      {kMalok, 1, 10.5, 16},      // T 0, which no direction equals
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind.name << " F " << c.F << " heading " << c.heading);
    World w;
    TGameObject* shot = Make(w, c.kind, c.F);
    EXPECT_EQ(FirstTurn(w, c.kind, *shot, c.heading), c.turned);
  }
}

TEST(HomingShots, BlueRocketOutOfRangeIsBlankAndFliesRightUntilItsFirstTurn) {
  const struct {
    double heading;
    Int turned;  // 18 wraps to 1 below target 9, else 17 goes down to 16
  } cases[] = {{90.5, 1}, {250.5, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    World w;
    TGameObject* rocket = Make(w, kRocketBlue, 17);
    for (int frame = 1; frame <= 4; ++frame) {
      rocket->UpdateState(w.game);
      EXPECT_EQ(rocket->Image, 1) << frame;
      EXPECT_EQ(rocket->X, 100 + 3 * frame) << frame;
      EXPECT_EQ(rocket->Y, 100) << frame;
    }
    PlaceShip(w.game, *rocket, Aim::kShipCentre, c.heading);
    rocket->UpdateState(w.game);
    EXPECT_EQ(rocket->Functions, c.turned);
    EXPECT_EQ(rocket->Image, 1510 + c.turned);
  }
}

TEST(HomingShots, SmallFishSwapsBetweenSixteenAndOneWhenTheTargetIsZero) {
  World w;
  TGameObject* fish = Make(w, kMalok, 1);
  std::vector<Int> directions;
  for (int turn = 0; turn < 4; ++turn) {
    directions.push_back(FirstTurn(w, kMalok, *fish, 10.5));
    EXPECT_EQ(fish->Image, 695 + directions.back());
  }
  EXPECT_EQ(directions, (std::vector<Int>{16, 1, 16, 1}));
}

TEST(HomingShots, EightDirectionTurns) {
  const struct {
    const Kind& kind;
    Int F;
    double heading;
    float angle_before;
    Int turned;
    float angle;
    Int image;
  } cases[] = {
      {kMalok2, 2, 0, 90, 1, 45, 1409},         // exactly to the right: down-right, not right
      {kMalok2, 0, 300.5, 90, 7, -45, 1415},    // starts down whatever F; heading set before the wrap
      {kMalok2, 6, 90.5, 90, 5, 225, 1413},     // straight below: T 3
      {kBlueEye, 2, 0, 90, 1, 45, 1320},        // the eye's sprites run the other way
      {kBlueEye, 7, 329.5, 315, 0, 360, 1321},  // T 0: 8 before the wrap
      {kBlueEye, 1, 0.5, 45, 1, 45, 1320},      // holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind.name << " F " << c.F << " heading " << c.heading);
    World w;
    TGameObject* shot = Make(w, c.kind, c.F);
    EXPECT_EQ(shot->angle, c.angle_before);
    EXPECT_EQ(FirstTurn(w, c.kind, *shot, c.heading), c.turned);
    EXPECT_EQ(shot->angle, c.angle);
    EXPECT_EQ(shot->Image, c.image);
  }
}

}  // namespace

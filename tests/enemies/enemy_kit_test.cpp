/*
 * Tests the shared enemy helpers one at a time: angle snapping, the four ways of aiming at the
 * ship, death and wreck bookkeeping, level-scaled start rows, ground placement and scroll, and the
 * per-frame motion, animation and steering steps. Each case builds a fresh World with TProbe
 * objects and sets only the fields a helper reads. It then checks the exact values the helper
 * writes, often in single precision, so the expectations also serve as worked examples of the
 * rounding rules.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_kit.h"
#include "enemies/explosions.h"
#include "test_world.h"

namespace {

// Each snap truncates the angle's multiple toward zero. For example, -100/16 is -6.25, kept as -6,
// giving -96, and 89/22.5 is 3.96, kept as 3, giving 67.5; Snap180 does the same, so -179.9 falls
// to 0.
TEST(EnemyKit, AimsAndSnaps) {
  const struct {
    double a;
    double s15, s16, s22;
  } snaps[] = {{-100, -90, -96, -90}, {-10, 0, 0, 0}, {-270, -270, -256, -270}, {89, 75, 80, 67.5}};
  for (const auto& c : snaps) {
    EXPECT_EQ(Snap15(c.a), c.s15) << c.a;
    EXPECT_EQ(Snap16(c.a), c.s16) << c.a;
    EXPECT_EQ(Snap22_5(c.a), c.s22) << c.a;
  }
  EXPECT_EQ(Snap180(-179.9), 0);
  EXPECT_EQ(Snap180(-180), -180);
  EXPECT_EQ(Snap180(-269), -180);

  World w;
  TProbe* o = TProbe::Create(w.game, "o");
  w.game.X_Player = 100;
  w.game.Y_Player = 100;
  // The ship's centre lies 12 right of and 14 below its corner, and the object's centre lies 8
  // right of and 8 below its own. From (100, 100) the centre aim runs along (12, 14), about 49.4
  // degrees, and the shifted aim along (-12, -14), about -130.6; a point already on its target
  // gives -90.
  const struct {
    double x, y;
    double direct, centre, centre_to_centre, shifted;
  } aims[] = {
      {100, 100, -90, 49.398705, 56.309932, -130.601295},      // on the ship's top-left
      {100, 50, -270, 79.380345, 85.914383, -251.565051},      // straight above it
      {150, 100, -180, -200.224859, -187.431408, -167.275644},  // to its right
      {112, 114, -130.601295, -90, -135, -130.601295},         // on the ship's centre
  };

  for (const auto& c : aims) {
    o->X = c.x;
    o->Y = c.y;
    EXPECT_NEAR(DirectAim(w.game, *o), c.direct, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(ShipCentreAim(w.game, *o), c.centre, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(CentreToCentreAim(w.game, *o), c.centre_to_centre, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(ShiftedAim(w.game, *o), c.shifted, 1e-5) << c.x << "," << c.y;
  }
}

TEST(EnemyKit, DeathPutsTheExplosionAtTheTruncatedSum) {
  const struct {
    double x, ox;
    double boom_x;
  } cases[] = {{-3.5, 8, 4}, {-3.5, 0, -3}, {10.9, 0.5, 11}};
  for (const auto& c : cases) {
    World w;
    TProbe* o = TProbe::Create(w.game, "o");
    o->X = c.x;
    o->Y = 20;
    o->Life = 0;
    w.game.score = 5;
    EXPECT_TRUE(EnemyDeath(w.game, *o, Death{Explosion::kBoom3, c.ox, 16, 200}));
    EXPECT_FALSE(w.game.GameObjectList.Contains(o));
    EXPECT_EQ(w.game.score, 205);
    TBoom3* boom = nullptr;
    w.game.GameObjectList.ForEachOf<TBoom3>([&](TBoom3& b) { boom = &b; });
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->X + 8, c.boom_x) << c.x << " + " << c.ox;  // a burst stands 8 up-left of its point
    EXPECT_EQ(boom->Y + 8, 36);
  }
  // Life just above zero is not a death, so the call returns false and leaves the list untouched.
  World w;
  TProbe* alive = TProbe::Create(w.game, "alive");
  alive->Life = 0.01f;
  EXPECT_FALSE(EnemyDeath(w.game, *alive, Death{Explosion::kBoom1, 0, 0, 100}));
  EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
}

// A wreck keeps its object, moves it to layer 1 with Life 1 and the given Functions and sprite,
// and still pays the explosion and the score.
TEST(EnemyKit, WreckStaysOnTheGround) {
  World w;
  TProbe* o = TProbe::Create(w.game, "o", 3);
  o->Life = -2;
  EXPECT_TRUE(Wreck(w.game, *o, 9, 1234, {Explosion::kBoom4, 8, 8, 500}));
  EXPECT_TRUE(w.game.GameObjectList.Contains(o));
  EXPECT_EQ(o->order, 1);
  EXPECT_EQ(o->Life, 1);
  EXPECT_EQ(o->Functions, 9);
  EXPECT_EQ(o->Image, 1234);
  EXPECT_EQ(w.game.score, 500);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom4>(), 1u);
  EXPECT_FALSE(Wreck(w.game, *o, 9, 1234, {Explosion::kBoom4, 8, 8, 500}));  // Life 1 keeps it from dying again
}

// Only the PerLevel value is multiplied by level_multiplier; Fixed(16) stays 16 at every level.
TEST(EnemyKit, StartRowScalesOnlyThePerLevelValues) {
  const EnemyRow row{844, 2, PerLevel(0.125f), Fixed(16), {}};
  for (Byte level : {Byte{1}, Byte{2}, Byte{3}}) {
    World w;
    w.game.level_multiplier = level;
    TProbe* o = TProbe::Create(w.game, "o");
    StartEnemy(w.game, *o, row);
    EXPECT_EQ(o->Image, 844);
    EXPECT_EQ(o->order, 2);
    EXPECT_EQ(o->Life, 0.125f * static_cast<float>(level));
    EXPECT_EQ(o->dmg, 16);
  }
}

// With bg_speed 1.5, after GroundScroll the object stands at Y_bg plus the cell offset, -16 + -32
// = -48, and at X 48 + 8.
TEST(EnemyKit, PlacedOnACellLiesOnItsTileAfterTheFirstScroll) {
  World w;
  w.game.X_bg = 48;
  w.game.Y_bg = -16;
  w.game.bg_speed = 1.5f;
  TProbe* o = TProbe::Create(w.game, "o");
  PlaceOnCell(w.game, *o, 8, -32);
  GroundScroll(w.game, *o);
  EXPECT_EQ(o->X, 56);
  EXPECT_EQ(o->Y, -48);
}

// dx and dy are the float cosine and sine of angle, and the step dx times speed is taken in float
// before it is widened to the double X.
TEST(EnemyKit, AngleMotionInSinglePrecision) {
  World w;
  TProbe* o = TProbe::Create(w.game, "o");
  o->angle = 90;
  AngleMotion(*o, 1.875f);
  EXPECT_EQ(o->dx, static_cast<float>(Cos(90)));
  EXPECT_EQ(o->dy, 1.0f);
  EXPECT_EQ(o->Y, 1.875);
  EXPECT_EQ(o->X, static_cast<double>(static_cast<float>(Cos(90)) * 1.875f));
}

// With a hold of 3, the first change comes on the fourth call and then on every fourth call after
// it, wrapping from 12 back to 10.
TEST(EnemyKit, SpriteLoopStepsWhenTimePassesTheHold) {
  World w;
  TProbe* o = TProbe::Create(w.game, "o");
  o->Image = 10;
  std::vector<Int> images;
  for (int frame = 0; frame < 13; ++frame) {
    AnimateLoop(*o, 3, 10, 12);
    images.push_back(o->Image);
  }
  EXPECT_EQ(images, (std::vector<Int>{10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 10, 10}));
  EXPECT_EQ(o->Time, 1);
}

// Seven changes starting at 20 and ending on 23 mean the turn loops over four sprites.
TEST(EnemyKit, MeteorTurnChangesAfter6Then5Then5Then6) {
  World w;
  TProbe* o = TProbe::Create(w.game, "o");
  o->Image = 20;
  std::vector<int> changes;
  for (int frame = 1; frame <= 40; ++frame) {
    const Int before = o->Image;
    AnimateMeteor(*o, 20);
    if (o->Image != before) changes.push_back(frame);
  }
  EXPECT_EQ(changes, (std::vector<int>{6, 11, 16, 22, 27, 32, 38}));
  EXPECT_EQ(o->Image, 23);
}

// LeaveDeath pays the explosion and the points without removing the object or touching its Life:
// 10.5 - 1 truncates to 9, and 40 - 3 is 37.
TEST(EnemyKit, WhatADeathLeavesKeepsTheObject) {
  World w;
  TProbe* o = TProbe::Create(w.game, "o");
  o->X = 10.5;
  o->Y = 40;
  o->Life = 3;
  w.game.score = 7;
  LeaveDeath(w.game, *o, {Explosion::kBoom3, -1, -3, 400});
  EXPECT_TRUE(w.game.GameObjectList.Contains(o));
  EXPECT_EQ(o->Life, 3);
  EXPECT_EQ(w.game.score, 407);
  TBoom3* boom = nullptr;
  w.game.GameObjectList.ForEachOf<TBoom3>([&](TBoom3& b) { boom = &b; });
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->X + 8, 9);
  EXPECT_EQ(boom->Y + 8, 37);
}

// The steps are added only when the object is off both the ship's column and its row; sharing
// either one gives no change on either axis.
TEST(EnemyKit, SteeringPullsTowardTheShipsQuadrantOnly) {
  const struct {
    double x, y;
    Float dx, dy;
  } cases[] = {
      {50, 50, 0.125f, 0.0625f},    // up-left of the ship
      {50, 150, 0.125f, -0.0625f},  // down-left
      {150, 50, -0.125f, 0.0625f},  // up-right
      {150, 150, -0.125f, -0.0625f},
      {100, 50, 0, 0},  // in its column
      {50, 100, 0, 0},  // level with it
  };
  for (const auto& c : cases) {
    World w;
    w.game.X_Player = 100;
    w.game.Y_Player = 100;
    TProbe* o = TProbe::Create(w.game, "o");
    o->X = c.x;
    o->Y = c.y;
    SteerToShipQuadrant(w.game, *o, 0.125f, 0.0625f);
    EXPECT_EQ(o->dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(o->dy, c.dy) << c.x << "," << c.y;
  }
}

// StartArc sets dy to 3, and sets dx to 1 unless X is past the ship's, in which case -1. Each
// ArcMotion adds dx and dy to the position, then takes 0.028 off dy in float.
TEST(EnemyKit, ArcDriftsTowardTheShipAndSlowsInSinglePrecision) {
  World w;
  w.game.X_Player = 100;
  TProbe* o = TProbe::Create(w.game, "o");
  o->X = 100;  // a tie drifts right
  StartArc(w.game, *o);
  EXPECT_EQ(o->dx, 1.0f);
  EXPECT_EQ(o->dy, 3.0f);
  ArcMotion(*o);
  ArcMotion(*o);
  EXPECT_EQ(o->X, 102);
  EXPECT_EQ(o->Y, 3.0 + static_cast<double>(3.0f - 0.028f));
  EXPECT_EQ(o->dy, (3.0f - 0.028f) - 0.028f);
  o->X = 100.5;
  StartArc(w.game, *o);
  EXPECT_EQ(o->dx, -1.0f);
}

}  // namespace

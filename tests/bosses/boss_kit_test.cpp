/*
 * Tests the boss kit helpers on TProbe objects, each in a fresh World. They cover how groups get
 * numbered and joined, when the boss count moves, how hit areas and single bosses start, what a
 * boss death removes and scores, the entry flicker, and Publish.
 */
#include "bosses/boss_kit.h"

#include <gtest/gtest.h>

#include "enemies/explosions.h"
#include "test_world.h"

namespace {

TEST(BossKit, GroupNumbersSkipZeroAndPartsJoinTheLastBody) {
  const struct {
    Byte monster;
    Int group;
  } cases[] = {{0, 1}, {7, 8}, {254, 255}, {255, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.monster));
    World w;
    w.game.monster = c.monster;
    TProbe* body = TProbe::Create(w.game, "body", 3);
    LeadGroup(w.game, *body, BossCount::kCounted);
    TProbe* part = TProbe::Create(w.game, "part", 3);
    JoinGroup(w.game, *part);
    EXPECT_EQ(body->bg_function, c.group);
    EXPECT_EQ(part->bg_function, c.group);
    EXPECT_EQ(w.game.monster, c.group);
  }
}

TEST(BossKit, OnlyCountedBodiesAddToTheBossCount) {
  World w;
  w.game.boss = 255;  // the count wraps as a Byte
  LeadGroup(w.game, *TProbe::Create(w.game, "counted", 3), BossCount::kCounted);
  // 255 plus one counted body wraps the Byte to 0.
  EXPECT_EQ(w.game.boss, 0);
  LeadGroup(w.game, *TProbe::Create(w.game, "shrimp", 3), BossCount::kNotCounted);
  EXPECT_EQ(w.game.boss, 0);
  // Both bodies took a group number, counted or not: monster went 0, then 1, then 2.
  EXPECT_EQ(w.game.monster, 2);
}

TEST(BossKit, HitAreaWaitsOnLayerOneWithTheFightingLife) {
  World w;
  w.game.monster = 4;
  TProbe* area = TProbe::Create(w.game, "area");
  StartHitArea(w.game, *area, 10, 20, kHitAreaSprites[1], 220, 64, -1);
  EXPECT_EQ(area->order, kWaitingLayer);
  EXPECT_EQ(area->bg_function, 4);
  EXPECT_EQ(area->Image, 1885);
  EXPECT_EQ(area->Life, 220);
  EXPECT_EQ(area->dmg, 64);
  EXPECT_EQ(area->Time, -1);
  ReadyHitArea(*area);
  // ReadyHitArea lifts the area from the waiting layer to layer 3.
  EXPECT_EQ(area->order, 3);
}

TEST(BossKit, GroupDeathSparesTilesAndOtherGroups) {
  World w;
  w.game.monster = 6;
  w.game.score = 5;
  w.game.boss = 2;
  // monster 6 makes the boss group 7, so this layer-0 tile shares its number.
  TProbe* tile = TProbe::Create(w.game, "tile with map id 7", 0);
  tile->bg_function = 7;
  TProbe* body = TProbe::Create(w.game, "body", 3);
  LeadGroup(w.game, *body, BossCount::kNotCounted);  // the count is set above
  TProbe* other = TProbe::Create(w.game, "other group", 3);
  other->bg_function = 3;
  TProbe* loose = TProbe::Create(w.game, "no group", 3);
  TProbe* waiting = TProbe::Create(w.game, "waiting part", 1);
  JoinGroup(w.game, *waiting);
  TProbe* area = TProbe::Create(w.game, "hit area", 3);
  JoinGroup(w.game, *area);
  area->X = -3.5;
  area->Y = 40.9;

  // Removes group 7 above layer 0, the waiting part included. It adds 10000 to the score and,
  // being counted, takes the boss count from 2 to 1.
  BossDeath(w.game, *area, 8, 0, 10000, BossCount::kCounted);

  for (TProbe* gone : {body, waiting, area}) EXPECT_FALSE(w.game.GameObjectList.Contains(gone)) << gone->name;
  for (TProbe* kept : {tile, other, loose}) EXPECT_TRUE(w.game.GameObjectList.Contains(kept)) << kept->name;
  EXPECT_EQ(w.game.score, 10005);
  EXPECT_EQ(w.game.boss, 1);
  ASSERT_EQ(w.game.GameObjectList.CountOf<TBoom4>(), 1u);
  ASSERT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 1u);
  w.game.GameObjectList.ForEachOf<TBoom4>([](TBoom4& b) {
    EXPECT_EQ(b.X, 4);  // Int(-3.5 + 8)
    // Y 40.9 plus 0 truncates to 40.
    EXPECT_EQ(b.Y, 40);
  });
  w.game.GameObjectList.ForEachOf<TBoom_Boss>([](TBoom_Boss& b) {
    EXPECT_EQ(b.X, 4);
    EXPECT_EQ(b.Y, 40);
  });
}

TEST(BossKit, BossWithoutAGroupTakesOnlyItself) {
  World w;
  TProbe* loose = TProbe::Create(w.game, "no group", 3);
  TProbe* single = TProbe::Create(w.game, "single-object boss", 3);
  // With bg_function 0, only the dying object goes; the loose one, which also has 0, stays.
  BossDeath(w.game, *single, 0, 0, 500, BossCount::kNotCounted);
  EXPECT_FALSE(w.game.GameObjectList.Contains(single));
  EXPECT_TRUE(w.game.GameObjectList.Contains(loose));
  EXPECT_EQ(w.game.boss, 0);
}

TEST(BossKit, SingleObjectBossCountsButTakesNoGroup) {
  World w;
  w.game.monster = 9;
  TProbe* robot = TProbe::Create(w.game, "robot");
  StartSingleBoss(w.game, *robot, 40, -32, 1500, kWaitingLayer);
  EXPECT_EQ(robot->bg_function, 0);
  EXPECT_EQ(w.game.monster, 9);
  EXPECT_EQ(w.game.boss, 1);
  EXPECT_EQ(robot->order, 1);  // the robot ships start on the ground layer
  EXPECT_EQ(robot->Image, 1500);
}

TEST(BossKit, BodiesAndHitAreasMayStartOnOtherLayers) {
  World w;
  TProbe* body = TProbe::Create(w.game, "body");
  // kWaitingLayer overrides the body's starting layer.
  StartBody(w.game, *body, 0, 0, 1600, BossCount::kCounted, kWaitingLayer);
  EXPECT_EQ(body->order, 1);
  TProbe* area = TProbe::Create(w.game, "area");
  StartHitArea(w.game, *area, 0, 0, kHitAreaSprites[0], 300, 16, 0, kBossLayer);
  EXPECT_EQ(area->order, 3);
  // The area joins the body's group even when started on layer 3.
  EXPECT_EQ(area->bg_function, body->bg_function);
}

TEST(BossKit, EntryFlickerAtOrPastTheThreshold) {
  const struct {
    double y;
    Threshold test;
    double after;
  } cases[] = {{40, Threshold::kPast, -112}, {40, Threshold::kAtOrPast, -112}, {0, Threshold::kPast, 40},
               {0, Threshold::kAtOrPast, -112}, {-112, Threshold::kAtOrPast, 40}};
  for (const auto& c : cases) {
    World w;
    TProbe* body = TProbe::Create(w.game, "body");
    body->Y = c.y;
    FlickerY(*body, 0, -112, 40, c.test);
    EXPECT_EQ(body->Y, c.after) << c.y << (c.test == Threshold::kPast ? " >" : " >=");
  }
}

TEST(BossKit, BossThatDiesAloneLeavesItsGroupAndPublishesAnyValues) {
  World w;
  w.game.boss = 1;
  TProbe* body = TProbe::Create(w.game, "body", 3);
  LeadGroup(w.game, *body, BossCount::kNotCounted);
  TProbe* claw = TProbe::Create(w.game, "broken-off claw", 3);
  JoinGroup(w.game, *claw);
  // kSelf removes only the body, so the claw in its group stays, while the counted death still
  // lowers the boss count and adds the score.
  BossDeath(w.game, *body, 0, 0, 30000, BossCount::kCounted, BossRemoval::kSelf);
  EXPECT_FALSE(w.game.GameObjectList.Contains(body));
  EXPECT_TRUE(w.game.GameObjectList.Contains(claw));
  EXPECT_EQ(w.game.boss, 0);
  EXPECT_EQ(w.game.score, 30000);

  // Publish stores the three values into X_monster, Y_monster and Z_monster unchanged.
  Publish(w.game, 12.75, 33, -0.5f);  // an eye publishes Floor(Y) and a cosine
  EXPECT_EQ(w.game.X_monster, 12.75);
  EXPECT_EQ(w.game.Y_monster, 33);
  EXPECT_EQ(w.game.Z_monster, -0.5f);
}

}  // namespace

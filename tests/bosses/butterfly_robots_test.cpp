#include "bosses/butterfly_robots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

void Summon(Game& game, Int map_id) {
  game.CreateObject = map_id;
  CreateGameObject(game, 0);
}

template <class T>
TGameObject* FirstOf(Game& game) {
  const std::vector<T*> found = All<T>(game);
  return found.empty() ? nullptr : found.front();
}
using FindBoss = TGameObject* (*)(Game&);

TEST(ButterflyRobots, FactoryMakesOneCountedObjectWithoutGroup) {
  const struct {
    Int map_id;
    FindBoss find;
    double x, y;
    Int image;
    Float life, dmg;
    Int order;
  } rows[] = {
      {114, FirstOf<TBOSS_ButterflyShip>, 32, 24, 1225, 0, 64, 3},
      {107, FirstOf<TBOSS_InvisibleRobotShip>, 0, 0, 1, 80, 24, 1},
      {108, FirstOf<TBOSS_InvisibleRobotShipRed>, 0, 0, 1, 120, 96, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.map_id);
    World w;
    w.game.monster = 7;
    Summon(w.game, r.map_id);
    ASSERT_EQ(w.game.GameObjectList.Count(), 1u);
    TGameObject* boss = r.find(w.game);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->X, r.x);
    EXPECT_EQ(boss->Y, r.y);
    EXPECT_EQ(boss->Image, r.image);
    EXPECT_EQ(boss->Life, r.life);
    EXPECT_EQ(boss->dmg, r.dmg);
    EXPECT_EQ(boss->order, r.order);
    EXPECT_EQ(boss->Time, 0);
    EXPECT_EQ(boss->Functions, 0);
    EXPECT_EQ(boss->bg_function, 0);
    EXPECT_EQ(w.game.monster, 7);  // no group number taken
    EXPECT_EQ(w.game.boss, 1);
  }
}

// The butterfly alone, stepped directly: its rockets are made but never move.
struct Butterfly {
  World w;
  TBOSS_ButterflyShip* ship;
  Butterfly() {
    TBOSS_ButterflyShip::Create(w.game, 0, 0);
    ship = The<TBOSS_ButterflyShip>(w.game);
  }
  void Step(int updates) {
    for (int i = 0; i < updates; ++i) ship->UpdateState(w.game);
  }
};

TEST(ButterflyRobots, ButterflyBlinksInThenOrbitsAndHoversInTurn) {
  Butterfly b;
  std::map<int, Int> hover_images;  // the wing beat of the first hover
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
  for (int update = 1; update <= 770; ++update) {
    SCOPED_TRACE(update);
    const double x = b.ship->X, y = b.ship->Y;
    const Int image = b.ship->Image;
    b.ship->UpdateState(b.w.game);
    const bool hover = (update >= 371 && update <= 443) || (update >= 696 && update <= 768);
    if (update <= 118) {
      ASSERT_EQ(b.ship->Functions, 0);
      EXPECT_EQ(b.ship->Image, update % 2 == 1 ? 1 : 1225);
      EXPECT_EQ(b.ship->Life, 0);
      EXPECT_EQ(b.ship->X, 32);
      EXPECT_EQ(b.ship->Y, 24);
      continue;
    }
    ASSERT_EQ(b.ship->Functions, hover ? 2 : 1);
    EXPECT_EQ(b.ship->Life, hover ? 100 : -100);
    if (hover) {
      EXPECT_EQ(b.ship->X, x);
      EXPECT_EQ(b.ship->Y, y);
      if (update <= 443 && b.ship->Image != image) hover_images[update] = b.ship->Image;
    } else {
      EXPECT_EQ(b.ship->Image, 1225);
    }
    min_x = std::min(min_x, b.ship->X);
    max_x = std::max(max_x, b.ship->X);
    min_y = std::min(min_y, b.ship->Y);
    max_y = std::max(max_y, b.ship->Y);
    if (update == 444) {
      EXPECT_EQ(b.ship->Time, -119);
    }
  }
  // The spring around (112, 80) from rest at (32, 24).
  EXPECT_EQ(min_x, 32);
  EXPECT_EQ(min_y, 24);
  EXPECT_GT(max_x, 190);
  EXPECT_LT(max_x, 196);
  EXPECT_GT(max_y, 130);
  EXPECT_LT(max_y, 136);
  EXPECT_EQ(hover_images, (std::map<int, Int>{{374, 1226}, {378, 1227}, {382, 1228}, {386, 1227}, {390, 1226},
                                              {394, 1225}, {398, 1226}, {402, 1227}, {406, 1228}, {410, 1227},
                                              {414, 1226}, {418, 1225}, {422, 1226}, {426, 1227}, {430, 1228},
                                              {434, 1227}, {438, 1226}, {442, 1225}}));
}

TEST(ButterflyRobots, ButterflyRocketsLeaveOnTheBeatTurningUpLeftRight) {
  Butterfly b;
  std::vector<std::pair<int, Int>> rockets;  // update, start direction
  for (int update = 1; update <= 770; ++update) {
    const size_t before = b.w.game.GameObjectList.CountOf<TRocketBlue>();
    b.ship->UpdateState(b.w.game);
    const std::vector<TRocketBlue*> all = All<TRocketBlue>(b.w.game);
    if (all.size() == before) continue;
    ASSERT_EQ(all.size(), before + 1) << update;
    rockets.emplace_back(update, all.back()->Functions);
    EXPECT_EQ(all.back()->X, Trunc(b.ship->X + 8)) << update;
    EXPECT_EQ(all.back()->Y, Trunc(b.ship->Y + 8)) << update;
  }
  // The second hover starts one step further into the beat.
  EXPECT_EQ(rockets, (std::vector<std::pair<int, Int>>{{384, 13}, {408, 9}, {432, 17}, {708, 13}, {732, 9},
                                                       {756, 17}}));
}

TEST(ButterflyRobots, ButterflyHoverStartingAtBeatThirteenFiresFourRockets) {
  Butterfly b;
  b.Step(370);
  std::vector<size_t> per_hover;
  for (int hover = 1; hover <= 24; ++hover) {
    const size_t before = b.w.game.GameObjectList.CountOf<TRocketBlue>();
    ASSERT_EQ(b.ship->speed, static_cast<Float>(hover - 1));
    b.Step(73);
    ASSERT_EQ(b.ship->Functions, 2);
    per_hover.push_back(b.w.game.GameObjectList.CountOf<TRocketBlue>() - before);
    b.Step(252);
  }
  std::vector<size_t> expected(24, 3);
  expected[13] = 4;
  EXPECT_EQ(per_hover, expected);
}

TEST(ButterflyRobots, ButterflyDiesOnlyWhileItHovers) {
  const struct {
    int updates;
    Float life;
    bool dies;
  } rows[] = {
      {50, 0, false},      // entry
      {50, -3, false},     // entry, driven below 0 by a special weapon
      {200, -100, false},  // orbit
      {200, 0, false},     // orbit
      {444, -1, false},    // the orbit resumes
      {371, 0, true},      // the hover's first frame
      {400, -2, true},     //
      {443, 0, true},      // the hover's last frame
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.updates);
    Butterfly b;
    b.Step(r.updates);
    b.ship->Life = r.life;
    b.ship->Collide(b.w.game);
    // By class: a dead ship's memory may already hold its explosion.
    EXPECT_EQ(b.w.game.GameObjectList.CountOf<TBOSS_ButterflyShip>(), r.dies ? 0u : 1u);
    EXPECT_EQ(b.w.game.score, r.dies ? 10000 : 0);
    EXPECT_EQ(b.w.game.boss, r.dies ? 0 : 1);
  }
}

// A main-gun shot that meets the hovering butterfly in a given frame: the
// butterfly has run before the shot and sees the damage in its next update.
TEST(ButterflyRobots, ButterflyShotDownInTheLastHoverFrameDies) {
  const struct {
    int hit_frame;
    Float life;  // before the hit
    int death_frame;  // 0: it lives on into the orbit
  } rows[] = {
      {420, 0.5f, 421},
      {443, 0.5f, 444},  // not turned round into the orbit with 0.5 left
      {443, 1, 444},     // Life exactly 0
      {443, 1.5f, 0},    // 0.5 left, carried into the orbit as -0.5
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.hit_frame);
    SCOPED_TRACE(r.life);
    SpriteWorld w;
    Summon(w.game, 114);
    TBOSS_ButterflyShip* ship = The<TBOSS_ButterflyShip>(w.game);
    for (int frame = 1; frame < r.hit_frame; ++frame) RunFrame(w.game);
    ship->Life = r.life;
    TWeapon1::Create(w.game, 0, 0);
    TGameObject* shot = Last(w.game);
    shot->X = ship->X;
    shot->Y = ship->Y + 4;
    RunFrame(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(ship));
    EXPECT_EQ(ship->Life, r.life - 1);
    RunFrame(w.game);
    if (r.death_frame != 0) {
      EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_ButterflyShip>(), 0u);
      EXPECT_EQ(w.game.score, 10000);
      EXPECT_EQ(w.game.boss, 0);
      EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 1u);
    } else {
      ASSERT_TRUE(w.game.GameObjectList.Contains(ship));
      EXPECT_EQ(ship->Functions, 1);
      EXPECT_EQ(ship->Life, -0.5f);
      EXPECT_EQ(w.game.boss, 1);
    }
  }
}

// A robot ship alone, stepped directly: every appearance at a new place,
// shown only there, and its ring of sixteen on the 16th solid frame.
template <class Robot, class Rocket>
void CheckRobotCycle(Int sprite) {
  World w;
  Robot::Create(w.game, 0, 0);
  Robot* robot = The<Robot>(w.game);
  std::vector<int> rings, solid;
  double x = 0, y = 0;
  for (int update = 1; update <= 800; ++update) {
    SCOPED_TRACE(update);
    const size_t before = w.game.GameObjectList.CountOf<Rocket>();
    const Int image = robot->Image;
    robot->UpdateState(w.game);
    // Where it is in its cycle: 59 hidden frames the first time, 120 later.
    const int t = update < 240 ? update + 60 : (update - 240) % 300;
    const int phase = t < 120 ? 0 : t < 180 ? 1 : t < 240 ? 2 : t < 300 ? 1 : 0;
    ASSERT_EQ(robot->Functions, phase);
    EXPECT_EQ(robot->Image, phase == 0 ? 1 : phase == 2 ? sprite : image == sprite ? 1 : sprite);
    if (robot->order == 3) solid.push_back(update);
    if (t == 120) {  // blinks in at a new place
      EXPECT_TRUE(robot->X != x || robot->Y != y);
      EXPECT_GE(robot->X, 0);
      EXPECT_LT(robot->X, 192);
      EXPECT_GE(robot->Y, -32);
      EXPECT_LT(robot->Y, 128);
      x = robot->X;
      y = robot->Y;
    }
    EXPECT_EQ(robot->X, x);
    EXPECT_EQ(robot->Y, y);
    const std::vector<Rocket*> rockets = All<Rocket>(w.game);
    if (rockets.size() == before) continue;
    rings.push_back(update);
    ASSERT_EQ(rockets.size(), before + 16);
    for (Int i = 0; i < 16; ++i) {
      const Rocket& rocket = *rockets[before + static_cast<size_t>(i)];
      EXPECT_EQ(rocket.Functions, i + 1);
      EXPECT_EQ(rocket.X, Trunc(x + 24));
      EXPECT_EQ(rocket.Y, Trunc(y + 24));
    }
  }
  EXPECT_EQ(rings, (std::vector<int>{136, 436, 736}));
  std::vector<int> expected_solid;
  for (int start : {120, 420, 720}) {
    for (int update = start; update < start + 60; ++update) expected_solid.push_back(update);
  }
  EXPECT_EQ(solid, expected_solid);
}

TEST(ButterflyRobots, RobotRingLeavesOnEveryAppearance) {
  {
    SCOPED_TRACE("robot ship");
    CheckRobotCycle<TBOSS_InvisibleRobotShip, TRocket>(1494);
  }
  {
    SCOPED_TRACE("red robot ship");
    CheckRobotCycle<TBOSS_InvisibleRobotShipRed, TRocketBlue>(1493);
  }
}

// A main-gun shot at the robot in every frame: only the solid ones count.
template <class Robot>
std::vector<int> RobotHitFrames() {
  SpriteWorld w;
  Robot::Create(w.game, 0, 0);
  Robot* robot = The<Robot>(w.game);
  robot->Life = 1000;  // outlives every shot
  std::vector<int> hits;
  for (int frame = 1; frame <= 600; ++frame) {
    TWeapon1::Create(w.game, 0, 0);
    TGameObject* shot = Last(w.game);
    shot->X = robot->X;
    shot->Y = robot->Y + 4;
    const Float life = robot->Life;
    RunFrame(w.game);
    if (robot->Life != life) hits.push_back(frame);
  }
  return hits;
}

TEST(ButterflyRobots, RobotIsHittableOnlyInItsSolidFrames) {
  std::vector<int> expected;
  for (int start : {120, 420}) {
    for (int frame = start; frame < start + 60; ++frame) expected.push_back(frame);
  }
  EXPECT_EQ(RobotHitFrames<TBOSS_InvisibleRobotShip>(), expected);
  EXPECT_EQ(RobotHitFrames<TBOSS_InvisibleRobotShipRed>(), expected);
}

// The ship sits below the boss and fires the main gun every frame, dodging
// every rocket (they are taken out of the air), until the boss dies. The
// stream runs down the boss's left half, clear of the rockets that leave its
// middle in the frame they are fired.
TEST(ButterflyRobots, MainGunFireDestroysEachBossAndEndsTheStage) {
  const struct {
    Int map_id;
    FindBoss find;
    Int points;
  } rows[] = {
      {114, FirstOf<TBOSS_ButterflyShip>, 10000},
      {107, FirstOf<TBOSS_InvisibleRobotShip>, 4000},
      {108, FirstOf<TBOSS_InvisibleRobotShipRed>, 8000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.map_id);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, r.map_id);
    game.end_fly = 1;
    game.Y_Player = 170;
    TGameObject* boss = r.find(game);
    ASSERT_NE(boss, nullptr);
    int frame = 0;
    Int phase = 0;
    double x = 0, y = 0;
    Int score = 0;
    while (r.find(game) != nullptr) {
      ASSERT_LT(++frame, 20000) << "the boss outlives the fire";
      EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 0u);
      for (TRocket* rocket : All<TRocket>(game)) game.GameObjectList.Remove(rocket);
      for (TRocketBlue* rocket : All<TRocketBlue>(game)) game.GameObjectList.Remove(rocket);
      game.X_Player = static_cast<Float>(boss->X - 18);  // the shot leaves 9 right of the ship
      TWeapon1::Create(game, 0, 0);
      phase = boss->Functions;
      x = boss->X;
      y = boss->Y;
      score = game.score;
      RunFrame(game);
    }
    EXPECT_EQ(phase, 2) << "dies hovering or solid";
    EXPECT_EQ(game.score, score + r.points);
    EXPECT_EQ(game.boss, 0);
    const std::vector<TBoom4*> booms = All<TBoom4>(game);
    const std::vector<TBoom_Boss*> flashes = All<TBoom_Boss>(game);
    ASSERT_EQ(booms.size(), 1u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes.front()->X, Trunc(x));
    EXPECT_EQ(flashes.front()->Y, Trunc(y));
    // The stage end comes after drawing in the frame the last boss died.
    EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 1u);
    EXPECT_EQ(game.end_fly, 0);
  }
}

}  // namespace

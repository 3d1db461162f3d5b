/*
 * Tests the meteor enemies: their start values, the factory ids that make ring spawners, the
 * four-sprite spin, the single meteor's drift, scoring when shot, the red meteor's aim, and the
 * rings that spawners lay and then launch. RunRing drives one spawner on its own and records each
 * blue meteor it places and the update on which the spawner leaves the list. The tests near the
 * end use SpriteWorld and RunFrame so that shots, collisions and every object's update run
 * together.
 */
#include "enemies/meteors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

using Point = std::pair<Int, Int>;

TEST(Meteors, StartValues) {
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    Int image, order;
    Float life, dmg, speed;
  } rows[] = {
      {"TMeteorit", [](Game& g) { TMeteorit::Create(g, 0, 0); }, 788, 3, 0.375f, 6, 0},
      {"TMeteoritBlue", [](Game& g) { TMeteoritBlue::Create(g, 30, 40, 9); }, 784, 4, 1, 9, 0},
      {"TMeteoritRed", [](Game& g) { TMeteoritRed::Create(g, 30, 40, 9); }, 796, 3, 0.375f, 9, 1.4f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    // The table's Life and dmg values are the ones seen with this multiplier of 3.
    w.game.level_multiplier = 3;
    r.create(w.game);
    TGameObject& m = *Last(w.game);
    EXPECT_EQ(m.Image, r.image);
    EXPECT_EQ(m.order, r.order);
    EXPECT_EQ(m.Life, r.life);
    EXPECT_EQ(m.dmg, r.dmg);
    EXPECT_EQ(m.speed, r.speed);
  }
  // A fresh world checks that the blue meteor keeps the given position and stores its third
  // argument as bg_function.
  World w;
  TMeteoritBlue::Create(w.game, 30, 40, 9);
  EXPECT_EQ(Last(w.game)->X, 30);
  EXPECT_EQ(Last(w.game)->Y, 40);
  EXPECT_EQ(Last(w.game)->bg_function, 9);
}

TEST(Meteors, SpawnersFromTheFactoryLeadNewGroups) {
  const struct {
    Int id;
    double y;
  } rows[] = {{2, 26}, {3, 26}, {4, 8}, {5, 8}};
  World w;
  // Starting at 254 makes the group numbers cross the wrap: the first spawner gets 255 and the
  // next gets 1.
  w.game.monster = 254;
  const Int groups[] = {255, 1, 2, 3};  // 0 is never handed out
  for (size_t i = 0; i < 4; ++i) {
    w.game.CreateObject = rows[i].id;
    CreateGameObject(w.game, 0);
    TGameObject& spawner = *Last(w.game);
    EXPECT_EQ(spawner.X, 112) << rows[i].id;
    EXPECT_EQ(spawner.Y, rows[i].y) << rows[i].id;
    EXPECT_EQ(spawner.Image, 793) << rows[i].id;
    EXPECT_EQ(spawner.speed, 4) << rows[i].id;
    EXPECT_EQ(spawner.Life, 1) << rows[i].id;
    EXPECT_EQ(spawner.order, 2) << rows[i].id;
    EXPECT_EQ(spawner.bg_function, groups[i]) << rows[i].id;
  }
  // Factory id 1 makes a plain single meteor, not a spawner.
  w.game.CreateObject = 1;
  CreateGameObject(w.game, 0);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteorit>(), 1u);
}

// Samples come in pairs around each sprite change, at updates 6, 11, 16 and 22, and the last pair
// shows the wrap back to the first image. The spawner's cycle starts at 793 and passes through
// 792.
TEST(Meteors, EveryMeteorTurnsThroughItsFourSprites) {
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    std::vector<Int> images;  // after updates 5, 6, 10, 11, 15, 16, 21, 22
  } rows[] = {
      {"TMeteorit", [](Game& g) { TMeteorit::Create(g, 0, 0); }, {788, 789, 789, 790, 790, 791, 791, 788}},
      {"spawner", [](Game& g) { TMeteoritCircle3::Create(g, 0, 0); }, {793, 794, 794, 795, 795, 792, 792, 793}},
      {"TMeteoritBlue", [](Game& g) { TMeteoritBlue::Create(g, 0, 0, 0); }, {784, 785, 785, 786, 786, 787, 787, 784}},
      {"TMeteoritRed", [](Game& g) { TMeteoritRed::Create(g, 100, 100, 0); }, {796, 797, 797, 798, 798, 799, 799, 796}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_Player = 100;
    w.game.Y_Player = 100;
    r.create(w.game);
    TGameObject* m = Last(w.game);
    std::vector<Int> images;
    for (int update = 1; update <= 22; ++update) {
      m->UpdateState(w.game);
      if (update == 5 || update == 6 || update == 10 || update == 11 || update == 15 || update == 16 ||
          update == 21 || update == 22) {
        images.push_back(m->Image);
      }
    }
    EXPECT_EQ(images, r.images);
  }
}

// The ship's x is compared with an offset of 4, and a tie drifts right. For x 100: ship 96 gives
// 96 + 4 = 100, a tie, so +1; ship 95.5 gives 99.5 < 100, so -1.
TEST(Meteors, SingleMeteorDriftsTowardTheShipsSideRightOnATie) {
  const struct {
    double x;
    Float x_player;
    Float dx;
  } cases[] = {{100, 96, 1}, {100, 95.5f, -1}, {100, 96.5f, 1}, {0, -4, 1}, {0.25, -4, -1}};
  for (const auto& c : cases) EXPECT_EQ(MeteorDrift(c.x, c.x_player), c.dx) << c.x << " vs " << c.x_player;

  World w;
  w.game.X_Player = 1000;
  TMeteorit::Create(w.game, 50, 50);
  TGameObject* m = Last(w.game);
  // The meteor ignores the (50, 50) it is given and starts at y 0 with an x in [0, 240), so the
  // test reads x back.
  const double x = m->X;
  EXPECT_GE(x, 0);
  EXPECT_LT(x, 240);
  EXPECT_EQ(m->Y, 0);
  // Each update moves it 1 right toward the far ship and 4 down: 48 updates give x + 48 and y 192.
  for (int update = 1; update <= 48; ++update) m->UpdateState(w.game);
  EXPECT_EQ(m->X, x + 48);
  EXPECT_EQ(m->Y, 192);
  EXPECT_TRUE(w.game.GameObjectList.Contains(m));
  // The 49th update removes it and adds no score.
  m->UpdateState(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(m));
  EXPECT_EQ(w.game.score, 0);
}

TEST(Meteors, ShotMeteorsExplodeAndScore) {
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    Int points;
  } rows[] = {{"TMeteorit", [](Game& g) { TMeteorit::Create(g, 0, 0); }, 60},
              {"TMeteoritRed", [](Game& g) { TMeteoritRed::Create(g, 0, 0, 0); }, 100}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    r.create(w.game);
    TGameObject* m = Last(w.game);
    // The explosion lands at the truncated position: -3.5 becomes -3 and 20.75 becomes 20.
    m->X = -3.5;
    m->Y = 20.75;
    m->Life = 0;
    m->Collide(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(m));
    EXPECT_EQ(w.game.score, r.points);
    const std::vector<TBoom1*> booms = All<TBoom1>(w.game);
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->X, -3);
    EXPECT_EQ(booms[0]->Y, 20);
  }
}

// The heading toward the ship is divided by 16 and cut toward zero. For aim -100: -100 / 16 =
// -6.25, which becomes -6, giving -96.
TEST(Meteors, RedMeteorsFlyAtMultiplesOfSixteenDegreesTruncatedTowardZero) {
  const struct {
    double aim;
    Float angle;
  } cases[] = {{-100, -96}, {80.5, 80}, {-10, 0}, {-170, -160}, {-270, -256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    w.game.X_Player = static_cast<Float>(100 + 50 * Cos(c.aim));
    w.game.Y_Player = static_cast<Float>(100 + 50 * Sin(c.aim));
    TMeteoritRed::Create(w.game, 100, 100, 0);
    TGameObject* red = Last(w.game);
    EXPECT_EQ(red->angle, c.angle);
    // The first update moves the meteor 1.4 pixels along the stored angle.
    red->UpdateState(w.game);
    EXPECT_NEAR(red->X, 100 + 1.4 * Cos(c.angle), 1e-5);
    EXPECT_NEAR(red->Y, 100 + 1.4 * Sin(c.angle), 1e-5);
  }
}

// Runs a spawner alone and lists where and on which update it placed its
// meteors.
struct Ring {
  // Positions are cut to Int, in the order the meteors were placed.
  std::vector<Point> meteors;
  std::vector<int> updates;
  // Stays 0 if the spawner is still in the list after 200 updates.
  int launch = 0;
};
Ring RunRing(const std::function<void(Game&)>& create) {
  World w;
  create(w.game);
  TGameObject* spawner = Last(w.game);
  Ring ring;
  for (int update = 1; update <= 200 && w.game.GameObjectList.Contains(spawner); ++update) {
    spawner->UpdateState(w.game);
    EXPECT_EQ(spawner->Life, 1);
    spawner->Life = -5;  // worn down by shots: back to 1 in its next update
    // A new blue meteor shows up as a rise in the count, and it is read through Last.
    if (w.game.GameObjectList.CountOf<TMeteoritBlue>() > ring.meteors.size()) {
      TGameObject* blue = Last(w.game);
      ring.meteors.emplace_back(static_cast<Int>(blue->X), static_cast<Int>(blue->Y));
      ring.updates.push_back(update);
    }
    if (!w.game.GameObjectList.Contains(spawner)) ring.launch = update;
  }
  // The blue meteors stay in the list because only the spawner is updated here, and launching has
  // set Functions to 1 on each of them.
  for (TMeteoritBlue* blue : All<TMeteoritBlue>(w.game)) EXPECT_EQ(blue->Functions, 1);
  return ring;
}

// Circle2 travels Circle's loop but keeps only its 4th, 8th, 12th and 16th points, placed on the
// same updates, 16 through 64. Circle4 likewise keeps the 2nd, 4th, 6th and 8th of Circle3's eight
// points, on updates 32 through 128.
TEST(Meteors, RingPositions) {
  const std::vector<Point> kBigLoop = {{171, 26}, {199, 82}, {179, 141}, {122, 167},
                                      {64, 144},  {40, 87},  {64, 29},   {123, 7}};
  const struct {
    const char* name;
    std::function<void(Game&)> create;
    std::vector<Point> meteors;
    std::vector<int> updates;
    int launch;
  } rows[] = {
      {"TMeteoritCircle",
       [](Game& g) { TMeteoritCircle::Create(g, 0, 0); },
       {{128, 26}, {142, 32}, {153, 43}, {159, 58}, {159, 74}, {152, 89}, {140, 99}, {125, 105},
        {109, 103}, {95, 96}, {84, 84}, {80, 69}, {81, 53}, {89, 39}, {102, 29}, {117, 25}},
       Every(4, 16),
       64},
      {"TMeteoritCircle2",
       [](Game& g) { TMeteoritCircle2::Create(g, 0, 0); },
       {{159, 58}, {125, 105}, {80, 69}, {117, 25}},
       Every(16, 4),
       64},
      {"TMeteoritCircle3", [](Game& g) { TMeteoritCircle3::Create(g, 0, 0); }, kBigLoop, Every(16, 8), 128},
      {"TMeteoritCircle4",
       [](Game& g) { TMeteoritCircle4::Create(g, 0, 0); },
       {kBigLoop[1], kBigLoop[3], kBigLoop[5], kBigLoop[7]},
       Every(32, 4),
       128},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const Ring ring = RunRing(r.create);
    EXPECT_EQ(ring.meteors, r.meteors);
    EXPECT_EQ(ring.updates, r.updates);
    EXPECT_EQ(ring.launch, r.launch);
  }
}

TEST(Meteors, SpawnerUsesUpMainGunShots) {
  SpriteWorld w;
  TMeteoritCircle::Create(w.game, 0, 0);
  TGameObject* spawner = Last(w.game);
  // The player is placed so that a main gun shot fired from here overlaps the spawner in the first
  // frame.
  w.game.X_Player = 107;  // the shot starts at (116, 38), over the spawner's first step to (116, 26)
  w.game.Y_Player = 30;
  TWeapon1::Create(w.game, 0, 0);
  RunFrame(w.game);
  // The shot is used up and the spawner's Life falls to 0, yet the spawner stays in the list. Its
  // own update in the next frame restores Life to 1.
  EXPECT_EQ(w.game.GameObjectList.CountOf<TWeapon1>(), 0u);
  EXPECT_TRUE(w.game.GameObjectList.Contains(spawner));
  EXPECT_EQ(spawner->Life, 0);
  RunFrame(w.game);
  EXPECT_EQ(spawner->Life, 1);
}

TEST(Meteors, WholeRingTurnsRedInTheLaunchFrameWornDownOrNot) {
  SpriteWorld w;
  w.game.X_Player = 120;
  w.game.Y_Player = 180;
  TMeteoritCircle2::Create(w.game, 0, 0);
  // After 63 frames Circle2 has placed three meteors, on frames 16, 32 and 48; the fourth comes on
  // frame 64.
  for (int frame = 1; frame <= 63; ++frame) {
    RunFrame(w.game);
    // Life is -1.5 after odd frames and 0 after even ones, so after frame 63 every blue meteor is
    // below zero when it collides.
    for (TMeteoritBlue* blue : All<TMeteoritBlue>(w.game)) blue->Life = -1.5f * static_cast<Float>(frame % 2);
  }
  const std::vector<TMeteoritBlue*> blues = All<TMeteoritBlue>(w.game);
  ASSERT_EQ(blues.size(), 3u);
  for (TMeteoritBlue* blue : blues) blue->Collide(w.game);  // no death
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritBlue>(), 3u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritRed>(), 0u);

  // Frame 64 places the fourth meteor and launches the ring: all four blue meteors become red ones
  // in that same frame, and no score is given.
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritBlue>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritCircle2>(), 0u);
  const std::vector<TMeteoritRed*> reds = All<TMeteoritRed>(w.game);
  const Point from[] = {{159, 58}, {125, 105}, {80, 69}, {117, 25}};
  ASSERT_EQ(reds.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Each has already made its first move.
    EXPECT_NEAR(std::hypot(reds[i]->X - from[i].first, reds[i]->Y - from[i].second), 1.4, 1e-5) << i;
  }
  EXPECT_EQ(w.game.score, 0);
}

TEST(Meteors, TwoRingsLaunchOnlyTheirOwnMeteors) {
  SpriteWorld w;
  TMeteoritCircle::Create(w.game, 0, 0);
  TMeteoritCircle3::Create(w.game, 0, 0);
  // The second spawner's group number is read here; the blue meteors it places carry the same
  // bg_function.
  const Int second = Last(w.game)->bg_function;
  for (int frame = 1; frame <= 64; ++frame) RunFrame(w.game);
  // By frame 64 the first ring has launched all 16 of its meteors. The second ring's four blue
  // meteors, placed on frames 16, 32, 48 and 64, still wait with Functions 0.
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritRed>(), 16u);
  const std::vector<TMeteoritBlue*> waiting = All<TMeteoritBlue>(w.game);
  ASSERT_EQ(waiting.size(), 4u);
  for (TMeteoritBlue* blue : waiting) {
    EXPECT_EQ(blue->bg_function, second);
    EXPECT_EQ(blue->Functions, 0);
  }
  // The second spawner launches on frame 128, which leaves no blue meteors and removes that
  // spawner.
  for (int frame = 65; frame <= 128; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritBlue>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TMeteoritCircle3>(), 0u);
}

}  // namespace

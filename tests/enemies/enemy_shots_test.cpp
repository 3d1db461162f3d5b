/*
 * Tests the enemy projectile classes through their Create calls, driving them either with their
 * own UpdateState and Collide or with whole RunFrame passes, which also carry the lasers' segment
 * spawning. The table cases fix each class's layer, sprite, toughness, damage, death explosion and
 * points. Later cases trace sprite cycles, thrown arcs, draws from the shared random generator,
 * sound channel handling, leave-bounds counted in frames, and how laser segments chain. Runs
 * expands (sprite, frames) pairs into a per-frame list.
 */
#include "enemies/enemy_shots.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "frame/main_loop.h"
#include "frame/sound.h"
#include "platform/random.h"
#include "test_world.h"

namespace {

using Maker = std::function<void(Game&)>;

// Every shot dies at (-3.5, 10.5), so X truncates to -3 and Y to 10. The transformer laser's 18 is
// 10.5 + 8 truncated, because its explosion is placed 8 lower.
TEST(EnemyShots, StartValuesAndDeath) {
  const struct {
    const char* name;
    Maker create;
    Int order;
    Int image;  // 0: drawn at random
    Float life, dmg;
    Int boom_y;  // the shot dies at (-3.5, 10.5)
    Int points;
  } cases[] = {
      {"TPushkaPulya", [](Game& g) { TPushkaPulya::Create(g, 50, 60, 90); }, 3, 993, 0.03f, 12, 10, 60},
      {"TPulyaCircle", [](Game& g) { TPulyaCircle::Create(g, 50, 60, 90); }, 4, 1158, 1, 12, 10, 200},
      {"TRedEye", [](Game& g) { TRedEye::Create(g, 50, 60, 90); }, 3, 1304, 0.75f, 9, 10, 200},
      {"TPulyaCircle2", [](Game& g) { TPulyaCircle2::Create(g, 50, 60, 1); }, 4, 1158, 1, 6, 10, 200},
      {"TPulyaCalves", [](Game& g) { TPulyaCalves::Create(g, 50, 60, 1); }, 3, 0, 3, 6, 10, 200},
      {"TGreenEye", [](Game& g) { TGreenEye::Create(g, 50, 60, 1); }, 3, 1301, 3.75f, 24, 10, 200},
      {"TCancerLaser", [](Game& g) { TCancerLaser::Create(g, 50, 60, 2); }, 4, 1851, 12, 3, 10, 100},
      {"TJumpingTransformerLaser", [](Game& g) { TJumpingTransformerLaser::Create(g, 50, 60, 1, 0, 1234); }, 4, 1234, 1,
       9, 18, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.level_multiplier = 3;
    c.create(w.game);
    TGameObject* shot = First(w.game);
    EXPECT_EQ(shot->X, 50);
    EXPECT_EQ(shot->Y, 60);
    EXPECT_EQ(shot->order, c.order);
    if (c.image != 0) {
      EXPECT_EQ(shot->Image, c.image);
    }
    EXPECT_FLOAT_EQ(shot->Life, c.life);
    EXPECT_FLOAT_EQ(shot->dmg, c.dmg);

    shot->Collide(w.game);  // alive: nothing happens
    EXPECT_TRUE(w.game.GameObjectList.Contains(shot));
    shot->X = -3.5;
    shot->Y = 10.5;
    shot->Life = 0;
    w.game.score = 7;
    // With Life at 0, Collide removes the shot, adds exactly one TBoom1 and pays the shot's
    // points.
    shot->Collide(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(shot));
    const auto booms = All<TBoom1>(w.game);
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->X, -3);
    EXPECT_EQ(booms[0]->Y, c.boom_y);
    EXPECT_EQ(w.game.score, 7 + c.points);
  }
}

// At angle 0 the bullet moves 1.875 right per update. It loops through 993 to 996, holding the
// first sprite for 3 updates and each later one for 4.
TEST(EnemyShots, TurretBulletCyclesItsSpritesAndFlies) {
  World w;
  TPushkaPulya::Create(w.game, 10, 100, 0);
  TGameObject* shot = First(w.game);
  std::vector<Int> sprites;
  for (int frame = 1; frame <= 20; ++frame) {
    shot->UpdateState(w.game);
    sprites.push_back(shot->Image);
  }
  EXPECT_EQ(sprites, Runs({{993, 3}, {994, 4}, {995, 4}, {996, 4}, {993, 4}, {994, 1}}));
  EXPECT_EQ(shot->X, 10 + 20 * 1.875);
  EXPECT_EQ(shot->Y, 100);
}

// Effect k maps to sound 100 + k, so a bullet's sound 106 is effect 6. Each new bullet stops
// whatever is playing on game.channel before it plays, so only the latest one is heard.
TEST(EnemyShots, EveryTurretBulletCutsOffTheSoundBefore) {
  World w;
  for (Int n = 1; n <= 10; ++n) w.game.assets.AddSound(100 + n);  // effect k is sound 100 + k
  PlayEffect(w.game, 2);
  const platform::Channel before = w.game.channel;
  TPushkaPulya::Create(w.game, 10, 10, 0);
  const platform::Channel first = w.game.channel;
  EXPECT_FALSE(w.platform.ChannelPlaying(before));
  EXPECT_EQ(w.platform.ChannelSound(first), 106);
  TPushkaPulya::Create(w.game, 20, 10, 0);
  EXPECT_FALSE(w.platform.ChannelPlaying(first));
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), 106);

  // No other shot makes a sound.
  w.platform.ClearAudioLog();
  TPulyaCircle::Create(w.game, 0, 0, 0);
  TRedEye::Create(w.game, 0, 0, 0);
  TPulyaCircle2::Create(w.game, 0, 0, 0);
  TPulyaCalves::Create(w.game, 0, 0, 0);
  TGreenEye::Create(w.game, 0, 0, 0);
  TCancerLaser::Create(w.game, 0, 0, 2);
  TJumpingTransformerLaser::Create(w.game, 0, 0, 1, 0, 5);
  EXPECT_TRUE(w.platform.AudioLog().empty());
}

// A Time below zero marks the toughened frames: 8 at the start of each 24-frame cycle, all within
// the eleven frames spent on sprite 1304.
TEST(EnemyShots, RedEyeAnimatesAndIsToughEightFramesInTwentyFour) {
  World w;
  TRedEye::Create(w.game, 0, 100, 0);
  TGameObject* eye = First(w.game);
  std::vector<Int> sprites;
  std::vector<int> tough_frames;
  for (int frame = 1; frame <= 15 + 2 * 24; ++frame) {
    eye->UpdateState(w.game);
    sprites.push_back(eye->Image);
    if (eye->Time < 0) tough_frames.push_back(frame);
  }
  // The first pass, then 24-frame cycles that rest on the closed eye.
  std::vector<Int> expected = Runs({{1304, 2}, {1305, 3}, {1306, 2}, {1307, 3}, {1308, 3}, {1309, 2}});
  const std::vector<Int> cycle = Runs({{1304, 11}, {1305, 3}, {1306, 2}, {1307, 3}, {1308, 3}, {1309, 2}});
  for (int pass = 0; pass < 2; ++pass) expected.insert(expected.end(), cycle.begin(), cycle.end());
  EXPECT_EQ(sprites, expected);
  EXPECT_EQ(tough_frames, (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 40, 41, 42, 43, 44, 45, 46, 47}));
  EXPECT_FLOAT_EQ(static_cast<float>(eye->X), 63 * 1.875f);  // the fixed step, speed stays 0
}

// The three checks fit a vertical speed that starts at -1.875 and gains 0.125 each update. Its
// first 15 steps sum to -15, the 16th is 0 and the 17th is 0.125, while X gains dx every update.
TEST(EnemyShots, ThrownShotsRiseFifteenPixelsInFifteenFramesThenFall) {
  const struct {
    const char* name;
    Maker create;
    float dx;
  } cases[] = {
      {"TPulyaCircle2", [](Game& g) { TPulyaCircle2::Create(g, 100, 100, 0.5f); }, 0.5f},
      {"TPulyaCalves", [](Game& g) { TPulyaCalves::Create(g, 100, 100, -0.75f); }, -0.75f},
      {"TGreenEye", [](Game& g) { TGreenEye::Create(g, 100, 100, -1); }, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    c.create(w.game);
    TGameObject* shot = First(w.game);
    for (int frame = 1; frame <= 15; ++frame) shot->UpdateState(w.game);
    EXPECT_EQ(shot->Y, 85);
    shot->UpdateState(w.game);
    EXPECT_EQ(shot->Y, 85);  // the 16th step is 0
    shot->UpdateState(w.game);
    EXPECT_EQ(shot->Y, 85.125);
    EXPECT_EQ(shot->X, 100 + 17 * c.dx);
    EXPECT_EQ(shot->dx, c.dx);
  }
}

// Each calf makes two draws, its sprite in [1068, 1072) and then its Time in [-4, 5), and each
// circle makes one, its Time. Replaying a fresh generator in that order predicts every value.
TEST(EnemyShots, ThrownShotsDrawTheirSpriteThenTheirToughnessOnce) {
  World w;
  platform::Random same;  // the game's generator from its start
  int tough = 0;
  for (int i = 0; i < 12; ++i) {
    TPulyaCalves::Create(w.game, 100, 100, 0);
    TPulyaCircle2::Create(w.game, 100, 100, 0);
    const Int calf_image = Trunc(same.Rnd(1068, 1072));
    const Int calf_time = Trunc(same.Rnd(-4, 5));
    const Int circle_time = Trunc(same.Rnd(-4, 5));
    const auto calves = All<TPulyaCalves>(w.game);
    const auto circles = All<TPulyaCircle2>(w.game);
    EXPECT_EQ(calves.back()->Image, calf_image);
    EXPECT_EQ(calves.back()->Time, calf_time);
    EXPECT_EQ(circles.back()->Time, circle_time);
    tough += (calf_time < 0) + (circle_time < 0);
  }
  EXPECT_GT(tough, 0);
  // The drawn Time holds for the whole flight.
  for (TGameObject* shot : w.game.GameObjectList) {
    const Int time = shot->Time;
    for (int frame = 0; frame < 40; ++frame) shot->UpdateState(w.game);
    EXPECT_EQ(shot->Time, time);
  }
}

// The frame count includes the update in which the shot removes itself. For example, the turret
// bullet moving left from 0 at 1.875 a frame is at -15 after 8 frames and -16.875 after 9.
TEST(EnemyShots, EachShotLeavesByItsOwnBounds) {
  const struct {
    const char* name;
    Maker create;
    int last_frame;  // the frame in which the shot removes itself
  } cases[] = {
      {"TPushkaPulya left", [](Game& g) { TPushkaPulya::Create(g, 0, 100, 180); }, 9},
      {"TPushkaPulya right", [](Game& g) { TPushkaPulya::Create(g, 230, 100, 0); }, 6},
      {"TPulyaCircle left", [](Game& g) { TPulyaCircle::Create(g, 0, 100, 180); }, 6},
      {"TRedEye left", [](Game& g) { TRedEye::Create(g, 0, 100, 180); }, 9},
      {"TRedEye right", [](Game& g) { TRedEye::Create(g, 230, 100, 0); }, 14},
      {"TPulyaCircle2 left", [](Game& g) { TPulyaCircle2::Create(g, 0, 100, -4); }, 3},
      {"TGreenEye left", [](Game& g) { TGreenEye::Create(g, 0, 100, -4); }, 5},
      {"TPulyaCalves left, falls out of sight", [](Game& g) { TPulyaCalves::Create(g, 0, 100, -4); }, 57},
      {"TCancerLaser", [](Game& g) { TCancerLaser::Create(g, 0, 180, 0); }, 7},
      {"TJumpingTransformerLaser up", [](Game& g) { TJumpingTransformerLaser::Create(g, 0, 0, 0, -4, 5); }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    c.create(w.game);
    TGameObject* shot = First(w.game);
    int frame = 0;
    while (w.game.GameObjectList.Contains(shot) && frame < 100) {
      ++frame;
      shot->UpdateState(w.game);
    }
    EXPECT_EQ(frame, c.last_frame);
  }
}

// The ship's Y sets the direction once: 96 sends the laser up at -4 and 97 sends it down at 4,
// replacing the 99 argument. The second segment trails 3 steps, 12 pixels, behind, keeps X 40 and
// sprite 777, and ignores where the ship moves.
TEST(EnemyShots, TransformerLaserGoesByTheShipsHalfOfTheScreenInTwoSegments) {
  const struct {
    Float y_player;
    Float y_start;
    Float speed;
  } cases[] = {{96, 30, -4}, {96, 150, -4}, {97, 30, 4}, {97, 150, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ship " << c.y_player << ", laser at " << c.y_start);
    World w;
    w.game.Y_Player = c.y_player;
    TJumpingTransformerLaser::Create(w.game, 40, c.y_start, 1, 99, 777);
    for (int frame = 1; frame <= 3; ++frame) RunFrame(w.game);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    w.game.Y_Player = 200 - c.y_player;  // later segments do not look at the ship
    for (int frame = 4; frame <= 6; ++frame) RunFrame(w.game);
    const auto segments = All<TJumpingTransformerLaser>(w.game);
    ASSERT_EQ(segments.size(), 2u);
    const TJumpingTransformerLaser& head = *segments[0];
    const TJumpingTransformerLaser& tail = *segments[1];
    EXPECT_EQ(head.speed, c.speed);
    EXPECT_EQ(tail.speed, c.speed);
    EXPECT_EQ(head.Y, c.y_start + 6 * c.speed);
    EXPECT_EQ(head.Y - tail.Y, 3 * c.speed);  // 12 pixels behind
    EXPECT_EQ(tail.X, 40);
    EXPECT_EQ(tail.Image, 777);
  }
}

// functionsstart segments are added in all, each one by the segment in front of it. The head falls
// 2 a frame, reaching 80 in 40 frames, so a segment started 7 frames later trails by 14.
TEST(EnemyShots, CrabLaserGrowsIntoAColumnOfSegmentsFourteenApart) {
  const struct {
    Int functionsstart;
    std::vector<int> added_in;  // each in the 8th frame of the one in front, counting the frame it was added in
  } cases[] = {{0, {}}, {1, {8}}, {2, {8, 15}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.functionsstart);
    World w;
    TCancerLaser::Create(w.game, 40, 0, c.functionsstart);
    std::vector<int> added_in;
    size_t count = 1;
    for (int frame = 1; frame <= 40; ++frame) {
      RunFrame(w.game);
      if (w.game.GameObjectList.Count() > count) added_in.push_back(frame);
      count = w.game.GameObjectList.Count();
    }
    EXPECT_EQ(added_in, c.added_in);
    std::vector<double> ys;
    for (TCancerLaser* segment : All<TCancerLaser>(w.game)) ys.push_back(segment->Y);
    ASSERT_EQ(ys.size(), static_cast<size_t>(c.functionsstart + 1));
    EXPECT_EQ(ys[0], 80);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i - 1] - ys[i], 14) << i;
  }
}

// Setting Life to 0 after frame 6 makes the head die in frame 7, so the chain never starts and no
// segment remains.
TEST(EnemyShots, ASegmentKilledBeforeItsTurnAddsNone) {
  World w;
  TCancerLaser::Create(w.game, 40, 0, 2);
  for (int frame = 1; frame <= 6; ++frame) RunFrame(w.game);
  First(w.game)->Life = 0;  // dies in frame 7, one frame before it would add the next
  for (int frame = 7; frame <= 30; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TCancerLaser>(), 0u);
}

}  // namespace

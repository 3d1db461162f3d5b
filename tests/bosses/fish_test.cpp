#include "bosses/fish.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/player_shots.h"
#include "player/weapons_main_gun.h"
#include "boss_checks.h"
#include "sprite_world.h"

namespace {

// What the three colours are made of, as the corridor brings them.
struct FishCase {
  const char* name;
  Int map_id;
  std::vector<std::type_index> classes;  // body, eye, jaw, tail, left fins, right fins
  std::vector<Int> first_sprites;        // of the same six
  Float life, dmg;
  Int points;
  double y;       // the body's place from the factory
  bool random_x;  // else at x 0
  Int eye_front, eye_left, eye_right;
  FishSpritePair jaw;
  // Each homing fish of a lunge: the lunge's Time and the fish's y.
  std::vector<std::pair<Int, Int>> homing;
  bool green_order;  // the eye looks before it moves, the right fins flap before
};

const std::vector<FishCase>& Cases() {
  static const std::vector<FishCase> cases = {
      {"fish",
       100,
       {typeid(TBOSS_Fish), typeid(TBOSS_FishEye), typeid(TBOSS_FishJaw), typeid(TBOSS_FishTail),
        typeid(TBOSS_FishFinsLeft), typeid(TBOSS_FishFinsRight)},
       {1603, 1591, 1615, 1607, 1623, 1625},
       80,
       8,
       8000,
       56,
       true,
       1591,
       1592,
       1593,
       {1615, 1616},
       {{-48, 158}, {-64, 170}},
       false},
      {"red fish",
       101,
       {typeid(TBOSS_RedFish), typeid(TBOSS_RedFishEye), typeid(TBOSS_RedFishJaw), typeid(TBOSS_RedFishTail),
        typeid(TBOSS_RedFishFinsLeft), typeid(TBOSS_RedFishFinsRight)},
       {1606, 1591, 1621, 1613, 1635, 1637},
       120,
       16,
       15000,
       40,
       true,
       1591,
       1592,
       1593,
       {1621, 1622},
       {{-48, 158}, {-56, 166}, {-64, 170}, {-80, 165}},
       false},
      {"green fish",
       102,
       {typeid(TBOSS_GreenFish), typeid(TBOSS_GreenFishEye), typeid(TBOSS_GreenFishJaw),
        typeid(TBOSS_GreenFishTail), typeid(TBOSS_GreenFishFinsLeft), typeid(TBOSS_GreenFishFinsRight)},
       {1604, 1600, 1617, 1609, 1627, 1629},
       160,
       32,
       15000,
       0,
       false,
       1600,
       1601,
       1602,
       {1617, 1618},
       {{-48, 158}, {-56, 166}, {-64, 170}, {-80, 165}},
       true},
  };
  return cases;
}

enum Piece { kBody, kEye, kJaw, kTail, kFinsLeft, kFinsRight };

// The boss as a map cell brings it: the body, then its five parts.
std::vector<TGameObject*> Summon(Game& game, Int map_id) {
  const size_t before = game.GameObjectList.Count();
  game.CreateObject = map_id;
  CreateGameObject(game, 0);
  std::vector<TGameObject*> made;
  size_t index = 0;
  for (TGameObject* object : game.GameObjectList) {
    if (index++ >= before) made.push_back(object);
  }
  return made;
}

// Sprites of plausible sizes, so that the main gun's line of fire crosses
// the eye, the jaw and the tail on its way to the body.
std::map<Int, std::pair<int, int>> FishSizes() {
  std::map<Int, std::pair<int, int>> sizes;
  for (Int body : {1603, 1604, 1606}) sizes[body] = {64, 56};
  for (Int tail = 1607; tail <= 1614; ++tail) sizes[tail] = {48, 40};
  for (Int jaw = 1615; jaw <= 1622; ++jaw) sizes[jaw] = {64, 24};
  for (Int fins = 1623; fins <= 1638; ++fins) sizes[fins] = {24, 24};
  return sizes;
}

TEST(FishBosses, FactoryMakesTheBodyThenItsFivePartsAtTheirPlaces) {
  const double places[5][2] = {{25, 62}, {9, 78}, {17, -10}, {1, 22}, {49, 22}};
  const double offsets[5][2] = {{16, 32}, {0, 48}, {8, -40}, {-8, -8}, {40, -8}};
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.monster = 255;
    const std::vector<TGameObject*> fish = Summon(w.game, c.map_id);
    ASSERT_EQ(fish.size(), 6u);
    EXPECT_EQ(w.game.boss, 1);
    for (size_t i = 0; i < fish.size(); ++i) {
      const TGameObject& object = *fish[i];
      EXPECT_EQ(std::type_index(typeid(object)), c.classes[i]) << i;
      EXPECT_EQ(object.Image, c.first_sprites[i]) << i;
      EXPECT_EQ(object.order, 3) << i;
      EXPECT_EQ(object.bg_function, 1) << i;  // 255 wraps past 0
      EXPECT_EQ(object.Life, i == kJaw ? 1 : 0) << i;
      if (i > 0) {
        EXPECT_EQ(object.X, places[i - 1][0]) << i;
        EXPECT_EQ(object.Y, places[i - 1][1]) << i;
      }
    }
    const TGameObject& body = *fish[kBody];
    EXPECT_EQ(body.Y, c.y);
    if (!c.random_x) {
      EXPECT_EQ(body.X, 0);
    }
    EXPECT_EQ(body.dx, 10);
    EXPECT_EQ(body.Time, -180);
    EXPECT_EQ(body.speed, 4.125f);
    EXPECT_EQ(body.dmg, c.dmg);

    // The first update, in the same pass, takes every part to its body.
    RunFrame(w.game);
    for (size_t i = 1; i < fish.size(); ++i) {
      EXPECT_EQ(fish[i]->X, body.X + offsets[i - 1][0]) << i;
      EXPECT_EQ(fish[i]->Y, body.Y + offsets[i - 1][1]) << i;
      EXPECT_EQ(fish[i]->Life, 0) << i;
    }
  }
}

TEST(FishBosses, PlainAndRedEnterAtARandomWholeXUpTo175) {
  for (Int map_id : {100, 101}) {
    SCOPED_TRACE(map_id);
    World w;
    std::map<double, int> xs;
    for (int n = 0; n < 60; ++n) {
      const double x = Summon(w.game, map_id)[kBody]->X;
      EXPECT_EQ(x, std::floor(x));
      EXPECT_GE(x, 0);
      EXPECT_LE(x, 175);
      xs[x] += 1;
    }
    EXPECT_GT(xs.size(), 20u);
  }
}

// The body alone, stepped directly: its homing fish are made but never move.
struct Body {
  World w;
  TGameObject* body;
  Body(Int map_id, double x) {
    body = Summon(w.game, map_id)[kBody];
    body->X = x;
  }
};

TEST(FishBosses, FlickersInThenLungesAsItsWorkedTable) {
  struct Row {
    double y;
    Float speed;
  };
  const std::map<Int, Row> lunge = {
      {-1, {-27.625, 4.125f}},   {-2, {-23.5, 4.0625f}},     {-37, {81.5, 1.875f}},     {-48, {98.6875, 1.1875f}},
      {-51, {102.0625, 1.0f}},   {-56, {106.4375, 0.6875f}}, {-64, {110.1875, 0.1875f}}, {-67, {110.5625, 0.0f}},
      {-68, {110.5625, -0.0625f}}, {-79, {106.4375, -0.75f}}, {-80, {105.6875, -0.8125f}}, {-83, {103.0625, -1.0f}},
      {-133, {-23.5, -4.125f}}};
  Body b(100, 50);
  b.w.game.X_Player = 64;  // the body's column: no drift
  int rows_seen = 0;
  for (int update = 1; update <= 123 + 3 * 133; ++update) {
    SCOPED_TRACE(update);
    b.body->UpdateState(b.w.game);
    const TGameObject& body = *b.body;
    EXPECT_EQ(body.X, 50);
    EXPECT_EQ(b.w.game.X_monster, body.X);
    EXPECT_EQ(b.w.game.Y_monster, body.Y);
    EXPECT_EQ(b.w.game.Z_monster, body.speed);
    if (update <= 120) {
      EXPECT_EQ(body.Y, update % 2 == 1 ? -96 : -40);
      EXPECT_EQ(body.Time, -180 - update);
      EXPECT_EQ(body.Life, 0);
      EXPECT_EQ(body.speed, 4.125f);
      continue;
    }
    EXPECT_EQ(body.Life, 80);
    if (update <= 123) {
      // Still above the top after a step: the lunge starts again at once.
      const double y[] = {-35.875, -31.75, -27.625};
      EXPECT_EQ(body.Y, y[update - 121]);
      EXPECT_EQ(body.Time, -1);
      EXPECT_EQ(body.speed, 4.125f);
      continue;
    }
    const Int time = -1 - (update - 123) % 133;
    EXPECT_EQ(body.Time, time);
    const auto row = lunge.find(time);
    if (row != lunge.end()) {
      EXPECT_EQ(body.Y, row->second.y);
      EXPECT_EQ(body.speed, row->second.speed);
      ++rows_seen;
    }
  }
  // Three lunges' worth: the first one's start is checked above, and the
  // last update starts a fourth.
  EXPECT_EQ(rows_seen, 3 * 13);
}

TEST(FishBosses, HomingFishLeaveAtTheColoursTimesWithDirectionsTenToSixteenThenNine) {
  constexpr int kLunges = 6;
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Body b(c.map_id, 50.5);
    b.w.game.X_Player = 64.5f;  // the body's column: no drift
    struct Spit {
      int update;
      Int direction;
      double x, y;
      bool operator==(const Spit&) const = default;
    };
    std::vector<Spit> spat, expected;
    for (int lunge = 0; lunge < kLunges; ++lunge) {
      for (const auto& [time, y] : c.homing) {
        const Int n = static_cast<Int>(expected.size());
        expected.push_back({123 + 133 * lunge - 1 - time, 9 + (n + 1) % 8, 67, static_cast<double>(y)});
      }
    }
    for (int update = 1; update <= 123 + 133 * kLunges; ++update) {
      const size_t before = b.w.game.GameObjectList.CountOf<TMalok>();
      b.body->UpdateState(b.w.game);
      if (b.w.game.GameObjectList.CountOf<TMalok>() == before) continue;
      ASSERT_EQ(b.w.game.GameObjectList.CountOf<TMalok>(), before + 1) << update;
      const TGameObject& fish = *Last(b.w.game);
      spat.push_back({update, fish.Functions, fish.X, fish.Y});
    }
    ASSERT_EQ(spat.size(), expected.size());
    for (size_t i = 0; i < spat.size(); ++i) {
      EXPECT_TRUE(spat[i] == expected[i]) << i << ": update " << spat[i].update << " direction "
                                          << spat[i].direction << " at " << spat[i].x << ", " << spat[i].y;
    }
    EXPECT_EQ(spat.front().update, 170);
    EXPECT_EQ(spat.front().direction, 10);
  }
}

TEST(FishBosses, DriftsOnlyFromTheFirstLunge) {
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.X_Player = 300;
    TGameObject* body = Summon(w.game, c.map_id)[kBody];
    const double start = body->X;
    for (int frame = 1; frame <= 125; ++frame) {
      RunFrame(w.game);
      EXPECT_EQ(body->X, frame <= 120 ? start : start + 0.5 * (frame - 120)) << frame;
    }
  }
}

TEST(FishBosses, DriftsHalfAPixelUntilFourteenToThirteenLeftOfTheShip) {
  const struct {
    double x;
    Float x_player;
    double step;
  } cases[] = {
      {20, 100, 0.5},    {85.5, 100, 0.5},     {86, 100, 0},          {86.5, 100, 0},  {87, 100, 0},
      {87.5, 100, -0.5}, {160, 100, -0.5},     {86, 100.25f, 0.5},    {87, 100.25f, 0}, {87.5, 100.25f, -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " under a ship at " << c.x_player);
    Body b(100, c.x);
    b.w.game.X_Player = c.x_player;
    for (int update = 1; update <= 120; ++update) b.body->UpdateState(b.w.game);
    ASSERT_EQ(b.body->X, c.x);
    b.body->UpdateState(b.w.game);
    EXPECT_EQ(b.body->X, c.x + c.step);
  }

  // From an integer start it stays on integers and halves and settles in
  // the ship's column.
  Body b(100, 3);
  b.w.game.X_Player = 200.3f;
  for (int update = 1; update <= 800; ++update) {
    const double before = b.body->X;
    b.body->UpdateState(b.w.game);
    const double step = b.body->X - before;
    EXPECT_TRUE(step == 0 || step == 0.5 || step == -0.5) << update;
    EXPECT_EQ(b.body->X * 2, std::floor(b.body->X * 2)) << update;
  }
  EXPECT_GE(b.body->X, 200.3 - 14);
  EXPECT_LE(b.body->X, 200.3 - 13);
}

TEST(FishBosses, ShotsInTheEntryCannotKillAndTheFightStartsAtFullLife) {
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SpriteWorld w;
    TGameObject* body = Summon(w.game, c.map_id)[kBody];
    for (int frame = 1; frame <= 120; ++frame) {
      body->Life = -3;  // as a special weapon's damage frame leaves it
      RunFrame(w.game);
      ASSERT_TRUE(w.game.GameObjectList.Contains(body)) << frame;
      EXPECT_EQ(body->Y, frame % 2 == 1 ? -96 : -40) << frame;
    }
    EXPECT_EQ(w.game.boss, 1);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom4>(), 0u);
    EXPECT_EQ(w.game.score, 0);
    RunFrame(w.game);
    EXPECT_EQ(body->Life, c.life);
    EXPECT_EQ(body->Time, -1);
  }
}

TEST(FishBosses, DeathTakesOnlyItsGroupAndExplodesAtItsMiddle) {
  SpriteWorld w;
  const std::vector<TGameObject*> plain = Summon(w.game, 100);
  const std::vector<TGameObject*> red = Summon(w.game, 101);
  for (int frame = 1; frame <= 121; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.boss, 2);
  TGameObject& body = *red[kBody];
  body.X = 50.7;
  body.Y = -0.5;
  body.Life = 0;
  body.Collide(w.game);
  for (TGameObject* object : red) EXPECT_FALSE(w.game.GameObjectList.Contains(object));
  for (TGameObject* object : plain) EXPECT_TRUE(w.game.GameObjectList.Contains(object));
  EXPECT_EQ(w.game.score, 15000);
  EXPECT_EQ(w.game.boss, 1);
  for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(w.game)),
                              static_cast<TGameObject*>(The<TBoom_Boss>(w.game))}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->X, 66);
    EXPECT_EQ(effect->Y, 15);
  }
}

TEST(FishBosses, PartsNeverDieAndAreBossTargetsOnlyWhileTheBodyRisesFast) {
  const ShotRules special{3, 3, false, true, 7};
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SpriteWorld w;
    const std::vector<TGameObject*> fish = Summon(w.game, c.map_id);
    TProbe shot;
    shot.dmg = 1;
    int target_frames = 0;
    for (int frame = 1; frame <= 123 + 133; ++frame) {
      SCOPED_TRACE(frame);
      RunFrame(w.game);
      const bool rising_fast = fish[kBody]->speed <= -1;
      target_frames += rising_fast ? 1 : 0;
      for (size_t i = kEye; i <= kFinsRight; ++i) {
        TGameObject& part = *fish[i];
        ASSERT_TRUE(w.game.GameObjectList.Contains(&part)) << i;
        EXPECT_EQ(part.Life, 0) << i;  // whatever the last frame's hit left
        const bool target = i != kEye && rising_fast;
        EXPECT_EQ(part.Time, i == kEye ? 0 : Trunc(w.game.Z_monster)) << i;
        // A special weapon on its damage frame.
        SpecialHit(w.game, shot, part, special, 0);
        EXPECT_EQ(part.Life, target ? -1 : 0) << i;
        part.Collide(w.game);
      }
    }
    EXPECT_EQ(target_frames, 51);  // Time -83 to -133 of the first lunge
  }
}

TEST(FishBosses, EyeLooksTowardTheShipsColumn) {
  // The eye stands at x 116: the ship is to its right while X_Player is above
  // 124, to its left while below 92.
  const struct {
    Float x_player;
    int look;  // 0 front, 1 left, 2 right
  } cases[] = {{124.5f, 2}, {124, 0}, {100, 0}, {92, 0}, {91.5f, 1}};
  for (const FishCase& c : Cases()) {
    const Int sprites[] = {c.eye_front, c.eye_left, c.eye_right};
    for (const auto& look : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " with the ship at " << look.x_player);
      World w;
      TGameObject& eye = *Summon(w.game, c.map_id)[kEye];
      w.game.X_monster = 100;
      w.game.X_Player = look.x_player;
      eye.UpdateState(w.game);
      eye.UpdateState(w.game);
      EXPECT_EQ(eye.X, 116);
      EXPECT_EQ(eye.Image, sprites[look.look]);

      // The green eye looks from where it stood the update before.
      w.game.X_monster = 200;
      eye.UpdateState(w.game);
      EXPECT_EQ(eye.Image, sprites[c.green_order ? look.look : 1]);
      eye.UpdateState(w.game);
      EXPECT_EQ(eye.Image, sprites[1]);
    }
  }
}

TEST(FishBosses, PartsAnimateFromTheBodysSpeed) {
  for (const FishCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    World w;
    const std::vector<TGameObject*> fish = Summon(w.game, c.map_id);
    std::map<int, Int> jaw;
    std::vector<int> tail, fins_left, fins_right;
    for (int frame = 1; frame <= 340; ++frame) {
      Int before[6];
      for (size_t i = 0; i < 6; ++i) before[i] = fish[i]->Image;
      RunFrame(w.game);
      if (fish[kJaw]->Image != before[kJaw]) jaw[frame] = fish[kJaw]->Image;
      if (fish[kTail]->Image != before[kTail]) tail.push_back(frame);
      if (fish[kFinsLeft]->Image != before[kFinsLeft]) fins_left.push_back(frame);
      if (fish[kFinsRight]->Image != before[kFinsRight]) fins_right.push_back(frame);
    }
    // Open from Time -37 while the jaw is low, closed again at -79 of each
    // lunge (the first lunge runs from update 123, the second from 256).
    EXPECT_EQ(jaw, (std::map<int, Int>{{159, c.jaw[1]}, {201, c.jaw[0]}, {292, c.jaw[1]}, {334, c.jaw[0]}}));

    // The tail beats on its first update and every 8 through the entry,
    // every 16 while the body brakes and rises.
    std::vector<int> entry_beats, rising_gaps;
    for (size_t i = 0; i < tail.size(); ++i) {
      if (tail[i] <= 120) entry_beats.push_back(tail[i]);
      if (i > 0 && tail[i - 1] > 174 && tail[i] <= 256) rising_gaps.push_back(tail[i] - tail[i - 1]);
    }
    std::vector<int> every_eight;
    for (int beat = 1; beat <= 120; beat += 8) every_eight.push_back(beat);
    EXPECT_EQ(entry_beats, every_eight);
    EXPECT_GE(rising_gaps.size(), 4u);
    for (int gap : rising_gaps) EXPECT_EQ(gap, 16);

    // The fins hold their second sprite from the first update and flap every
    // 4 updates from Time -83 of the first lunge on; their count carries
    // over, so in the second lunge the first flap comes at -83 itself. The
    // green right fins flap with the Time of the update before: one later.
    auto flaps = [](int first_flap, int next_lunge) {
      std::vector<int> changes = {1};
      for (int k = 0; k < 12; ++k) changes.push_back(first_flap + 4 * k);
      changes.push_back(next_lunge);
      return changes;
    };
    EXPECT_EQ(fins_left, flaps(208, 338));
    EXPECT_EQ(fins_right, c.green_order ? flaps(209, 339) : flaps(208, 338));
  }
}

// The headless fight: the ship under the fish fires the main gun every
// fourth frame until the body dies.
TEST(FishBosses, MainGunFireKillsTheFish) {
  const struct {
    Int map_id;
    Byte other_bosses;  // counted bosses alive besides the fish
  } fights[] = {{100, 0}, {101, 0}, {102, 0}, {102, 1}};
  for (const auto& fight : fights) {
    const FishCase* found = nullptr;
    for (const FishCase& c : Cases()) {
      if (c.map_id == fight.map_id) found = &c;
    }
    ASSERT_NE(found, nullptr);
    const FishCase& c = *found;
    SCOPED_TRACE(testing::Message() << c.name << " with " << int{fight.other_bosses} << " other bosses");
    SpriteWorld w(FishSizes());
    Game& game = w.game;
    game.boss = fight.other_bosses;
    game.end_fly = 1;
    game.X_Player = 100;
    game.Y_Player = 150;
    const std::vector<TGameObject*> fish = Summon(game, c.map_id);
    TGameObject* body = fish[kBody];
    const Int group = body->bg_function;
    const std::type_index body_class = typeid(*body);
    // Right behind the parts, before any homing fish: it sees the score the
    // body's death adds, and none of what the shot-down homing fish add.
    Int score_after_body = 0;
    TProbe* witness = TProbe::Create(game, "witness", 3);
    witness->on_update = [&](TProbe&, Game& g) { score_after_body = g.score; };

    int frame = 0;
    Int death_points = -1;
    while (InList(game, body, body_class)) {
      ASSERT_LT(frame, 3000) << "the fish outlived the fire";
      if (frame % 4 == 0) TWeapon1::Create(game, 0, 0);
      const Int score_before = game.score;
      RunFrame(game);
      ++frame;
      if (!InList(game, body, body_class)) {
        death_points = score_after_body - score_before;
      } else if (frame <= 120) {
        EXPECT_EQ(body->Life, 0) << frame;  // the main gun passes through it
      }
      for (size_t i = kEye; i <= kFinsRight; ++i) {
        if (InList(game, body, body_class)) {
          EXPECT_EQ(fish[i]->Life, 0) << frame;
        }
      }
    }
    EXPECT_GT(frame, 121);
    EXPECT_EQ(death_points, c.points);
    ExpectBossDeathAftermath(game, group, fight.other_bosses);
  }
}

}  // namespace

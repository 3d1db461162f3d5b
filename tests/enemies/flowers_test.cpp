/*
 * Checks the flower enemies (tulip, dandelion seed, the two lacusovagus flyers, the grenades and
 * their particles) against fixed tables of numbers. The tests cover start values made by factory
 * id, frame-by-frame movement, sprite and shot timetables, the edges each class leaves by, and the
 * explosion and score each death gives. Every case builds a fresh World. It makes its object
 * through Make by id or through a class's Create. It then steps either the whole game with Pass or
 * one object with UpdateState, so that other objects (shots, particles) do not move.
 */
#include "enemies/flowers.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Adds both particle colours, so one zero check proves that a death or a still grenade scattered
// nothing of either kind.
size_t Particles(Game& game) {
  return game.GameObjectList.CountOf<TFlowerGrenadeParticle>() +
         game.GameObjectList.CountOf<TFlowerGrenadeParticleBlue>();
}

constexpr double kDrawn = -1000;  // a start X the class draws itself

// Each row covers the ids first_id to last_id inclusive, all expected to give the same class and
// start values. For example, ids 50 and 51 share one row, while id 49 differs from them only in
// its speed of 0.5 against 1.
TEST(Flowers, StartValuesFromTheFactory) {
  // Life and dmg at level_multiplier 3; the cell at (48, 64), the scroll at 0.5.
  const struct {
    Int first_id, last_id;
    StartRow start;
    double x;
    Float speed;
  } rows[] = {
      {44, 44, {typeid(TFlowerTulip), 684, 2, 6, 1, 31.5}, 47, 0},
      {45, 45, {typeid(TFlowerDandelion), 1159, 2, 6, 6, 63.5}, 48, 0},
      {46, 47, {typeid(TLacusovagus), 997, 3, 2.25f, 6, -32}, kDrawn, 0},
      {48, 48, {typeid(TLacusovagusRed), 1000, 3, 1.5f, 3, -32}, 108, 0},
      {49, 49, {typeid(TFlowerGrenade), 692, 2, 24, 1, -16}, kDrawn, 0.5f},
      {50, 51, {typeid(TFlowerGrenade), 692, 2, 24, 1, -16}, kDrawn, 1},
      {52, 53, {typeid(TFlowerGrenadeBlue), 693, 2, 24, 1, -16}, kDrawn, 1.5f},
  };
  for (const auto& r : rows) {
    for (Int id = r.first_id; id <= r.last_id; ++id) {
      SCOPED_TRACE(id);
      // A fresh World per id, so the count of 1 below proves that the id makes exactly one object.
      World w;
      AtStartCell(w.game);
      TGameObject& object = *Make(w.game, id);
      EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
      ExpectStartValues(object, r.start);
      // Rows marked kDrawn skip only the X comparison; their speed is still checked.
      if (r.x != kDrawn) {
        EXPECT_EQ(object.X, r.x);
      }
      EXPECT_EQ(object.speed, r.speed);
    }
  }

  // The grenade's column keeps its fraction; the seed's wait is drawn from 16 to 80.
  World w;
  // All 40 grenades are made in one World. The check fails only if every drawn X is whole, so one
  // fractional column among them is enough.
  bool fraction = false;
  for (int i = 0; i < 40; ++i) {
    const TGameObject* grenade = Make(w.game, 50);
    EXPECT_GE(grenade->X, 0);
    EXPECT_LT(grenade->X, 256);
    fraction = fraction || grenade->X != std::floor(grenade->X);
    // The seed keeps its drawn wait in dx, and the half-open range [16, 80) is checked on each
    // draw.
    const TGameObject* seed = Make(w.game, 45);
    EXPECT_GE(seed->dx, 16);
    EXPECT_LT(seed->dx, 80);
  }
  EXPECT_TRUE(fraction);
}

TEST(Flowers, TulipLobsTwoShotsEvery32Frames) {
  World w;
  w.game.X_bg = 80;
  w.game.Y_bg = 16;
  w.game.bg_speed = 0.5f;
  // At Y_bg 16 and scroll 0.5 the tulip starts at 16 - 32 - 0.5 = -16.5, which is the base of the
  // Y formula checked below.
  TGameObject* tulip = Make(w.game, 44);
  // The shot leaves (4, 16) from where the flower stood before the frame's scroll.
  const std::vector<std::pair<int, Int>> expected = {{17, 7}, {25, 11}, {49, 23}, {57, 27}, {81, 39}, {89, 43}};
  std::vector<std::pair<int, Int>> shots;
  std::set<TGameObject*> seen;
  for (int update = 1; update <= 95; ++update) {
    tulip->UpdateState(w.game);
    // seen holds every shot already collected, so each update records only the shots that are new
    // since the previous one.
    for (TPulyaCircle2* shot : NewOnes<TPulyaCircle2>(w.game, seen)) {
      shots.emplace_back(update, Trunc(shot->Y));
      // The shot column 83 is the tulip's column plus 4, and its dx is drawn from -3 up to but not
      // including 4.
      EXPECT_EQ(shot->X, 83);
      EXPECT_GE(shot->dx, -3);
      EXPECT_LT(shot->dx, 4);
      EXPECT_EQ(shot->dy, -2);
    }
    // The open sprite 685 covers the second half of each 32-update cycle, such as updates 16 to
    // 31, so both shots of a pair leave while the tulip is open.
    const bool open = update % 32 >= 16;
    EXPECT_EQ(tulip->Image, open ? 685 : 684) << update;
    EXPECT_EQ(tulip->Y, -16.5 + update * 0.5);
  }
  EXPECT_EQ(shots, expected);
}

TEST(Flowers, TulipScrollsOutWithItsCell) {
  World w;
  w.game.X_bg = 0;
  w.game.Y_bg = -16;
  w.game.bg_speed = 2;
  TGameObject* tulip = Make(w.game, 44);
  int removed_on = 0;
  for (int update = 1; update <= 200 && removed_on == 0; ++update) {
    Pass(w.game);
    // Presence is checked after each Pass, so removed_on is the first update that ends with the
    // tulip gone.
    if (!w.game.GameObjectList.Contains(tulip)) removed_on = update;
  }
  // 32 above its cell at -16 it stands at -48 after its first frame and
  // passes 192 on its 122nd.
  EXPECT_EQ(removed_on, 122);
  // Leaving by the bottom edge adds no score.
  EXPECT_EQ(w.game.score, 0);
}

// The wait as stored in single precision w launches on frame Int(w) + 1; the
// sprite counter runs on from the wait into the flight.
TEST(Flowers, DandelionWaitsThenFliesStraightAtTheShip) {
  // Launch frames per row: 16.0 gives 17, 79.9 gives 80, and 16.5 gives 17, each by Int(wait) + 1.
  const struct {
    Float wait;
    int launch;
    double aim_x, aim_y;  // the ship from the launch point
    Float angle;
    int first_flying_step;
  } rows[] = {
      {16.0f, 17, 50, 50, 45, 20},
      {79.9f, 80, 0, 100, -270, 84},  // straight above the ship: straight down
      {16.5f, 17, -80, 0, -180, 20},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.wait);
    World w;
    w.game.X_bg = 100;
    w.game.Y_bg = 32;
    w.game.bg_speed = 0.5f;
    TGameObject* seed = Make(w.game, 45);
    seed->dx = r.wait;
    // At Y_bg 32 the seed starts at 31.5 and rides the 0.5 scroll. At a launch on update 17 it is
    // at 31.5 + 8.5 = 40.
    const double launch_y = 31.5 + r.launch * 0.5;
    // The ship is placed at (aim_x, aim_y) from the launch point, so (50, 50) expects 45 and (0,
    // 100) expects the angle written as -270.
    w.game.X_Player = static_cast<Float>(100 + r.aim_x);
    w.game.Y_Player = static_cast<Float>(launch_y + r.aim_y);
    int first_flying_step = 0;
    for (int update = 1; update <= r.launch + 6; ++update) {
      Pass(w.game);
      // Before launch the seed keeps Functions 0 and order 2 and steps through four sprites every
      // 4 updates. For example, update 5 gives 1159 + 1 = 1160.
      if (update < r.launch) {
        EXPECT_EQ(seed->Functions, 0) << update;
        EXPECT_EQ(seed->order, 2);
        EXPECT_EQ(seed->Y, 31.5 + update * 0.5);
        EXPECT_EQ(seed->Image, 1159 + (update / 4) % 4) << update;
        continue;
      }
      EXPECT_EQ(seed->Functions, 1);
      EXPECT_EQ(seed->order, 3);
      EXPECT_EQ(seed->speed, 2.334f);
      EXPECT_EQ(seed->angle, r.angle);
      // It flies in its launch frame too, and the scroll no longer moves it.
      const int steps = update - r.launch + 1;
      EXPECT_NEAR(seed->X, 100 + steps * 2.334 * Cos(r.angle), 1e-4);
      EXPECT_NEAR(seed->Y, launch_y + steps * 2.334 * Sin(r.angle), 1e-4);
      // Records the first update whose sprite has moved past 1163, and requires that sprite to be
      // 1164.
      if (first_flying_step == 0 && seed->Image != 1163) {
        first_flying_step = update;
        EXPECT_EQ(seed->Image, 1164);
      }
    }
    EXPECT_EQ(first_flying_step, r.first_flying_step);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Flowers, LacusovagusTurnsBackOnceAtMidScreen) {
  const struct {
    Int lane;
    double x;
    Float dx;
    double x_at_turn;
    Float dx_after_turn;  // one frame later
    int exit;
    bool out_left, out_right, out_top;
  } rows[] = {
      {0, -16, 4, 109.375, -0.0625f, 135, true, false, false},
      {1, 108, 0, 108, 0, 145, false, false, true},
      {2, 232, -4, 106.625, 0.0625f, 137, false, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lane);
    World w;
    // MakeUntil keeps making id 46 until it gets the wanted lane in Functions, so each row starts
    // from its lane's column and dx.
    TGameObject* flyer = MakeUntil(w.game, 46, [&](const TGameObject& f) { return f.Functions == r.lane; });
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->X, r.x);
    EXPECT_EQ(flyer->Y, -32);
    EXPECT_EQ(flyer->dx, r.dx);
    EXPECT_EQ(flyer->dy, 2);
    // Images are checked only at these updates: 997 up to 31, 998 from 32 to 63, 999 from 64 to
    // 95, then 998 again.
    const std::map<int, Int> sprites = {{31, 997}, {32, 998}, {63, 998}, {64, 999}, {95, 999}, {96, 998}};
    int removed_on = 0;
    int turns = 0;
    Float dy = flyer->dy;
    for (int update = 1; update <= 200 && removed_on == 0; ++update) {
      Pass(w.game);
      // A turn is any update whose dy differs from the one before, so a count of exactly 1 proves
      // that the flyer turns back only once.
      if (flyer->dy != dy) ++turns;
      dy = flyer->dy;
      if (update == 32) {
        EXPECT_EQ(flyer->Y, 40);  // 2 a frame and a jump of 8
      }
      // Y reaches 112 after 36 more steps of 2 from the 40 of update 32, and at that point dx is 0
      // and dy is -2.
      if (update == 68) {
        EXPECT_EQ(flyer->Y, 112);
        EXPECT_EQ(flyer->X, r.x_at_turn);
        EXPECT_EQ(flyer->dx, 0);
        EXPECT_EQ(flyer->dy, -2);
      }
      if (update == 69) {
        EXPECT_EQ(flyer->dx, r.dx_after_turn);
      }
      const auto sprite = sprites.find(update);
      if (sprite != sprites.end()) {
        EXPECT_EQ(flyer->Image, sprite->second) << update;
      }
      if (!w.game.GameObjectList.Contains(flyer)) removed_on = update;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(removed_on, r.exit);
    // Lane 0 must leave by the left edge, lane 2 by the right edge, and lane 1 by the top.
    EXPECT_EQ(flyer->X < -32, r.out_left);
    EXPECT_EQ(flyer->X > 256, r.out_right);
    EXPECT_EQ(flyer->Y < -32, r.out_top);
    EXPECT_EQ(w.game.score, 0);
  }

  // The lane draw never leaves the three lanes.
  World w;
  std::set<Int> lanes;
  // 90 draws in one World must produce all three lanes and no other value.
  for (int i = 0; i < 90; ++i) lanes.insert(Make(w.game, 47)->Functions);
  EXPECT_EQ(lanes, (std::set<Int>{0, 1, 2}));
}

TEST(Flowers, RedFlyerBrakesTurnsBackAndKeepsFiring) {
  World w;
  // Only UpdateState is called here, so shots and scroll play no part, and X must stay 108
  // throughout.
  TGameObject* flyer = Make(w.game, 48);
  std::vector<int> shots;
  std::set<TGameObject*> seen;
  int removed_on = 0;
  for (int update = 1; update <= 300 && removed_on == 0; ++update) {
    const double y = flyer->Y;
    const bool climbing = flyer->dy < 0;
    flyer->UpdateState(w.game);
    for (TPulyaCircle2* shot : NewOnes<TPulyaCircle2>(w.game, seen)) {
      shots.push_back(update);
      // A shot leaves at X 124, which is the flyer's column plus 16, and at the truncated Y it had
      // before the update plus 16.
      EXPECT_EQ(shot->X, 124);
      EXPECT_EQ(shot->Y, Trunc(y + 16));
    }
    EXPECT_EQ(flyer->X, 108);
    if (update == 80) {
      EXPECT_NEAR(flyer->Y, 89.5, 1e-3);  // at rest
    }
    // The first climbing frame jumps 8 down onto the climbing sprite.
    if (update == 81) {
      EXPECT_FALSE(climbing);
    }
    if (update == 82) {
      EXPECT_TRUE(climbing);
      EXPECT_EQ(flyer->Image, 1001);
      EXPECT_NEAR(flyer->Y, y + 8 - 0.0375, 1e-5);
    }
    if (update == 88) {
      EXPECT_EQ(flyer->Image, 1001);
    }
    if (update == 89) {
      EXPECT_EQ(flyer->Image, 1002);
    }
    if (!w.game.GameObjectList.Contains(flyer)) removed_on = update;
  }
  EXPECT_EQ(removed_on, 164);
  EXPECT_LT(flyer->Y, -32);
  std::vector<int> every8;
  // The expected shots fall every 8 updates from 8 through 160, which is 20 shots. The next one
  // would have been due on 168, after the removal on 164.
  for (int update = 8; update < 164; update += 8) every8.push_back(update);
  EXPECT_EQ(shots, every8);
}

TEST(Flowers, GrenadesFallAndBurstBelowTheirDepth) {
  const struct {
    Int id;
    Float bg_speed;
    int burst;  // 0: never
    bool blue;
  } rows[] = {
      {49, 0.75f, 97, false}, {49, 0, 0, false}, {50, 0.75f, 73, false}, {51, 0, 73, false}, {52, 0, 49, true},
      {53, 2, 49, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " at scroll " << r.bg_speed);
    World w;
    w.game.bg_speed = r.bg_speed;
    w.game.X_Player = 120;
    w.game.Y_Player = 150;
    TGameObject* grenade = Make(w.game, r.id);
    int burst = 0;
    // Only the grenade runs: particles born at the right edge may leave at once.
    for (int update = 1; update <= 2000 && burst == 0; ++update) {
      grenade->UpdateState(w.game);
      // burst records the first update that ends with the grenade gone from the list.
      if (!w.game.GameObjectList.Contains(grenade)) burst = update;
    }
    EXPECT_EQ(burst, r.burst);
    if (r.burst == 0) {
      // Standing still it never reaches its depth, and nothing else removes it.
      EXPECT_EQ(grenade->Y, -16);
      EXPECT_EQ(Particles(w.game), 0u);
    } else {
      // A burst makes 17 particles, all of the grenade's own colour and none of the other.
      EXPECT_EQ(w.game.GameObjectList.CountOf<TFlowerGrenadeParticleBlue>(), r.blue ? 17u : 0u);
      EXPECT_EQ(w.game.GameObjectList.CountOf<TFlowerGrenadeParticle>(), r.blue ? 0u : 17u);
    }
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Flowers, BurstScattersSeventeenParticlesInARing) {
  for (const Int id : {50, 52}) {
    SCOPED_TRACE(id);
    World w;
    // At level_multiplier 3 each particle must have Life 6 and dmg 9.
    w.game.level_multiplier = 3;
    TGameObject* grenade = Make(w.game, id);
    const bool blue = id == 52;
    while (w.game.GameObjectList.Contains(grenade)) grenade->UpdateState(w.game);
    std::vector<TGameObject*> particles;
    if (blue) {
      for (TGameObject* p : All<TFlowerGrenadeParticleBlue>(w.game)) particles.push_back(p);
    } else {
      for (TGameObject* p : All<TFlowerGrenadeParticle>(w.game)) particles.push_back(p);
    }
    ASSERT_EQ(particles.size(), 17u);
    // A total of 17 objects shows that the grenade is gone and that the burst made nothing besides
    // its particles.
    EXPECT_EQ(w.game.GameObjectList.Count(), 17u);
    for (size_t a = 0; a < particles.size(); ++a) {
      SCOPED_TRACE(a);
      const TGameObject& p = *particles[a];
      EXPECT_EQ(p.X, Trunc(grenade->X + 12));
      EXPECT_EQ(p.Y, Trunc(grenade->Y + 12));
      EXPECT_EQ(p.Image, blue ? 1013 : 1009);
      EXPECT_EQ(p.order, 3);
      EXPECT_EQ(p.Life, 6);
      EXPECT_EQ(p.dmg, 9);
      // Particle a flies at 22.5 x a degrees with speed 1.5, so particle 16 lands on 360 and
      // repeats particle 0's heading.
      EXPECT_NEAR(p.dx, 1.5 * Cos(22.5 * static_cast<double>(a)), 1e-6);
      EXPECT_NEAR(p.dy, 1.5 * Sin(22.5 * static_cast<double>(a)), 1e-6);
    }
    // The first and the last both fly straight right.
    EXPECT_EQ(particles.front()->dx, 1.5f);
    EXPECT_EQ(particles.back()->dx, 1.5f);
    EXPECT_NEAR(particles.back()->dy, 0, 1e-6);
  }
}

// Each quarter of the screen around the ship pulls its own way, twice as hard
// sideways; level with the ship or in its column nothing pulls.
TEST(Flowers, ParticlesArePulledTowardTheShipsQuarter) {
  const struct {
    Float x_player, y_player;
    Float dx, dy;
  } cases[] = {
      {150, 150, 0.125f, 0.0626f}, {150, 50, 0.125f, -0.0626f}, {50, 150, -0.125f, 0.0626f},
      {50, 50, -0.125f, -0.0626f}, {150, 100, 0, 0},            {50, 100, 0, 0},
      {100, 150, 0, 0},            {100, 50, 0, 0},              {100, 100, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x_player << ", " << c.y_player);
    World w;
    w.game.X_Player = c.x_player;
    w.game.Y_Player = c.y_player;
    TFlowerGrenadeParticle::Create(w.game, 100, 100, 0, 0);
    TGameObject* particle = Last(w.game);
    // One update both pulls the particle and moves it. For example, the ship at (150, 150) gives
    // dx 0.125 and X 100.125.
    particle->UpdateState(w.game);
    EXPECT_EQ(particle->dx, c.dx);
    EXPECT_EQ(particle->dy, c.dy);
    EXPECT_EQ(particle->X, 100 + static_cast<double>(c.dx));
    EXPECT_EQ(particle->Y, 100 + static_cast<double>(c.dy));
  }
}

TEST(Flowers, ParticlesTurnThroughTheirFourSprites) {
  const struct {
    const char* name;
    void (*create)(Game&, Int, Int, Float, Float);
    // The sprite advances every 8 updates through the four images and comes back to the first on
    // update 32.
    std::vector<Int> images;  // after updates 7, 8, 16, 24, 31, 32
  } rows[] = {
      {"plain", &TFlowerGrenadeParticle::Create, {1009, 1010, 1011, 1012, 1012, 1009}},
      {"blue", &TFlowerGrenadeParticleBlue::Create, {1013, 1014, 1015, 1016, 1016, 1013}},
  };
  const std::set<int> looked_at = {7, 8, 16, 24, 31, 32};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_Player = 100;  // on the ship's point: nothing moves it
    w.game.Y_Player = 100;
    r.create(w.game, 100, 100, 0, 0);
    TGameObject* particle = Last(w.game);
    std::vector<Int> images;
    for (int update = 1; update <= 32; ++update) {
      particle->UpdateState(w.game);
      if (looked_at.count(update)) images.push_back(particle->Image);
    }
    EXPECT_EQ(images, r.images);
  }
}

// Each class leaves by its own edges, tested after its frame's move; the
// grenade has none.
TEST(Flowers, EachLeavesOnlyPastItsOwnEdges) {
  enum Kind { kTulip, kDandelion, kLacusovagus, kRed, kGrenade, kParticle };
  const struct {
    Kind kind;
    double x, y;
    bool removed;
  } cases[] = {
      {kTulip, -100, 192, false},     {kTulip, 300, -100, false},   {kTulip, 100, 192.5, true},
      {kDandelion, -16, -32, false},  {kDandelion, 240, 192, false}, {kDandelion, -16.5, 50, true},
      {kDandelion, 240.5, 50, true},  {kDandelion, 100, -32.5, true}, {kDandelion, 100, 192.5, true},
      {kLacusovagus, -32, -32, false}, {kLacusovagus, 256, 192, false}, {kLacusovagus, -32.5, 50, true},
      {kLacusovagus, 256.5, 50, true}, {kLacusovagus, 100, -32.5, true}, {kLacusovagus, 100, 192.5, true},
      {kRed, -32, -32, false},        {kRed, 256, 192, false},       {kRed, -32.5, 50, true},
      {kRed, 256.5, 50, true},        {kRed, 100, -32.5, true},       {kRed, 100, 192.5, true},
      {kGrenade, -500, -500, false},  {kGrenade, 500, 56, false},
      {kParticle, -16, -16, false},   {kParticle, 256, 192, false},  {kParticle, -16.5, 50, true},
      {kParticle, 256.5, 50, true},   {kParticle, 100, -16.5, true}, {kParticle, 100, 192.5, true},
  };
  // Bounds are inclusive. For example, a tulip at Y 192 stays and one at 192.5 leaves, while it
  // never leaves by the left, right or top. Scroll is set to 0 so that nothing moves the object.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << ", " << c.y);
    World w;
    w.game.bg_speed = 0;
    TGameObject* object = nullptr;
    switch (c.kind) {
      case kTulip: object = Make(w.game, 44); break;
      case kDandelion:
        object = Make(w.game, 45);
        // A wait of 1000 keeps the seed from launching, so its X and Y stay where they were put.
        object->dx = 1000;  // still waiting
        break;
      case kLacusovagus:
        object = MakeUntil(w.game, 46, [](const TGameObject& f) { return f.Functions == 1; });
        // Setting dy to 0 stops the flyer for this frame, so that only its position decides its
        // removal.
        object->dy = 0;
        break;
      case kRed:
        object = Make(w.game, 48);
        object->dy = 0;
        break;
      case kGrenade: object = Make(w.game, 49); break;
      case kParticle:
        TFlowerGrenadeParticle::Create(w.game, 0, 0, 0, 0);
        object = Last(w.game);
        break;
    }
    ASSERT_NE(object, nullptr);
    object->X = c.x;
    object->Y = c.y;
    // A particle on the ship's point is not pulled.
    w.game.X_Player = static_cast<Float>(c.x);
    w.game.Y_Player = static_cast<Float>(c.y);
    object->UpdateState(w.game);
    EXPECT_EQ(object->X, c.x);
    EXPECT_EQ(object->Y, c.y);
    EXPECT_EQ(!w.game.GameObjectList.Contains(object), c.removed);
  }
}

TEST(Flowers, EachDeathLeavesItsExplosionAndScore) {
  // None leaves a wreck.
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
    DeathRow death;
  } rows[] = {
      {"tulip", [](Game& g) { return Make(g, 44); }, {Boom::k1, -3, 36, 300}},
      {"dandelion", [](Game& g) { return Make(g, 45); }, {Boom::k1, -3, 20, 200}},
      {"lacusovagus", [](Game& g) { return Make(g, 46); }, {Boom::k3, 8, 32, 200}},
      {"red lacusovagus", [](Game& g) { return Make(g, 48); }, {Boom::k3, 8, 32, 200}},
      {"grenade", [](Game& g) { return Make(g, 50); }, {Boom::k3, 4, 28, 500}},
      {"blue grenade", [](Game& g) { return Make(g, 52); }, {Boom::k3, 4, 28, 500}},
      {"particle",
       [](Game& g) {
         TFlowerGrenadeParticle::Create(g, 0, 0, 1, 0);
         return Last(g);
       },
       {Boom::k1, 4, 28, 100}},
      {"blue particle",
       [](Game& g) {
         TFlowerGrenadeParticleBlue::Create(g, 0, 0, 1, 0);
         return Last(g);
       },
       {Boom::k1, -3, 20, 100}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    // Every row starts from the same score before the death, so ExpectDeath compares each row's
    // points from one base.
    w.game.score = kScoreBeforeDeath;
    ExpectDeath(w, *r.make(w.game), r.death);
  }
}

// Shot down in the frame before its change, a plant dies as it is in its
// next frame: a grenade scatters nothing, a seed does not launch, the red
// flyer does not jump onto its climbing sprite.
TEST(Flowers, KilledOnTheFrameOfItsChangeDiesAsItIs) {
  const struct {
    const char* name;
    Int id;
    // Grenade 50 bursts on update 73, blue grenade 52 on 49, the seed with a wait of 16 launches
    // on 17, and the red flyer jumps onto its climbing sprite on 82. Each row therefore stops one
    // update short.
    int alive_updates;  // the change is due in the next one
    bool boom3;
    // The explosion's point, from the object just before that update.
    std::function<std::pair<Int, Int>(const TGameObject&)> boom_at;
    Int points;
  } rows[] = {
      {"grenade", 50, 72, true, [](const TGameObject& g) { return std::pair{Trunc(g.X + 8), Trunc(g.Y + 1 + 8)}; },
       500},
      {"blue grenade", 52, 48, true,
       [](const TGameObject& g) { return std::pair{Trunc(g.X + 8), Trunc(g.Y + 1.5 + 8)}; }, 500},
      {"dandelion", 45, 16, false, [](const TGameObject& d) { return std::pair{Trunc(d.X), Trunc(d.Y)}; }, 200},
      {"red lacusovagus", 48, 81, true,
       [](const TGameObject& f) { return std::pair{Trunc(f.X + 12), Trunc(f.Y + f.dy + 12)}; }, 200},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_bg = 100;
    w.game.Y_bg = 32;
    w.game.bg_speed = 0;
    w.game.X_Player = 180;
    w.game.Y_Player = 170;
    TGameObject* plant = Make(w.game, r.id);
    if (r.id == 45) plant->dx = 16;  // launches in update 17
    for (int update = 1; update <= r.alive_updates; ++update) Pass(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(plant));
    const Int image = plant->Image;
    const Int order = plant->order;
    const std::pair<Int, Int> boom_at = r.boom_at(*plant);
    // Life is set to 0 just before the update that would bring the change, so the change and the
    // death fall in the same Pass.
    plant->Life = 0;
    Pass(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(plant));
    EXPECT_EQ(Particles(w.game), 0u);
    EXPECT_EQ(plant->Image, image);
    EXPECT_EQ(plant->order, order);
    // The World starts at a score of 0, so the final score must equal exactly that plant's points.
    EXPECT_EQ(w.game.score, r.points);
    TGameObject* boom = r.boom3 ? static_cast<TGameObject*>(The<TBoom3>(w.game)) : The<TBoom1>(w.game);
    ASSERT_NE(boom, nullptr);
    // A TBoom3 must sit 8 up and 8 left of the computed point, while a TBoom1 sits on it.
    const Int burst_shift = r.boom3 ? 8 : 0;
    EXPECT_EQ(boom->X, boom_at.first - burst_shift);
    EXPECT_EQ(boom->Y, boom_at.second - burst_shift);
  }
}

}  // namespace

#include "bosses/claws_robot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/boss_trigger.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

using Particle = TBOSS_ClawsRobotShip_LaserParticle;

// What each map id brings, class by class, and the sprites it shows.
struct ColourRow {
  Int map_id;
  const std::type_info& body;
  const std::type_info& left;
  const std::type_info& right;
  const std::type_info& area;
  Int body_sprite, left_sprite, right_sprite;
};
const ColourRow kColours[] = {
    {109, typeid(TBOSS_ClawsRobotShip), typeid(TBOSS_ClawsRobotShip_LClaw), typeid(TBOSS_ClawsRobotShip_RClaw),
     typeid(TBOSS_ClawsRobotShip_Claws_HitArea), 1478, 1482, 1487},
    {111, typeid(TBOSS_ClawsRobotShip_Green), typeid(TBOSS_ClawsRobotShip_LClaw_Green),
     typeid(TBOSS_ClawsRobotShip_RClaw_Green), typeid(TBOSS_ClawsRobotShip_Claws_HitArea_Green), 1480, 1483, 1488},
};

// Both colours share the damaged claws.
constexpr Int kDamagedLeft = 1485;
constexpr Int kDamagedRight = 1490;

// A body as wide as its two claws, the hit area over its upper part.
const std::map<Int, std::pair<int, int>> kSizes = {
    {1478, {64, 32}}, {1480, {64, 32}}, {1481, {64, 32}}, {1887, {64, 24}}, {1482, {16, 24}}, {1483, {16, 24}},
    {1485, {16, 24}}, {1487, {16, 24}}, {1488, {16, 24}}, {1490, {16, 24}},
};

size_t CountOf(Game& game, const std::type_info& type) {
  size_t n = 0;
  for (TGameObject* object : game.GameObjectList) {
    if (typeid(*object) == type) ++n;
  }
  return n;
}

// The boss as its map id brings it, with its four objects in the order made.
// The ship stands where a body at x 100 stays put (X + 13).
struct Fight {
  SpriteWorld w{kSizes};
  Game& game = w.game;
  const ColourRow& colour;
  TGameObject* body;
  TGameObject* left;
  TGameObject* right;
  TGameObject* area;
  int frame = 0;
  // Without the main loop's release of removed objects no new object takes
  // an old one's address, so objects can be told apart by address.
  bool keep_removed = false;

  explicit Fight(const ColourRow& row) : colour(row) {
    game.X_Player = 113;
    game.Y_Player = 150;
    game.CreateObject = row.map_id;
    CreateGameObject(game, 1);
    std::vector<TGameObject*> made;
    for (TGameObject* object : game.GameObjectList) made.push_back(object);
    body = made.at(0);
    left = made.at(1);
    right = made.at(2);
    area = made.at(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i, ++frame) {
      if (keep_removed) {
        Pass(game);  // everything stands on one layer: no sorting needed
      } else {
        RunFrame(game);
      }
    }
  }
  // Up to `last`, with the body moved to x 100 once it has appeared.
  void RunTo(int last) {
    while (frame < last) {
      Frames(1);
      if (frame == 64) body->X = 100;
    }
  }
  // The hit area falls in frame `at`.
  void BreakOffIn(int at) {
    RunTo(at - 1);
    area->Life = 0;
    Frames(1);
  }
  bool BodyAlive() { return CountOf(game, colour.body) == 1; }
};

TEST(ClawsRobot, EachMapIdMakesItsColoursFourObjectsInOneCountedGroup) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    SpriteWorld w;
    w.game.monster = 255;
    w.game.CreateObject = row.map_id;
    CreateGameObject(w.game, 1);
    std::vector<TGameObject*> made;
    for (TGameObject* object : w.game.GameObjectList) made.push_back(object);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(w.game.boss, 1);
    const struct {
      const std::type_info& type;
      double y;
      Int image;
      Float dmg;
      Int time;
    } rows[] = {{row.body, -96, 1, 0, 0},
                {row.left, 0, row.left_sprite, 48, 0},
                {row.right, 0, row.right_sprite, 48, 0},
                {row.area, 0, 1887, 48, -1}};
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const TGameObject& object = *made[i];
      EXPECT_TRUE(typeid(object) == rows[i].type);
      EXPECT_EQ(object.X, 0);
      EXPECT_EQ(object.Y, rows[i].y);
      EXPECT_EQ(object.Image, rows[i].image);
      EXPECT_EQ(object.Life, 0);
      EXPECT_EQ(object.dmg, rows[i].dmg);
      EXPECT_EQ(object.order, 3);  // the hit area too: no waiting layer
      EXPECT_EQ(object.Time, rows[i].time);
      EXPECT_EQ(object.bg_function, 1);  // 255 wraps past 0
    }
  }
}

TEST(ClawsRobot, FlickersInThenHangsFiringWhileTheClawsOpenAndClose) {
  // Claws' slide after an update: open over 64 frames from 128, closing from
  // 224, shut at 287, and again 243 updates on.
  const std::map<int, std::pair<Float, Float>> slides = {
      {127, {0, 0}},          {128, {-0.25f, 0.25f}}, {191, {-16, 16}}, {223, {-16, 16}},
      {224, {-15.75f, 15.75f}}, {287, {0, 0}},        {370, {0, 0}},    {371, {-0.25f, 0.25f}},
      {434, {-16, 16}},
  };
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    f.keep_removed = true;
    std::set<TGameObject*> seen;
    std::map<int, Int> rockets;  // update: start direction
    Float left_dx = 0, right_dx = 0;  // a claw places itself before it slides
    for (int update = 1; update <= 440; ++update) {
      SCOPED_TRACE(update);
      f.Frames(1);
      TGameObject& body = *f.body;
      const double y = update < 64 ? -96 : update >= 128 ? 8 : update % 2 == 0 ? -96 : 8;
      EXPECT_EQ(body.Y, y);
      EXPECT_EQ(body.Image, update < 64 ? 1 : row.body_sprite);
      if (update < 64) {
        EXPECT_EQ(body.X, 0);
      }
      if (update == 64) {
        EXPECT_GE(body.X, 0);
        EXPECT_LT(body.X, 192);
      }
      // The phase 1 clock never gets below -382.
      EXPECT_EQ(body.Time, update <= 382 ? -update : 192 - update);
      EXPECT_EQ(f.game.Z_monster, body.Time);
      EXPECT_EQ(body.Life, 0);
      for (TGameObject* claw : {f.left, f.right}) {
        EXPECT_EQ(claw->Life, 0);  // every shot passes
        EXPECT_GE(claw->Time, 0);
        EXPECT_EQ(claw->Y, body.Y + 32);
      }
      EXPECT_EQ(f.left->X, body.X + 16 + left_dx);
      EXPECT_EQ(f.right->X, body.X + 32 + right_dx);
      left_dx = f.left->dx;
      right_dx = f.right->dx;
      EXPECT_EQ(f.area->X, body.X);
      EXPECT_EQ(f.area->Y, body.Y);
      const auto slide = slides.find(update);
      if (slide != slides.end()) {
        EXPECT_EQ(f.left->dx, slide->second.first);
        EXPECT_EQ(f.right->dx, slide->second.second);
      }
      for (TRocket* rocket : NewOnes<TRocket>(f.game, seen)) {
        rockets[update] = rocket->Functions;
        // Moved once already, along its start direction.
        const bool to_the_right = rocket->Functions == 1;
        const double x0 = to_the_right ? body.X + 48 : body.X;
        const double heading = to_the_right ? 0 : 157.5;
        EXPECT_NEAR(rocket->X, x0 + 1.875 * Cos(heading), 1e-5);
        EXPECT_NEAR(rocket->Y, body.Y + 8 + 1.875 * Sin(heading), 1e-5);
      }
      if (update == 64) body.X = 100;  // still for the ship at 113
    }
    EXPECT_EQ(rockets, (std::map<int, Int>{{158, 1}, {189, 8}, {219, 1}, {250, 8}, {280, 1}, {311, 8}, {341, 1},
                                           {372, 8}, {402, 1}, {433, 8}}));
  }
}

TEST(ClawsRobot, BodyFollowsTheShipsColumnBetweenXPlus12AndXPlus14) {
  const struct {
    Float x_player;
    double x_after;
  } cases[] = {
      {113, 100},                               // X + 13
      {114, 100},                               // X + 14 is not below
      {std::nextafter(114.0f, 200.0f), 100.5},  // X + 14 just below
      {112, 100},                               // X + 12 is not above
      {std::nextafter(112.0f, 0.0f), 99.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x_player);
    World w;
    TBOSS_ClawsRobotShip::Create(w.game, 0, 0);
    TGameObject& body = *First(w.game);
    for (int update = 1; update <= 128; ++update) body.UpdateState(w.game);
    body.X = 100;
    w.game.X_Player = c.x_player;
    body.UpdateState(w.game);
    EXPECT_EQ(body.X, c.x_after);
    EXPECT_EQ(w.game.X_monster, c.x_after);
  }
}

TEST(ClawsRobot, BodyCannotDieInPhaseOne) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    for (int update = 1; update <= 500; ++update) {
      f.body->Life = -5;  // as if struck hard in the frame before
      f.Frames(1);
      ASSERT_TRUE(f.BodyAlive()) << update;
      EXPECT_EQ(f.body->Life, 0) << update;
    }
    EXPECT_EQ(f.body->Image, row.body_sprite);
    EXPECT_EQ(f.game.boss, 1);
    EXPECT_EQ(f.game.score, 0);
    EXPECT_EQ(f.game.GameObjectList.CountOf<TBoom4>(), 0u);
  }
}

TEST(ClawsRobot, HitAreaTakesItsLifeOnUpdate127AndActsFrom128) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    for (int update = 1; update <= 126; ++update) {
      f.Frames(1);
      EXPECT_EQ(f.area->Life, 0) << update;  // shots pass
      EXPECT_EQ(f.area->Time, -1 - update) << update;
    }
    f.Frames(1);
    EXPECT_EQ(f.area->Life, 312);
    EXPECT_EQ(f.area->Time, -128);
    EXPECT_EQ(f.area->order, 3);
    // Worn below 160 by the shots of update 127: the claws show it only from
    // update 128, and stay on.
    f.area->Life = 100;
    EXPECT_EQ(f.left->Image, row.left_sprite);
    f.Frames(1);
    EXPECT_EQ(f.left->Image, kDamagedLeft);
    EXPECT_EQ(f.right->Image, kDamagedRight);
    EXPECT_EQ(f.left->bg_function, f.body->bg_function);
    for (int update = 129; update <= 300; ++update) {
      f.Frames(1);
      EXPECT_EQ(f.area->Time, -129) << update;
    }
    EXPECT_EQ(f.left->Image, kDamagedLeft);  // damaged once, not again
    EXPECT_EQ(f.right->Image, kDamagedRight);
    EXPECT_EQ(f.area->Life, 100);
  }
}

TEST(ClawsRobot, TheHitAreasFallBreaksTheClawsOffAndStartsPhaseTwo) {
  const struct {
    Float life;
    bool damaged, broken;
  } cases[] = {
      {160, false, false}, {159.5f, true, false}, {0.5f, true, false}, {0, true, true}, {-30, true, true},
  };
  for (const ColourRow& row : kColours) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(row.map_id) + ", Life " + std::to_string(c.life));
      Fight f(row);
      f.RunTo(200);
      const Int group = f.body->bg_function;
      f.area->Life = c.life;  // straight from 312
      f.Frames(1);
      EXPECT_EQ(f.left->Image, c.damaged ? kDamagedLeft : row.left_sprite);
      EXPECT_EQ(f.right->Image, c.damaged ? kDamagedRight : row.right_sprite);
      EXPECT_EQ(CountOf(f.game, row.area), c.broken ? 0u : 1u);
      for (TGameObject* claw : {f.left, f.right}) {
        EXPECT_EQ(claw->bg_function, c.broken ? 0 : group);
        EXPECT_EQ(claw->Functions, c.broken ? 1 : 0);
        EXPECT_EQ(claw->dy, c.broken ? 4 : 2);
        EXPECT_EQ(claw->Time, c.broken ? 371 : 201);
        EXPECT_EQ(claw->Life, c.broken ? 64 : 0);
      }
      EXPECT_EQ(f.body->bg_function, group);
      EXPECT_EQ(f.body->Functions, c.broken ? 1 : 140);  // the rocket clock restarts
      EXPECT_EQ(f.body->Time, c.broken ? -384 : -201);
      EXPECT_EQ(f.body->Life, c.broken ? 176 : 0);
      EXPECT_EQ(f.body->dmg, c.broken ? 48 : 0);
      // The hit area leaves without explosion or points; the boss goes on.
      EXPECT_EQ(f.game.score, 0);
      EXPECT_EQ(f.game.GameObjectList.CountOf<TBoom4>(), 0u);
      EXPECT_EQ(f.game.boss, 1);
    }
  }
}

TEST(ClawsRobot, CurtainsUnrollBelowTheBodyOnTheirClocks) {
  // The left claw's from update 204 on, every 243; once the claws are off,
  // the body's own, 17 updates after the break-off and every 17.
  const struct {
    int break_off;  // 0: never
    int last;
    std::vector<int> curtains;
  } cases[] = {
      {0, 700, {204, 447, 690}},
      {300, 360, {204, 317, 334, 351}},
  };
  for (const ColourRow& row : kColours) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(row.map_id) + ", break-off " + std::to_string(c.break_off));
      Fight f(row);
      f.keep_removed = true;
      std::set<TGameObject*> seen;
      std::vector<int> curtains;
      for (int update = 1; update <= c.last; ++update) {
        if (update == c.break_off) f.area->Life = 0;
        f.RunTo(update);
        const std::vector<Particle*> fresh = NewOnes<Particle>(f.game, seen);
        if (fresh.empty()) continue;
        curtains.push_back(update);
        ASSERT_EQ(fresh.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
          EXPECT_EQ(fresh[i]->X, 124);  // 24 right of and 40 below the body
          EXPECT_EQ(fresh[i]->Y, 48);
          EXPECT_EQ(fresh[i]->Functions, -static_cast<Int>(i));  // segment k waits k updates
          EXPECT_EQ(fresh[i]->Life, 1);
          EXPECT_EQ(fresh[i]->dmg, 48);
          EXPECT_EQ(fresh[i]->order, 3);
          EXPECT_EQ(fresh[i]->Image, 1486);
          EXPECT_EQ(fresh[i]->bg_function, 0);
        }
      }
      EXPECT_EQ(curtains, c.curtains);
    }
  }
}

TEST(ClawsRobot, ACurtainUnrollsASegmentAFrameThenFallsOffTheBottom) {
  World w;
  for (Int k = 1; k <= 8; ++k) Particle::Create(w.game, 124, 48, -k);
  const std::vector<Particle*> curtain = All<Particle>(w.game);
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE(n);
    for (TGameObject* object : w.game.GameObjectList) {
      object->Life = -1;  // struck; it always comes back
      object->UpdateState(w.game);
      object->Collide(w.game);
    }
    size_t left = 0;
    for (int k = 1; k <= 8; ++k) {
      // Segment k lies 16 x (n - k) below the start once n passes k, and
      // leaves once that is more than 144.
      const bool in = n < k + 10;
      EXPECT_EQ(w.game.GameObjectList.Contains(curtain[k - 1]), in) << k;
      if (!in) continue;
      ++left;
      EXPECT_EQ(curtain[k - 1]->Y, 48 + 16 * std::max(0, n - k)) << k;
      EXPECT_EQ(curtain[k - 1]->Life, 1);
    }
    EXPECT_EQ(w.game.GameObjectList.Count(), left);
  }
}

TEST(ClawsRobot, PhaseTwoDeathWaitsAFrameWhenTheClockHasJustLooped) {
  // The body's clock after the break-off runs -385 .. -400, back to -383.
  const struct {
    Int time;  // the body's Time when its Life is set
    Float life;
    int frames;  // until it dies, or shows its damage when it lives
  } cases[] = {
      {-398, 0, 1}, {-399, 0, 2}, {-383, 0, 1}, {-398, 48, 1}, {-399, 48, 2}, {-398, 48.5f, 0},
  };
  for (const ColourRow& row : kColours) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(row.map_id) + ", Time " + std::to_string(c.time) + ", Life " +
                   std::to_string(c.life));
      Fight f(row);
      f.BreakOffIn(200);
      while (f.body->Time != c.time) f.Frames(1);
      f.body->Life = c.life;
      const bool dies = c.life <= 0;
      for (int frame = 1; frame <= 20; ++frame) {
        f.Frames(1);
        const bool done = frame >= c.frames && c.frames > 0;
        if (dies) {
          ASSERT_EQ(f.BodyAlive(), !done) << frame;
          if (done) break;
        } else {
          EXPECT_EQ(f.body->Image, done ? 1481 : row.body_sprite) << frame;
        }
      }
    }
  }
}

TEST(ClawsRobot, BodyDiesAloneAndTheBrokenClawsSinkOnUntilShotDown) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    f.game.boss = static_cast<Byte>(f.game.boss + 4);  // four others still alive
    f.game.end_fly = 1;
    f.RunTo(100);
    f.body->X = 100.75;
    f.game.X_Player = 113.75f;
    f.BreakOffIn(201);  // both claws fully open
    EXPECT_EQ(f.game.boss, 5);
    EXPECT_EQ(f.left->X, 100.75);
    EXPECT_EQ(f.right->X, 148.75);
    for (TGameObject* claw : {f.left, f.right}) EXPECT_EQ(claw->Y, 40);
    f.Frames(1);
    EXPECT_EQ(f.left->Y - 40, 0.12800000607967377);  // 0.128 in single precision
    EXPECT_EQ(f.right->Y - 40, 0.125);

    f.Frames(39);
    const size_t segments = f.game.GameObjectList.CountOf<Particle>();
    EXPECT_GT(segments, 0u);
    const Int group = f.body->bg_function;
    f.body->Life = 0;
    f.Frames(1);
    EXPECT_FALSE(f.BodyAlive());
    EXPECT_EQ(f.game.boss, 4);
    EXPECT_EQ(f.game.score, 20000);
    for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(f.game)),
                                static_cast<TGameObject*>(The<TBoom_Boss>(f.game))}) {
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->X, 116);  // Int(100.75 + 16)
      EXPECT_EQ(effect->Y, -8);
    }
    for (TGameObject* object : f.game.GameObjectList) EXPECT_NE(object->bg_function, group);
    EXPECT_EQ(f.game.GameObjectList.CountOf<Particle>(), segments);
    EXPECT_EQ(f.game.GameObjectList.CountOf<TFlyEnd>(), 0u);  // others hold the stage end

    // Far below the screen and still there.
    f.Frames(2000);
    EXPECT_TRUE(f.game.GameObjectList.Contains(f.left));
    EXPECT_TRUE(f.game.GameObjectList.Contains(f.right));
    EXPECT_NEAR(f.left->Y, 40 + 2041 * 0.12800000607967377, 1e-9);
    EXPECT_EQ(f.right->Y, 40 + 2041 * 0.125);
    EXPECT_EQ(f.left->X, 100.75);
    EXPECT_EQ(f.right->X, 148.75);

    const struct {
      TGameObject* claw;
      const std::type_info& type;
    } claws[] = {{f.left, row.left}, {f.right, row.right}};
    Int score = f.game.score;
    auto bursts = [&] { return f.game.GameObjectList.CountOf<TBoom3>() + f.game.GameObjectList.CountOf<TBoom0>(); };
    for (const auto& c : claws) {
      const size_t before = bursts();  // the last burst is over, or became a remnant
      c.claw->Life = 0;
      f.Frames(1);
      EXPECT_EQ(CountOf(f.game, c.type), 0u);
      EXPECT_EQ(f.game.score, score + 30);
      EXPECT_EQ(bursts(), before + 1);
      EXPECT_EQ(f.game.boss, 4);
      score = f.game.score;
      f.Frames(20);
    }
  }
}

// The trigger's first update runs before the boss, as from the front of the list.
void Trigger(Fight& f) {
  TBeforeTheBoss::Create(f.game, 0, 0);
  SortSprites(f.game);
  f.Frames(1);
}

TEST(ClawsRobot, TheBossTriggerBreaksTheClawsOffInPhaseOne) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    f.RunTo(130);
    Trigger(f);
    EXPECT_EQ(CountOf(f.game, row.area), 0u);
    for (TGameObject* claw : {f.left, f.right}) {
      EXPECT_EQ(claw->bg_function, 0);
      EXPECT_EQ(claw->Functions, 1);
      EXPECT_EQ(claw->Life, 64);
    }
    EXPECT_EQ(f.left->Image, kDamagedLeft);
    EXPECT_EQ(f.right->Image, kDamagedRight);
    EXPECT_EQ(f.body->Time, -384);
    EXPECT_EQ(f.body->Life, 176);
    EXPECT_EQ(f.game.boss, 1);
    EXPECT_EQ(f.game.score, 0);
  }
}

TEST(ClawsRobot, TheBossTriggerKillsBodyAndClawsInPhaseTwoButNotTheCurtain) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    Fight f(row);
    f.BreakOffIn(131);
    f.Frames(20);  // the body's first curtain came 17 updates after the break-off
    const size_t segments = f.game.GameObjectList.CountOf<Particle>();
    EXPECT_EQ(segments, 8u);
    f.game.end_fly = 1;
    Trigger(f);
    EXPECT_FALSE(f.BodyAlive());
    EXPECT_EQ(CountOf(f.game, row.left) + CountOf(f.game, row.right), 0u);
    EXPECT_EQ(f.game.score, 20000 + 2 * 30);
    EXPECT_EQ(f.game.boss, 0);
    EXPECT_EQ(f.game.GameObjectList.CountOf<TBoom4>(), 1u);
    EXPECT_EQ(f.game.GameObjectList.CountOf<TBoom_Boss>(), 1u);
    EXPECT_EQ(f.game.GameObjectList.CountOf<Particle>(), segments);
    for (Particle* segment : All<Particle>(f.game)) EXPECT_EQ(segment->Life, 1);
    EXPECT_EQ(f.game.GameObjectList.CountOf<TFlyEnd>(), 1u);
  }
}

// The ship fires the main gun every frame until the boss is down: first the
// hit area wears away, then the broken-off claws and the body. Right under
// the body its curtain shields it, so the pilot crosses the screen now and
// then and fires at the body's side while it follows.
TEST(ClawsRobot, MainGunFireBringsTheBossDownAndTheStageEnds) {
  for (const ColourRow& row : kColours) {
    SCOPED_TRACE(row.map_id);
    SpriteWorld w{kSizes};
    Game& game = w.game;
    game.Y_Player = 150;
    game.end_fly = 1;
    // Two probes around the boss's four objects read the score: what the
    // boss's own objects score in a frame, apart from the rockets and
    // curtains that come after them in the list.
    Int score_before = 0, score_after = 0;
    TProbe::Create(game, "before the boss", 3)->on_update = [&](TProbe&, Game& g) { score_before = g.score; };
    game.CreateObject = row.map_id;
    CreateGameObject(game, 1);
    TProbe::Create(game, "after the boss", 3)->on_update = [&](TProbe&, Game& g) { score_after = g.score; };
    TGameObject* body = nullptr;
    for (TGameObject* object : game.GameObjectList) {
      if (typeid(*object) == row.body) body = object;
    }
    ASSERT_NE(body, nullptr);
    const Int group = body->bg_function;

    int frames = 0, broke_off = 0;
    double last_x = 0;
    while (CountOf(game, row.body) == 1) {
      ASSERT_LT(frames, 10000) << "the boss outlived the fire";
      EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 0u);
      game.X_Player = frames / 280 % 2 == 0 ? 40 : 180;
      // A broken-off claw the shots left at Life 0 or below dies in this frame.
      Int claws_points = 0;
      for (TGameObject* object : game.GameObjectList) {
        const bool claw = typeid(*object) == row.left || typeid(*object) == row.right;
        if (claw && object->Functions > 0 && object->Life <= 0) claws_points += 30;
      }
      last_x = body->X;
      TWeapon1::Create(game, 0, 0);
      RunFrame(game);
      ++frames;
      if (broke_off == 0 && CountOf(game, row.area) == 0) broke_off = frames;
      const bool dead = CountOf(game, row.body) == 0;
      EXPECT_EQ(score_after - score_before, claws_points + (dead ? 20000 : 0)) << frames;
    }
    EXPECT_GT(broke_off, 127);
    EXPECT_EQ(game.boss, 0);
    for (TGameObject* object : game.GameObjectList) EXPECT_NE(object->bg_function, group);
    // The explosion and the flash at 16 right of and 16 above the body, which
    // may have followed the ship by half a pixel in its last frame.
    const TBoom4* boom = The<TBoom4>(game);
    const TBoom_Boss* flash = The<TBoom_Boss>(game);
    ASSERT_TRUE(boom && flash);
    EXPECT_GE(boom->X, Trunc(last_x + 15.5));
    EXPECT_LE(boom->X, Trunc(last_x + 16.5));
    EXPECT_EQ(boom->Y, -8);
    EXPECT_EQ(flash->X, boom->X);
    EXPECT_EQ(flash->Y, boom->Y);
    EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 1u);
    EXPECT_EQ(game.end_fly, 0);
  }
}

}  // namespace

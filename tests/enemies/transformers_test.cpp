/*
 * Checks the jumping transformers (red and blue), the diving alien ship and the spinner as the
 * factory makes them by id. Each test builds a World, steps an object with UpdateState one update
 * at a time and records the update in which something happens, then compares those records with
 * fixed tables. A laser or shot is detected when its count in the object list rises across one
 * update. Start values and deaths go through the shared checks in enemy_checks.h, so each row is
 * checked the same way as in the other enemy families.
 */
#include "enemies/transformers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/factory.h"
#include "frame/sound.h"
#include "sprite_world.h"

namespace {

// Counts the live transformer lasers. Callers read it before and after an update, so a rise marks
// the update that fired.
size_t Lasers(Game& game) { return game.GameObjectList.CountOf<TJumpingTransformerLaser>(); }

TEST(Transformers, StartValuesFromTheFactory) {
  // Life and dmg at level_multiplier 3.
  const struct {
    Int id;
    StartRow start;
    double x;  // x < 0: drawn at random
    Int functions;
  } rows[] = {
      {65, {typeid(TJumpingTransformerRed), 1422, 1, 9, 6, 160}, 0, 0},
      {66, {typeid(TJumpingTransformerRed), 1422, 1, 9, 6, 160}, 240, 0},
      {67, {typeid(TJumpingTransformerBlue), 1420, 1, 9, 6, 160}, 0, 0},
      {68, {typeid(TJumpingTransformerBlue), 1420, 1, 9, 6, 160}, 240, 0},
      {69, {typeid(TNewAlienShip), 1330, 3, 3, 24, 0}, -1, 0},
      {70, {typeid(TNewAlienShip), 1335, 3, 3, 24, 0}, -1, 0},
      {71, {typeid(TTheTurning), 1249, 3, 6, 12, 0}, -1, 0},
      {72, {typeid(TTheTurning), 1261, 3, 6, 12, 0}, -1, 1},
  };
  // Each row gets its own World, so the count of 1 proves the factory made exactly one object for
  // that id.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.level_multiplier = 3;
    TGameObject* m = Make(w.game, r.id);
    ASSERT_EQ(w.game.GameObjectList.Count(), 1u);
    ExpectStartValues(*m, r.start);
    // Rows with x -1 place the object at random, so only the fixed columns are compared.
    if (r.x >= 0) {
      EXPECT_EQ(m->X, r.x);
    }
    EXPECT_EQ(m->Functions, r.functions);
    EXPECT_EQ(m->Time, 0);
  }

  World w;
  TGameObject* transformer = Make(w.game, 65);
  EXPECT_EQ(transformer->dy, -4.8f);
  EXPECT_EQ(transformer->dx, 128);  // the first landing line
  TGameObject* spinner = Make(w.game, 71);
  EXPECT_EQ(spinner->speed, 0.5f);
  EXPECT_EQ(Make(w.game, 69)->angle, 90);  // straight down

  // The diving ship starts in [0, 240) at a depth offset in [0, 48); the
  // spinner across the full [0, 256).
  double ship_x = 0, ship_speed = 0, spinner_x = 0;
  // Takes 200 draws so that the largest X and speed land in the top part of each range. The bounds
  // show the ranges are reached without being exceeded: ship X below 240 but above 224, depth
  // below 48 but above 44, spinner X below 256 but at least 240.
  for (int i = 0; i < 200; ++i) {
    TGameObject* ship = Make(w.game, 70);
    TGameObject* spin = Make(w.game, 72);
    EXPECT_GE(ship->X, 0);
    EXPECT_GE(ship->speed, 0);
    EXPECT_GE(spin->X, 0);
    ship_x = std::max(ship_x, ship->X);
    ship_speed = std::max(ship_speed, static_cast<double>(ship->speed));
    spinner_x = std::max(spinner_x, spin->X);
  }
  EXPECT_LT(ship_x, 240);
  EXPECT_GT(ship_x, 224);
  EXPECT_LT(ship_speed, 48);
  EXPECT_GT(ship_speed, 44);
  EXPECT_LT(spinner_x, 256);
  EXPECT_GE(spinner_x, 240);
}

TEST(Transformers, HopsUpLineByLineThenDropsBackToTheLowLine) {
  World w;
  w.game.X_Player = -3;  // it stays in its column
  TGameObject* t = Make(w.game, 65);
  int solid = 0;
  double peak = 160;
  std::vector<int> landings;
  std::vector<Float> lines;
  std::vector<double> landing_y;
  std::vector<Int> counters;
  for (int update = 1; update <= 404; ++update) {
    // The line is read before the update because the update that lands already moves dx on to the
    // next line.
    const Float line = t->dx;
    const size_t lasers = Lasers(w.game);
    t->UpdateState(w.game);
    // Through update 58 it waits at its start Y with order 1. Update 59 is the first with order 3,
    // which the solid check below expects.
    if (update == 58) {
      EXPECT_EQ(t->Y, 160);
      EXPECT_EQ(t->order, 1);
    }
    if (solid == 0 && t->order == 3) solid = update;
    if (landings.empty()) peak = std::min(peak, t->Y);
    if (Lasers(w.game) > lasers) {
      landings.push_back(update);
      lines.push_back(line);
      landing_y.push_back(t->Y);
      counters.push_back(t->Functions);
    }
  }
  EXPECT_EQ(solid, 59);
  EXPECT_NEAR(peak, 96.55, 1e-4);
  EXPECT_EQ(landings, (std::vector<int>{104, 155, 205, 255, 305, 355, 404}));
  EXPECT_EQ(lines, (std::vector<Float>{128, 112, 96, 80, 64, 48, 144}));
  EXPECT_EQ(counters, (std::vector<Int>{3, 4, 5, 6, 7, 1, 2}));
  ASSERT_EQ(landing_y.size(), 7u);
  EXPECT_NEAR(landing_y[0], 128.375, 1e-4);
  EXPECT_NEAR(landing_y[6], 144.9, 1e-4);
  // Each landing lies below its line by less than one frame's fall.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_GE(landing_y[i], lines[i]) << i;
    EXPECT_LT(landing_y[i], lines[i] + 4.8) << i;
  }
  EXPECT_EQ(t->dx, 128);  // and climbs again
  EXPECT_EQ(t->dy, -4.8f);

  // No edge of the screen removes it.
  t->Y = 400;
  t->X = -100;
  t->UpdateState(w.game);
  EXPECT_TRUE(w.game.GameObjectList.Contains(t));
}

TEST(Transformers, ColoursBlinkLandAndFireTheirOwnSprites) {
  const struct {
    Int id;
    Int first, second, laser;
  } rows[] = {{65, 1422, 1423, 1347}, {68, 1420, 1421, 1346}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    SpriteWorld w;
    w.game.X_Player = 500;
    w.game.Y_Player = 97;  // below the middle line: the laser goes down
    TGameObject* t = Make(w.game, r.id);
    const double x = t->X;
    std::vector<Int> blink;
    for (int update = 1; update <= 59; ++update) {
      t->UpdateState(w.game);
      blink.push_back(t->Image);
      if (update <= 58) {
        EXPECT_EQ(t->X, x) << update;  // it waits where it appeared
      }
    }
    std::vector<Int> expected;
    // While it waits, odd updates show image 1 and even updates the colour's first sprite. Update
    // 59 ends on the first sprite.
    for (int update = 1; update <= 58; ++update) expected.push_back(update % 2 == 1 ? 1 : r.first);
    expected.push_back(r.first);
    EXPECT_EQ(blink, expected);

    // Effect 2 is played as a marker, so a later LastEffect of 6 can only come from the landing.
    PlayEffect(w.game, 2);
    for (int update = 60; update <= 103; ++update) t->UpdateState(w.game);
    EXPECT_EQ(Lasers(w.game), 0u);
    EXPECT_EQ(w.LastEffect(), 2);
    // Update 104 is the first landing. It fires the laser, plays effect 6 and switches to the
    // second sprite.
    t->UpdateState(w.game);
    EXPECT_EQ(w.LastEffect(), 6);
    TJumpingTransformerLaser* laser = The<TJumpingTransformerLaser>(w.game);
    ASSERT_NE(laser, nullptr);
    // The laser starts 4 right of and 16 below the transformer, with the sum converted to Float.
    EXPECT_EQ(laser->X, static_cast<Float>(t->X + 4));
    EXPECT_EQ(laser->Y, static_cast<Float>(t->Y + 16));
    EXPECT_EQ(laser->Image, r.laser);
    EXPECT_EQ(laser->Functions, 1);
    EXPECT_EQ(laser->speed, 4);
    EXPECT_EQ(t->Image, r.second);

    // By update 155 the second landing has fired a second laser and the first sprite is back.
    for (int update = 105; update <= 155; ++update) t->UpdateState(w.game);
    EXPECT_EQ(Lasers(w.game), 2u);
    EXPECT_EQ(t->Image, r.first);
  }
}

TEST(Transformers, FollowTheShipsColumnUntilTwoToFourPixelsRightOfIt) {
  const struct {
    double offset;  // X - X_Player
    double step;
  } cases[] = {{3, 0}, {2, 0}, {4, 0}, {1, 0.5}, {1.99, 0.5}, {-40, 0.5}, {4.01, -0.5}, {5, -0.5}, {60, -0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    World w;
    TGameObject* t = Make(w.game, 66);
    // It only follows after the 58-update wait, so those updates run first.
    for (int update = 1; update <= 58; ++update) t->UpdateState(w.game);
    t->X = 100 + c.offset;
    w.game.X_Player = 100;
    t->UpdateState(w.game);
    EXPECT_EQ(t->X, 100 + c.offset + c.step);
  }
}

// The first turn of a diving ship and what follows it, as RunShip records them.
struct Turn {
  int update = 0;    // the update that first turned it
  double y = 0;      // its Y in that update, before the step
  Float angle = 0;   // after that update
  // Whether the update after the first turn sets Functions to 2, meaning it turned again.
  bool again = false;
  Float angle_again = 0;
  std::vector<int> lasers;
};

// Runs a diving ship from the factory with the given depth offset and column
// until it leaves over the top.
Turn RunShip(Float speed, double x, Float x_player) {
  World w;
  w.game.X_Player = x_player;
  TGameObject* ship = Make(w.game, 69);
  ship->speed = speed;
  ship->X = x;
  Turn turn;
  // Stops at 200 updates or as soon as the ship has left the list.
  for (int update = 1; update <= 200 && w.game.GameObjectList.Contains(ship); ++update) {
    const double y = ship->Y;
    const size_t lasers = Lasers(w.game);
    ship->UpdateState(w.game);
    // The first update that leaves Functions above 0 is the turn. Its Y is the one from before
    // that step.
    if (turn.update == 0 && ship->Functions > 0) {
      turn.update = update;
      turn.y = y;
      turn.angle = ship->angle;
    } else if (turn.update != 0 && update == turn.update + 1) {
      turn.again = ship->Functions == 2;
      turn.angle_again = ship->angle;
    }
    if (Lasers(w.game) > lasers) turn.lasers.push_back(update);
  }
  return turn;
}

TEST(Transformers, DivingShipTurnsAtItsDepthAndClimbsAcrossTheShipsSide) {
  const struct {
    const char* name;
    Float speed;
    double x;
    Float x_player;
    int update;
    double y;
    Float angle;
    bool again;
    Float angle_again;  // chosen from the new X when it turns again
    std::vector<int> lasers;
  } cases[] = {
      {"deepest, level, turns twice", 0, 100, 100, 53, 146.25, 225, true, 315, {73, 93, 113, 133}},
      {"shallowest, right of the ship, turns twice", 47.9f, 100, 50, 36, 98.4375, 225, true, 225, {56, 76}},
      {"level", 46, 100, 100, 36, 98.4375, 225, false, 225, {55, 75}},
      {"left of the ship", 46, 100, 100.5f, 36, 98.4375, 315, false, 315, {55, 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Turn turn = RunShip(c.speed, c.x, c.x_player);
    EXPECT_EQ(turn.update, c.update);
    EXPECT_EQ(turn.y, c.y);
    EXPECT_EQ(turn.angle, c.angle);
    EXPECT_EQ(turn.again, c.again);
    EXPECT_EQ(turn.angle_again, c.angle_again);
    EXPECT_EQ(turn.lasers, c.lasers);
  }
}

TEST(Transformers, DivingShipAnimatesFiresAndLeavesOverTheTop) {
  const struct {
    Int id;
    Int s;
  } rows[] = {{69, 1330}, {70, 1335}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    SpriteWorld w;
    w.game.X_Player = 100;
    w.game.Y_Player = 50;  // the laser goes up
    TGameObject* ship = Make(w.game, r.id);
    ship->speed = 46;
    ship->X = 100;
    std::vector<Int> sprites;
    std::vector<std::pair<int, Int>> effects;
    int removed = 0;
    double first_x = 0, first_y = 0;
    for (int update = 1; update <= 120 && removed == 0; ++update) {
      const double x = ship->X, y = ship->Y;
      // Effect 2 is replayed before every update, so any other last effect was played in this
      // update.
      PlayEffect(w.game, 2);
      const size_t lasers = Lasers(w.game);
      ship->UpdateState(w.game);
      // Sprites are recorded only from update 35, the last update of the dive, so the list starts
      // with one s.
      if (update >= 35) sprites.push_back(ship->Image);
      if (w.LastEffect() != 2) effects.emplace_back(update, w.LastEffect());
      if (Lasers(w.game) > lasers) {
        TGameObject* laser = Last(w.game);
        EXPECT_EQ(laser->X, Trunc(x + 4)) << update;
        EXPECT_EQ(laser->Y, Trunc(y + 16)) << update;
        EXPECT_EQ(laser->Image, 1346) << update;
        EXPECT_EQ(laser->speed, -4) << update;
        if (update == 55) first_x = laser->X, first_y = laser->Y;
      }
      if (!w.game.GameObjectList.Contains(ship)) removed = update;
    }
    const Int s = r.s;
    // Update 35 still dives; the turn in 36 starts the 22-frame cycle.
    const std::vector<Int> cycle =
        Runs({{s, 2}, {s + 1, 3}, {s + 2, 2}, {s + 3, 3}, {s + 4, 3}, {s + 3, 2}, {s + 2, 3}, {s + 1, 3}, {s, 1}});
    std::vector<Int> expected = {s};
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), cycle.begin(), cycle.end());
    // Trims the expected cycles to the updates that ran before the ship left.
    expected.resize(sprites.size());
    EXPECT_EQ(sprites, expected);
    // Each laser plays effect 6, and those are the only two effects it plays.
    EXPECT_EQ(effects, (std::vector<std::pair<int, Int>>{{55, 6}, {75, 6}}));
    EXPECT_EQ(first_x, 66);  // from (62.21, 60.65), truncated
    EXPECT_EQ(first_y, 76);
    // It leaves the list in update 93 once it is above -16. Leaving that way scores nothing.
    EXPECT_EQ(removed, 93);  // above -16
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Transformers, SpinnerSinksThrowingEveryFourFramesThroughItsSpriteSet) {
  const struct {
    Int id;
    Int first;
  } rows[] = {{71, 1249}, {72, 1261}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    TGameObject* spinner = Make(w.game, r.id);
    const double x = spinner->X;
    std::vector<int> throws;
    std::vector<int> changes;
    std::vector<Int> sprites;
    int removed = 0;
    for (int update = 1; update <= 400 && removed == 0; ++update) {
      const double y = spinner->Y;
      const Int image = spinner->Image;
      // The spinner throws TPulyaCircle2 shots. Counting them before and after each update finds
      // the throws.
      const size_t shots = w.game.GameObjectList.CountOf<TPulyaCircle2>();
      spinner->UpdateState(w.game);
      if (spinner->Image != image) {
        changes.push_back(update);
        if (sprites.size() < 5) sprites.push_back(spinner->Image);
      }
      if (w.game.GameObjectList.CountOf<TPulyaCircle2>() > shots) {
        throws.push_back(update);
        TGameObject* shot = Last(w.game);
        // A throw starts 6 right of and 8 below the spinner's column and its Y before the update,
        // truncated.
        EXPECT_EQ(shot->X, Trunc(x + 6)) << update;
        EXPECT_EQ(shot->Y, Trunc(y + 8)) << update;
        // The horizontal speed of each shot stays in [-3, 4).
        EXPECT_GE(shot->dx, -3) << update;
        EXPECT_LT(shot->dx, 4) << update;
      }
      if (!w.game.GameObjectList.Contains(spinner)) {
        removed = update;
        // It is removed at Y 192.5, in update 385, with no score.
        EXPECT_EQ(spinner->Y, 192.5);
      }
    }
    EXPECT_EQ(throws, Every(4, 96));
    // Sprite changes fall in exactly the same updates as the throws, stepping through four sprites
    // from r.first.
    EXPECT_EQ(changes, Every(4, 96));
    EXPECT_EQ(sprites, (std::vector<Int>{r.first + 1, r.first + 2, r.first + 3, r.first, r.first + 1}));
    EXPECT_EQ(removed, 385);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(Transformers, DeathsLeaveTheirExplosionAndScore) {
  // From a death at (-3.5, -3.5); none leaves a wreck.
  const struct {
    Int id;
    DeathRow death;
  } rows[] = {
      {65, {Boom::k3, -3, 4, 500}},
      {67, {Boom::k3, -3, 4, 500}},
      {69, {Boom::k1, -3, -3, 300}},
      {72, {Boom::k1, -3, -3, 200}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.score = kScoreBeforeDeath;
    // From X -3.5 the explosions land at -3, truncated toward zero, and Int(-3.5 + 8) gives 4. For
    // a TBoom3, ExpectDeath also takes 8 off, so the burst stands at (-11, -4).
    ExpectDeath(w, *Make(w.game, r.id), r.death, {-3.5, -3.5});
  }
}

}  // namespace

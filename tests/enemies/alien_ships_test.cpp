/*
 * Tests the alien fliers, the star, the rhombuses and the two turrets made by the factory from map
 * ids 6 to 17. It covers start values, sprite cycles, flight paths, shot timing and aim, deaths,
 * and how the big turrets count in game.boss. Objects are made with Make or MakeUntil and stepped
 * one at a time with UpdateState, a whole update at a time with Pass, or with RunFrame where
 * main-gun collisions matter. New shots are found update by update with NewShots. A fresh
 * platform::Random repeats the game's draws where a test needs the drawn values in advance.
 */
#include "enemies/alien_ships.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "platform/random.h"
#include "enemy_checks.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

// Shots of class T that appeared since the last call.
template <class T>
int NewShots(Game& game, std::set<TGameObject*>& seen) {
  // Counts the shots of class T that the set had not seen and adds them to it. The caller keeps
  // the set across calls, so each shot is counted once.
  int fresh = 0;
  for (T* shot : All<T>(game)) fresh += seen.insert(shot).second ? 1 : 0;
  return fresh;
}

TEST(AlienShips, StartValuesFromTheFactory) {
  // Life and dmg at level_multiplier 3; turrets stand on their cell, the big
  // one a cell higher.
  const struct {
    Int first_id, last_id;
    StartRow start;
  } rows[] = {
      {6, 7, {typeid(TAlienShipRed), 844, 3, 0.375f, 1.5f, 0}},
      {8, 9, {typeid(TAlienShipBlue), 832, 3, 3, 9, 0}},
      {10, 11, {typeid(TStarBlue), 816, 3, 312, 12, 0}},
      {12, 13, {typeid(TRombikYellow), 808, 3, 3, 3, 0}},
      {14, 15, {typeid(TRombikRed), 812, 3, 12, 3, 0}},
      {16, 16, {typeid(TPushka), 856, 1, 12, 1, 64 - 0.5}},
      {17, 17, {typeid(TPushkaBig), 861, 1, 24, 1, 64 - 16 - 0.5}},
  };
  // Each id in a row's range must give the same class and values. Only the turrets (order 1) stand
  // on the start cell at X 48; the others get an X from 0 to below 240.
  for (const auto& r : rows) {
    for (Int id = r.first_id; id <= r.last_id; ++id) {
      SCOPED_TRACE(id);
      World w;
      AtStartCell(w.game);
      TGameObject& object = *Make(w.game, id);
      // The factory makes exactly one object for each of these ids.
      EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
      ExpectStartValues(object, r.start);
      if (r.start.order == 1) {
        EXPECT_EQ(object.X, 48);
      } else {
        EXPECT_GE(object.X, 0);
        EXPECT_LT(object.X, 240);
      }
    }
  }
}

TEST(AlienShips, FliersTurnThroughTheirFourSprites) {
  // The red and blue ships step every 8 updates and come round on update 32: 844 → 845 at 8, 846
  // at 16, 847 at 24, 844 at 32. The rhombuses step every 5 updates and come round every 20: 808 →
  // 809 at 5, 810 at 10, 811 at 15, 808 at 20, and 810 again at 30.
  const struct {
    Int id;
    std::vector<Int> images;  // after updates 4, 5, 7, 8, 10, 15, 16, 20, 24, 32
  } rows[] = {
      {6, {844, 844, 844, 845, 845, 845, 846, 846, 847, 844}},
      {8, {832, 832, 832, 833, 833, 833, 834, 834, 835, 832}},
      {12, {808, 809, 809, 809, 810, 811, 811, 808, 808, 810}},
      {14, {812, 813, 813, 813, 814, 815, 815, 812, 812, 814}},
  };
  const std::set<int> looked_at = {4, 5, 7, 8, 10, 15, 16, 20, 24, 32};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = 120;
    w.game.Y_Player = 180;
    TGameObject* flier = Make(w.game, r.id);
    std::vector<Int> images;
    for (int update = 1; update <= 32; ++update) {
      flier->UpdateState(w.game);
      if (looked_at.count(update)) images.push_back(flier->Image);
    }
    EXPECT_EQ(images, r.images);
  }
}

TEST(AlienShips, RedShipFliesAtItsAimSnappedTo15Degrees) {
  // The aim snaps toward 0 to a multiple of 15: −100 gives −90, 44.9 gives 30 and −10 gives 0.
  const struct {
    double aim;
    Float angle;
  } cases[] = {{-100, -90}, {44.9, 30}, {-10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    platform::Random same;  // the game's generator from its start
    // A single draw from a fresh generator repeats the X the factory will draw, so ShipAt can aim
    // from that X before the ship exists.
    const double x = same.Rnd(240, 0);
    ShipAt(w.game, x, 0, c.aim, 0, 0);
    TGameObject* ship = Make(w.game, 6);
    ASSERT_EQ(ship->X, x);
    EXPECT_EQ(ship->angle, c.angle);
    for (int update = 1; update <= 5; ++update) ship->UpdateState(w.game);
    // Five updates move it 10 px along the snapped angle, 2 px each.
    EXPECT_NEAR(ship->X, x + 10 * Cos(c.angle), 1e-5);
    EXPECT_NEAR(ship->Y, 10 * Sin(c.angle), 1e-5);
  }
}

TEST(AlienShips, BlueShipSwingsOutTurnsAndCrossesTheScreen) {
  const struct {
    const char* name;
    // side is the ship's speed: +1 for a ship starting at X 32, −1 for one starting at 208.
    Float side;
    double turn_x;  // on updates 31 and 32, the 32nd step being 0
    int exit;       // the update that removes it
    bool exits_right;
  } rows[] = {{"left", 1, 1, 119, true}, {"right", -1, 239, 122, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_Player = 120;
    w.game.Y_Player = 300;
    TGameObject* ship = MakeUntil(w.game, 8, [&](const TGameObject& s) { return s.speed == r.side; });
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->X, r.side > 0 ? 32 : 208);
    int removed_on = 0;
    double last_x = 0;
    double last_y = 0;
    for (int update = 1; update <= 130 && removed_on == 0; ++update) {
      Pass(w.game);
      // It reaches its turning X on update 31, holds it on update 32, and on update 33 moves
      // 0.0625 px in the direction of its side.
      if (update == 31 || update == 32) {
        EXPECT_EQ(ship->X, r.turn_x) << update;
      }
      if (update == 32) {
        EXPECT_NEAR(ship->Y, 38.2, 1e-3);
      }
      if (update == 33) {
        EXPECT_EQ(ship->X, r.turn_x + r.side * 0.0625);
      }
      if (!w.game.GameObjectList.Contains(ship)) removed_on = update;
      last_x = ship->X;
      last_y = ship->Y;
    }
    // The right-bound ship goes on update 119 past X 240 and the left-bound one on update 122 past
    // −16, both near Y 77; leaving scores nothing.
    EXPECT_EQ(removed_on, r.exit);
    if (r.exits_right) {
      EXPECT_GT(last_x, 240);
    } else {
      EXPECT_LT(last_x, -16);
    }
    EXPECT_NEAR(last_y, 77, 0.5);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(AlienShips, BlueShipFiresEvery30FramesFromItsFirstCount) {
  // The first shot falls on the update that brings Functions to 30 or beyond: 29 and 45 fire on
  // update 1, 28 on update 2 and 0 on update 30. After that a shot comes every 30 updates.
  const struct {
    Int functions;
    std::vector<int> shots;
  } rows[] = {{45, {1, 31, 61, 91}}, {29, {1, 31, 61, 91}}, {28, {2, 32, 62, 92}}, {0, {30, 60, 90}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.functions);
    World w;
    // From where the ship stands after its first update, (30.0625, 1.3875),
    // the aim is -100 degrees: snapped to -90; from the shot's start it
    // would be about -112 and snap to -105.
    const double x1 = 30.0625;
    // 1.4f − 0.0125f, worked out in Float.
    const double y1 = 1.4f - 0.0125f;
    w.game.X_Player = static_cast<Float>(x1 + 20 * Cos(-100));
    w.game.Y_Player = static_cast<Float>(y1 + 20 * Sin(-100));
    // speed > 0 picks a ship entering from the left, as the positions above assume.
    TGameObject* ship = MakeUntil(w.game, 8, [](const TGameObject& s) { return s.speed > 0; });
    ASSERT_NE(ship, nullptr);
    ship->Functions = r.functions;
    std::set<TGameObject*> seen;
    std::vector<int> shots;
    for (int update = 1; update <= 100; ++update) {
      Pass(w.game);
      if (NewShots<TPulyaCircle>(w.game, seen) > 0) shots.push_back(update);
      if (update == 1 && !shots.empty()) {
        TPulyaCircle* shot = All<TPulyaCircle>(w.game).front();
        EXPECT_EQ(shot->angle, -90);
        // It has already made its first move in this pass.
        EXPECT_NEAR(shot->X, 38, 1e-5);
        EXPECT_NEAR(shot->Y, 9 - 1.4, 1e-5);
      }
    }
    EXPECT_EQ(shots, r.shots);
  }
}

TEST(AlienShips, StarSinksAtOneOfThreeSpeeds) {
  // Time 1, 2 or 3 sets speed 0.4, 0.3 or 0.2334. The slower the star, the earlier its first
  // sprite step (updates 5, 4, 3) and the later it leaves (480, 640, 823).
  const struct {
    Int time;  // drawn at creation
    Float speed;
    int first_turn;  // the update of its first sprite step
    int exit;
  } rows[] = {{1, 0.4f, 5, 480}, {2, 0.3f, 4, 640}, {3, 0.2334f, 3, 823}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.time);
    World w;
    TGameObject* star = MakeUntil(w.game, 10, [&](const TGameObject& s) { return s.Time == r.time; });
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->speed, r.speed);
    const double x = star->X;
    int first_turn = 0;
    int removed_on = 0;
    for (int update = 1; update <= 900 && removed_on == 0; ++update) {
      Pass(w.game);
      if (first_turn == 0 && star->Image != 816) first_turn = update;
      if (!w.game.GameObjectList.Contains(star)) removed_on = update;
    }
    EXPECT_EQ(first_turn, r.first_turn);
    EXPECT_EQ(removed_on, r.exit);
    // It sinks straight down: X ends where it began.
    EXPECT_EQ(star->X, x);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(AlienShips, RhombusDriftsTowardTheShipsSideRightOnATie) {
  const struct {
    double x;
    Float x_player;
    Float dx;
  } cases[] = {{100, 100, 1}, {100, 99.5f, -1}, {100, 100.5f, 1}, {0.25, 0, -1}, {-0.25, 0, 1}};
  // RombikDrift gives +1 when the ship is at or right of X and −1 when it is left: 100 against 100
  // gives +1, and 100 against 99.5 gives −1.
  for (const auto& c : cases) EXPECT_EQ(RombikDrift(c.x, c.x_player), c.dx) << c.x << " vs " << c.x_player;

  // The factory takes the start dx from the ship's side.
  for (const Float x_player : {1000.0f, -1000.0f}) {
    World w;
    w.game.X_Player = x_player;
    EXPECT_EQ(Make(w.game, 12)->dx, x_player > 0 ? 1 : -1);
  }
}

TEST(AlienShips, RhombusArcsDownAndClimbsOutAtTheTopOnly) {
  const struct {
    Int id;
    double x;  // where it is put after its creation
    Float x_player;
    double x_out;  // beyond a side edge long before it leaves
  } rows[] = {{12, 230, 1000, 451}, {14, 10, -1000, -211}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = r.x_player;
    TGameObject* rombik = Make(w.game, r.id);
    // dx of ±1 over 221 updates carries it 221 px away from the screen: 230 becomes 451 and 10
    // becomes −211.
    rombik->X = r.x;
    int lowest_on = 0;
    double lowest = 0;
    int removed_on = 0;
    for (int update = 1; update <= 230 && removed_on == 0; ++update) {
      Pass(w.game);
      if (rombik->Y > lowest) {
        lowest = rombik->Y;
        lowest_on = update;
      }
      if (!w.game.GameObjectList.Contains(rombik)) removed_on = update;
    }
    // It is lowest, about Y 162.2, on update 108. It is removed on update 221 only after climbing
    // above Y −16, though it passed the side long before.
    EXPECT_EQ(lowest_on, 108);
    EXPECT_NEAR(lowest, 162.2, 0.05);
    EXPECT_EQ(removed_on, 221);
    EXPECT_EQ(rombik->X, r.x_out);
    EXPECT_LT(rombik->Y, -16);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(AlienShips, TurretsOnTheScrollingMapOpenLaterFurtherRight) {
  // The first opening step comes after 34 + X_bg / 4 updates: 34 at X_bg 0, 59 at 100 and 94 at
  // 240, for both turret sizes.
  const struct {
    Int id;
    Float x_bg;
    Float oy;
    int first_step;
  } rows[] = {{16, 0, 0, 34}, {16, 240, 0, 94}, {17, 0, -16, 34}, {17, 240, -16, 94}, {16, 100, 0, 59}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " at " << r.x_bg);
    World w;
    w.game.X_bg = r.x_bg;
    w.game.Y_bg = -16;
    w.game.bg_speed = 0.5f;
    w.game.bg_speed_change = 0.5f;
    TGameObject* turret = Make(w.game, r.id);
    const Int closed = turret->Image;
    int first_step = 0;
    for (int update = 1; update <= 100 && first_step == 0; ++update) {
      Pass(w.game);
      // It stays on its cell, which moves down with the map.
      EXPECT_EQ(turret->Y, -16 + r.oy + (update - 1) * 0.5);
      if (turret->Image != closed) {
        first_step = update;
        EXPECT_EQ(turret->Image, closed + 1);
        // The first sprite step moves the turret from layer 1 to layer 2.
        EXPECT_EQ(turret->order, 2);
      } else {
        EXPECT_EQ(turret->order, 1);
      }
    }
    EXPECT_EQ(first_step, r.first_step);
  }
}

// The turret cycle as the game tells it: opening steps 4 frames apart, open
// for a drawn time, closing steps 4 apart, a pause, and again; a shot on
// every 16th open frame counted across openings, the first on the 15th.
TEST(AlienShips, TurretsOpenFireWhileOpenAndCloseAgain) {
  const struct {
    Int id;
    Int closed;
    int steps;  // from closed to open
    double draw_from, draw_to;
    std::function<int(Int)> open_frames;  // after the opening one, by the drawn Time
    int pause;  // from closed to the next first opening step
  } rows[] = {
      {16, 856, 3, 8, 56, [](Int time) { return 65 - time; }, 61},
      {17, 861, 2, -8, -48, [](Int time) { return -time; }, 36},
  };
  constexpr int kUpdates = 420;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_bg = 0;
    w.game.Y_bg = 50;
    w.game.X_Player = 120;
    w.game.Y_Player = 150;
    platform::Random same;  // the open timers are the only draws
    std::vector<std::pair<int, Int>> sprites;
    std::set<int> open_updates;
    std::vector<int> shots;
    int counted = 0;
    // Builds the expected sprites and shots: opening steps 4 apart from `step`, an open span
    // ending at `closes`, closing steps 4 apart after it, then the pause before the next opening.
    for (int step = 34; step <= kUpdates;) {
      for (int i = 1; i <= r.steps; ++i) sprites.emplace_back(step + 4 * (i - 1), r.closed + i);
      const int opened = step + 4 * (r.steps - 1);
      // Draws in the same order as the turret's own timers. For TPushka, a Time of 20 gives 65 −
      // 20 = 45 open updates after the opening one.
      const int closes = opened + r.open_frames(Trunc(same.Rnd(r.draw_from, r.draw_to)));
      for (int u = opened; u <= closes; ++u) {
        // Functions is 1 from the opening frame up to the frame before `closes`.
        if (u < closes) open_updates.insert(u);
        // The counter runs across openings. On the 15th open frame it is 15 and (15 + 1) % 16 = 0,
        // so that frame fires; then every 16th after it (31st, 47th, …).
        if ((++counted + 1) % 16 == 0) shots.push_back(u);
      }
      for (int i = 1; i <= r.steps; ++i) sprites.emplace_back(closes + 4 * i, r.closed + r.steps - i);
      // For TPushka the next opening starts 3 × 4 + 61 updates after `closes`.
      step = closes + 4 * r.steps + r.pause;
    }
    // Events past the 420 updates watched are dropped.
    std::erase_if(sprites, [](const auto& s) { return s.first > kUpdates; });
    std::erase_if(shots, [](int u) { return u > kUpdates; });
    // The window must hold at least 3 × steps sprite changes, more than one opening and closing.
    ASSERT_GE(sprites.size(), 3u * r.steps);

    TGameObject* turret = Make(w.game, r.id);
    std::vector<std::pair<int, Int>> seen_sprites;
    std::vector<int> seen_shots;
    std::set<TGameObject*> seen;
    for (int update = 1; update <= kUpdates; ++update) {
      const Int before = turret->Image;
      Pass(w.game);
      if (turret->Image != before) seen_sprites.emplace_back(update, turret->Image);
      if (NewShots<TPushkaPulya>(w.game, seen) > 0) seen_shots.push_back(update);
      // The turret is on layer 1 exactly when it shows the closed sprite, and on layer 2
      // otherwise.
      EXPECT_EQ(turret->order, turret->Image == r.closed ? 1 : 2) << update;
      EXPECT_EQ(turret->Functions == 1, open_updates.count(update) == 1) << update;
    }
    EXPECT_EQ(seen_sprites, sprites);
    EXPECT_EQ(seen_shots, shots);
  }
}

TEST(AlienShips, TurretShotsLeaveAtTheirAimSnapped) {
  const struct {
    Int id;
    double aim;  // TPushka: centre to centre; TPushkaBig: direct
    Int angle;
  } cases[] = {
      {16, 30, 22}, {16, -50, -45}, {16, 80, 67}, {16, 22.7, 0}, {16, -22.7, 0}, {16, -100, -90},
      {17, -100, -90}, {17, 44.9, 30}, {17, -50, -45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " aimed at " << c.aim);
    World w;
    w.game.X_bg = 100;
    w.game.Y_bg = 96;
    TGameObject* turret = Make(w.game, c.id);
    const bool big = c.id == 17;
    const double x = 100;
    // The big turret stands a cell higher, at 80 instead of 96.
    const double y = big ? 80 : 96;
    if (big) {
      ShipAt(w.game, x, y, c.aim, 0, 0);
    } else {
      // TPushka aims centre to centre, so ShipAt is given the turret's centre (x + 8, y + 8); the
      // big one's aim is given from (x, y).
      ShipAt(w.game, x + 8, y + 8, c.aim, 12, 14);
    }
    // Updates until the first shot appears, at most 400.
    for (int update = 1; update <= 400 && w.game.GameObjectList.CountOf<TPushkaPulya>() == 0; ++update) {
      turret->UpdateState(w.game);
    }
    TPushkaPulya* shot = The<TPushkaPulya>(w.game);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->angle, c.angle);
    // The big turret's shot starts 8 px right of it and 8 px down; TPushka's starts at its
    // position.
    EXPECT_EQ(shot->X, big ? 108 : 100);
    EXPECT_EQ(shot->Y, big ? 88 : 96);
  }
}

TEST(AlienShips, EachDeathLeavesItsExplosionAndScore) {
  const struct {
    Int id;
    DeathRow death;
  } rows[] = {
      {6, {Boom::k1, -3, 20, 60}},          {8, {Boom::k1, -3, 20, 300}},  {10, {Boom::k1, -3, 20, 1200}},
      {12, {Boom::k1, -3, 20, 300}},        {14, {Boom::k1, -3, 20, 300}}, {16, {Boom::k1, -3, 20, 500, 860, 3}},
      {17, {Boom::k3, 4, 28, 1000, 864, 3}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.score = kScoreBeforeDeath;
    ExpectDeath(w, *Make(w.game, r.id), r.death);
  }
}

TEST(AlienShips, WreckOnlyScrollsOutWithTheMap) {
  for (const Int id : {16, 17}) {
    SCOPED_TRACE(id);
    World w;
    w.game.X_bg = 0;
    w.game.Y_bg = 0;
    w.game.bg_speed = 2;
    w.game.X_Player = 120;
    w.game.Y_Player = 150;
    TGameObject* turret = Make(w.game, id);
    // At X_bg 0 the opening steps start on update 34, so after 40 updates the turret is opening.
    for (int update = 1; update <= 40; ++update) Pass(w.game);
    ASSERT_EQ(turret->order, 2);  // opening
    // Killed on update 41, it leaves a wreck that keeps its sprite, goes to layer 1 and has Life
    // 1.
    turret->Life = 0;
    Pass(w.game);
    const Int sprite = turret->Image;
    const Int score = w.game.score;
    std::set<TGameObject*> seen;
    NewShots<TPushkaPulya>(w.game, seen);
    int removed_on = 0;
    // The small turret's Y is (update − 1) × 2: 192 on update 97 and 194 on update 98, when it is
    // removed. The big one starts 16 higher and goes on update 106.
    for (int update = 42; update <= 120 && removed_on == 0; ++update) {
      Pass(w.game);
      if (!w.game.GameObjectList.Contains(turret)) {
        removed_on = update;
        break;
      }
      EXPECT_EQ(turret->Image, sprite);
      EXPECT_EQ(turret->order, 1);
      EXPECT_EQ(turret->Life, 1);
      EXPECT_EQ(turret->Y, (id == 17 ? -16 : 0) + (update - 1) * 2);
      EXPECT_EQ(NewShots<TPushkaPulya>(w.game, seen), 0);
    }
    // Y passes 192 on the update where the cell itself does (the big one a
    // cell later).
    EXPECT_EQ(removed_on, id == 17 ? 106 : 98);
    EXPECT_EQ(w.game.score, score);
  }
}

TEST(AlienShips, OpenTurretTakesMainGunShotsTheWreckDoesNot) {
  const struct {
    const char* name;
    bool wrecked;
  } rows[] = {{"open", false}, {"wreck", true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteWorld w;
    w.game.X_bg = 0;
    w.game.Y_bg = 60;
    w.game.X_Player = 200;
    w.game.Y_Player = 170;
    TGameObject* turret = Make(w.game, 16);
    for (int frame = 1; frame <= 34; ++frame) RunFrame(w.game);
    ASSERT_EQ(turret->order, 2);
    if (r.wrecked) {
      turret->Life = 0;
      RunFrame(w.game);
      ASSERT_EQ(turret->order, 1);
    }
    const Float life = turret->Life;
    const Int score = w.game.score;
    TWeapon1::Create(w.game, 0, 0);
    TGameObject* shot = Last(w.game);
    shot->X = turret->X;
    // The shot is put on the turret, 4 px down, so the two meet in the next frame.
    shot->Y = turret->Y + 4;
    RunFrame(w.game);
    // An open turret takes the shot and loses 1 Life without score; a wreck lets the shot pass.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TWeapon1>(), r.wrecked ? 1u : 0u);
    EXPECT_EQ(turret->Life, r.wrecked ? life : life - 1);
    EXPECT_EQ(w.game.score, score);
  }
}

// Each big turret counts as a boss until its death; the death that leaves
// none alive flashes and sets the scroll's target.
TEST(AlienShips, BigTurretsHoldTheStageEndLikeBosses) {
  const struct {
    const char* name;
    Byte other_bosses;
    std::vector<Byte> boss_after;  // after creating both, after each death
    bool flash_at_second;
  } rows[] = {{"alone", 0, {2, 1, 0}, true}, {"with a boss alive", 1, {3, 2, 1}, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    // Bosses counted before the turrets are made.
    w.game.boss = r.other_bosses;
    w.game.bg_speed_change = 0;
    w.game.Y_bg = 40.75f;
    w.game.X_bg = -3.5f;
    TGameObject* first = Make(w.game, 17);
    w.game.X_bg = 120;
    TGameObject* second = Make(w.game, 17);
    std::vector<Byte> boss = {w.game.boss};
    // Each creation adds one to game.boss and each death takes one off; Life −2 counts as dead
    // just as 0 does.
    first->Life = 0;
    first->Collide(w.game);
    boss.push_back(w.game.boss);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 0u);
    EXPECT_EQ(w.game.bg_speed_change, 0);
    second->Life = -2;
    second->Collide(w.game);
    boss.push_back(w.game.boss);
    EXPECT_EQ(boss, r.boss_after);
    // Each big turret's death gives 1000.
    EXPECT_EQ(w.game.score, 2000);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), 2u);
    TBoom_Boss* flash = The<TBoom_Boss>(w.game);
    if (r.flash_at_second) {
      ASSERT_NE(flash, nullptr);
      EXPECT_EQ(flash->X, 128);  // Int(120 + 8)
      EXPECT_EQ(flash->Y, 32);   // Int(40.75 - 16 + 8)
      // bg_speed_change goes from 0 to 0.25 only when the second death brings the count to 0.
      EXPECT_EQ(w.game.bg_speed_change, 0.25f);
    } else {
      EXPECT_EQ(flash, nullptr);
      EXPECT_EQ(w.game.bg_speed_change, 0);
    }
  }

  // One that scrolls out at the bottom undestroyed keeps its count.
  World w;
  // With Y_bg 180 and bg_speed 4 the big turret starts at Y 164 and passes the bottom within 10
  // updates.
  w.game.Y_bg = 180;
  w.game.bg_speed = 4;
  TGameObject* turret = Make(w.game, 17);
  EXPECT_EQ(w.game.boss, 1);
  for (int update = 1; update <= 10; ++update) Pass(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(turret));
  EXPECT_EQ(w.game.boss, 1);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 0u);
}

}  // namespace

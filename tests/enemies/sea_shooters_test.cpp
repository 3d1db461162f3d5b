#include "enemies/sea_shooters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "platform/random.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

// A big fish with sprite `image`, that is from that side; those made on the
// way leave the list again.
TGameObject* FishWith(Game& game, Int image) {
  for (int tries = 0; tries < 64; ++tries) {
    TGameObject* fish = Make(game, 38);
    if (fish->Image == image) return fish;
    game.GameObjectList.Remove(fish);
  }
  return nullptr;
}

// The shell and its hit area, in the order the cell creates them.
std::pair<TCockleshell*, TCockleshell*> MakeShell(Game& game) {
  Make(game, 40);
  const std::vector<TCockleshell*> made = All<TCockleshell>(game);
  return {made[made.size() - 2], made.back()};
}

// The bursts created at the point (x, y); a burst stands 8, 8 up-left of it.
size_t BurstsAt(Game& game, Int x, Int y) {
  const std::vector<TBoom3*> bursts = All<TBoom3>(game);
  return static_cast<size_t>(
      std::count_if(bursts.begin(), bursts.end(), [&](TBoom3* b) { return b->X == x - 8 && b->Y == y - 8; }));
}

TEST(SeaShooters, StartValuesFromTheFactory) {
  const struct {
    Int id;
    const std::type_info& type;
    Float life, dmg;  // at level_multiplier 3
    bool from_corner;  // else anywhere in [32, 240)
  } rows[] = {
      {32, typeid(TSeaWorm), 3, 1.875f, false},
      {33, typeid(TSeaWorm), 3, 1.875f, false},
      {38, typeid(TBigFish), 3, 6, true},
      {39, typeid(TBigFish), 3, 6, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.level_multiplier = 3;
    TGameObject& object = *Make(w.game, r.id);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    EXPECT_TRUE(typeid(object) == r.type);
    EXPECT_EQ(object.order, 3);
    EXPECT_EQ(object.Life, r.life);
    EXPECT_EQ(object.dmg, r.dmg);
    EXPECT_EQ(object.Y, -32);
    if (r.from_corner) {
      EXPECT_TRUE(object.X == 0 || object.X == 256) << object.X;
    } else {
      EXPECT_GE(object.X, 32);
      EXPECT_LT(object.X, 240);
    }
    EXPECT_EQ(object.Time, 0);
  }
}

// Blinks for 59 frames without moving; from the 60th it shows 677, moves,
// and then alternates 676 and 677 every 8 frames, firing on each 676.
TEST(SeaShooters, WormBlinksInThenWeavesAndFiresEvery16Frames) {
  World w;
  w.game.X_Player = 120;
  w.game.Y_Player = 170;
  TGameObject* worm = Make(w.game, 32);
  const double x = worm->X;
  EXPECT_EQ(worm->Image, 677);
  EXPECT_EQ(worm->Functions, -60);
  EXPECT_EQ(worm->speed, 4);
  EXPECT_EQ(worm->angle, 90);

  std::vector<std::pair<int, Int>> expected_sprites;
  for (int update = 1; update <= 59; ++update) expected_sprites.emplace_back(update, update % 2 == 1 ? 1 : 677);
  expected_sprites.emplace_back(60, 677);
  std::vector<int> expected_shots;
  for (int update = 67; update <= 283; update += 8) {
    const bool fires = (update - 67) % 16 == 0;
    expected_sprites.emplace_back(update, fires ? 676 : 677);
    if (fires) expected_shots.push_back(update);
  }

  std::vector<std::pair<int, Int>> sprites;
  std::vector<int> shots;
  std::set<Int> shown;
  int removed_on = 0;
  // Updates alone, so that every shot stays in the list where it was fired:
  // the last ones start below the screen and would leave at once.
  for (int update = 1; update <= 300 && removed_on == 0; ++update) {
    const Int before = worm->Image;
    const size_t fired = w.game.GameObjectList.CountOf<TPulyaCircle>();
    worm->UpdateState(w.game);
    worm->Collide(w.game);
    if (w.game.GameObjectList.CountOf<TPulyaCircle>() > fired) shots.push_back(update);
    if (!w.game.GameObjectList.Contains(worm)) {
      removed_on = update;
      break;
    }
    shown.insert(worm->Image);
    if (update < 60 || worm->Image != before) sprites.emplace_back(update, worm->Image);
    if (update < 60) {
      EXPECT_EQ(worm->X, x) << update;
      EXPECT_EQ(worm->Y, -32) << update;
    } else {
      EXPECT_EQ(worm->Y, -32 + (update - 59)) << update;
    }
  }
  EXPECT_EQ(sprites, expected_sprites);
  EXPECT_EQ(shots, expected_shots);
  EXPECT_EQ(shown, (std::set<Int>{1, 676, 677}));
  EXPECT_EQ(worm->Functions, 0);
  // It leaves once Y passes 192: 193 on its 225th frame of motion.
  EXPECT_EQ(removed_on, 284);
  EXPECT_EQ(w.game.score, 0);
}

// Turning 8 degrees a frame from 98, it sways left first and is back on its
// column after 45 frames, about 57 pixels at the farthest (its 22nd frame).
TEST(SeaShooters, WormSwaysLeftAndBackEvery45Frames) {
  World w;
  TGameObject* worm = Make(w.game, 32);
  for (int update = 1; update <= 59; ++update) worm->UpdateState(w.game);
  const double x = worm->X;
  double leftmost = x;
  double rightmost = x;
  for (int frame = 1; frame <= 45; ++frame) {
    worm->UpdateState(w.game);
    leftmost = std::min(leftmost, worm->X);
    rightmost = std::max(rightmost, worm->X);
  }
  EXPECT_EQ(worm->angle, 90 + 45 * 8);
  EXPECT_NEAR(worm->X, x, 1e-4);
  EXPECT_NEAR(leftmost, x - 57.27, 0.01);
  EXPECT_NEAR(rightmost, x, 1e-4);
}

// The aim is whole degrees divided by 180 in whole numbers: -180 (left) or 0
// (right), taken from where the worm stands before that frame's move.
TEST(SeaShooters, WormFiresLeftOrRightByWhereTheShipIs) {
  const struct {
    const char* name;
    Float ship_dx, ship_dy;  // the ship's top-left from the worm's
    Int angle;
  } cases[] = {
      {"worm exactly above the ship", 0, 50, -180},
      {"worm exactly below the ship", 0, -50, 0},
      {"level, ship on its left", -50, 0, -180},
      {"level, ship on its right", 50, 0, 0},
      {"on the very same point", 0, 0, 0},
      {"ship below on the left", -30, 40, -180},
      {"ship below on the right", 30, 40, 0},
      {"ship above on the left", -30, -40, 0},
      {"ship a pixel higher on the left", -50, -1, 0},
      {"ship a pixel lower on the right", 50, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    TGameObject* worm = Make(w.game, 33);
    for (int update = 1; update <= 66; ++update) worm->UpdateState(w.game);
    ASSERT_EQ(w.game.GameObjectList.CountOf<TPulyaCircle>(), 0u);
    worm->X = 100.75;
    worm->Y = 60.5;
    w.game.X_Player = 100.75f + c.ship_dx;
    w.game.Y_Player = 60.5f + c.ship_dy;
    worm->UpdateState(w.game);
    TPulyaCircle* shot = The<TPulyaCircle>(w.game);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->angle, c.angle);
    EXPECT_EQ(shot->X, 108);
    EXPECT_EQ(shot->Y, 92);
    EXPECT_EQ(worm->Y, 61.5);
  }
}

TEST(SeaShooters, BigFishDivesInFromEitherTopCorner) {
  const struct {
    Int image;
    double x;
    Float angle;
  } sides[] = {{1073, 0, 30}, {1074, 256, 150}};
  for (const auto& s : sides) {
    SCOPED_TRACE(s.image);
    World w;
    TGameObject* fish = FishWith(w.game, s.image);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->X, s.x);
    EXPECT_EQ(fish->angle, s.angle);
    EXPECT_EQ(fish->speed, 3);
    EXPECT_EQ(fish->Functions, 0);
    fish->UpdateState(w.game);
    EXPECT_NEAR(fish->X, s.x + 3 * Cos(s.angle), 1e-5);
    EXPECT_NEAR(fish->Y, -32 + 1.5, 1e-5);
  }
}

// A throw every 17 frames slows it by 0.4; the eighth takes the speed below
// 0, so it turns its sprite and backs out along its entry line, throwing on
// until it has left above the screen.
TEST(SeaShooters, BigFishSlowsTurnsAndBacksOutThrowing) {
  const Float speeds[] = {2.6f, 2.2f, 1.8f, 1.4f, 1.0f, 0.6f, 0.2f, -0.2f, -0.6f, -1.0f};
  const struct {
    Int image, turned;
  } sides[] = {{1073, 1074}, {1074, 1073}};
  for (const auto& s : sides) {
    SCOPED_TRACE(s.image);
    World w;
    w.game.X_Player = 120;
    w.game.Y_Player = 150;
    TGameObject* fish = FishWith(w.game, s.image);
    ASSERT_NE(fish, nullptr);
    const double x0 = fish->X;
    const double slope = Sin(fish->angle) / Cos(fish->angle);
    std::vector<Float> after_throws;
    int turned_on = 0;
    int removed_on = 0;
    int throws_backing = 0;
    int throws_backing_on_screen = 0;
    double lowest = -32;
    for (int update = 1; update <= 400; ++update) {
      const size_t calves = w.game.GameObjectList.CountOf<TPulyaCalves>();
      fish->UpdateState(w.game);
      const bool threw = w.game.GameObjectList.CountOf<TPulyaCalves>() > calves;
      EXPECT_EQ(threw, update % 17 == 0) << update;
      if (threw) {
        after_throws.push_back(fish->speed);
        if (turned_on != 0) {
          ++throws_backing;
          if (fish->Y >= 0) ++throws_backing_on_screen;
        }
      }
      if (turned_on == 0 && fish->Functions == 1) turned_on = update;
      EXPECT_EQ(fish->Image, turned_on == 0 ? s.image : s.turned) << update;
      EXPECT_NEAR(fish->Y + 32, (fish->X - x0) * slope, 1e-4) << update;
      lowest = std::max(lowest, fish->Y);
      if (!w.game.GameObjectList.Contains(fish)) {
        removed_on = update;
        break;
      }
    }
    ASSERT_GE(after_throws.size(), std::size(speeds));
    for (size_t i = 0; i < std::size(speeds); ++i) EXPECT_NEAR(after_throws[i], speeds[i], 1e-5) << i;
    EXPECT_GT(after_throws[6], 0);
    EXPECT_EQ(turned_on, 136);
    EXPECT_EQ(fish->Functions, 1);
    EXPECT_EQ(throws_backing, 7);  // 153 to 255
    EXPECT_EQ(throws_backing_on_screen, 6);
    EXPECT_NEAR(lowest, -32 + 214.6 / 2, 1e-3);
    // With exact speeds it would be back at exactly -32 on its 270th frame
    // and leave on the 271st; 0.4 in single precision is a little more than
    // 0.4, so it backs out a hair faster than it came and leaves on the 270th.
    EXPECT_EQ(removed_on, 270);
    EXPECT_LT(fish->Y, -32);
    EXPECT_EQ(w.game.score, 0);
  }
}

// Toward the ship, a pixel a frame for every 64 pixels between them, plus a
// random part in [-1, 1); thrown from (14, 14) off the fish.
TEST(SeaShooters, BigFishThrowsTowardTheShipsSide) {
  const struct {
    Float x_player;
    double toward;
  } cases[] = {{228.5f, 2}, {36.5f, -1}, {100.5f, 0}, {68.5f, -0.5}, {132.5f, 0.5}, {116.5f, 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x_player);
    World w;
    platform::Random same;
    same.Rnd(0, 2);  // the side
    TGameObject* fish = Make(w.game, 39);
    for (int update = 1; update <= 16; ++update) fish->UpdateState(w.game);
    ASSERT_EQ(w.game.GameObjectList.CountOf<TPulyaCalves>(), 0u);
    fish->X = 100.5;
    fish->Y = 50.75;
    w.game.X_Player = c.x_player;
    const double random_part = same.Rnd(-1, 1);
    fish->UpdateState(w.game);
    TPulyaCalves* calf = The<TPulyaCalves>(w.game);
    ASSERT_NE(calf, nullptr);
    EXPECT_EQ(calf->dx, static_cast<Float>(c.toward + random_part));
    EXPECT_GE(calf->dx, c.toward - 1);
    EXPECT_LT(calf->dx, c.toward + 1);
    EXPECT_EQ(calf->X, 114);
    EXPECT_EQ(calf->Y, 64);
  }
}

TEST(SeaShooters, WormAndFishDieIntoBurstsWithTheirScores) {
  const struct {
    Int id;
    DeathRow death;
  } rows[] = {{32, {Boom::k3, -3, 52, 170}}, {38, {Boom::k3, 4, 36, 200}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.score = kScoreBeforeDeath;
    ExpectDeath(w, *Make(w.game, r.id), r.death);
    EXPECT_EQ(BurstsAt(w.game, r.death.boom_x, r.death.boom_y), 1u);
  }
}

// Neither piece takes off the scroll it makes in the frame of its creation,
// so both lie bg_speed below their places on the cell.
TEST(SeaShooters, ShellAndHitAreaLieOnTheirCellAndScrollOut) {
  World w;
  w.game.level_multiplier = 3;
  w.game.X_bg = 48;
  w.game.Y_bg = 64;
  w.game.bg_speed = 0.5f;
  w.game.X_Player = 120;
  w.game.Y_Player = 150;
  auto [shell, hit_area] = MakeShell(w.game);
  ASSERT_EQ(w.game.GameObjectList.Count(), 2u);
  const struct {
    TGameObject* piece;
    double x, y;
    Int image, order, functions;
    Float life;
    int leaves;
  } rows[] = {{shell, 48, 16, 1066, 1, 0, 4, 353}, {hit_area, 56, 32, 2, 2, 1, 12, 321}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.piece->X, r.x);
    EXPECT_EQ(r.piece->Y, r.y);
    EXPECT_EQ(r.piece->Image, r.image);
    EXPECT_EQ(r.piece->order, r.order);
    EXPECT_EQ(r.piece->Functions, r.functions);
    EXPECT_EQ(r.piece->Life, r.life);
    EXPECT_EQ(r.piece->dmg, 0);
    EXPECT_EQ(r.piece->Time, 0);
  }
  Pass(w.game);
  EXPECT_EQ(shell->Y, 64 - 48 + 0.5);
  EXPECT_EQ(hit_area->Y, 64 - 32 + 0.5);
  std::vector<int> left_on(2, 0);
  for (int update = 2; update <= 400; ++update) {
    Pass(w.game);
    for (size_t i = 0; i < 2; ++i) {
      if (left_on[i] == 0 && !w.game.GameObjectList.Contains(rows[i].piece)) left_on[i] = update;
    }
  }
  EXPECT_EQ(left_on[0], rows[0].leaves);
  EXPECT_EQ(left_on[1], rows[1].leaves);
  EXPECT_EQ(w.game.score, 0);
}

// The intact shell throws every 17 frames from (11, 17) off where it lies
// before that frame's scroll; the hit area never throws, nor the open shell.
TEST(SeaShooters, ShellThrowsUntilItIsOpened) {
  World w;
  w.game.X_bg = 40.5f;
  w.game.Y_bg = 64.25f;
  w.game.bg_speed = 1;
  w.game.X_Player = 104.5f;  // 64 to the right: a side speed of 1
  platform::Random same;
  auto [shell, hit_area] = MakeShell(w.game);
  std::vector<int> throws;
  for (int update = 1; update <= 120; ++update) {
    const size_t calves = w.game.GameObjectList.CountOf<TPulyaCalves>();
    if (update == 17) {
      const double random_part = same.Rnd(-1, 1);
      shell->UpdateState(w.game);
      TPulyaCalves* calf = The<TPulyaCalves>(w.game);
      ASSERT_NE(calf, nullptr);
      EXPECT_EQ(calf->X, 51);  // Int(40.5 + 11)
      EXPECT_EQ(calf->Y, 49);  // Int(16.25 + 16 + 17), not 50 after the scroll
      EXPECT_EQ(calf->dx, static_cast<Float>(1 + random_part));
    } else {
      shell->UpdateState(w.game);
    }
    hit_area->UpdateState(w.game);
    if (update == 60) {
      hit_area->Life = 0;
      hit_area->Collide(w.game);
      ASSERT_EQ(shell->Functions, 2);
    }
    if (w.game.GameObjectList.CountOf<TPulyaCalves>() > calves) throws.push_back(update);
  }
  EXPECT_EQ(throws, (std::vector<int>{17, 34, 51}));
}

// Destroying the hit area opens its shell: sprite 1067, no more throws, a
// burst at (-1, -3) off the hit area and 400 points. The hit area stays, on
// layer 1 with Life 1, and never scores again.
TEST(SeaShooters, DestroyedHitAreaOpensItsShell) {
  World w;
  w.game.X_bg = -7.5f;  // the hit area at X 0.5: Int(0.5 - 1) = 0, not -1
  w.game.Y_bg = 34.5f;  // and Y 2.5: Int(2.5 - 3) = 0
  w.game.score = 7;
  auto [shell, hit_area] = MakeShell(w.game);
  hit_area->Life = -0.5f;
  hit_area->Collide(w.game);
  EXPECT_EQ(shell->Image, 1067);
  EXPECT_EQ(shell->Functions, 2);
  EXPECT_EQ(shell->order, 1);
  EXPECT_EQ(shell->Life, 4);
  EXPECT_EQ(hit_area->order, 1);
  EXPECT_EQ(hit_area->Life, 1);
  EXPECT_EQ(hit_area->Image, 2);
  EXPECT_EQ(hit_area->Functions, 1);
  EXPECT_EQ(w.game.score, 407);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), 1u);
  EXPECT_EQ(BurstsAt(w.game, 0, 0), 1u);
  shell->Collide(w.game);
  hit_area->Collide(w.game);
  EXPECT_EQ(w.game.score, 407);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), 1u);
  EXPECT_EQ(w.game.GameObjectList.Count(), 3u);
}

// Two shells on neighbouring cells, A and then B; A's hit area is destroyed
// first, then B's. A hit area whose position lies in both boxes opens both;
// one that finds no intact shell left is still spent, without burst or score.
TEST(SeaShooters, NeighbouringShellsOpenTogetherAndTheSpareHitAreaIsSpent) {
  const struct {
    const char* name;
    Float b_dx, b_dy;  // B's cell from A's
    int opened_by_a;   // shells A's hit area opens
    int opened_by_b;
  } rows[] = {
      {"B 20 to the left", -20, 0, 2, 0},
      {"B 24 to the left: A's hit area on B's right edge", -24, 0, 2, 0},
      {"B 25 to the left", -25, 0, 1, 1},
      {"B 20 to the right", 20, 0, 1, 1},
      {"B a cell lower: A's hit area on B's top edge", 0, 16, 2, 0},
      {"B a cell and a pixel lower", 0, 17, 1, 1},
      {"B three cells higher: A's hit area on B's bottom edge", 0, -48, 2, 0},
      {"B three cells and a pixel higher", 0, -49, 1, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.level_multiplier = 2;
    w.game.X_bg = 100;
    w.game.Y_bg = 96;
    auto [shell_a, hit_a] = MakeShell(w.game);
    w.game.X_bg = 100 + r.b_dx;
    w.game.Y_bg = 96 + r.b_dy;
    auto [shell_b, hit_b] = MakeShell(w.game);

    hit_a->Life = 0;
    hit_a->Collide(w.game);
    EXPECT_EQ(shell_a->Image, 1067);
    EXPECT_EQ(shell_b->Image, r.opened_by_a == 2 ? 1067 : 1066);
    EXPECT_EQ(shell_b->Functions, r.opened_by_a == 2 ? 2 : 0);
    EXPECT_EQ(w.game.score, 400 * r.opened_by_a);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), static_cast<size_t>(r.opened_by_a));
    EXPECT_EQ(hit_a->order, 1);
    EXPECT_EQ(hit_a->Life, 1);
    EXPECT_EQ(hit_b->order, 2);
    EXPECT_EQ(hit_b->Life, 8);

    hit_b->Life = -1;
    hit_b->Collide(w.game);
    EXPECT_EQ(shell_b->Image, 1067);
    EXPECT_EQ(w.game.score, 400 * (r.opened_by_a + r.opened_by_b));
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), static_cast<size_t>(r.opened_by_a + r.opened_by_b));
    EXPECT_EQ(hit_b->order, 1);
    EXPECT_EQ(hit_b->Life, 1);
    // Each burst stands at the point of the hit area that set it off.
    EXPECT_EQ(BurstsAt(w.game, Trunc(hit_a->X - 1), Trunc(hit_a->Y - 3)), static_cast<size_t>(r.opened_by_a));
    EXPECT_EQ(BurstsAt(w.game, Trunc(hit_b->X - 1), Trunc(hit_b->Y - 3)), static_cast<size_t>(r.opened_by_b));
    hit_b->Collide(w.game);
    EXPECT_EQ(w.game.score, 400 * (r.opened_by_a + r.opened_by_b));
    EXPECT_EQ(w.game.GameObjectList.Count(), static_cast<size_t>(4 + r.opened_by_a + r.opened_by_b));
  }
}

// The main gun wears the hit area down and opens the shell; once spent, on
// layer 1, it lets the shots through, and so does the shell.
TEST(SeaShooters, MainGunOpensTheShellAndThenPassesThrough) {
  SpriteWorld w;
  w.game.X_bg = 100;
  w.game.Y_bg = 96;
  w.game.X_Player = 200;
  w.game.Y_Player = 170;
  auto [shell, hit_area] = MakeShell(w.game);
  RunFrame(w.game);
  ASSERT_EQ(hit_area->Life, 4);
  auto fire_at = [&](const TGameObject& target) {
    TWeapon1::Create(w.game, 0, 0);
    TGameObject* shot = Last(w.game);
    shot->X = target.X;
    shot->Y = target.Y + 4;
    RunFrame(w.game);
  };
  for (int shot = 1; shot <= 4; ++shot) {
    SCOPED_TRACE(shot);
    fire_at(*hit_area);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TWeapon1>(), 0u);
    EXPECT_EQ(hit_area->Life, 4 - shot);
    EXPECT_EQ(shell->Image, 1066);
  }
  // The shots run after the ground targets: the shell opens a frame later.
  RunFrame(w.game);
  EXPECT_EQ(shell->Image, 1067);
  EXPECT_EQ(w.game.score, 400);
  EXPECT_EQ(hit_area->order, 1);
  size_t flying = 0;
  for (TGameObject* target : std::vector<TGameObject*>{hit_area, shell}) {
    fire_at(*target);
    flying += 1;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TWeapon1>(), flying);
    EXPECT_EQ(hit_area->Life, 1);
    EXPECT_EQ(shell->Life, 4);
    EXPECT_EQ(w.game.score, 400);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "enemies/explosions.h"
#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "player/hud.h"
#include "player/ship.h"
#include "player/weapons_beams.h"
#include "player/weapons_bomb.h"
#include "player/weapons_grenade.h"
#include "player/weapons_laser.h"
#include "player/weapons_missiles.h"
#include "shot_range.h"

namespace {

using platform::kKeyLeftControl;

constexpr Int kTallImage = 201;

// The sizes of the shots' sprites that the cases below depend on.
const std::map<Int, std::pair<int, int>> kSizes = {
    {1820, {16, 32}},  // beam 6
    {1810, {8, 24}},   // beams 7
    {1776, {24, 28}},  // the ship
    {kTallImage, {16, 400}},
};

// A corridor with the controller at the ship's start position and the flight
// texts recounting `shot` every frame; no arrow key is ever held, so the
// ship stands at (112, 144) and napr stays 3.
struct Range : ShotRange {
  TSpaceShipManagement* controller = nullptr;

  explicit Range(bool with_controller = true) : ShotRange(kSizes) {
    game.max_chip = 1000000;
    if (with_controller) {
      TSpaceShipManagement::Create(game, 112, 144);
      game.GameObjectList.ForEachOf<TSpaceShipManagement>([&](TSpaceShipManagement& c) { controller = &c; });
    }
  }

  // Weapon n selected at `power`, priced `price`, with `chips` held.
  void Select(int weapon, int power, Int chips = 1000, Int price = 10) {
    game.weapon = static_cast<Byte>(weapon);
    game.SetWeaponPower(weapon, static_cast<Byte>(power));
    game.chip = chips;
    game.use_chip = price;
    game.shot = price > 0 ? chips / price : 0;
  }
  void Hold() { platform.PressKeyNow(kKeyLeftControl); }
  void Release() { platform.ReleaseKeyNow(kKeyLeftControl); }
  // Held for the firing frame only.
  void FireOnce() {
    Hold();
    Run();
    Release();
  }

  template <class T>
  T* First() {
    const auto found = All<T>(game);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  size_t Count() {
    return game.GameObjectList.CountOf<T>();
  }
  size_t WeaponObjects() {
    return Count<TWeapon6>() + Count<TWeapon7>() + Count<TWeapon8>() + Count<TWeapon8b>() + Count<TWeapon8HA>() +
           Count<TWeapon11>() + Count<TWeapon11b>() + Count<TWeapon12>() + Count<TWeapon13>();
  }
};

// ------------------------------------------------------------- every weapon

// Fired through the controller with the key held `held` frames, at price 10:
// everything ends by itself, the slots all come back and the chips paid are
// `paid`. Power 0 is a weapon selected without being owned; above 3 the
// reward room's extra levels.
void ExpectEveryFiringEnds(int weapon, Float slots, int held, Int paid) {
  for (int power = 0; power <= 4; ++power) {
    Range r;
    r.Select(weapon, power);
    r.Hold();
    r.Run();
    // A powerless laser builds nothing and a powerless missile dies at once.
    if (power > 0) {
      EXPECT_EQ(r.controller->dmg, slots) << weapon << " at " << power;
    }
    r.Run(held - 1);
    r.Release();
    for (int i = 0; i < 400 && r.WeaponObjects() > 0; ++i) r.Run();
    EXPECT_EQ(r.WeaponObjects(), 0u) << weapon << " at " << power;
    EXPECT_EQ(r.controller->dmg, 0) << weapon << " at " << power;
    EXPECT_EQ(r.controller->angle, 0) << weapon << " at " << power;
    EXPECT_EQ(r.game.chip, 1000 - paid) << weapon << " at " << power;
  }
}

TEST(Beam, EveryFiringEnds) {
  ExpectEveryFiringEnds(6, 1, 70, 10);  // one payment, on the 64th frame
  ExpectEveryFiringEnds(7, 2, 70, 20);  // each beam of the pair pays
}
TEST(Laser, EveryFiringEnds) { ExpectEveryFiringEnds(8, 1, 1, 10); }
TEST(Grenade, EveryFiringEnds) { ExpectEveryFiringEnds(11, 1, 1, 10); }
TEST(Missile, EveryFiringEnds) { ExpectEveryFiringEnds(12, 2, 1, 10); }

// ------------------------------------------------------------- beams

TEST(Beam, PaysEvery64Frames) {
  const struct {
    int weapon, frames;
    Int chip_after;  // from 100 at price 7
  } cases[] = {{6, 63, 100}, {6, 64, 93}, {6, 128, 86}, {7, 63, 100}, {7, 64, 86}};
  for (const auto& c : cases) {
    Range r;
    r.Select(c.weapon, 1, 100, 7);
    r.Hold();
    r.Run(c.frames);
    EXPECT_EQ(r.game.chip, c.chip_after) << c.weapon << " for " << c.frames;
    EXPECT_EQ(r.controller->dmg, c.weapon == 6 ? 1 : 2);
  }
}

TEST(Beam, FollowsTheShipAndFlickers) {
  // Frames 1 to 4 of the beam's life, the ship at (112, 144).
  Range r(false);
  r.game.SetWeaponPower(6, 1);
  r.game.SetWeaponPower(7, 1);
  r.game.shot = 1;
  r.Hold();
  TWeapon6::Create(r.game, 0, 0);
  TWeapon7::Create(r.game, 0, 0);
  const auto pair = All<TWeapon7>(r.game);
  std::vector<double> beam6_y, right_x, left_x;
  for (int i = 0; i < 4; ++i) {
    r.Run();
    beam6_y.push_back(r.First<TWeapon6>()->Y);
    right_x.push_back(pair[0]->X);
    left_x.push_back(pair[1]->X);
    EXPECT_EQ(pair[1]->Y, 155);
  }
  EXPECT_EQ(beam6_y, (std::vector<double>{112, 128, 112, 128}));
  EXPECT_EQ(right_x, (std::vector<double>{132, 148, 132, 148}));
  EXPECT_EQ(left_x, (std::vector<double>{99, 83, 99, 83}));
  EXPECT_EQ(r.LastEffect(), 19);
}

TEST(Beam, Weapon7WithChipsForOnePriceEndsBothBeamsTheNextFrame) {
  Range r;
  TSpaceShip::Create(r.game, 112, 144);  // it sets spent-out chips back to 0
  r.Select(7, 1, 10, 7);
  r.Hold();
  r.Run(64);  // both pay: 10 - 14
  EXPECT_EQ(r.game.chip, 0);
  EXPECT_EQ(r.game.shot, 0);
  EXPECT_EQ(r.Count<TWeapon7>(), 2u);
  r.Run();
  EXPECT_EQ(r.Count<TWeapon7>(), 0u);
  EXPECT_EQ(r.controller->dmg, 0);
  r.Run();  // still held, but no shot is affordable
  EXPECT_EQ(r.Count<TWeapon7>(), 0u);
}

TEST(Beam, ReleasingCtrlEndsItAtOnceAndItsLastScanStillHits) {
  Range r;
  r.game.attack = 2;
  r.Select(6, 3, 100, 7);
  TProbe* enemy = r.Target(116, 120, 3, 100);  // inside the beam at both flicker heights
  TProbe* part = r.Target(116, 120, 3, 50, -1);
  TProbe* silent = r.Target(116, 120, 3, 0);
  r.Hold();
  r.Run(8);
  EXPECT_EQ(enemy->Life, 100 - 8 * 6);  // every frame, 3 x 2
  EXPECT_EQ(part->Life, 50 - 6);        // on the 8th frame only, with a spark
  EXPECT_EQ(r.Count<TBoom1b>(), 1u);
  EXPECT_EQ(silent->Life, 0);
  r.Release();
  r.Run();
  EXPECT_EQ(r.Count<TWeapon6>(), 0u);
  EXPECT_EQ(r.controller->dmg, 0);
  EXPECT_EQ(enemy->Life, 100 - 9 * 6);
}

// ------------------------------------------------------------- laser

// Frames counted from the firing, the ship at (112, 144).
struct LaserLog {
  std::vector<int> growth_frames;           // frames in which a column gained a segment
  std::vector<std::pair<int, Int>> images;  // the hit area's image changes
  int first_gone = 0;                       // a segment first left
  int slot_back = 0;
  size_t most_segments = 0;
  Int last_image = 0;
};

LaserLog FireLaser(int power) {
  Range r;
  r.Select(8, power);
  r.FireOnce();
  LaserLog log;
  size_t made = 0;
  Int image = 0;
  for (int frame = 1;; ++frame) {
    if (frame > 1) r.Run();
    const size_t segments = r.Count<TWeapon8b>();
    if (const TWeapon8HA* area = r.First<TWeapon8HA>()) {
      if (image != 0 && area->Image != image) log.images.push_back({frame, area->Image});
      image = area->Image;
    }
    if (segments > made) {
      log.growth_frames.push_back(frame);
      made = segments;
    }
    if (segments < made && log.first_gone == 0) log.first_gone = frame;
    log.most_segments = std::max(log.most_segments, segments);
    if (r.controller->dmg == 0) {
      log.slot_back = frame;
      break;
    }
    if (frame > 200) break;
  }
  log.last_image = image;
  return log;
}

TEST(Laser, Power1Column) {
  const LaserLog log = FireLaser(1);
  EXPECT_EQ(log.growth_frames, (std::vector<int>{1, 5, 9, 13, 17}));
  EXPECT_EQ(log.images, (std::vector<std::pair<int, Int>>{{5, 1901}, {9, 1902}, {13, 1903}, {17, 1904}}));
  EXPECT_EQ(log.first_gone, 38);
  EXPECT_EQ(log.slot_back, 54);
}

TEST(Laser, ColumnsStopGrowingWhenTheHeadLeavesTheScreen) {
  const struct {
    int power;
    size_t segments;  // both columns together
    Int last_image;
  } cases[] = {
      {2, 14, 1911},  // complete: 7 of 7
      // The head passes the top before the 12th segment: 10 of 12. The hit
      // area, which the loop sorts ahead of the segments on layer 6, takes
      // its step of that frame before the head stops it.
      {3, 20, 1922},
      {4, 20, 1922},
  };
  for (const auto& c : cases) {
    const LaserLog log = FireLaser(c.power);
    EXPECT_EQ(log.most_segments, c.segments) << c.power;
    EXPECT_EQ(log.last_image, c.last_image) << c.power;
    EXPECT_GT(log.slot_back, 0) << c.power;
  }
}

TEST(Laser, HitAreaStrikesEnemyShotsEveryFrame) {
  Range r;
  r.game.attack = 2;
  r.Select(8, 2);
  // At power 2 the hit area stands at x 117; the targets reach from above
  // the screen to below it.
  TProbe* shot = r.Target(117, -100, 4, 10, 0, kTallImage);
  TProbe* ground = r.Target(117, -100, 2, 10, 0, kTallImage);
  TProbe* player_side = r.Target(117, -100, 5, 10, 0, kTallImage);
  r.FireOnce();
  r.Run(3);
  EXPECT_FLOAT_EQ(shot->Life, 10 - 4 * 0.5f * 2);
  EXPECT_FLOAT_EQ(ground->Life, 10 - 4 * 0.5f * 2);
  EXPECT_EQ(player_side->Life, 10);
}

// ------------------------------------------------------------- grenade

TEST(Grenade, BurstsAt84AndKeepsTheSlotUntilTheBurstEnds) {
  const struct {
    int power;
    int slot_frames;
    std::vector<std::pair<int, int>> points;  // from the place of the burst, frame by frame
  } cases[] = {
      {1, 71, {{20, 12}, {-12, 12}, {4, -16}, {4, 4}, {20, 12}, {-12, 12}}},
      {2, 89, {{-20, 29}, {-20, -19}, {16, 17}, {16, -7}, {-8, 17}, {-8, -7}, {28, 29}, {28, -19}, {-20, 29}}},
      // The second cycle starts 2 lower.
      {3, 119, {{4, 50},  {52, 2},   {4, -46}, {-44, 2},  {28, 26}, {28, -22}, {-20, 26}, {-20, -22}, {16, 14},
                {16, -10}, {-8, 14}, {-8, -10}, {4, 28},  {28, 4},  {4, -20},  {-20, 4},  {4, 52},    {52, 4}}},
      {4, 119, {{4, 50}, {52, 2}}},
  };
  for (const auto& c : cases) {
    Range r;
    r.Select(11, c.power);
    r.FireOnce();
    r.Run(58);
    EXPECT_EQ(r.Count<TWeapon11>(), 1u);
    EXPECT_EQ(r.First<TWeapon11>()->Y, 100.6875);  // after 59 moves
    r.Run();                                       // frame 60
    ASSERT_EQ(r.Count<TWeapon11>(), 0u);
    TWeapon11b* burst = r.First<TWeapon11b>();
    ASSERT_NE(burst, nullptr);
    const double x0 = 112 + 8 - 16, y0 = 84;
    for (size_t i = 0; i < c.points.size(); ++i) {
      if (i > 0) r.Run();
      EXPECT_EQ(burst->X - x0, c.points[i].first) << c.power << " point " << i;
      EXPECT_EQ(burst->Y - y0, c.points[i].second) << c.power << " point " << i;
    }
    r.Run(c.slot_frames - r.frame - 1);
    EXPECT_EQ(r.controller->dmg, 1) << c.power;
    r.Run();
    EXPECT_EQ(r.controller->dmg, 0) << c.power;
    EXPECT_EQ(r.Count<TWeapon11b>(), 0u) << c.power;
  }
}

TEST(Grenade, BurstPlaceTruncatesTowardZero) {
  Range r(false);
  r.game.SetWeaponPower(11, 1);
  r.game.X_Player = 3.5f;  // thrown straight up from x 11.5, it bursts at x -4.5
  TWeapon11::Create(r.game, 0, 0);
  r.Run(60);
  const TWeapon11b* burst = r.First<TWeapon11b>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->X, -4 + 20);  // not -5: then the first step of the pattern
  EXPECT_EQ(burst->Y, 84 + 12);
}

TEST(Grenade, ThrowDirectionsAndItHitsNothing) {
  const struct {
    Byte napr;
    Float dx, dy;
  } cases[] = {{1, -1, -1.875f}, {3, 0, -2.75f}, {5, 1, -1.87575f}, {8, -0.75f, -0.75f}, {0, 0, 0}};
  for (const auto& c : cases) {
    Range r(false);
    r.game.napr = c.napr;
    TWeapon11::Create(r.game, 0, 0);
    const TWeapon11* grenade = r.First<TWeapon11>();
    EXPECT_EQ(grenade->dx, c.dx) << int(c.napr);
    EXPECT_EQ(grenade->dy, c.dy) << int(c.napr);
    EXPECT_EQ(grenade->order, 6);
    EXPECT_EQ(r.LastEffect(), 14);
  }
  Range r(false);
  TProbe* enemy = r.Target(0, 0, 3, 10);
  TWeapon11::Create(r.game, 0, 0);
  for (int i = 0; i < 59; ++i) {
    const TWeapon11* grenade = r.First<TWeapon11>();
    enemy->X = grenade->X;  // always on top of it
    enemy->Y = grenade->Y;
    r.Run();
  }
  EXPECT_EQ(enemy->Life, 10);
}

// ------------------------------------------------------------- missiles

TEST(Missile, WithNoTargetClimbsTheShipsColumnAndLeavesOnFrame94) {
  Range r(false);
  r.game.SetWeaponPower(12, 1);
  TWeapon12::Create(r.game, 0, 0);
  const auto pair = All<TWeapon12>(r.game);
  int gone = 0;
  for (int frame = 1; frame <= 120 && gone == 0; ++frame) {
    r.Tick();
    if (r.Count<TWeapon12>() == 0) gone = frame;
  }
  EXPECT_EQ(gone, 94);
  EXPECT_LT(pair[0]->Y, -32);
  EXPECT_LT(pair[1]->Y, -32);
  EXPECT_NEAR(pair[0]->X, 113.84, 0.05);
  EXPECT_NEAR(pair[1]->X, 118.16, 0.05);
}

TEST(Missile, TargetRule) {
  const struct {
    std::vector<std::pair<double, double>> enemies;  // layer 3, in list order
    Float x_target, y_target;
  } cases[] = {
      {{{200, 150}, {0, 0}}, 0, 0},        // 150 away, then 200 < 350: the farther one wins
      {{{0, 0}, {200, 150}}, 0, 0},        // 200 away, then 150 < 0 fails
      {{}, 112 + 12, 144 + 14},            // the ship's centre
      {{{256, 192}}, 112 + 12, 144 + 14},  // the mark of no target
      {{{600, 600}}, 112 + 12, 144 + 14},  // not within 448
  };
  for (const auto& c : cases) {
    Range r(false);
    for (const auto& [x, y] : c.enemies) r.Target(x, y, 3, 10);
    r.game.SetWeaponPower(12, 1);
    TWeapon12::Create(r.game, 0, 0);
    TWeapon12* missile = r.First<TWeapon12>();
    missile->X = 100;
    missile->Y = 100;
    missile->speed = 0;  // it stands at (100, 100) when it scans
    missile->UpdateState(r.game);
    EXPECT_EQ(missile->X_Target, c.x_target);
    EXPECT_EQ(missile->Y_Target, c.y_target);
  }
}

TEST(Missile, TurnTakesTheXDifferenceFirst) {
  // The missile stands at (100, 100), so its centre is (108, 108); one enemy
  // of layer 3 is the target.
  const struct {
    double target_x, target_y;
    Float angle, angle_after;
  } cases[] = {
      {108, 200, 270, 270},  // straight below: ATan2(0, -92) = 180, 180 - 270 = -90 keeps the course
      {200, 108, 270, 274},  // to the right: ATan2(-92, 0) = -90, as 270, 270 - 270 = 0 turns
      {108, 0, 270, 266},    // straight above: ATan2(0, 108) = 0, 0 - 270 = -270
      {200, 108, -2, 362},   // the course wraps to 358 first: 270 - 358 = -88
      {108, 200, 362, 6},    // and to 2: 180 - 2 = 178
  };
  for (const auto& c : cases) {
    Range r(false);
    r.Target(c.target_x, c.target_y, 3, 10);
    r.game.SetWeaponPower(12, 1);
    TWeapon12::Create(r.game, 0, 0);
    TWeapon12* missile = r.First<TWeapon12>();
    missile->X = 100;
    missile->Y = 100;
    missile->speed = 0;
    missile->angle = c.angle;
    missile->UpdateState(r.game);
    EXPECT_EQ(missile->angle, c.angle_after) << c.target_x << "," << c.target_y << " from " << c.angle;
  }
}

TEST(Missile, HitsWhereItStandsNotMovedDownBySpeed) {
  const struct {
    double target_y;
    bool hit;
  } cases[] = {{116, false}, {115.5, true}, {84, false}, {84.5, true}};
  for (const auto& c : cases) {
    Range r(false);
    r.game.SetWeaponPower(12, 2);
    TProbe* enemy = r.Target(100, c.target_y, 3, 10);
    TWeapon12::Create(r.game, 0, 0);
    TWeapon12* missile = r.First<TWeapon12>();
    missile->X = 100;
    missile->Y = 100;
    missile->Collide(r.game);
    EXPECT_EQ(enemy->Life, c.hit ? 8 : 10) << c.target_y;
    EXPECT_EQ(missile->Life, c.hit ? 15 : 16) << c.target_y;
  }
}

// ------------------------------------------------------------- bomb

TEST(Bomb, FourFramesOfFlashAndDamage) {
  Range r;
  TBlackLine1::Create(r.game, 0, 0);
  TBlackLine2::Create(r.game, 0, 0);
  const struct {
    Int order;
    Float life;
    Int time;
    std::vector<Float> lives;  // after frames 1 to 4
  } cases[] = {
      {3, 2500, 0, {1500, 500, -500, -500}},  {4, 3500, 5, {2500, 1500, 500, -500}},  // its fourth Collide runs after
                                                                                      // it left the list
      {2, 2500, 0, {2500, 2500, 2500, 2500}}, {5, 2500, 0, {2500, 2500, 2500, 2500}},  {3, 0, 0, {0, 0, 0, 0}},
      {3, -1, 0, {-1, -1, -1, -1}},           {3, 2500, -1, {2500, 2500, 2500, 2500}},
  };
  std::vector<TProbe*> targets;
  for (const auto& c : cases) targets.push_back(r.Target(-500, -500, c.order, c.life, c.time));
  r.game.weapon = 13;
  r.game.EE = 1;
  const int strip = r.game.assets.Image(1719), flash = r.game.assets.Image(1723);
  const struct {
    int cls;  // the clear colour of the frame's picture
    int strip_image;
    size_t delays;
  } frames[] = {{0, strip, 0}, {255, flash, 0}, {255, flash, 1}, {0, strip, 1}};
  r.Hold();
  for (int f = 0; f < 4; ++f) {
    r.Run();
    const auto& calls = r.platform.LastFrame().calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, platform::DrawCall::kCls);
    EXPECT_EQ(calls[0].r, frames[f].cls) << "frame " << f + 1;
    int strips = 0;
    for (const auto& call : calls) {
      if (call.kind == platform::DrawCall::kImage && (call.image == strip || call.image == flash)) {
        EXPECT_EQ(call.image, frames[f].strip_image) << "frame " << f + 1;
        ++strips;
      }
    }
    EXPECT_EQ(strips, 2);
    EXPECT_EQ(r.platform.Delays().size(), frames[f].delays) << "frame " << f + 1;
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->Life, cases[i].lives[f]) << i;
  }
  EXPECT_EQ(r.platform.Delays().front(), 160);
  EXPECT_EQ(r.Count<TWeapon13>(), 0u);
  EXPECT_EQ(r.game.EE, 0);
  EXPECT_EQ(r.controller->dmg, 0);
  r.Run();
  EXPECT_EQ(r.platform.LastFrame().calls[0].r, 0);
}

TEST(Bomb, NoBombWithoutAmmunition) {
  Range r;
  r.game.weapon = 13;
  r.game.EE = 0;
  TProbe* enemy = r.Target(0, 0, 3, 10);
  r.Hold();
  r.Run(4);
  EXPECT_EQ(r.Count<TWeapon13>(), 0u);
  EXPECT_EQ(enemy->Life, 10);
  EXPECT_TRUE(r.platform.Delays().empty());
}

}  // namespace

#include "enemies/eye_turrets.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "enemy_checks.h"
#include "frame/main_loop.h"
#include "platform/random.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

constexpr Int kBlobId = 73;
constexpr Int kHoleId = 74;
constexpr Int kTransparentEyeId = 75;
constexpr Int kBigEyeId = 76;
constexpr Int kBossBigEyeId = 119;

// A blob at (x, y) with the ship far away in the lower right corner.
TGameObject* BlobAt(Game& game, double x, double y) {
  game.X_Player = 230;
  game.Y_Player = 180;
  TGameObject* blob = Make(game, kBlobId);
  blob->X = x;
  blob->Y = y;
  return blob;
}

// The effects played, in order, in a world whose sound handles are their
// asset numbers.
std::vector<int> EffectsPlayed(const SpriteWorld& w) {
  std::vector<int> effects;
  for (const platform::AudioEvent& e : w.platform.AudioLog()) {
    if (e.kind == platform::AudioEvent::kPlay) effects.push_back(e.sound - 2000);
  }
  return effects;
}

TEST(EyeTurrets, StartValuesFromTheFactory) {
  const struct {
    Int id;
    const std::type_info& type;
    Int image, order;
    Float life_at[3];  // at level_multiplier 1, 2, 3
    double y;          // from Y_bg 64.25 at bg_speed 0.75
  } rows[] = {
      {kBlobId, typeid(TGreenImmortality), 1348, 6, {1, 1, 1}, 0},
      {kHoleId, typeid(THole), 993, 2, {1.5f, 3, 4.5f}, 64.25},
      {kTransparentEyeId, typeid(TTransparentEye), 1295, 2, {1.25f, 2.5f, 3.75f}, 63.5},
      {kBigEyeId, typeid(TBigEye), 1296, 2, {1.25f, 2.5f, 3.75f}, 47.5},
      {kBossBigEyeId, typeid(TBOSS_BigEye), 1296, 2, {348, 348, 348}, 64.25},
  };
  for (const auto& r : rows) {
    for (Byte level = 1; level <= 3; ++level) {
      SCOPED_TRACE(testing::Message() << r.id << " at level " << static_cast<int>(level));
      World w;
      w.game.level_multiplier = level;
      w.game.X_bg = 48.5f;
      w.game.Y_bg = 64.25f;
      w.game.bg_speed = 0.75f;
      w.game.boss = 2;
      w.game.monster = 9;
      platform::Random same;
      TGameObject& object = *Make(w.game, r.id);
      ASSERT_EQ(w.game.GameObjectList.Count(), 1u);
      const bool blob = r.id == kBlobId;
      ExpectStartValues(object, {r.type, r.image, r.order, r.life_at[level - 1], blob ? 0.0f : 1.0f, r.y});
      EXPECT_EQ(object.X, blob ? same.Rnd(0, 240) : 48.5);
      EXPECT_EQ(object.speed, blob ? 0.4375f : 0);
      EXPECT_EQ(object.angle, blob ? 90 : 0);
      EXPECT_EQ(object.dx, 0);
      EXPECT_EQ(object.Time, 0);
      EXPECT_EQ(object.Functions, 0);
      EXPECT_EQ(object.bg_function, 0);
      // None of them takes part in the boss count or the group numbers.
      EXPECT_EQ(w.game.boss, 2);
      EXPECT_EQ(w.game.monster, 9);
    }
  }
}

// The first re-aim comes on the 64th frame; until then it falls straight
// down wherever the ship goes, and the new heading holds for 64 frames.
TEST(EyeTurrets, BlobFallsStraightFor63FramesThenTurnsTowardTheShip) {
  World w;
  TGameObject* blob = BlobAt(w.game, 100, 0);
  const double far_corners[][2] = {{10, 20}, {220, 10}, {200, 170}};
  for (int frame = 1; frame <= 63; ++frame) {
    w.game.X_Player = static_cast<Float>(far_corners[frame % 3][0]);
    w.game.Y_Player = static_cast<Float>(far_corners[frame % 3][1]);
    Pass(w.game);
    ASSERT_EQ(blob->X, 100) << frame;
    ASSERT_EQ(blob->Y, 0.4375 * frame) << frame;
    ASSERT_EQ(blob->angle, 90) << frame;
  }
  ShipAt(w.game, blob->X, blob->Y, 80, 12, 14);
  Pass(w.game);
  EXPECT_EQ(blob->angle, 67.5f);
  EXPECT_NEAR(blob->X, 100 + 0.4375 * Cos(67.5), 1e-6);
  EXPECT_NEAR(blob->Y, 27.5625 + 0.4375 * Sin(67.5), 1e-6);
  for (int frame = 65; frame <= 127; ++frame) {
    w.game.X_Player = static_cast<Float>(far_corners[frame % 3][0]);
    Pass(w.game);
    ASSERT_EQ(blob->angle, 67.5f) << frame;
  }
  ShipAt(w.game, blob->X, blob->Y, -100, 12, 14);
  Pass(w.game);
  EXPECT_EQ(blob->angle, -90);
}

// Int(a / 22.5) x 22.5 snaps toward 0, not downward.
TEST(EyeTurrets, BlobHeadingSnapsToward0Degrees) {
  const struct {
    double aim;
    Float heading;
  } cases[] = {{80, 67.5f}, {-100, -90}, {-269, -247.5f}, {-10, 0}, {44, 22.5f}, {-181, -180}, {-250, -247.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    TGameObject* blob = BlobAt(w.game, 100, 80);
    blob->Functions = 63;
    ShipAt(w.game, 100, 80, c.aim, 12, 14);
    blob->UpdateState(w.game);
    EXPECT_EQ(blob->angle, c.heading);
    EXPECT_EQ(blob->Functions, 0);
  }
}

// Off a side or the top it stays in the list, turns back on its next re-aim
// and comes back onto the screen.
TEST(EyeTurrets, BlobOffASideOrTheTopStaysAndComesBack) {
  // The ship's centre is level with the blob, or straight below it.
  const struct {
    const char* where;
    double x, y;
    Float heading, turn;  // flying out, and after the re-aim
    Float ship_x, ship_y;
  } cases[] = {
      {"left", -40, 100, 180, 0, 120, 86},
      {"right", 280, 100, 0, -180, 100, 86},
      {"top", 100, -40, -90, -270, 88, 150},  // -270 is straight down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    World w;
    TGameObject* blob = BlobAt(w.game, c.x, c.y);
    blob->angle = c.heading;
    w.game.X_Player = c.ship_x;
    w.game.Y_Player = c.ship_y;
    for (int frame = 1; frame <= 63; ++frame) Pass(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(blob));
    Pass(w.game);
    EXPECT_EQ(blob->angle, c.turn);
    bool back = false;
    for (int frame = 65; frame <= 300 && !back; ++frame) {
      Pass(w.game);
      back = blob->X >= 0 && blob->X < 240 && blob->Y >= 0 && blob->Y < 176;
    }
    EXPECT_TRUE(back);
    EXPECT_TRUE(w.game.GameObjectList.Contains(blob));
  }
}

TEST(EyeTurrets, BlobLeavesOnlyBelowTheScreen) {
  const struct {
    double y;
    bool leaves;
  } cases[] = {{191.5625, false}, {191.6, true}};  // Y 192 after the fall stays
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    World w;
    TGameObject* blob = BlobAt(w.game, 100, c.y);
    blob->UpdateState(w.game);
    EXPECT_EQ(w.game.GameObjectList.Contains(blob), !c.leaves);
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(EyeTurrets, BlobAndHoleTurnThroughTheirFourSpritesFourFramesEach) {
  const struct {
    Int id;
    std::vector<std::pair<int, Int>> changes;
  } rows[] = {
      {kBlobId, {{4, 1349}, {8, 1350}, {12, 1351}, {16, 1348}, {20, 1349}}},
      {kHoleId, {{4, 994}, {8, 995}, {12, 996}, {16, 993}, {20, 994}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = 230;
    w.game.Y_Player = 180;
    TGameObject* object = Make(w.game, r.id);
    object->X = 100;
    std::vector<std::pair<int, Int>> changes;
    for (int frame = 1; frame <= 20; ++frame) {
      object->Y = 40;
      const Int sprite = object->Image;
      object->UpdateState(w.game);
      if (object->Image != sprite) changes.emplace_back(frame, object->Image);
    }
    EXPECT_EQ(changes, r.changes);
  }
}

TEST(EyeTurrets, BlobCannotBeDestroyed) {
  for (const Float life : {0.0f, -1.0f, -1000.0f}) {
    SCOPED_TRACE(life);
    World w;
    TGameObject* blob = BlobAt(w.game, 100, 40);
    blob->Life = life;
    blob->Collide(w.game);
    EXPECT_EQ(blob->Life, 1);
    EXPECT_TRUE(w.game.GameObjectList.Contains(blob));
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    EXPECT_EQ(w.game.score, 0);
  }
}

// The ship's box as the blob feels it, strict on every side; touching it
// the blob vanishes into a small explosion of state 0, and nobody scores.
TEST(EyeTurrets, BlobVanishesWhenItTouchesTheShip) {
  const struct {
    double ship_x, ship_y;
    double x, y;
    bool touches;
  } cases[] = {
      {100, 100, 84, 100, false},   {100, 100, 84.5, 100, true},  {100, 100, 124, 100, false},
      {100, 100, 123.5, 100, true}, {100, 100, 100, 94, false},   {100, 100, 100, 94.5, true},
      {100, 100, 100, 126, false},  {100, 100, 100, 125.5, true}, {0, 0, -15.5, -5.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    World w;
    w.game.score = 7;
    platform::Random same;
    same.Rnd(0, 240);  // the blob's column
    TGameObject* blob = Make(w.game, kBlobId);
    blob->X = c.x;
    blob->Y = c.y;
    w.game.X_Player = static_cast<Float>(c.ship_x);
    w.game.Y_Player = static_cast<Float>(c.ship_y);
    blob->Collide(w.game);
    EXPECT_EQ(w.game.GameObjectList.Contains(blob), !c.touches);
    EXPECT_EQ(w.game.score, 7);
    EXPECT_EQ(w.game.ship_damage, 0);
    ASSERT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), c.touches ? 1u : 0u);
    if (c.touches) {
      const TBoom1* boom = The<TBoom1>(w.game);
      EXPECT_EQ(boom->X, Trunc(c.x));  // toward zero: -15.5 gives -15
      EXPECT_EQ(boom->Y, Trunc(c.y));
      EXPECT_EQ(boom->Functions, Trunc(same.Rnd(16, 0)));  // state 0 draws the state
    }
  }
}

// Player shots of sprite 20 (8 x 24); the blob's sprite 1350 is 32 x 20, its
// others 16 x 16.
struct ShotWorld : SpriteWorld {
  ShotWorld() : SpriteWorld({{20, {8, 24}}, {1350, {32, 20}}}) {}
};

TGameObject* ShotAt(Game& game, double x, double y, Int order = 5) {
  TProbe* shot = TProbe::Create(game, "shot", order);
  shot->Image = 20;
  shot->X = x;
  shot->Y = y;
  shot->Life = 3;
  return shot;
}

// Only layer 5 is touched; each shot switched off starts effect 5 anew.
TEST(EyeTurrets, BlobSwitchesOffEveryPlayerShotItOverlaps) {
  ShotWorld w;
  TGameObject* blob = BlobAt(w.game, 100, 50);
  TGameObject* first = ShotAt(w.game, 104, 40);
  TGameObject* apart = ShotAt(w.game, 150, 40);
  TGameObject* second = ShotAt(w.game, 110, 60);
  std::vector<TGameObject*> other_layers;
  for (Int order : {2, 3, 4, 6}) other_layers.push_back(ShotAt(w.game, 104, 40, order));
  w.platform.ClearAudioLog();
  blob->Collide(w.game);
  EXPECT_EQ(first->Life, 0);
  EXPECT_EQ(second->Life, 0);
  EXPECT_EQ(apart->Life, 3);
  for (TGameObject* other : other_layers) EXPECT_EQ(other->Life, 3) << other->order;
  EXPECT_EQ(EffectsPlayed(w), (std::vector<int>{5, 5}));
  const std::deque<platform::AudioEvent>& log = w.platform.AudioLog();
  ASSERT_EQ(log.size(), 4u);  // stop, play, stop, play
  EXPECT_EQ(log[2].kind, platform::AudioEvent::kStop);
  EXPECT_EQ(log[2].channel, log[1].channel);  // the second start cuts the first
  EXPECT_TRUE(w.game.GameObjectList.Contains(first));
  EXPECT_TRUE(w.game.GameObjectList.Contains(blob));
}

// The blob's own sprite, one frame's fall (0.4375) lower, against the shot's
// sprite; touching edges do not overlap.
TEST(EyeTurrets, BlobEatsOnlyShotsInsideItsRectangleOneFallLower) {
  const struct {
    Int sprite;  // the blob's
    double x, y;  // the shot's
    bool eaten;
  } cases[] = {
      {1348, 104, 66.4375, false},  // top exactly at Y + H + 0.4375
      {1348, 104, 66.4, true},
      {1348, 104, 26.4375, false},  // bottom exactly at Y + 0.4375
      {1348, 104, 26.5, true},
      {1348, 116, 50, false},
      {1348, 115.5, 50, true},
      {1348, 92, 50, false},
      {1348, 92.5, 50, true},
      {1350, 131.5, 50, true},  // the wider sprite reaches further right
      {1350, 132, 50, false},
      {1350, 104, 70.4375, false},
      {1350, 104, 70.4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sprite << " against " << c.x << ", " << c.y);
    ShotWorld w;
    TGameObject* blob = BlobAt(w.game, 100, 50);
    blob->Image = c.sprite;
    TGameObject* shot = ShotAt(w.game, c.x, c.y);
    blob->Collide(w.game);
    EXPECT_EQ(shot->Life, c.eaten ? 0 : 3);
  }
}

TEST(EyeTurrets, BlobTouchingTheShipStillEatsTheShotsItOverlaps) {
  ShotWorld w;
  TGameObject* blob = BlobAt(w.game, 100, 50);
  TGameObject* shot = ShotAt(w.game, 104, 40);
  w.game.X_Player = 100;
  w.game.Y_Player = 50;
  w.platform.ClearAudioLog();
  blob->Collide(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(blob));
  EXPECT_EQ(shot->Life, 0);
  EXPECT_EQ(EffectsPlayed(w), (std::vector<int>{8, 5}));  // the explosion comes first
}

// Through the main loop: a main-gun shot switched off in one frame ends
// itself in its own next Collide and hits nothing on the way.
TEST(EyeTurrets, MainGunShotEatenByTheBlobEndsItself) {
  SpriteWorld w;
  w.game.X_Player = 96;
  w.game.Y_Player = 160;
  TWeapon1::Create(w.game, 0, 0);
  TGameObject* shot = Last(w.game);
  w.game.X_Player = 10;  // out of the blob's way
  w.game.Y_Player = 10;
  TGameObject* blob = Make(w.game, kBlobId);
  blob->X = shot->X;
  blob->Y = shot->Y - 10;
  TProbe* target = TProbe::Create(w.game, "target", 3);
  target->Image = 30;
  target->X = shot->X;
  target->Y = shot->Y - 40;
  target->Life = 5;
  RunFrame(w.game);
  EXPECT_EQ(shot->Life, 0);
  EXPECT_EQ(w.LastEffect(), 5);
  RunFrame(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(shot));
  for (int frame = 3; frame <= 20; ++frame) RunFrame(w.game);  // it would have reached the target
  EXPECT_EQ(target->Life, 5);
  EXPECT_TRUE(w.game.GameObjectList.Contains(blob));
}

// Every 8th frame a bullet from where the hole stood before that frame's
// scroll, each 22.5 degrees further round; the lap after the 16th starts at
// 45, so 22 is only ever the first.
TEST(EyeTurrets, HoleSpraysABulletEvery8FramesRoundTheSweep) {
  World w;
  w.game.X_bg = 40.5f;
  w.game.Y_bg = 20;
  w.game.bg_speed = 0.5f;
  TGameObject* hole = Make(w.game, kHoleId);
  std::set<TGameObject*> seen;
  std::vector<int> frames;
  std::vector<Int> angles;
  for (int frame = 1; frame <= 32 * 8; ++frame) {
    hole->UpdateState(w.game);  // the bullets stay where they started
    for (TPushkaPulya* shot : NewOnes<TPushkaPulya>(w.game, seen)) {
      frames.push_back(frame);
      angles.push_back(Trunc(shot->angle));
      EXPECT_EQ(shot->X, 40);
      EXPECT_EQ(shot->Y, 19 + frame / 2);  // Int(20 + (frame - 1) x 0.5)
    }
  }
  EXPECT_EQ(frames, Every(8, 32));
  const std::vector<Int> first_17 = {22, 45, 67, 90, 112, 135, 157, 180, 202, 225, 247, 270, 292, 315, 337, 360, 45};
  EXPECT_EQ(std::vector<Int>(angles.begin(), angles.begin() + 17), first_17);
  EXPECT_EQ(std::vector<Int>(angles.begin() + 16, angles.begin() + 31),
            std::vector<Int>(first_17.begin() + 1, first_17.begin() + 16));  // the second lap of 15
  EXPECT_EQ(angles[31], 45);
}

// The turrets fire from where they stood before the frame's scroll: the
// transparent eye a blue eye heading down from its corner, the big eyes a
// red eye from X + 8, Y + 8, aimed from the corner at the ship's corner and
// cut to a whole degree toward 0.
TEST(EyeTurrets, EyeTurretsFireOnceACounterLap) {
  const struct {
    Int id;
    int first, second;  // firing frames, a counter lap apart
    bool red;
    Int x;          // the shots' X, from X_bg 40.5
    Int y1, y2;     // the shots' Y, from Y_bg 20 at bg_speed 0.75
    bool counts_down;
  } rows[] = {
      {kTransparentEyeId, 80, 160, false, 40, 78, 138, false},
      {kBigEyeId, 64, 128, true, 48, 58, 106, false},
      {kBossBigEyeId, 64, 128, true, 48, 75, 123, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_bg = 40.5f;
    w.game.Y_bg = 20;
    w.game.bg_speed = 0.75f;
    w.game.X_Player = 200;
    w.game.Y_Player = 170;
    TGameObject* turret = Make(w.game, r.id);
    std::set<TGameObject*> seen;
    std::vector<int> fired;
    for (int frame = 1; frame <= r.second + 20; ++frame) {
      if (frame == r.first) ShipAt(w.game, turret->X, turret->Y, -100.7, 0, 0);
      if (frame == r.second) ShipAt(w.game, turret->X, turret->Y, 30.6, 0, 0);
      if (frame == r.first + 5) ShipAt(w.game, turret->X, turret->Y, 0, 0, 0);
      turret->UpdateState(w.game);  // the shots stay where they started
      const bool firing = frame == r.first || frame == r.second;
      if (firing) {
        EXPECT_EQ(turret->Time, 0) << frame;
      } else if (r.counts_down) {
        EXPECT_LT(turret->Time, 0) << frame;
      } else {
        EXPECT_GT(turret->Time, 0) << frame;
      }
      std::vector<TGameObject*> shots;
      for (TRedEye* shot : NewOnes<TRedEye>(w.game, seen)) shots.push_back(shot);
      for (TBlueEye* shot : NewOnes<TBlueEye>(w.game, seen)) shots.push_back(shot);
      for (TGameObject* shot : shots) {
        fired.push_back(frame);
        EXPECT_EQ(dynamic_cast<TRedEye*>(shot) != nullptr, r.red);
        EXPECT_EQ(shot->X, r.x);
        EXPECT_EQ(shot->Y, frame == r.first ? r.y1 : r.y2);
        if (r.red) {
          EXPECT_EQ(shot->angle, frame == r.first ? -100 : 30);
        } else {
          EXPECT_EQ(shot->Functions, 2);
          EXPECT_EQ(shot->angle, 90);
        }
      }
    }
    EXPECT_EQ(fired, Every(r.first, 2));
  }
}

// The death ends the firing: killed in the frame before its first shot it
// has fired nothing, and its wreck scrolls on silent; killed in the firing
// frame, the shot of that frame has already left.
TEST(EyeTurrets, EyeTurretDestroyedEarlyFiresNothingAndItsWreckScrollsOn) {
  const struct {
    Int id;
    int death_frame;
    size_t shots;
    Int wreck;
    Int points;
  } rows[] = {
      {kTransparentEyeId, 79, 0, 342, 300}, {kTransparentEyeId, 80, 1, 342, 300}, {kBigEyeId, 63, 0, 1297, 400},
      {kBigEyeId, 64, 1, 1297, 400},        {kBossBigEyeId, 63, 0, 1297, 400},   {kBossBigEyeId, 64, 1, 1297, 400},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " destroyed in frame " << r.death_frame);
    World w;
    w.game.X_bg = 64;
    w.game.Y_bg = 0;
    w.game.bg_speed = 0.25f;
    w.game.X_Player = 200;
    w.game.Y_Player = 170;
    TGameObject* turret = Make(w.game, r.id);
    for (int frame = 1; frame <= 400; ++frame) {
      if (frame == r.death_frame) turret->Life = 0;
      const double y = turret->Y;
      turret->UpdateState(w.game);
      turret->Collide(w.game);
      ASSERT_EQ(turret->Y, y + 0.25) << frame;
    }
    EXPECT_EQ(w.game.GameObjectList.CountOf<TRedEye>() + w.game.GameObjectList.CountOf<TBlueEye>(), r.shots);
    EXPECT_TRUE(w.game.GameObjectList.Contains(turret));
    EXPECT_EQ(turret->Image, r.wreck);
    EXPECT_EQ(turret->order, 1);
    EXPECT_EQ(turret->Functions, 1);
    EXPECT_EQ(turret->Life, 1);
    EXPECT_EQ(w.game.score, r.points);
  }
}

// The explosion's point adds the offset before truncating: from (5.5, -3.5)
// the big eyes' (8, 8) gives (13, 4), not (13, 5). A burst stands 8, 8 up
// and left of its point.
TEST(EyeTurrets, EachDeathLeavesItsBurstAndScore) {
  const struct {
    Int id;
    DeathRow death;
  } rows[] = {
      {kHoleId, {Boom::k3, 5, -3, 30}},
      {kTransparentEyeId, {Boom::k3, 5, -3, 300, 342, 1}},
      {kBigEyeId, {Boom::k3, 13, 4, 400, 1297, 1}},
      {kBossBigEyeId, {Boom::k3, 13, 4, 400, 1297, 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.score = kScoreBeforeDeath;
    w.game.boss = 1;
    w.game.monster = 9;
    ExpectDeath(w, *Make(w.game, r.id), r.death, {5.5, -3.5});
    // Neither the death nor a wreck's collision counts as a boss's, nor makes
    // a second burst.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom3>(), 1u);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 0u);
    EXPECT_EQ(w.game.boss, 1);
    EXPECT_EQ(w.game.monster, 9);
  }
}

// The hole and the turrets, alive or wrecked, scroll with the ground and
// leave only past Y 192, without a score.
TEST(EyeTurrets, GroundPiecesScrollAndLeaveBelowTheScreen) {
  for (const Int id : {kHoleId, kTransparentEyeId, kBigEyeId, kBossBigEyeId}) {
    for (const bool wrecked : {false, true}) {
      if (id == kHoleId && wrecked) continue;
      SCOPED_TRACE(testing::Message() << id << (wrecked ? " wrecked" : " alive"));
      World w;
      w.game.bg_speed = 0.5f;
      TGameObject* piece = Make(w.game, id);
      if (wrecked) {
        piece->Life = 0;
        piece->Collide(w.game);
      }
      const Int score = w.game.score;
      piece->X = 30.5;
      piece->Y = 191.5;
      piece->UpdateState(w.game);
      EXPECT_EQ(piece->Y, 192);
      EXPECT_EQ(piece->X, 30.5);
      EXPECT_TRUE(w.game.GameObjectList.Contains(piece));
      piece->UpdateState(w.game);
      EXPECT_FALSE(w.game.GameObjectList.Contains(piece));
      EXPECT_EQ(w.game.score, score);
    }
  }
}

// The big eye under the boss id lasts: 348 main-gun hits at any difficulty,
// each with a spark while its counter is below 0.
TEST(EyeTurrets, BossBigEyeIsAToughTargetOfTheMainGun) {
  SpriteWorld w;
  w.game.level_multiplier = 3;
  w.game.X_bg = 96;
  w.game.Y_bg = 40;
  w.game.X_Player = 96;
  w.game.Y_Player = 160;
  TGameObject* eye = Make(w.game, kBossBigEyeId);
  RunFrame(w.game);
  ASSERT_LT(eye->Time, 0);
  TWeapon1::Create(w.game, 0, 0);
  TGameObject* shot = Last(w.game);
  shot->X = eye->X;
  shot->Y = eye->Y + 4;
  RunFrame(w.game);
  EXPECT_EQ(eye->Life, 347);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1b>(), 1u);
}

}  // namespace

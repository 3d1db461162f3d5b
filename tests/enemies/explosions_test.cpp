/*
 * Checks explosion objects one test at a time: each builds a fresh World, calls an explosion
 * type's static Create, drives it with RunFrame, then reads the object list, the platform's audio
 * log, draw calls and clear colour. Timeline samples one class's sprite per frame, and
 * NumberEffects maps effect numbers to sound handles so that a played handle shows which effect
 * was chosen. The tests cover sprite timelines, state 15 turning into a remnant, the odds of that
 * state, burst part placement, the remnant becoming a crate, and the boss flash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/explosions.h"
#include "frame/main_loop.h"
#include "test_world.h"

namespace {

// Sprites of one object class over frames: its Image after each frame's
// update, or 0 once it has left the list.
template <class T>
std::vector<Int> Timeline(World& w, int frames) {
  std::vector<Int> images;
  for (int i = 0; i < frames; ++i) {
    RunFrame(w.game);
    Int image = 0;
    // If several objects of T exist, the last one visited sets the value; with none left, the
    // frame records 0.
    w.game.GameObjectList.ForEachOf<T>([&](T& o) { image = o.Image; });
    images.push_back(image);
  }
  return images;
}

// An asset table in which effect k is sound handle 100 + k.
void NumberEffects(World& w) {
  // Under this mapping, handle 108 below is effect 8 and handle 103 is effect 3.
  for (Int k = 1; k <= 34; ++k) w.game.assets.AddSound(100 + k);
}

TEST(Explosions, SmallExplosionTimeline) {
  World w;
  NumberEffects(w);
  TBoom1::Create(w.game, 40, 50, 1);
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), 108);
  // The run lengths add up to 24, the number of frames run: 7 + 8 + 4 + 4 sprite frames, then one
  // frame with the object gone.
  EXPECT_EQ(Timeline<TBoom1>(w, 24), Runs({{779, 7}, {778, 8}, {777, 4}, {776, 4}, {0, 1}}));
  World v;
  TBoom2::Create(v.game, 0, 0, 0);
  // TBoom2 goes through the same four sprites in 12 frames instead of 23.
  EXPECT_EQ(Timeline<TBoom2>(v, 13), Runs({{779, 4}, {778, 4}, {777, 2}, {776, 2}, {0, 1}}));
}

TEST(Explosions, StateFifteenIsNeverDrawnButHeardAndLeavesARemnant) {
  World w;
  NumberEffects(w);
  // With no scroll, the remnant must stay exactly at the creation point (33, 44).
  w.game.bg_speed = 0;
  TBoom1b::Create(w.game, 33, 44, 15);
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), 103);  // the spark's sound
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1b>(), 0u);
  // Sprite 779 is the first sprite of the normal timeline, so no draw call may use it in the frame
  // the state-15 spark dies.
  for (const auto& call : w.platform.LastFrame().calls) EXPECT_NE(call.image, 779);
  TBoom0* remnant = nullptr;
  w.game.GameObjectList.ForEachOf<TBoom0>([&](TBoom0& r) { remnant = &r; });
  ASSERT_NE(remnant, nullptr);
  EXPECT_EQ(remnant->X, 33);
  EXPECT_EQ(remnant->Y, 44);

  World v;  // a burst that becomes a remnant shows and plays nothing
  TBoom3::Create(v.game, 50, 60, 15);
  RunFrame(v.game);
  // No NumberEffects here, yet the log must stay empty because nothing is played at all.
  EXPECT_TRUE(v.platform.AudioLog().empty());
  EXPECT_EQ(v.game.GameObjectList.CountOf<TBoom1>(), 0u);
  v.game.GameObjectList.ForEachOf<TBoom0>([&](TBoom0& r) {
    EXPECT_EQ(r.X, 50);
    EXPECT_EQ(r.Y, 60);
  });
  EXPECT_EQ(v.game.GameObjectList.CountOf<TBoom0>(), 1u);
}

TEST(Explosions, StateZeroDrawsOneChanceInSixteen) {
  World w;
  int remnants = 0;
  // With 1600 state-0 creations, one chance in sixteen gives about 100 remnants, and the tolerance
  // of 35 absorbs random spread.
  const int deaths = 1600;
  for (int i = 0; i < deaths; ++i) {
    TBoom1::Create(w.game, 0, 0, 0);
    w.game.GameObjectList.ForEachOf<TBoom1>([&](TBoom1& b) {
      remnants += b.Functions == 15;
      EXPECT_TRUE(b.Functions >= 0 && b.Functions <= 15);
    });
    // Clearing the list after each creation makes ForEachOf see only the newest explosion.
    TGameObject::fnClear(w.game);
  }
  EXPECT_NEAR(remnants, deaths / 16, 35);
}

TEST(Explosions, BurstsPlaceTheirPartsAroundTheCreationPoint) {
  struct Part {
    int frame;
    double x, y;
  };
  auto parts_of = [](auto create, int frames) {
    World w;
    create(w.game);
    std::vector<Part> parts;
    for (int frame = 1; frame <= frames; ++frame) {
      const size_t before = parts.size();
      RunFrame(w.game);
      size_t seen = 0;
      w.game.GameObjectList.ForEachOf<TBoom1>([&](TBoom1& b) {
        // New parts are those visited after the ones already recorded, which assumes each new
        // TBoom1 is appended at the end of the list.
        if (++seen > before) parts.push_back({frame, b.X - 100, b.Y - 100});
      });
    }
    return parts;
  };
  const auto burst3 = parts_of([](Game& g) { TBoom3::Create(g, 100, 100, 1); }, 8);
  // Offsets are from (100, 100): the first part appears on frame 2 at the point itself, and two
  // parts share frame 3.
  const std::vector<std::tuple<int, double, double>> want3 = {{2, 0, 0}, {3, -9, 8}, {3, 8, -9}, {5, 5, 12}, {7, -4, -12}};
  ASSERT_EQ(burst3.size(), want3.size());
  for (size_t i = 0; i < want3.size(); ++i) {
    EXPECT_EQ(burst3[i].frame, std::get<0>(want3[i])) << i;
    EXPECT_EQ(burst3[i].x, std::get<1>(want3[i])) << i;
    EXPECT_EQ(burst3[i].y, std::get<2>(want3[i])) << i;
  }
  const auto burst4 = parts_of([](Game& g) { TBoom4::Create(g, 100, 100, 0); }, 13);
  // TBoom4 spawns 16 parts, the last on frame 12 at (+23, +17).
  EXPECT_EQ(burst4.size(), 16u);
  EXPECT_EQ(burst4.back().frame, 12);
  EXPECT_EQ(burst4.back().x, 23);
  EXPECT_EQ(burst4.back().y, 17);
}

TEST(Explosions, RemnantRisesRestsAndBecomesACrate) {
  World w;
  w.game.bg_speed = 4;
  TBoom0::Create(w.game, 37, 40);
  std::vector<double> ys;
  std::vector<Int> images;
  for (int frame = 1; frame <= 79; ++frame) {
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<TBoom0>([&](TBoom0& r) {
      ys.push_back(r.Y);
      images.push_back(r.Image);
    });
  }
  ASSERT_EQ(ys.size(), 79u);
  // Y falls 4 per frame from 40, reaching 4 after nine frames and 0 after ten, and then stays at 0
  // through frame 79.
  EXPECT_EQ(ys[8], 4);
  EXPECT_EQ(ys[9], 0);  // the top edge after 10 frames
  EXPECT_EQ(ys[78], 0);
  // Sprite 780 is shown for three frames, 781 for four, then 782.
  EXPECT_EQ(std::vector<Int>(images.begin(), images.begin() + 8), (std::vector<Int>{780, 780, 780, 781, 781, 781, 781, 782}));
  EXPECT_EQ(w.game.GameObjectList.CountOf<TIkran>(), 0u);
  w.game.bg_speed = 0;
  RunFrame(w.game);  // the 80th frame
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom0>(), 0u);
  TIkran* crate = nullptr;
  w.game.GameObjectList.ForEachOf<TIkran>([&](TIkran& c) { crate = &c; });
  ASSERT_NE(crate, nullptr);
  // The crate's X of 32 is the remnant's 37 snapped down to the grid.
  EXPECT_EQ(crate->X, 32);
  EXPECT_EQ(crate->Y, 0);
}

TEST(Explosions, CrateSnapsToTheGridAndOpensIntoAPickup) {
  const struct {
    Int x, y;
    Float scroll;
    double want_x, want_y;
  } cases[] = {{37, 100, 0, 32, 96}, {-5, 100, 0, 0, 96}, {37, 100, 2.5f, 32, 96}};
  for (const auto& c : cases) {
    World w;
    w.game.bg_speed = c.scroll;
    TIkran::Create(w.game, c.x, c.y);
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<TIkran>([&](TIkran& crate) {
      EXPECT_EQ(crate.X, c.want_x);
      EXPECT_EQ(crate.Y, c.want_y);
      EXPECT_EQ(crate.order, 2);
      EXPECT_EQ(crate.Image, 608);
    });
  }
  World w;
  TIkran::Create(w.game, 64, 64);
  TIkran* crate = nullptr;
  w.game.GameObjectList.ForEachOf<TIkran>([&](TIkran& c) { crate = &c; });
  // Four hits of 1 leave the crate closed; it opens in the next frame, shows one of the pickup
  // sprites 602 to 607, drops to order 1 and makes one TBoom2.
  for (int hit = 1; hit <= 4; ++hit) {
    RunFrame(w.game);
    EXPECT_EQ(crate->Image, 608) << hit;
    crate->Life -= 1;  // a main-gun hit at attack 1
  }
  RunFrame(w.game);
  EXPECT_GE(crate->Image, 602);
  EXPECT_LE(crate->Image, 607);
  EXPECT_EQ(crate->order, 1);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom2>(), 1u);

  // A newer crate on the same corner replaces the pickup lying there.
  crate->Image = 609;
  // The point (70, 75) snaps to the same corner as (64, 64).
  TIkran::Create(w.game, 70, 75);
  EXPECT_FALSE(w.game.GameObjectList.Contains(crate));
  EXPECT_EQ(w.game.GameObjectList.CountOf<TIkran>(), 1u);
}

TEST(Explosions, BossFlashTimelineStepsOnlyTheStripsShowingTheExpectedSprite) {
  World w;
  NumberEffects(w);
  const platform::Channel effect_before = w.platform.PlaySound(150);
  w.game.channel = effect_before;
  TProbe* strip = TProbe::Create(w.game, "strip", 9);
  strip->Image = 1719;
  TProbe* flashing = TProbe::Create(w.game, "bombed strip", 9);
  flashing->Image = 1723;  // the bomb's flash sprite
  TBoom_Boss::Create(w.game, 0, 0);
  EXPECT_EQ(w.game.channel, effect_before);  // its sound neither stops nor takes `channel`
  EXPECT_TRUE(w.platform.ChannelPlaying(effect_before));
  const struct {
    int frame;
    int r, g, b;
    Int strip;
  } steps[] = {{1, 0, 56, 120, 1719},     {2, 0, 56, 120, 1720},    {5, 96, 100, 96, 1720},
               {6, 96, 100, 96, 1721},    {13, 255, 255, 255, 1722}, {14, 255, 255, 255, 1723},
               {18, 168, 172, 168, 1722}, {29, 0, 0, 0, 1720},      {30, 0, 0, 0, 1719}};
  int frame = 0;
  for (const auto& s : steps) {
    while (frame < s.frame) {
      RunFrame(w.game);
      ++frame;
    }
    EXPECT_EQ(w.platform.ClsColor().r, s.r) << s.frame;
    EXPECT_EQ(w.platform.ClsColor().g, s.g) << s.frame;
    EXPECT_EQ(w.platform.ClsColor().b, s.b) << s.frame;
    EXPECT_EQ(strip->Image, s.strip) << s.frame;
    if (s.frame == 2) {
      EXPECT_EQ(flashing->Image, 1723);  // not 1719: left alone
    }
  }
  while (frame < 33) {
    RunFrame(w.game);
    ++frame;
  }
  // The flash removes itself by frame 33.
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom_Boss>(), 0u);
}

}  // namespace

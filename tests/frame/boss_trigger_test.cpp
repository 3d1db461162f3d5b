#include <gtest/gtest.h>

#include <vector>

#include "enemies/explosions.h"
#include "enemies/eye_turrets.h"
#include "frame/boss_trigger.h"
#include "frame/main_loop.h"
#include "test_world.h"

namespace {

// One sprite, then 34 effects and 22 tracks whose sound handles equal their
// asset numbers.
void NumberSounds(World& w) {
  w.game.assets.AddImage(w.platform.AddImage(16, 16));
  w.game.max_img = 1;
  for (Int n = 2; n <= 1 + 34 + 22; ++n) w.game.assets.AddSound(n);
}

TEST(BossTrigger, FirstUpdateSweepsLayersThreeToFive) {
  World w;
  std::vector<TProbe*> by_layer;
  for (Int layer = 0; layer <= 9; ++layer) {
    TProbe* p = TProbe::Create(w.game, "layer", layer);
    p->Life = 5;
    by_layer.push_back(p);
  }
  TBeforeTheBoss::Create(w.game, 0, 0);
  TProbe* later = TProbe::Create(w.game, "made after the trigger", 3);
  later->Life = 5;
  RunFrame(w.game);
  for (Int layer = 0; layer <= 9; ++layer) {
    EXPECT_EQ(by_layer[static_cast<size_t>(layer)]->Life, layer >= 3 && layer <= 5 ? -1 : 5) << layer;
  }
  EXPECT_EQ(later->Life, -1);  // in the list when the trigger swept it
  TProbe* after = TProbe::Create(w.game, "after the sweep", 3);
  after->Life = 5;
  RunFrame(w.game);
  EXPECT_EQ(after->Life, 5);  // only the first update sweeps
}

// The blob is on layer 6, which the sweep leaves alone, and has no death to
// die by: the trigger takes every blob away and leaves a small explosion of
// state 1 where each was. The eye turret on layer 2 stays as it is.
TEST(BossTrigger, FirstUpdateTakesEveryImmortalBlobAway) {
  World w;
  TBeforeTheBoss::Create(w.game, 0, 0);
  TGameObject* trigger = Last(w.game);
  const struct {
    double x, y;
    Int boom_x, boom_y;
  } blobs[] = {{30.7, 12.5, 30, 12}, {-15.5, -5.5, -15, -5}};
  for (const auto& b : blobs) {
    TGreenImmortality::Create(w.game, 0, 0);
    Last(w.game)->X = b.x;
    Last(w.game)->Y = b.y;
  }
  TBigEye::Create(w.game, 0, 0);
  TGameObject* eye = Last(w.game);
  const Float eye_life = eye->Life;
  trigger->UpdateState(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TGreenImmortality>(), 0u);
  const std::vector<TBoom1*> booms = All<TBoom1>(w.game);
  ASSERT_EQ(booms.size(), 2u);
  for (size_t i = 0; i < booms.size(); ++i) {
    EXPECT_EQ(booms[i]->X, blobs[i].boom_x) << i;
    EXPECT_EQ(booms[i]->Y, blobs[i].boom_y) << i;
    EXPECT_EQ(booms[i]->Functions, 1) << i;
  }
  EXPECT_TRUE(w.game.GameObjectList.Contains(eye));
  EXPECT_EQ(eye->Life, eye_life);
  EXPECT_EQ(w.game.score, 0);
}

TEST(BossTrigger, MusicFadesWarnsAndTheBossTrackStarts) {
  const struct {
    Int variant;
    Int track;  // 0: none
  } cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}};
  for (const auto& c : cases) {
    World w;
    NumberSounds(w);
    w.game.Mchannel = w.platform.PlaySound(1 + 34 + 19);  // the corridor's music
    const platform::Channel corridor = w.game.Mchannel;
    TBeforeTheBoss::Create(w.game, c.variant, 0);
    RunFrame(w.game);
    EXPECT_FLOAT_EQ(w.platform.ChannelVolume(corridor), 0.99f);
    for (int frame = 2; frame <= 99; ++frame) RunFrame(w.game);
    EXPECT_NEAR(w.platform.ChannelVolume(corridor), 0.01f, 1e-6);
    RunFrame(w.game);  // 100
    EXPECT_FALSE(w.platform.ChannelPlaying(corridor));
    EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 1 + 33);  // the warning on the music channel
    EXPECT_NEAR(w.platform.ChannelVolume(w.game.Mchannel), 1.0f, 1e-6);
    RunFrame(w.game);  // 101: the fade is over, volume back to 1
    EXPECT_EQ(w.platform.ChannelVolume(w.game.Mchannel), 1.0f);
    for (int frame = 102; frame <= 399; ++frame) RunFrame(w.game);
    EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 1 + 33);
    RunFrame(w.game);  // 400
    if (c.track == 0) {
      EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 1 + 33) << "variant 0 starts nothing";
    } else {
      EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 1 + 34 + c.track) << c.variant;
    }
  }
}

TEST(BossTrigger, PausesWithTheInventory) {
  World w;
  TBeforeTheBoss::Create(w.game, 1, 0);
  w.game.inv = 1;
  for (int i = 0; i < 10; ++i) RunFrame(w.game);
  w.game.GameObjectList.ForEachOf<TBeforeTheBoss>([](TBeforeTheBoss& t) { EXPECT_EQ(t.Time, 0); });
}

TEST(RedLight, PulsesAndTheBossFlashRemovesIt) {
  World w;
  TRedLight::Create(w.game, 0, 0);
  std::vector<int> reds;
  for (int frame = 0; frame < 341; ++frame) {
    RunFrame(w.game);
    reds.push_back(w.platform.ClsColor().r);
  }
  EXPECT_EQ(reds[0], 0);
  EXPECT_EQ(reds[84], 252);
  EXPECT_EQ(reds[85], 255);
  EXPECT_EQ(reds[86], 254);
  EXPECT_EQ(reds[339], 1);
  EXPECT_EQ(reds[340], 0);  // a cycle of 340 frames
  TRedLight::Create(w.game, 0, 0);
  TBoom_Boss::Create(w.game, 0, 0);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TRedLight>(), 0u);
}

}  // namespace

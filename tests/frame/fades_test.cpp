/*
 * Tests the fade objects as RunFrame drives them. TLightOFF dims the tint by 10 per frame from
 * 255, after an optional delay. At black it switches mode, clearing the objects and background
 * state; with kModeChoicePlanet it sets text 4. TLightON brightens by 10 per frame and then either
 * leaves or stays inert. TLightOFFCaller starts a single fade on Enter, and TWhiteLight raises the
 * clear colour and then fades out into its mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "test_world.h"

namespace {

// Frames until the fade-out has switched to the planet choice (text 4).
int FramesToSwitch(World& w) {
  // Bounded at 200 frames; -1 means the switch never came.
  for (int frame = 1; frame <= 200; ++frame) {
    RunFrame(w.game);
    if (w.game.text == 4) return frame;
  }
  return -1;
}

TEST(Fades, FadeOutTiming) {
  const struct {
    Int delay;
    int frame;
  } cases[] = {{0, 26}, {1, 26}, {2, 27}, {32, 57}};
  for (const auto& c : cases) {
    World w;
    TLightOFF::Create(w.game, kModeChoicePlanet, c.delay);
    EXPECT_EQ(FramesToSwitch(w), c.frame) << "delay " << c.delay;
  }
}

TEST(Fades, FadeOutDimsThenSwitchesInBlack) {
  World w;
  w.game.bg_loaded = 640;
  w.game.bg_saved = 3;
  TLightOFF::Create(w.game, kModeChoicePlanet, 0);
  TProbe::Create(w.game, "corridor");
  for (int frame = 1; frame <= 25; ++frame) {
    RunFrame(w.game);
    EXPECT_EQ(w.platform.Tint().r, 255 - 10 * frame) << frame;
  }
  // A red clear colour set just before the last frame is reset to black by the switch.
  w.platform.SetClsColor(200, 0, 0);
  RunFrame(w.game);
  EXPECT_EQ(w.platform.Tint().r, 0);
  EXPECT_EQ(w.platform.ClsColor().r, 0);
  // The switch zeroes bg_loaded and bg_saved and removes the TProbe, so the new mode starts
  // without them.
  EXPECT_EQ(w.game.bg_loaded, 0);
  EXPECT_EQ(w.game.bg_saved, 0);
  EXPECT_EQ(w.game.text, 4);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TProbe>(), 0u);
}

TEST(Fades, FirstFadeOutToReachBlackWins) {
  World w;
  // With a delay of 5, the game-over fade would reach black on frame 30. The undelayed planet fade
  // gets there on frame 26 and its mode is taken, as text 4 shows.
  TLightOFF::Create(w.game, kModeGameOver, 5);
  TLightOFF::Create(w.game, kModeChoicePlanet, 0);
  EXPECT_EQ(FramesToSwitch(w), 26);
  World v;  // equal timing: the earlier one in the list
  TLightOFF::Create(v.game, kModeChoicePlanet, 0);
  TLightOFF::Create(v.game, kModeGameOver, 0);
  EXPECT_EQ(FramesToSwitch(v), 26);
}

TEST(Fades, FadeInBrightensAndLeavesOrStaysInert) {
  for (Int x : {0, 1}) {
    World w;
    TLightON::Create(w.game, x, 0);
    for (int frame = 1; frame <= 25; ++frame) {
      RunFrame(w.game);
      EXPECT_EQ(w.platform.Tint().r, 10 * frame);
    }
    RunFrame(w.game);
    EXPECT_EQ(w.platform.Tint().r, 255);
    // x chooses the end: 0 removes the fade-in at full brightness, and 1 leaves it in the list.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TLightON>(), x == 0 ? 0u : 1u);
    w.platform.SetColor(7, 7, 7);
    RunFrame(w.game);
    EXPECT_EQ(w.platform.Tint().r, 7);  // an inert fade-in sets nothing more
  }
}

TEST(Fades, TheLaterFadeInTheListSetsTheColour) {
  World w;
  TLightON::Create(w.game, 0, 0);
  RunFrame(w.game);
  RunFrame(w.game);
  TLightOFF::Create(w.game, kModeChoicePlanet, 0);
  RunFrame(w.game);
  // On frame three the fade-in would set 30 and the new fade-out 245. The fade-out is later in the
  // list, so it runs last and its value stays.
  EXPECT_EQ(w.platform.Tint().r, 245);
}

TEST(Fades, SeveralEntersMakeOneFade) {
  World w;
  TLightOFFCaller::Create(w.game, kModeChoicePlanet, 0);
  // Enter is tapped on frames 0, 2, 4, 6 and 8, yet every frame holds exactly one TLightOFF.
  for (int f = 0; f < 10; f += 2) w.platform.TapKey(platform::kKeyEnter, f);
  for (int frame = 1; frame <= 10; ++frame) {
    RunFrame(w.game);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFF>(), 1u) << frame;
  }
}

TEST(Fades, WhiteFlashClearColours) {
  World w;
  TWhiteLight::Create(w.game, kModeChoicePlanet, 99);
  std::vector<int> greys;
  for (int frame = 1; frame <= 153; ++frame) {
    RunFrame(w.game);
    greys.push_back(w.platform.ClsColor().r);
  }
  // The grey climbs by 2 per frame from 0 and reaches 252 on frame 127. Frame 128 jumps to 255 as
  // the fade-out starts, which then dims by 10 per frame down to 15 on frame 152.
  for (int frame = 1; frame <= 127; ++frame) EXPECT_EQ(greys[frame - 1], 2 * (frame - 1)) << frame;
  EXPECT_EQ(greys[127], 255);  // the fade-out begins
  EXPECT_EQ(greys[128], 245);
  EXPECT_EQ(greys[151], 15);
  EXPECT_EQ(greys[152], 0);  // 5 was set, then the switch made it black
  EXPECT_EQ(w.game.text, 4);
}

}  // namespace

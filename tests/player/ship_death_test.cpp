/*
 * Checks the ship's death sequence, from the explosion picture created at the player's position to
 * the blasts, the music change and the game-over request. The Death fixture starts the corridor
 * music, creates a TSpaceShipExplosion and keeps a pointer to it along with a frame counter. RunTo
 * advances whole main-loop frames so that state can be read at exact frame numbers. RequestFrame
 * polls for the first TLightOFF to report when game over was asked for. The BlastSprites and
 * timeout cases call UpdateState on one object directly, bypassing the loop, to isolate a single
 * object's step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "player/ship_death.h"
#include "sprite_world.h"

namespace {

using platform::AudioEvent;
using platform::kKeyEnter;

// A death at (100.5, 50.75), run frame by frame through the main loop.
struct Death : SpriteWorld {
  // Set by the list scan in the constructor; only one explosion is created, so the scan finds
  // exactly that one.
  TSpaceShipExplosion* death = nullptr;
  // Frames run since construction; the first RunTo frame is frame 1, and RequestFrame returns this
  // count.
  int frame = 0;

  Death() {
    game.X_Player = 100.5f;
    game.Y_Player = 50.75f;
    game.Mchannel = platform.PlaySound(2000 + 34 + 19);  // the corridor's music
    // Set to 1 so that the first case can see Create clear it to 0.
    game.end_fly = 1;
    // Given 0, 0, yet the first case expects X 100.5 and Y 50.75, so the picture takes its place
    // from X_Player and Y_Player.
    TSpaceShipExplosion::Create(game, 0, 0);
    game.GameObjectList.ForEachOf<TSpaceShipExplosion>([&](TSpaceShipExplosion& d) { death = &d; });
  }
  // Does nothing when last is at or below frame, so calls must come in rising order.
  void RunTo(int last) {
    while (frame < last) {
      ++frame;
      RunFrame(game);
    }
  }
  // Press and release in the same instant; the game-over cases rely on this still counting as a
  // hit.
  void Tap(int key) {
    platform.PressKeyNow(key);
    platform.ReleaseKeyNow(key);
  }
  // Kept in list order: Timeline relies on index 6 being the late blast and index 0 a phase-1 one.
  std::vector<TSpaceShipExplosion2*> Blasts() {
    std::vector<TSpaceShipExplosion2*> blasts;
    game.GameObjectList.ForEachOf<TSpaceShipExplosion2>([&](TSpaceShipExplosion2& b) { blasts.push_back(&b); });
    return blasts;
  }
  // The frame of the game-over request, 0 for none within `limit` frames.
  int RequestFrame(int limit) {
    // Steps one frame at a time so that the first frame holding a TLightOFF is reported exactly,
    // e.g. 193 when Enter was tapped earlier.
    while (frame < limit) {
      RunTo(frame + 1);
      if (game.GameObjectList.CountOf<TLightOFF>() != 0) return frame;
    }
    return 0;
  }
};

// Three rows at y 46, 58 and 70; in each row the left blast has phase 1 and the right one phase
// 21, and all of them start at Time 0.
TEST(ShipDeath, CreatesThePictureAndSixBlasts) {
  Death w;
  EXPECT_EQ(w.death->X, 100.5);
  EXPECT_EQ(w.death->Y, 50.75);
  EXPECT_EQ(w.death->Image, 1776);
  EXPECT_EQ(w.death->order, 6);
  EXPECT_EQ(w.game.end_fly, 0);
  const struct {
    double x, y;
    Int phase;
  } blasts[] = {{98, 46, 1}, {110, 46, 21}, {92, 58, 1}, {116, 58, 21}, {98, 70, 1}, {110, 70, 21}};
  const auto made = w.Blasts();
  ASSERT_EQ(made.size(), 6u);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->X, blasts[i].x) << i;
    EXPECT_EQ(made[i]->Y, blasts[i].y) << i;
    EXPECT_EQ(made[i]->Functions, blasts[i].phase) << i;
    EXPECT_EQ(made[i]->Time, 0) << i;
    EXPECT_EQ(made[i]->Image, 1871) << i;
    EXPECT_EQ(made[i]->order, 6) << i;
  }
}

TEST(ShipDeath, Timeline) {
  Death w;
  // Captured before any frame runs, so that the channel can be compared after the death sound has
  // played.
  const platform::Channel music = w.game.Mchannel;
  const platform::Channel effect = w.game.channel;
  w.RunTo(1);
  EXPECT_TRUE(w.platform.ChannelPlaying(music));
  w.platform.ClearAudioLog();
  w.RunTo(2);
  EXPECT_FALSE(w.platform.ChannelPlaying(music));
  // Sound 28 on a channel of its own, which later effects do not stop.
  const auto& log = w.platform.AudioLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().kind, AudioEvent::kPlay);
  EXPECT_EQ(log.back().sound, 2000 + 28);
  EXPECT_EQ(w.game.channel, effect);
  // Through frame 63 the picture and its six blasts stay; in frame 64 the picture's image becomes
  // 1 and a seventh blast appears at (104, 58), midway between the x values 98 and 110.
  w.RunTo(63);
  EXPECT_EQ(w.death->Image, 1776);
  EXPECT_EQ(w.Blasts().size(), 6u);
  w.RunTo(64);
  EXPECT_EQ(w.death->Image, 1);
  const auto blasts = w.Blasts();
  ASSERT_EQ(blasts.size(), 7u);
  EXPECT_EQ(blasts[6]->X, 104);
  EXPECT_EQ(blasts[6]->Y, 58);
  // The late blast keeps step with the phase-1 blasts from its first frame.
  for (int frame = 64; frame <= 159; ++frame) {
    EXPECT_EQ(blasts[6]->Image, blasts[0]->Image) << frame;
    EXPECT_EQ(w.platform.ChannelPlaying(w.game.Mchannel), frame >= 156) << frame;
    w.RunTo(frame + 1);
  }
  EXPECT_TRUE(w.Blasts().empty());  // all gone in frame 160
  EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 2000 + 34 + 15);  // the game-over tune from 156
}

// Each case makes a lone blast with a phase and a starting count. Updating it until it leaves the
// list shows that the count plus the updates reaches 160: for phase 6 at count 63 that is 97
// updates, matching the late blast of Timeline, which appears in frame 64 and is gone in frame
// 160.
TEST(ShipDeath, BlastSprites) {
  const struct {
    Int phase, count;
    std::vector<std::pair<int, Int>> frames;  // frame, sprite
  } cases[] = {
      // Pair 1 from its second sprite, pair 2 from count 16, pair 10 from 144.
      {1, 0, {{1, 1}, {2, 1871}, {3, 1}, {15, 1}, {16, 1}, {17, 1875}, {18, 1}, {48, 1871}, {49, 1874},
              {144, 1872}, {145, 1}}},
      {21, 0, {{1, 1}, {2, 1875}, {16, 1}, {17, 1875}, {48, 1875}, {49, 1870}, {144, 1868}, {145, 1}}},
      {6, 63, {{1, 1870}, {2, 1875}, {17, 1869}, {18, 1874}}},
  };
  for (const auto& c : cases) {
    SpriteWorld w;
    TSpaceShipExplosion2::Create(w.game, 0, 0, c.phase, c.count);
    TSpaceShipExplosion2* blast = nullptr;
    w.game.GameObjectList.ForEachOf<TSpaceShipExplosion2>([&](TSpaceShipExplosion2& b) { blast = &b; });
    int frame = 0;
    for (const auto& [at, sprite] : c.frames) {
      while (frame < at) {
        ++frame;
        blast->UpdateState(w.game);
      }
      EXPECT_EQ(blast->Image, sprite) << c.phase << " frame " << at;
    }
    // Runs until the blast removes itself from the list; this loop would not end if it never did.
    while (w.game.GameObjectList.Contains(blast)) {
      ++frame;
      blast->UpdateState(w.game);
    }
    EXPECT_EQ(frame + c.count, 160) << c.phase;
  }
}

// Without Enter, the request comes at frame 1024. An Enter tapped before the death or after frames
// 100 or 192 is answered in frame 193, and one tapped after frame 500 is answered in frame 501, so
// an early tap waits for frame 193.
TEST(ShipDeath, GameOverOnEnterAfterFrame192OrAt1024) {
  const struct {
    int press_after;  // frame after which Enter is tapped; -1 never, 0 before the death
    int request;
  } cases[] = {{-1, 1024}, {0, 193}, {100, 193}, {192, 193}, {500, 501}};
  for (const auto& c : cases) {
    Death w;
    if (c.press_after == 0) w.Tap(kKeyEnter);
    if (c.press_after > 0) {
      w.RunTo(c.press_after);
      w.Tap(kKeyEnter);
    }
    EXPECT_EQ(w.RequestFrame(1100), c.request) << c.press_after;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipExplosion>(), 0u) << c.press_after;
    std::vector<Int> modes;
    // The fade carries the requested mode in its X, truncated to an Int.
    w.game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& f) { modes.push_back(Trunc(f.X)); });
    EXPECT_EQ(modes, std::vector<Int>{kModeGameOver});
  }
}

TEST(ShipDeath, TheTimeoutFrameLeavesEnterForTheNextScreen) {
  Death w;
  // Direct updates: 1023 of them leave dmg at 0; the 1024th, with Enter tapped, times out, sets
  // dmg to 1 and leaves the key hit uncounted for the next screen.
  for (int frame = 1; frame <= 1023; ++frame) w.death->UpdateState(w.game);
  EXPECT_EQ(w.death->dmg, 0.0f);
  w.Tap(kKeyEnter);
  w.death->UpdateState(w.game);
  EXPECT_EQ(w.death->dmg, 1.0f);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFF>(), 1u);
  EXPECT_EQ(w.platform.KeyHit(kKeyEnter), 1);
  // dmg 1 acts as a once-only flag: a further update makes no second fade.
  w.death->UpdateState(w.game);  // asks once only
  EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFF>(), 1u);
}

TEST(ShipDeath, LeadsToTheGameOverScreen) {
  Death w;
  // 25 frames after the timeout, text has become 3 and one TLightOFFCaller is waiting.
  w.RunTo(1024 + 25);
  EXPECT_EQ(w.game.text, 3);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFFCaller>(), 1u);
  // The game-over tune plays on.
  EXPECT_EQ(w.platform.ChannelSound(w.game.Mchannel), 2000 + 34 + 15);
  EXPECT_TRUE(w.platform.ChannelPlaying(w.game.Mchannel));
}

}  // namespace

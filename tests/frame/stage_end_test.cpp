/*
 * Tests the stage-end object TFlyEnd by building the last stretch of a corridor and stepping it
 * frame by frame through RunFrame. Each test makes a StageEnd fixture and advances it with RunTo,
 * which keeps `frame` equal to the number of frames run since the stage end was made. The tests
 * then read the shared game state: scroll speed, music channel, planet flags, inventory flag and
 * object counts. They check the slowdown, the tune change at frame 120, the hand-over to fly-out
 * objects at frame 240, and how a destroyed ship or an open inventory changes that timeline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/exhaust.h"
#include "player/fly_out.h"
#include "player/ship.h"
#include "player/ship_death.h"
#include "sprite_world.h"

namespace {

constexpr Int kTrack = 34;  // music track m is effect 34 + m

// The last stretch of a corridor: the ship with its controller, shield blink
// and exhaust, and the stage end of `variant` made in frame 0.
struct StageEnd : SpriteWorld {
  // Found by scanning the object list after creation; only one TSpaceShip is created, so the scan
  // finds exactly that one.
  TSpaceShip* ship = nullptr;
  // Frames run so far. RunTo(last) does nothing when `last` is not above it.
  int frame = 0;

  // Both the speed and the pending speed change are set to `speed`, so the scroll starts at that
  // value with nothing queued. The player position matches the 112,144 creation point.
  explicit StageEnd(Int variant, const char* map = "map\\planet1", Float speed = 4.0f) {
    game.MapDirectory = map;
    game.bg_speed = speed;
    game.bg_speed_change = speed;
    game.X_Player = 112;
    game.Y_Player = 144;
    TSpaceShipManagement::Create(game, 112, 144);
    TSpaceShipShield::Create(game, 112, 144);
    TSpaceShip::Create(game, 112, 144);
    TSpaceShipFuel::Create(game, 112, 144);
    game.GameObjectList.ForEachOf<TSpaceShip>([&](TSpaceShip& s) { ship = &s; });
    TFlyEnd::Create(game, variant, 0);
  }
  void RunTo(int last) {
    while (frame < last) {
      ++frame;
      RunFrame(game);
    }
  }
  template <class T>
  size_t Count() {
    return game.GameObjectList.CountOf<T>();
  }
  // Maps the music channel's sound number back to a track. A channel started with 2000 + 34 + 19
  // gives 19.
  Int Music() { return platform.ChannelSound(game.Mchannel) - 2000 - kTrack; }
  // Queues one unit of damage past the caught fall: fatal in the ship's next
  // Collide.
  void FatalHitIn(int at) {
    // Runs one frame short, then leaves energy at 0 with min_energy 1 and Life -1. Frame `at` must
    // then end with energy below zero, and the assert stops the test if it does not.
    RunTo(at - 1);
    game.energy = 0;
    game.min_energy = 1;
    ship->Life = -1;
    RunTo(at);
    ASSERT_LT(game.energy, 0);
  }
};

// From 4.0 and 3.3 the scroll reaches 0 in frame 64, from 1.7 in frame 65, and never later than
// 65. Once stopped, a later speed change of 6 is wiped rather than applied.
TEST(StageEnd, SlowsTheScrollToAStopAndHoldsIt) {
  const struct {
    Float speed;
    int stopped_in;  // first frame at speed 0
  } cases[] = {{4.0f, 64}, {3.3f, 64}, {1.7f, 65}, {0.0f, 1}};
  for (const auto& c : cases) {
    StageEnd w(0, "map\\planet1", c.speed);
    while (w.game.bg_speed != 0 && w.frame < 100) w.RunTo(w.frame + 1);
    // At speed 0 the loop above never runs, so one frame is run here to reach the expected frame
    // 1.
    if (c.speed == 0) w.RunTo(1);
    EXPECT_EQ(w.frame, c.stopped_in) << c.speed;
    EXPECT_LE(w.frame, 65) << c.speed;
    w.game.bg_speed_change = 6.0f;  // a speed cell met on the way
    w.RunTo(200);
    EXPECT_EQ(w.game.bg_speed, 0.0f) << c.speed;
    EXPECT_EQ(w.game.bg_speed_change, 0.0f) << c.speed;
  }
}

// Variant 0: the corridor's track 19 plays through frame 119 and track 6 starts in frame 120. In
// frame 240 the ship, controller and fuel are removed, while the shield and the stage end stay. A
// fuel fly-out and one ship fly-out appear, and no white light is made.
TEST(StageEnd, OrdinaryEndTuneAtFrame120AndHandOverAt240) {
  StageEnd w(0);
  w.game.Mchannel = w.platform.PlaySound(2000 + kTrack + 19);  // the corridor's music
  w.RunTo(119);
  EXPECT_EQ(w.Music(), 19);
  w.RunTo(120);
  EXPECT_EQ(w.Music(), 6);
  w.RunTo(239);
  EXPECT_EQ(w.Count<TSpaceShip>(), 1u);
  EXPECT_EQ(w.Count<TSpaceShipUp>(), 0u);
  // Set in frame 239 so the fly-out created in frame 240 starts from this point and not from the
  // creation point.
  w.game.X_Player = 80;  // the last position the controller published
  w.game.Y_Player = 100;
  w.RunTo(240);
  EXPECT_EQ(w.Count<TSpaceShip>(), 0u);
  EXPECT_EQ(w.Count<TSpaceShipManagement>(), 0u);
  EXPECT_EQ(w.Count<TSpaceShipFuel>(), 0u);
  EXPECT_EQ(w.Count<TSpaceShipShield>(), 1u);
  EXPECT_EQ(w.Count<TFlyEnd>(), 1u);
  EXPECT_EQ(w.Count<TSpaceShipFuelUp>(), 1u);
  EXPECT_EQ(w.Count<TWhiteLight>(), 0u);
  std::vector<TSpaceShipUp*> up;
  w.game.GameObjectList.ForEachOf<TSpaceShipUp>([&](TSpaceShipUp& s) { up.push_back(&s); });
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]->Functions, 0);
  EXPECT_EQ(up[0]->X, 80);
  EXPECT_EQ(up[0]->Y, 100);  // its first step, made in the hand-over frame, is 0
}

// Making the stage end sets exactly the flag whose digit ends the map name, for both variants. The
// start corridor and a name with forward slashes set none.
TEST(StageEnd, ClearedFlagFromCreation) {
  const struct {
    const char* map;
    int flag;  // 0 to 4, -1 none
  } cases[] = {
      {"map\\planet0", 0}, {"map\\planet1", 1}, {"map\\planet2", 2}, {"map\\planet3", 3},
      {"map\\planet4", 4}, {"map\\planet_start", -1},  // the opening corridor
      {"map/planet2", -1},  // compared as written
  };
  for (const auto& c : cases) {
    for (Int variant : {0, 1}) {
      StageEnd w(variant, c.map);
      const Byte flags[] = {w.game.planet0, w.game.planet1, w.game.planet2, w.game.planet3, w.game.planet4};
      for (int n = 0; n < 5; ++n) EXPECT_EQ(flags[n], n == c.flag ? 1 : 0) << c.map << " planet" << n;
    }
  }
}

// Variant 1 keeps scrolling at 4.0 and keeps track 19. In frame 240 it plays effect 2 while the
// earlier effect keeps playing. It makes one white light whose X is kModeExplosion and a fly-out
// with Functions 1, and by frame 300 there is still only one light.
TEST(StageEnd, ExplosionRoadKeepsScrollingThenFlashesAt240) {
  StageEnd w(1);
  w.game.Mchannel = w.platform.PlaySound(2000 + kTrack + 19);
  w.game.channel = w.platform.PlaySound(2000 + 5);  // an effect still playing
  const platform::Channel before = w.game.channel;
  w.RunTo(239);
  EXPECT_EQ(w.game.bg_speed, 4.0f);
  EXPECT_EQ(w.Music(), 19);
  EXPECT_EQ(w.Count<TWhiteLight>(), 0u);
  w.RunTo(240);
  EXPECT_EQ(w.game.bg_speed, 4.0f);
  EXPECT_EQ(w.Music(), 19);
  EXPECT_EQ(w.LastEffect(), 2);
  EXPECT_TRUE(w.platform.ChannelPlaying(before));  // sound 2 does not cut it off
  std::vector<Double> flashes;
  w.game.GameObjectList.ForEachOf<TWhiteLight>([&](TWhiteLight& f) { flashes.push_back(f.X); });
  EXPECT_EQ(flashes, std::vector<Double>{kModeExplosion});
  EXPECT_EQ(w.Count<TSpaceShip>(), 0u);
  std::vector<Int> kinds;
  w.game.GameObjectList.ForEachOf<TSpaceShipUp>([&](TSpaceShipUp& s) { kinds.push_back(s.Functions); });
  EXPECT_EQ(kinds, std::vector<Int>{1});
  w.RunTo(300);
  EXPECT_EQ(w.Count<TWhiteLight>(), 1u);  // once
}

// When the ship dies at frame 100 or 239, frame 240 brings no fly-out, no fuel fly-out, no flash
// and no effect 2. The game-over text (3) comes 1024 + 25 frames after the hit, for example 100 +
// 1049 = 1149. The planet4 flag set at creation stays.
TEST(StageEnd, ShipDestroyedDuringTheEndGetsNoFlyOutAndLeadsToGameOver) {
  const struct {
    Int variant;
    int fatal_in;
  } cases[] = {{0, 100}, {0, 239}, {1, 100}, {1, 239}};
  for (const auto& c : cases) {
    StageEnd w(c.variant, "map\\planet4");
    w.FatalHitIn(c.fatal_in);
    w.RunTo(240);
    EXPECT_EQ(w.Count<TSpaceShip>(), 0u) << c.variant << " " << c.fatal_in;
    EXPECT_EQ(w.Count<TSpaceShipExplosion>(), 1u) << c.variant << " " << c.fatal_in;
    EXPECT_EQ(w.Count<TSpaceShipUp>(), 0u) << c.variant << " " << c.fatal_in;
    EXPECT_EQ(w.Count<TSpaceShipFuelUp>(), 0u) << c.variant << " " << c.fatal_in;
    EXPECT_EQ(w.Count<TWhiteLight>(), 0u) << c.variant << " " << c.fatal_in;
    EXPECT_NE(w.LastEffect(), 2) << c.variant << " " << c.fatal_in;
    while (w.game.text != 3 && w.frame < 1500) w.RunTo(w.frame + 1);
    // The death's timeout (frame 1024 of the death) and its fade.
    EXPECT_EQ(w.frame, c.fatal_in + 1024 + 25) << c.variant << " " << c.fatal_in;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFFCaller>(), 1u);  // the game-over screen
    EXPECT_EQ(w.game.planet4, 1) << c.variant << " " << c.fatal_in;
  }
}

// Opened at frame 10 and closed after frame 300, the inventory holds both the speed and the timer
// for 290 frames. The hand-over then moves from frame 240 to 240 + 290 = 530.
TEST(StageEnd, WaitsWhileTheInventoryIsOpen) {
  StageEnd w(0);
  w.RunTo(10);
  const Float speed = w.game.bg_speed;
  w.game.inv = 1;
  w.RunTo(300);
  EXPECT_EQ(w.game.bg_speed, speed);
  EXPECT_EQ(w.Count<TSpaceShipUp>(), 0u);
  w.game.inv = 0;
  w.RunTo(529);
  EXPECT_EQ(w.Count<TSpaceShipUp>(), 0u);
  w.RunTo(530);
  EXPECT_EQ(w.Count<TSpaceShipUp>(), 1u);
}

}  // namespace

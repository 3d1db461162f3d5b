/*
 * Tests SetUpMode and the setup functions it reaches: fly, GoToFly, StartMenu and Inventary.
 * AudioWorld registers one sprite and 56 sounds, so a track number can be read back from the music
 * channel. Classes folds the object list into runs of class names, so a whole screen's contents
 * can be compared as one short vector. Each test sets game fields, calls one setup and checks the
 * keys, music, text value, objects or counters it leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/modes.h"
#include "frame/tile_map.h"
#include "frame/title.h"
#include "frame/wave_script.h"
#include "player/exhaust.h"
#include "player/hud.h"
#include "player/ship.h"
#include "test_world.h"

namespace {

// A world whose asset table has one sprite, 34 effects and 22 tracks, sound
// handles numbered as their asset numbers.
struct AudioWorld : World {
  AudioWorld() {
    game.assets.AddImage(platform.AddImage(16, 16));
    game.max_img = 1;
    for (Int n = 2; n <= 1 + 34 + 22; ++n) game.assets.AddSound(n);
  }
  // Sound handles 36 to 57 are tracks 1 to 22, so handle 57 gives track 22. A silent channel gives
  // 0.
  Int TrackOnMusicChannel() {
    const int sound = platform.ChannelSound(game.Mchannel);
    return sound == platform::kNoSound ? 0 : sound - 1 - 34;
  }
  // The list as class names, a run of one class as "name*count".
  std::vector<std::string> Classes() {
    std::vector<std::string> runs;
    std::string last;
    int count = 0;
    // Appends the pending run as "name" or "name*count". It is called on each class change and
    // once at the end.
    auto flush = [&] {
      if (count > 0) runs.push_back(count == 1 ? last : last + "*" + std::to_string(count));
    };
    for (TGameObject* object : game.GameObjectList) {
      const std::string current = DemangledClass(*object);
      if (current != last) {
        flush();
        last = current;
        count = 0;
      }
      ++count;
    }
    flush();
    return runs;
  }
};

// Before each setup, Enter is held and handle 7 is playing. Every mode except bonus flushes the
// keys. A track of 0 leaves handle 7 playing, which reads back as 7 - 1 - 34. An unknown mode, 42,
// sets up the title.
TEST(Modes, EachSetUpFlushesPlaysSetsTextAndCreates) {
  using V = std::vector<std::string>;
  const V title{"TLightON", "TStartMenu*50", "TStartMenuSerdce"};
  // No map file here: 208 blank tiles. The opening corridor fills up from empty.
  const V corridor{"TLightON",     "TSpaceShipManagement", "TSpaceShipShield", "TSpaceShip", "TSpaceShipFuel",
                   "TBlackLine1",  "TEnergyLine",          "TBlackLine2",      "THeart",     "TEnergy1",
                   "TShotIMG",     "TBackGround*208"};
  const V transformation{"TLightON", "TBlackLine1", "TEnergyLine", "TBlackLine2", "TEnergy0*8",
                         "THeart",   "TShotIMG",    "TBackGround*208", "TKestraGoToFly"};
  const V planets{"TLightON", "TStartMenu*48", "TPlanet1", "TPlanet2", "TPlanet3", "TPlanet4", "TPlanetShip"};
  const struct {
    Int mode;
    bool flushes;
    Int track;  // 0: the music is not touched
    Byte text;
    V classes;
  } cases[] = {
      {kModeTitle, true, 22, 2, title},
      {kModeFly, true, 12, 1, corridor},
      {kModeChoicePlanet, true, 16, 4, planets},
      {kModeGameOver, true, 0, 3, {"TLightON", "TLightOFFCaller"}},
      {kModeEnding, true, 11, 8, {"TLightON", "TEndingScreen*56"}},
      {kModeGoToFly, true, 13, 1, transformation},
      {kModeBonus, false, 0, 6, {"TLightON", "TBonus"}},
      {kModeWalk, true, 18, 1, {"TLightON", "TKestraManagement", "TKestra", "TSpaceShipShield", "TBackGroundWalk*208"}},
      {42, true, 22, 2, title},
  };
  for (const auto& c : cases) {
    AudioWorld w;
    w.game.MapDirectory = "map\\planet_start";
    w.platform.PressKeyNow(platform::kKeyEnter);
    w.game.Mchannel = w.platform.PlaySound(7);  // something already playing
    SetUpMode(w.game, c.mode);
    EXPECT_EQ(w.platform.KeyHit(platform::kKeyEnter), c.flushes ? 0 : 1) << c.mode;
    EXPECT_EQ(w.TrackOnMusicChannel(), c.track == 0 ? 7 - 1 - 34 : c.track) << c.mode;
    EXPECT_EQ(w.game.text, c.text) << c.mode;
    EXPECT_EQ(w.Classes(), c.classes) << c.mode;
  }
  // Explosion stops the music channel and sets text to 0.
  AudioWorld w;  // the explosion sequence is silent
  w.game.Mchannel = w.platform.PlaySound(7);
  SetUpMode(w.game, kModeExplosion);
  EXPECT_FALSE(w.platform.ChannelPlaying(w.game.Mchannel));
  EXPECT_EQ(w.game.text, 0);
}

// The TLightON made by each mode has a mode-specific X: 1 for game over, 128 for the ending and 0
// for the title.
TEST(Modes, FadeInsThatStay) {
  for (auto [mode, x] : {std::pair{kModeGameOver, 1}, {kModeEnding, 128}, {kModeTitle, 0}}) {
    AudioWorld w;
    SetUpMode(w.game, mode);
    bool found = false;
    w.game.GameObjectList.ForEachOf<TLightON>([&](TLightON& fade) {
      found = true;
      EXPECT_EQ(fade.X, x) << mode;
    });
    EXPECT_TRUE(found);
  }
}

// For each map, fly picks a track and a level multiplier, and only planet_start starts with speed
// 4. An unlisted map plays nothing and keeps the multiplier of 9. Every map resets the boss, end
// flag and map counters.
TEST(Modes, CorridorTable) {
  const struct {
    const char* map;
    Int track;
    Byte multiplier;
    Float speed;
  } cases[] = {
      {"map\\planet_start", 12, 1, 4}, {"map\\planet0", 19, 2, 0}, {"map\\planet1", 19, 2, 0},
      {"map\\planet2", 14, 2, 0},      {"map\\planet3", 2, 2, 0},  {"map\\planet4", 20, 3, 0},
      {"map\\elsewhere", 0, 9, 0},
  };
  for (const auto& c : cases) {
    AudioWorld w;
    w.game.MapDirectory = c.map;
    w.game.level_multiplier = 9;
    w.game.bg_speed = 3;
    w.game.bg_speed_change = 3;
    w.game.boss = 2;
    w.game.end_fly = 1;
    w.game.MapLentgh = 50;
    w.game.LoadStroka = 50;
    fly(w.game);
    EXPECT_EQ(w.TrackOnMusicChannel(), c.track) << c.map;
    EXPECT_EQ(w.game.level_multiplier, c.multiplier) << c.map;
    EXPECT_EQ(w.game.bg_speed, c.speed) << c.map;
    EXPECT_EQ(w.game.bg_speed_change, 0) << c.map;
    EXPECT_EQ(w.game.boss, 0) << c.map;
    EXPECT_EQ(w.game.end_fly, 0) << c.map;
    EXPECT_EQ(w.game.MapLentgh, 0);
    EXPECT_EQ(w.game.LoadStroka, 0);
  }
}

TEST(Modes, CorridorEnergy) {
  // The opening corridor fills the bar from empty, even when it was full.
  AudioWorld opening;
  opening.game.MapDirectory = "map\\planet_start";
  opening.game.energy = 64;
  opening.game.new_energy = 64;
  opening.game.ship_damage = 1;
  fly(opening.game);
  EXPECT_EQ(opening.game.energy, 0);
  EXPECT_EQ(opening.game.new_energy, 0);
  EXPECT_EQ(opening.game.ship_damage, 0);
  // A planet keeps the energy it brought.
  AudioWorld planet;
  planet.game.MapDirectory = "map\\planet2";
  planet.game.energy = 40;
  planet.game.new_energy = 80;
  planet.game.max_hp = 5;
  planet.game.max_energy = 80;
  fly(planet.game);
  EXPECT_EQ(planet.game.energy, 40);
  EXPECT_EQ(planet.game.max_hp, 5);
  // max_energy 80 divided by 8 gives 10 empty cells. No full cells appear, even though energy is
  // 40.
  EXPECT_EQ(planet.game.GameObjectList.CountOf<TEnergy0>(), 10u);  // one cell per 8 of max_energy
  EXPECT_EQ(planet.game.GameObjectList.CountOf<TEnergy1>(), 0u);
}

// GoToFly fills new_energy to max_energy, sets both speeds to 4 and points MapDirectory at the
// transformation map.
TEST(Modes, TransformationScenePreparesTheCorridor) {
  AudioWorld w;
  w.game.max_energy = 80;
  w.game.MapDirectory = "map\\planet3";
  GoToFly(w.game);
  EXPECT_EQ(w.game.new_energy, 80);
  EXPECT_EQ(w.game.bg_speed, 4);
  EXPECT_EQ(w.game.bg_speed_change, 4);
  EXPECT_EQ(w.game.MapDirectory, "map\\gotofly");
}

// StartMenu clears boss, monster and min_energy, and refills energy to max_energy.
TEST(Modes, TitleRefillsEnergyAndForgetsBosses) {
  AudioWorld w;
  w.game.boss = 3;
  w.game.monster = 9;
  w.game.energy = 5;
  w.game.max_energy = 72;
  w.game.min_energy = 1;
  StartMenu(w.game);
  EXPECT_EQ(w.game.boss, 0);
  EXPECT_EQ(w.game.monster, 0);
  EXPECT_EQ(w.game.energy, 72);
  EXPECT_EQ(w.game.min_energy, 0);
}

// Inventary plays effect handle 27 and opens the inventory. It waits 320 ms once, then clears
// Tab's hit count and held state and sets text to 5.
TEST(Modes, InventoryOpensAfterItsPauseAndForgetsKeysPressedMeanwhile) {
  AudioWorld w;
  w.game.text = 1;
  w.platform.PressKeyNow(platform::kKeyTab);
  Inventary(w.game);
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), 1 + 26);
  EXPECT_EQ(w.game.inv, 1);
  ASSERT_EQ(w.platform.Delays().size(), 1u);
  EXPECT_EQ(w.platform.Delays()[0], 320);
  EXPECT_EQ(w.platform.KeyHit(platform::kKeyTab), 0);
  EXPECT_FALSE(w.platform.KeyDown(platform::kKeyTab));
  EXPECT_EQ(w.game.text, 5);
}

}  // namespace

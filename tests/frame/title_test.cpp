/*
 * Tests the title screen's menu cursor and its star backdrop by calling UpdateState directly,
 * without running whole frames. TitleWorld makes one cursor and keeps a pointer to it. Requested
 * reads the chosen mode from the X of the TLightOFF fade that a selection creates. Tap presses and
 * releases a key within one frame, so the tests can check how presses, holds and Enter in the same
 * frame interact.
 */
#include <gtest/gtest.h>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/title.h"
#include "test_world.h"

namespace {

struct TitleWorld : World {
  // Set from the list right after creation, which holds a single TStartMenuSerdce.
  TStartMenuSerdce* cursor = nullptr;
  TitleWorld() {
    TStartMenuSerdce::Create(game, 0, 0);
    game.GameObjectList.ForEachOf<TStartMenuSerdce>([&](TStartMenuSerdce& c) { cursor = &c; });
  }
  // The mode the cursor asked for, or -1.
  Int Requested() {
    // The last fade found decides; with none, -1 is returned.
    Int mode = -1;
    game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& fade) { mode = Trunc(fade.X); });
    return mode;
  }
  // The key is both pressed and released before the next update sees it.
  void Tap(int key) {
    platform.PressKeyNow(key);
    platform.ReleaseKeyNow(key);
  }
};

// The cursor starts on the continue line at 160 and moves 16 per step between 144 and 160. A step
// to 176 or 128 wraps to the other line. A key held over five updates moves the cursor once.
TEST(Title, CursorMovesOnExactlyOnePressAndWraps) {
  TitleWorld w;
  EXPECT_EQ(w.cursor->Y, 160);
  EXPECT_EQ(w.cursor->X, 48);
  EXPECT_EQ(w.cursor->Image, 1729);
  w.Tap(platform::kKeyDown);
  w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.cursor->Y, 144);  // 176 wraps to the new-game line
  w.Tap(platform::kKeyUp);
  w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.cursor->Y, 160);  // 128 wraps to the continue line
  w.Tap(platform::kKeyDown);
  w.Tap(platform::kKeyDown);  // two presses in one frame count as none
  w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.cursor->Y, 160);
  w.platform.PressKeyNow(platform::kKeyUp);  // held: moves once
  for (int i = 0; i < 5; ++i) w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.cursor->Y, 144);
}

// With no map or the start corridor, continue becomes a new game: score 0, chip 50, flags and
// weapons cleared, the map reset to the start corridor and the cursor moved to 144. On a planet
// map it opens the planet choice and keeps everything.
TEST(Title, ContinueRule) {
  const struct {
    const char* map;
    Int mode;
    Int cursor_y;
  } cases[] = {
      {"", kModeFly, 144},
      {"map\\planet_start", kModeFly, 144},
      {"map\\planet0", kModeChoicePlanet, 160},
      {"map\\planet4", kModeChoicePlanet, 160},
  };
  for (const auto& c : cases) {
    TitleWorld w;
    w.game.MapDirectory = c.map;
    w.game.score = 777;
    w.game.chip = 90;
    w.game.planet2 = 1;
    w.game.weapon9_power = 2;
    w.Tap(platform::kKeyEnter);
    w.cursor->UpdateState(w.game);
    EXPECT_EQ(w.Requested(), c.mode) << c.map;
    EXPECT_EQ(w.cursor->Y, c.cursor_y) << c.map;
    const bool kept = c.mode == kModeChoicePlanet;
    EXPECT_EQ(w.game.score, kept ? 777 : 0) << c.map;
    EXPECT_EQ(w.game.chip, kept ? 90 : 50) << c.map;
    EXPECT_EQ(w.game.planet2, kept ? 1 : 0) << c.map;
    EXPECT_EQ(w.game.weapon9_power, kept ? 2 : 0) << c.map;
    EXPECT_EQ(w.game.MapDirectory, kept ? c.map : "map\\planet_start") << c.map;
  }
}

// A new game resets weapon, weapon_power, weapon1_power, EE, max_energy, energy and
// level_multiplier, and leaves use_chip, shot and MapDirectory2 as they were.
TEST(Title, NewGameResetsInTheEnterFrame) {
  TitleWorld w;
  w.game.MapDirectory = "map\\planet1";
  w.game.weapon = 7;
  w.game.weapon_power = 3;
  w.game.EE = 40;
  w.game.max_energy = 96;
  w.game.level_multiplier = 3;
  w.game.use_chip = 5;
  w.game.shot = 9;
  w.game.MapDirectory2 = "map\\planet3";
  w.Tap(platform::kKeyDown);  // Enter in the same frame acts after the move
  w.Tap(platform::kKeyEnter);
  w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.Requested(), kModeFly);
  EXPECT_EQ(w.game.weapon, 1);
  EXPECT_EQ(w.game.weapon_power, 1);
  EXPECT_EQ(w.game.weapon1_power, 1);
  EXPECT_EQ(w.game.EE, 0);
  EXPECT_EQ(w.game.max_energy, 64);
  EXPECT_EQ(w.game.energy, 64);
  EXPECT_EQ(w.game.level_multiplier, 2);
  EXPECT_EQ(w.game.use_chip, 5);  // not part of the reset
  EXPECT_EQ(w.game.shot, 9);
  EXPECT_EQ(w.game.MapDirectory2, "map\\planet3");
  // A second Enter during the fade does nothing.
  w.Tap(platform::kKeyEnter);
  w.Tap(platform::kKeyUp);
  w.cursor->UpdateState(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TLightOFF>(), 1u);
  EXPECT_EQ(w.cursor->Y, 144);
}

TEST(Title, StarsAndPictures) {
  World w;
  TStartMenu::Create(w.game, 0, 0);
  // The stars must take the first 96 draws of a freshly made generator, X then Y for each star in
  // turn.
  platform::Random dice;
  std::vector<TStartMenu*> objects;
  w.game.GameObjectList.ForEachOf<TStartMenu>([&](TStartMenu& o) { objects.push_back(&o); });
  ASSERT_EQ(objects.size(), 50u);
  for (size_t i = 0; i < 48; ++i) {
    // The 48 stars alternate between images 1711 and 1712. The two objects after them are pictures
    // at fixed positions.
    EXPECT_EQ(objects[i]->Image, i % 2 == 0 ? 1711 : 1712);
    EXPECT_EQ(objects[i]->X, dice.Rnd(0, 240));  // X, then Y, star by star
    EXPECT_EQ(objects[i]->Y, dice.Rnd(0, 192));
    EXPECT_EQ(objects[i]->order, 0);
  }
  EXPECT_EQ(objects[48]->Image, 1709);
  EXPECT_EQ(objects[48]->X, 32);
  EXPECT_EQ(objects[48]->Y, 100);
  EXPECT_EQ(objects[49]->Image, 1710);
  EXPECT_EQ(objects[49]->Y, -8);
}

}  // namespace

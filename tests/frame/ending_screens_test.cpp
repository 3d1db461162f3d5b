/*
 * Tests the two end-of-game screens. SetUpMode with kModeExplosion stops the music channel, clears
 * text and lays out a fade-in, 48 TOmbraxExplosion objects, the planet and the ship. The planet's
 * UpdateState then spawns TBoom4 bursts at random places and finally a TWhiteLight. kModeEnding
 * builds 48 alternating images and eight pictures as TEndingScreen objects. Any of them sets quit
 * while Enter or Escape is held, which RunFrame and RunMainLoop turn into a normal exit.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "enemies/explosions.h"
#include "frame/ending_screens.h"
#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/modes.h"
#include "player/fly_out.h"
#include "sprite_world.h"

namespace {

using platform::kKeyEnter;
using platform::kKeyEscape;

TEST(EndingExplosion, SetUpMakesStarsPlanetAndShipInSilence) {
  SpriteWorld w;
  w.game.Mchannel = w.platform.PlaySound(2000 + 34 + 19);
  w.game.text = 1;
  SetUpMode(w.game, kModeExplosion);
  EXPECT_FALSE(w.platform.ChannelPlaying(w.game.Mchannel));
  EXPECT_EQ(w.game.text, 0);
  std::vector<std::type_index> classes;
  for (TGameObject* object : w.game.GameObjectList) classes.emplace_back(typeid(*object));
  std::vector<std::type_index> expected{typeid(TLightON)};
  for (int i = 0; i < 48; ++i) expected.emplace_back(typeid(TOmbraxExplosion));
  expected.emplace_back(typeid(TOmbraxExplosion2));
  expected.emplace_back(typeid(TSpaceShipEnd));
  // The comparison is in creation order: the fade-in, the 48 objects, the planet, then the ship.
  // Reordering them in SetUpMode fails here.
  EXPECT_EQ(classes, expected);
  const auto planet = All<TOmbraxExplosion2>(w.game);
  EXPECT_EQ(planet[0]->X, 76);
  EXPECT_EQ(planet[0]->Y, 80);
  EXPECT_EQ(planet[0]->Image, 1710);
  EXPECT_EQ(planet[0]->order, 0);
  const auto ship = All<TSpaceShipEnd>(w.game);
  EXPECT_EQ(ship[0]->X, 112);
  EXPECT_EQ(ship[0]->Y, 130);
}

TEST(EndingExplosion, BurstsFromFrame122EverySixteenFramesAndTheFlashAt360) {
  SpriteWorld w;
  TOmbraxExplosion2::Create(w.game, 0, 0);
  TOmbraxExplosion2* planet = All<TOmbraxExplosion2>(w.game)[0];
  platform::Random same;  // the game's generator from its start
  std::vector<int> burst_frames;
  size_t seen = 0;
  // UpdateState is called directly rather than through RunFrame, so only the planet advances and
  // the frame counts are exact.
  for (int frame = 1; frame <= 400; ++frame) {
    planet->UpdateState(w.game);
    const auto bursts = All<TBoom4>(w.game);
    // A longer list marks a new burst. Its position must equal the next two draws of a generator
    // started the same way, so nothing else may draw from the game's generator between bursts.
    if (bursts.size() > seen) {
      burst_frames.push_back(frame);
      const Int x = Trunc(same.Rnd(92, 140));  // x drawn before y
      const Int y = Trunc(same.Rnd(88, 120));
      EXPECT_EQ(bursts.back()->X, x) << frame;
      EXPECT_EQ(bursts.back()->Y, y) << frame;
      // Rnd(92, 140) truncated gives 92 to 139, so the upper bound itself never appears.
      EXPECT_GE(x, 92);
      EXPECT_LE(x, 139);
      EXPECT_GE(y, 88);
      EXPECT_LE(y, 119);
      seen = bursts.size();
    }
    EXPECT_EQ(All<TWhiteLight>(w.game).size(), frame >= 360 ? 1u : 0u) << frame;
  }
  ASSERT_GE(burst_frames.size(), 3u);
  EXPECT_EQ(burst_frames[0], 122);
  EXPECT_EQ(burst_frames[1], 138);
  for (size_t i = 1; i < burst_frames.size(); ++i) EXPECT_EQ(burst_frames[i] - burst_frames[i - 1], 16);
  // The flash's X holds the mode it leads to.
  EXPECT_EQ(All<TWhiteLight>(w.game)[0]->X, kModeBonus);
}

TEST(EndingScreen, SetUpMakesStarsThenPictures) {
  SpriteWorld w;
  SetUpMode(w.game, kModeEnding);
  const auto objects = All<TEndingScreen>(w.game);
  ASSERT_EQ(objects.size(), 48u + 8u);
  // Even indices get 1711 and odd ones 1712; the eight pictures follow in a fixed order.
  for (size_t i = 0; i < 48; ++i) EXPECT_EQ(objects[i]->Image, i % 2 == 0 ? 1711 : 1712) << i;
  const struct {
    Int image;
    double x, y;
  } pictures[] = {{1867, 16, 100}, {1715, 182, 46}, {1713, 53, 42}, {1714, 103, 62},
                  {1714, 143, 42}, {1714, 120, 56}, {1714, 26, 60}, {1716, 174, 48}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(objects[48 + i]->Image, pictures[i].image) << i;
    EXPECT_EQ(objects[48 + i]->X, pictures[i].x) << i;
    EXPECT_EQ(objects[48 + i]->Y, pictures[i].y) << i;
    EXPECT_EQ(objects[48 + i]->order, 0) << i;
  }
}

TEST(EndingScreen, ShipBlinksAndDriftsOnePixelIn80Frames) {
  SpriteWorld w;
  TEndingScreen::Create(w.game, 128, 0);
  const auto objects = All<TEndingScreen>(w.game);
  // Create made the whole set, and the last object in it is the ship.
  TEndingScreen* ship = objects.back();
  std::vector<double> others;
  for (TEndingScreen* object : objects) others.push_back(object->X);
  for (int frame = 1; frame <= 80; ++frame) {
    EXPECT_TRUE(RunFrame(w.game));
    EXPECT_EQ(ship->Image, frame % 2 == 1 ? 1717 : 1716) << frame;
  }
  // NEAR rather than EQ allows for rounding in the movement accumulated over 80 frames.
  EXPECT_NEAR(ship->X, 173.0, 1e-5);
  // Every other object keeps its X, so only the ship moves.
  for (size_t i = 0; i + 1 < objects.size(); ++i) EXPECT_EQ(objects[i]->X, others[i]) << i;
}

TEST(EndingScreen, EveryObjectEndsTheProgramWhileEnterOrEscapeIsHeld) {
  for (int key : {kKeyEnter, kKeyEscape}) {
    SpriteWorld w;
    TEndingScreen::Create(w.game, 128, 0);
    // A press released again is no hold: nothing ends.
    w.platform.PressKeyNow(key);
    // The key is already up when UpdateState looks, so quit must stay false.
    w.platform.ReleaseKeyNow(key);
    for (TEndingScreen* object : All<TEndingScreen>(w.game)) object->UpdateState(w.game);
    EXPECT_FALSE(w.game.quit) << key;
    // Held, even once its press has been asked for elsewhere.
    w.platform.PressKeyNow(key);
    // KeyHit takes the press. Quit must still be set afterwards, so the objects read the held
    // state rather than the hit.
    w.platform.KeyHit(key);
    for (TEndingScreen* object : All<TEndingScreen>(w.game)) {
      // Quit is cleared before each object, so each one is shown to set it on its own.
      w.game.quit = false;
      object->UpdateState(w.game);
      EXPECT_TRUE(w.game.quit) << key << " image " << object->Image;
    }
  }
}

TEST(EndingScreen, EnterEndsTheMainLoopCleanly) {
  SpriteWorld w;
  Ending(w.game);
  // Without a key the loop goes on. With Enter down, RunFrame returns false and RunMainLoop
  // returns 0.
  EXPECT_TRUE(RunFrame(w.game));
  w.platform.PressKeyNow(kKeyEnter);
  EXPECT_FALSE(RunFrame(w.game));
  EXPECT_EQ(RunMainLoop(w.game), 0);
}

TEST(EndingScreen, EnterDoesNotEndOtherScreens) {
  SpriteWorld w;
  SetUpMode(w.game, kModeExplosion);
  w.platform.PressKeyNow(kKeyEnter);
  // Enter held for five frames on the explosion screen never sets quit, so its objects do not
  // share the ending screen's key check.
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(RunFrame(w.game));
  EXPECT_FALSE(w.game.quit);
}

}  // namespace

/*
 * Checks the TKestraGoToFly scene, in which the heroine descends, changes sprites, then climbs and
 * hands over to flight. SceneWorld creates her at (112, 24) with two map directories set. Time
 * reads her own counter, so RunTo advances main-loop frames until that counter reaches a value,
 * tapping Enter before a chosen frame. Cases check the sprite steps, the y path, the fade to
 * kModeFly with the map switch, and the exhaust lit at frame 256.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "player/exhaust.h"
#include "player/transformation.h"
#include "test_world.h"

namespace {

struct SceneWorld : World {
  TKestraGoToFly* heroine = nullptr;
  SceneWorld() {
    game.MapDirectory = "map\\gotofly";
    // Copied into MapDirectory when flight is requested.
    game.MapDirectory2 = "map\\planet2";
    TKestraGoToFly::Create(game, 112, 24);
    game.GameObjectList.ForEachOf<TKestraGoToFly>([&](TKestraGoToFly& h) { heroine = &h; });
  }
  // Runs frames up to `last`, pressing Enter at the start of frame `enter`.
  void RunTo(int last, int enter = -1) {
    // Relies on the heroine's Time rising by one each frame; if it stopped, this loop would not
    // end.
    while (Time() < last) {
      // Enter is tapped just before the frame whose number equals `enter`.
      if (Time() + 1 == enter) {
        platform.PressKeyNow(platform::kKeyEnter);
        platform.ReleaseKeyNow(platform::kKeyEnter);
      }
      RunFrame(game);
    }
  }
  int Time() const { return heroine->Time; }
  size_t Fades() { return game.GameObjectList.CountOf<TLightOFF>(); }
};

// After one frame she is at Y 24.5; the player position published is X + 1 and Y + 6 (113, 30.5).
TEST(Transformation, StartsDescendingOnLayerOne) {
  SceneWorld w;
  EXPECT_EQ(w.heroine->Image, 1924);
  EXPECT_EQ(w.heroine->order, 1);
  EXPECT_EQ(w.heroine->Functions, 1);
  w.RunTo(1);
  EXPECT_EQ(w.heroine->Y, 24.5);
  EXPECT_EQ(w.game.X_Player, 113);
  EXPECT_EQ(w.game.Y_Player, 30.5f);
}

// The frames in which the sprite moves on: steps of 5, 5 and 6 frames while
// descending, then 3, 3 and 2 (the reset in frame 183 makes one step 4 long),
// and none after frame 256.
TEST(Transformation, SpriteSteps) {
  const std::vector<int> steps{60,  65,  71,  76,  81,  87,  92,  97,  103, 108, 113, 119, 124,
                               129, 135, 140, 145, 151, 156, 161, 167, 172, 175, 178, 181, 185,
                               188, 190, 193, 196, 198, 201, 204, 206, 209, 212, 214, 217, 220,
                               222, 225, 228, 230, 233, 236, 238, 241, 244, 246, 249, 252, 254};
  SceneWorld w;
  std::vector<int> changes;
  Int image = w.heroine->Image;
  for (int frame = 1; frame <= 319; ++frame) {
    w.RunTo(frame);
    if (w.heroine->Image != image) changes.push_back(frame);
    image = w.heroine->Image;
  }
  EXPECT_EQ(changes, steps);
}

// Y rises by 0.5 a frame from 24 (frame 59: 24 + 29.5 = 53.5), holds at 151.5 in frames 255 and
// 256, then climbs, reaching 21.5 at frame 320; Y_Player stays Y + 6 throughout.
TEST(Transformation, SpritesAndPositionsAtTheGivenFrames) {
  const struct {
    int frame;
    Int image;
    Double y;
  } cases[] = {
      {59, 1924, 53.5},     {60, 1925, 54},      {151, 1942, 99.5},  {155, 1942, 101.5},
      {156, 1933, 102},     {254, 1936, 151},    {255, 1936, 151.5}, {256, 1936, 151.5},
      {257, 1936, 151.4375}, {300, 1936, 89.625}, {319, 1936, 25.5}, {320, 1936, 21.5},
  };
  SceneWorld w;
  for (const auto& c : cases) {
    w.RunTo(c.frame);
    EXPECT_EQ(w.heroine->Image, c.image) << c.frame;
    EXPECT_EQ(w.heroine->Y, c.y) << c.frame;
    EXPECT_EQ(w.heroine->X, 112) << c.frame;
    EXPECT_EQ(w.game.Y_Player, static_cast<Float>(c.y + 6)) << c.frame;
  }
}

// Enter in frame n requests in that frame; otherwise the request comes at 320. The fade's X is
// kModeFly, MapDirectory switches and dmg becomes 1.
TEST(Transformation, FlightRequestedAtFrame320OrOnEnter) {
  const struct {
    int enter;  // -1: no Enter
    int request;
  } cases[] = {{1, 1}, {100, 100}, {-1, 320}};
  for (const auto& c : cases) {
    SceneWorld w;
    w.RunTo(c.request - 1, c.enter);
    EXPECT_EQ(w.Fades(), 0u) << c.request;
    EXPECT_EQ(w.game.MapDirectory, "map\\gotofly");
    w.RunTo(c.request, c.enter);
    ASSERT_EQ(w.Fades(), 1u) << c.request;
    w.game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& fade) { EXPECT_EQ(fade.X, kModeFly); });
    EXPECT_EQ(w.game.MapDirectory, "map\\planet2");
    EXPECT_EQ(w.heroine->dmg, 1);
  }
}

TEST(Transformation, SecondEnterDoesNothing) {
  SceneWorld w;
  w.RunTo(1, 1);
  // Changed after the first request: the second Enter would copy it, so the unchanged MapDirectory
  // shows that no second request was made.
  w.game.MapDirectory2 = "map\\planet0";
  w.RunTo(2, 2);
  EXPECT_EQ(w.Fades(), 1u);
  EXPECT_EQ(w.game.MapDirectory, "map\\planet2");
}

TEST(Transformation, ExhaustLitAtFrame256EvenAfterTheRequest) {
  SceneWorld w;
  // The request comes at 240, yet the exhaust still appears at frame 256, at (113 + 8, 151.5 + 6 +
  // 27), and only one exists by frame 260.
  w.RunTo(255, 240);
  EXPECT_EQ(w.Fades(), 1u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuel>(), 0u);
  w.RunTo(256);
  ASSERT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuel>(), 1u);
  w.game.GameObjectList.ForEachOf<TSpaceShipFuel>([&](TSpaceShipFuel& flame) {
    EXPECT_EQ(flame.X, 113 + 8);
    EXPECT_EQ(flame.Y, 151.5 + 6 + 27);
  });
  w.RunTo(260);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuel>(), 1u);
}

}  // namespace

/*
 * Runs the ship's exhaust flames through whole game frames with RunFrame. TSpaceShipFuel picks a
 * sprite pair from the background speed, alternates the two every two frames, follows the player,
 * and shifts its sprite by the hit flicker kept in dmg. TSpaceShipFuelUp uses the fastest pair at
 * every speed tried. The tests set speed, player position, energy and damage counters in Game
 * directly; when energy falls below zero the first flame is removed and the departing one is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/main_loop.h"
#include "player/exhaust.h"
#include "test_world.h"

namespace {

// The main loop eases the speed toward its target: hold it.
void HoldSpeed(Game& game, Float speed) {
  // Setting the target as well as the speed leaves the easing nothing to change.
  game.bg_speed = speed;
  game.bg_speed_change = speed;
}

// The flame's sprite after each of `frames` frames.
template <class T>
std::vector<Int> Images(World& w, int frames) {
  // Records every flame of type T after each frame, so with a single flame the vector holds one
  // image per frame.
  std::vector<Int> images;
  for (int frame = 0; frame < frames; ++frame) {
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<T>([&](T& flame) { images.push_back(flame.Image); });
  }
  return images;
}

TEST(Exhaust, SpeedBandsPickThePairAndEachImageLastsTwoFrames) {
  const struct {
    Float bg_speed;
    Int first, second;
  } cases[] = {
      {0.0f, 1797, 1},     {0.5f, 1797, 1},     {0.99f, 1797, 1},    {1.0f, 1797, 1796},
      {1.5f, 1797, 1796},  {2.0f, 1796, 1795},  {2.99f, 1796, 1795}, {3.0f, 1795, 1794},
      {4.0f, 1795, 1794},
  };
  // Below speed 1 the pair is 1797 and 1; from 1 up to 2 it is 1797 and 1796; from 2 up to 3 it is
  // 1796 and 1795; from 3 up it is 1795 and 1794; the first frame still shows 1797, the image set
  // at creation.
  for (const auto& c : cases) {
    World w;
    HoldSpeed(w.game, c.bg_speed);
    TSpaceShipFuel::Create(w.game, 0, 0);
    const Int a = c.first, b = c.second;
    EXPECT_EQ(Images<TSpaceShipFuel>(w, 9), (std::vector<Int>{1797, a, a, b, b, a, a, b, b})) << c.bg_speed;
  }
}

// A negative speed (left by the debug slow-down key) is in no band: the
// flame stands still.
TEST(Exhaust, NegativeSpeedKeepsTheFlame) {
  World w;
  HoldSpeed(w.game, -0.25f);
  TSpaceShipFuel::Create(w.game, 0, 0);
  EXPECT_EQ(Images<TSpaceShipFuel>(w, 6), (std::vector<Int>(6, 1797)));
}

TEST(Exhaust, FollowsThePlayerBelowTheTail) {
  World w;
  w.game.X_Player = 100.5f;
  w.game.Y_Player = 50;
  // The flame sits 8 to the right of and 27 below the player, whatever the create arguments: 100.5
  // + 8 = 108.5 and 50 + 27 = 77.
  TSpaceShipFuel::Create(w.game, 7, 7);
  TSpaceShipFuelUp::Create(w.game, 7, 7);
  for (TGameObject* flame : w.game.GameObjectList) {
    EXPECT_EQ(flame->X, 108.5);
    EXPECT_EQ(flame->Y, 77);
    EXPECT_EQ(flame->Image, 1797);
    EXPECT_EQ(flame->order, 6);
  }
  w.game.X_Player = 20;
  w.game.Y_Player = -3.25f;
  // One frame later it has followed the player: 20 + 8 = 28 and -3.25 + 27 = 23.75.
  RunFrame(w.game);
  for (TGameObject* flame : w.game.GameObjectList) {
    EXPECT_EQ(flame->X, 28);
    EXPECT_EQ(flame->Y, 23.75);
  }
}

TEST(Exhaust, HitFlickerShiftsTheSpriteSet) {
  World w;
  HoldSpeed(w.game, 4);
  w.game.ship_damage = 1;
  // The shield blink, which runs before the flame, moves the hit on.
  TProbe* shield = TProbe::Create(w.game, "shield", 6);
  shield->on_update = [](TProbe&, Game& game) { game.damage_time += 1; };
  TSpaceShipFuel::Create(w.game, 0, 0);
  std::vector<Float> offsets;
  std::vector<Int> images;
  for (int frame = 1; frame <= 18; ++frame) {
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<TSpaceShipFuel>([&](TSpaceShipFuel& flame) {
      offsets.push_back(flame.dmg);
      images.push_back(flame.Image);
    });
  }
  // The sprite uses the offset from the frame before: frame 3 shows 1803, which is 1795 + 8, while
  // dmg already reads 4, and frame 4 shows 1798, which is 1794 + 4.
  EXPECT_EQ(offsets, (std::vector<Float>{8, 8, 4, 4, 12, 12, 0, 0, 8, 8, 4, 4, 12, 12, 0, 0, 8, 8}));
  EXPECT_EQ(images, (std::vector<Int>{1797, 1803, 1803, 1798, 1798, 1807, 1807, 1794, 1794, 1803, 1803, 1798,
                                      1798, 1807, 1807, 1794, 1794, 1803}));
}

TEST(Exhaust, FlickerOffsetOutsideAHit) {
  const struct {
    Int ship_damage, damage_time;
    Float dmg_after;
  } cases[] = {
      {1, 0, 12},   // no hit yet this stage: the offset stays
      {1, 25, 12},  // past the cycle: likewise
      {1, 24, 0},  {1, 17, 8}, {0, 3, 0}, {2, 3, 0},
  };
  // Only ship_damage 1 runs the flicker, and any other value clears the offset; inside the cycle,
  // damage_time 24 gives 0 and 17 gives 8.
  for (const auto& c : cases) {
    World w;
    w.game.ship_damage = c.ship_damage;
    w.game.damage_time = c.damage_time;
    TSpaceShipFuel::Create(w.game, 0, 0);
    w.game.GameObjectList.ForEachOf<TSpaceShipFuel>([](TSpaceShipFuel& flame) { flame.dmg = 12; });
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<TSpaceShipFuel>([&](TSpaceShipFuel& flame) {
      EXPECT_EQ(flame.dmg, c.dmg_after) << c.ship_damage << "/" << c.damage_time;
    });
  }
}

TEST(Exhaust, FlameGoesOutWhenTheEnergyFallsBelowZeroButNotTheDepartingOne) {
  const struct {
    Int energy;
    size_t fuel, fuel_up;
  } cases[] = {{0, 1, 1}, {-1, 0, 1}, {-100, 0, 1}};
  for (const auto& c : cases) {
    World w;
    w.game.energy = c.energy;
    TSpaceShipFuel::Create(w.game, 0, 0);
    TSpaceShipFuelUp::Create(w.game, 0, 0);
    RunFrame(w.game);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuel>(), c.fuel) << c.energy;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuelUp>(), c.fuel_up) << c.energy;
  }
}

// The departing flame alternates 1795 and 1794 at each speed tried and adds no hit offset, even
// with a hit running.
TEST(Exhaust, DepartingFlameAlternatesTheFastestPairWhateverTheSpeed) {
  for (Float bg_speed : {0.0f, 1.5f, 4.0f}) {
    World w;
    HoldSpeed(w.game, bg_speed);
    w.game.ship_damage = 1;
    w.game.damage_time = 1;
    TSpaceShipFuelUp::Create(w.game, 0, 0);
    EXPECT_EQ(Images<TSpaceShipFuelUp>(w, 9), (std::vector<Int>{1797, 1795, 1795, 1794, 1794, 1795, 1795, 1794, 1794}))
        << bg_speed;
  }
}

}  // namespace

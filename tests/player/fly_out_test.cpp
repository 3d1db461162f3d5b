/*
 * Steps two scripted ships one at a time with UpdateState and checks where they go. TSpaceShipUp
 * starts at the player and climbs faster each frame; kind 0 asks once for the next mode, through a
 * TLightOFF fade whose X holds that mode. TSpaceShipEnd follows a fixed path through states
 * counted in Functions, changing its picture on the way. Both ships write their position back to
 * the player, with Y_Player one below the ship's Y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/fades.h"
#include "player/fly_out.h"
#include "sprite_world.h"

namespace {

// One scripted ship, stepped alone.
template <class T>
struct Alone : SpriteWorld {
  T* ship = nullptr;
  void Make(Int x, Int y) {
    T::Create(game, x, y);
    // Make keeps a pointer to the last T found after creating one.
    game.GameObjectList.ForEachOf<T>([&](T& s) { ship = &s; });
  }
  void Step() { ship->UpdateState(game); }
  std::vector<Int> Requests() {
    std::vector<Int> modes;
    // Each fade's X is read back as the requested mode.
    game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& fade) { modes.push_back(Trunc(fade.X)); });
    return modes;
  }
};

TEST(FlyOut, StartsFromThePlayerAndPublishesItsPosition) {
  Alone<TSpaceShipUp> w;
  w.game.X_Player = 57.5f;
  w.game.Y_Player = 120;
  w.Make(0, 99);
  // The start comes from the player's position, not from Create's arguments.
  EXPECT_EQ(w.ship->X, 57.5);
  EXPECT_EQ(w.ship->Y, 120);
  EXPECT_EQ(w.ship->Image, 1776);
  EXPECT_EQ(w.ship->order, 4);
  EXPECT_EQ(w.ship->Life, 0);  // player shots pass it
  for (int frame = 1; frame <= 3; ++frame) w.Step();
  // The speed grows by 0.0625 each step from 0, so three steps move 0 + 0.0625 + 0.125 = 0.1875.
  EXPECT_EQ(w.ship->Y, 120 - 0.0625 * 3);  // 0, then 0.0625, then 0.125
  EXPECT_EQ(w.game.Y_Player, static_cast<Float>(w.ship->Y + 1));
  EXPECT_EQ(w.game.X_Player, 57.5f);
}

TEST(FlyOut, RequestsTheNextModeOnceWhenItLeavesTheTop) {
  const struct {
    Int kind;
    Float start_y;
    Byte planet4;
    int leaves_in;  // first frame with Y < 0
    Int mode;       // -1: no request
  } cases[] = {
      {0, 144, 0, 69, kModeBonus},
      {0, 8, 0, 17, kModeBonus},
      {0, 144, 1, 69, kModeEnding},  // after the fifth planet
      {1, 144, 0, 153, -1},
      {1, 8, 1, 37, -1},
  };
  // Kind 0 asks in the very frame its Y first goes below 0: for the ending when planet4 is set,
  // for the bonus mode otherwise. Kind 1 climbs more slowly and never asks, and both leave Time,
  // bg_function and Life at 0.
  for (const auto& c : cases) {
    Alone<TSpaceShipUp> w;
    w.game.X_Player = 112;
    w.game.Y_Player = c.start_y;
    w.game.planet4 = c.planet4;
    w.Make(c.kind, 0);
    int left = 0, requested = 0;
    for (int frame = 1; frame <= 400; ++frame) {
      const size_t before = w.Requests().size();
      w.Step();
      if (left == 0 && w.ship->Y < 0) left = frame;
      // Comparing against the fade count from before the step catches the frame of the first
      // request.
      if (w.Requests().size() > before && requested == 0) requested = frame;
    }
    EXPECT_EQ(left, c.leaves_in) << c.kind << " " << c.start_y;
    if (c.mode < 0) {
      EXPECT_TRUE(w.Requests().empty()) << c.kind << " " << c.start_y;
    } else {
      EXPECT_EQ(requested, c.leaves_in) << c.kind << " " << c.start_y;
      EXPECT_EQ(w.Requests(), std::vector<Int>{c.mode}) << c.kind << " " << c.start_y;
      EXPECT_EQ(w.ship->dmg, 1.0f);  // the flag that it has asked
    }
    EXPECT_EQ(w.ship->Time, 0);
    EXPECT_EQ(w.ship->bg_function, 0);
    EXPECT_EQ(w.ship->Life, 0);
  }
}

TEST(EndingShip, Checkpoints) {
  const struct {
    int frame;
    double y;
    Int image;
    Int functions;
  } checkpoints[] = {
      {1, 131.5, 1943, 0},     {24, 148.75, 1943, 0},  {56, 117.75, 1943, 0},  {57, 113.75, 1943, 1},
      {71, 92.3125, 1943, 1},  {72, 91.25, 1944, 1},   {73, 90.25, 1944, 1},   {88, 75.25, 1945, 1},
      {96, 67.25, 1946, 1},    {104, 59.25, 1947, 1},  {112, 51.25, 1948, 1},  {119, 44.25, 1948, 1},
      {120, 38.1875, 1776, 2}, {359, 23.25, 1776, 2},  {360, 23.25, 1776, 3},  {361, 23.2375, 1776, 3},
  };
  Alone<TSpaceShipEnd> w;
  w.Make(112, 130);
  EXPECT_EQ(w.ship->order, 6);
  EXPECT_EQ(w.ship->Image, 1943);
  int frame = 0;
  // State 1 begins at frame 57; from frame 72 the picture advances every 8 frames up to 1948,
  // frame 120 switches to 1776 in state 2, the ship holds at 23.25 until state 3 begins at frame
  // 360, and it leaves the top at frame 421.
  for (const auto& c : checkpoints) {
    while (frame < c.frame) {
      ++frame;
      w.Step();
    }
    EXPECT_NEAR(w.ship->Y, c.y, 1e-6) << frame;
    EXPECT_EQ(w.ship->Image, c.image) << frame;
    EXPECT_EQ(w.ship->Functions, c.functions) << frame;
    EXPECT_EQ(w.game.Y_Player, static_cast<Float>(w.ship->Y + 1)) << frame;
    EXPECT_EQ(w.game.X_Player, 112.0f) << frame;
  }
  while (w.ship->Y >= 0) {
    ++frame;
    w.Step();
  }
  EXPECT_EQ(frame, 421);
}

TEST(EndingShip, MovesTwiceInTheFrameItTurns) {
  Alone<TSpaceShipEnd> w;
  w.Make(112, 130);
  for (int frame = 1; frame <= 56; ++frame) w.Step();
  // This is the position after 56 steps, the last frame in state 0.
  const double before = w.ship->Y;
  w.Step();
  // -2 in state 0, whose clamp turns it to state 1, then -2 again.
  EXPECT_EQ(w.ship->Y, before - 2.0 - 2.0);
  EXPECT_EQ(w.ship->dy, -1.9375f);
}

}  // namespace

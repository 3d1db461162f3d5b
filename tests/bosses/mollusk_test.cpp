/*
 * Tests the boss summoned through map cell 113, which yields a body, its feet and a hit area
 * sharing one group tag. The `Body` fixture builds only the body and steps it alone with
 * UpdateState, so its flicker, jumps, drift and rocket volleys can be timed by update.
 * `SpriteWorld` with RunFrame steps every object in list order, which shows the hit area trailing
 * the body by a frame and the feet tracking it in the same frame. The last tests cover what
 * killing the hit area does to the group, the score, the boss count and the stage end.
 */
#include "bosses/mollusk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "sprite_world.h"

namespace {

// The boss as a map cell brings it: body, feet, hit area.
void Summon(Game& game) {
  // CreateObject picks what CreateGameObject builds; 113 gives the three-part group checked below.
  game.CreateObject = 113;
  CreateGameObject(game, 0);
}

TEST(Mollusk, FactoryMakesAGroupOfThreeCountedOnce) {
  World w;
  w.game.monster = 255;
  Summon(w.game);
  TBOSS_Mollusk* body = The<TBOSS_Mollusk>(w.game);
  TBOSS_Mollusk_foots* feet = The<TBOSS_Mollusk_foots>(w.game);
  TBOSS_Mollusk_HitArea* area = The<TBOSS_Mollusk_HitArea>(w.game);
  ASSERT_TRUE(body && feet && area);
  EXPECT_EQ(w.game.boss, 1);
  // Only the hit area carries life and damage and has order 1 and Time -1; body and feet sit at
  // order 3 with none.
  const struct {
    TGameObject* object;
    Int image;
    Float life, dmg;
    Int order, time;
  } rows[] = {{body, 1470, 0, 0, 3, 0}, {feet, 1471, 0, 0, 3, 0}, {area, 1885, 220, 64, 1, -1}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.object->Image, r.image);
    EXPECT_EQ(r.object->Life, r.life);
    EXPECT_EQ(r.object->dmg, r.dmg);
    EXPECT_EQ(r.object->order, r.order);
    EXPECT_EQ(r.object->Time, r.time);
    EXPECT_EQ(r.object->bg_function, 1);  // 255 wraps past 0
  }
  // The body's X is only bounded here, not pinned to one value.
  EXPECT_GE(body->X, 0);
  EXPECT_LT(body->X, 224);
  EXPECT_EQ(body->Y, 96);
}

// The body alone, stepped directly: its rockets are made but never move.
struct Body {
  World w;
  TBOSS_Mollusk* body;
  explicit Body(double x) {
    // Calling Create directly makes no feet or hit area, and the rockets it launches are never
    // stepped.
    TBOSS_Mollusk::Create(w.game, 0, 0);
    body = The<TBOSS_Mollusk>(w.game);
    body->X = x;
  }
};

TEST(Mollusk, FlickersInThenJumpsOnTheSpot) {
  Body b(100);
  b.w.game.X_Player = 100;  // level with the ship: no drift at all
  std::vector<int> volleys, landings;
  for (int update = 1; update <= 400; ++update) {
    const size_t rockets = b.w.game.GameObjectList.CountOf<TRocket>();
    b.body->UpdateState(b.w.game);
    // A volley is seen as exactly three new rockets appearing in one update.
    if (b.w.game.GameObjectList.CountOf<TRocket>() == rockets + 3) volleys.push_back(update);
    if (b.body->dy == -4) landings.push_back(update);
    // Through update 118 the body flickers: odd updates put it at -112, even ones at 96.
    if (update <= 118) {
      EXPECT_EQ(b.body->Y, update % 2 == 1 ? -112 : 96) << update;
    }
    if (update == 119 || update == 185) {
      EXPECT_EQ(b.body->Y, update == 119 ? 96 : -33.9375) << update;  // 119: before it has moved
    }
    EXPECT_EQ(b.body->X, 100) << update;
    // Every update the body copies its Y and dy into the game's Y_monster and Z_monster.
    EXPECT_EQ(b.w.game.Y_monster, b.body->Y);
    EXPECT_EQ(b.w.game.Z_monster, b.body->dy);
  }
  // The first volley fires in the update the flicker ends; the later ones come 66 and then 129
  // updates apart.
  EXPECT_EQ(volleys, (std::vector<int>{119, 185, 314}));
  EXPECT_EQ(landings, (std::vector<int>{120, 249, 378}));
}

TEST(Mollusk, DriftsTowardTheShipWithinItsBounds) {
  const struct {
    Float x_player;
    double bound;
  } cases[] = {{-1000, -32}, {1000, 240}};
  // Each case puts the ship far off one side, so the body walks until it stops at that bound.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bound);
    Body b(100);
    b.w.game.X_Player = c.x_player;
    double nearest = 100;
    for (int update = 1; update <= 2000; ++update) {
      const double before = b.body->X;
      b.body->UpdateState(b.w.game);
      ASSERT_GE(b.body->X, -32) << update;
      ASSERT_LE(b.body->X, 240) << update;
      EXPECT_LE(std::abs(b.body->X - before), 3.05 + 1e-6) << update;
      if (std::abs(b.body->X - c.bound) < std::abs(nearest - c.bound)) nearest = b.body->X;
    }
    // Reaching the bound exactly shows the drift clamps at -32 and 240 rather than stopping short.
    EXPECT_EQ(nearest, c.bound);
  }
}

TEST(Mollusk, RocketsStartFromTheAimInSixteenths) {
  // The ship's centre 100 px from the aim point (X + 24, Y + 64) at
  // `heading`; directions 0 and 17..19 leave a rocket blank and flying right
  // until its first turn.
  const struct {
    double heading;
    Int d, left, right;
  } cases[] = {
      {90, 4, 0, 8},      // straight below: -270
      {80, 4, 0, 8},      // 80 / 22.5 rounds up to 4
      {10, 1, 13, 5},     //
      {-10, 0, 12, 4},    // Ceil(-0.4) is 0
      {-30, 15, 11, 19},  //
      {-50, 14, 10, 18},  //
      {-80, 13, 9, 17},   //
      {180, 8, 4, 12},    // straight left: -180
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Body b(100);
    // The ship's centre is taken as (X + 12, Y + 14), e.g. heading 90 gives X_Player 112 and
    // Y_Player 246.
    b.w.game.X_Player = static_cast<Float>(124 + 100 * Cos(c.heading) - 12);
    b.w.game.Y_Player = static_cast<Float>(160 + 100 * Sin(c.heading) - 14);
    // 119 updates reach the first volley.
    for (int update = 1; update <= 119; ++update) b.body->UpdateState(b.w.game);
    const std::vector<TRocket*> rockets = All<TRocket>(b.w.game);
    ASSERT_EQ(rockets.size(), 3u);
    // Left is (d + 12) mod 16 and right is d + 4 unwrapped, so d 15 gives left 11 and right 19.
    const Int directions[] = {c.d, c.left, c.right};
    for (size_t i = 0; i < 3; ++i) {
      TRocket& rocket = *rockets[i];
      EXPECT_EQ(rocket.Functions, directions[i]) << i;
      EXPECT_EQ(rocket.X, 116);
      EXPECT_EQ(rocket.Y, 176);
      rocket.UpdateState(b.w.game);
      const bool shown = directions[i] >= 1 && directions[i] <= 16;
      // Directions 1..16 pick sprite 1494 + direction; any other value leaves Image 1.
      EXPECT_EQ(rocket.Image, shown ? 1494 + directions[i] : 1) << i;
      if (!shown) {
        EXPECT_EQ(rocket.X, 116 + 1.875) << i;
        EXPECT_EQ(rocket.Y, 176) << i;
      }
    }
  }
}

TEST(Mollusk, HitAreaFollowsLastFramesBodyAndFeetThisFrames) {
  SpriteWorld w;
  w.game.X_Player = 30;  // the body drifts, so X tells the frames apart too
  Summon(w.game);
  TBOSS_Mollusk* body = The<TBOSS_Mollusk>(w.game);
  TBOSS_Mollusk_foots* feet = The<TBOSS_Mollusk_foots>(w.game);
  TBOSS_Mollusk_HitArea* area = The<TBOSS_Mollusk_HitArea>(w.game);
  double last_x = 0, last_y = 0;
  std::map<int, Int> feet_changes;
  for (int frame = 1; frame <= 260; ++frame) {
    const Int feet_image = feet->Image;
    RunFrame(w.game);
    SCOPED_TRACE(frame);
    // Created after the body, it follows the current frame only in the first.
    const double x = frame == 1 ? body->X : last_x, y = frame == 1 ? body->Y : last_y;
    EXPECT_EQ(area->X, x);
    EXPECT_EQ(area->Y, y + 16);
    EXPECT_EQ(feet->X, body->X);
    EXPECT_EQ(feet->Y, body->Y + 80);
    // Until frame 117 Time counts down as -1 - frame, e.g. -11 on frame 10; after that it holds at
    // -118 and order rises to 3.
    EXPECT_EQ(area->order, frame <= 117 ? 1 : 3);
    EXPECT_EQ(area->Time, frame <= 117 ? -1 - frame : -118);
    EXPECT_EQ(body->Life, 0);
    EXPECT_EQ(feet->Life, 0);
    if (feet->Image != feet_image) feet_changes[frame] = feet->Image;
    last_x = body->X;
    last_y = body->Y;
  }
  EXPECT_EQ(area->Life, 220);
  // Four and eight frames into each rise and each fall.
  EXPECT_EQ(feet_changes, (std::map<int, Int>{{123, 1472}, {127, 1471}, {188, 1472}, {192, 1473}, {252, 1472},
                                              {256, 1471}}));
}

TEST(Mollusk, HitAreaDeathEndsTheBoss) {
  SpriteWorld w;
  Summon(w.game);
  RunFrame(w.game);
  TBOSS_Mollusk_HitArea* area = The<TBOSS_Mollusk_HitArea>(w.game);
  // Fractional values show the effects are placed at truncated coordinates: 50.7 becomes 50 and
  // -0.5 becomes 0.
  area->X = 50.7;
  area->Y = -0.5;
  area->Life = 0;
  // Collide with Life 0 removes all three parts, pays 10000 and lowers the boss count.
  area->Collide(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Mollusk>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Mollusk_foots>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Mollusk_HitArea>(), 0u);
  EXPECT_EQ(w.game.score, 10000);
  EXPECT_EQ(w.game.boss, 0);
  for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(w.game)),
                              static_cast<TGameObject*>(The<TBoom_Boss>(w.game))}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->X, 50);
    EXPECT_EQ(effect->Y, 0);
  }
}

TEST(Mollusk, StageEndComesInTheFrameTheLastCountedBossDies) {
  SpriteWorld w;
  auto stage_ends = [&] { return w.game.GameObjectList.CountOf<TFlyEnd>(); };
  Summon(w.game);
  // Two summons make two groups with distinct bg_function tags, and the boss count reaches 2.
  Summon(w.game);
  // With end_fly set, a TFlyEnd is expected only once the boss count reaches zero.
  w.game.end_fly = 1;
  RunFrame(w.game);
  const std::vector<TBOSS_Mollusk_HitArea*> areas = All<TBOSS_Mollusk_HitArea>(w.game);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NE(areas[0]->bg_function, areas[1]->bg_function);
  EXPECT_EQ(w.game.boss, 2);

  // Killing one group lowers the count to 1 but makes no stage end.
  areas[0]->Life = 0;
  RunFrame(w.game);
  EXPECT_EQ(w.game.boss, 1);
  EXPECT_EQ(stage_ends(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Mollusk>(), 1u);  // the other group lives on
  RunFrame(w.game);
  EXPECT_EQ(stage_ends(), 0u);

  // Negative life kills just as zero does.
  areas[1]->Life = -5;
  RunFrame(w.game);
  EXPECT_EQ(w.game.boss, 0);
  // The stage end appears in the same frame the count reaches 0, and end_fly is cleared.
  EXPECT_EQ(stage_ends(), 1u);
  EXPECT_EQ(w.game.end_fly, 0);
}

}  // namespace

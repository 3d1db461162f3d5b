#include "enemies/sea_swimmers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/factory.h"
#include "platform/random.h"
#include "test_world.h"

namespace {

// Runs passes until `object` leaves the list; the pass it left in, 0 if it
// is still there after `limit` passes.
int PassesUntilGone(Game& game, const TGameObject* object, int limit) {
  for (int pass = 1; pass <= limit; ++pass) {
    Pass(game);
    if (!game.GameObjectList.Contains(object)) return pass;
  }
  return 0;
}

// A start value: exactly `lo`, or drawn from [lo, hi) when hi is above lo.
struct Range {
  double lo, hi;
};
constexpr Range Is(double value) { return {value, value}; }
void ExpectIn(double value, Range range, const char* what) {
  if (range.hi == range.lo) {
    EXPECT_EQ(value, range.lo) << what;
  } else {
    EXPECT_GE(value, range.lo) << what;
    EXPECT_LT(value, range.hi) << what;
  }
}

TEST(SeaSwimmers, StartValuesFromTheFactory) {
  const struct {
    Int first_id, last_id;
    std::type_index type;
    Range x, y;
    Int image;
    Float life, dmg;  // at level_multiplier 3
    Range speed;
    Float angle;
    Int functions;
  } rows[] = {
      {18, 18, typeid(TFish_1), Is(22), Is(-23), 1089, 3, 6, Is(0.75), 90, 1},
      {19, 19, typeid(TFish_1), Is(230), Is(-23), 1089, 3, 6, Is(0.75), 90, 1},
      {20, 21, typeid(TFish_2), {0, 240}, Is(-16), 1097, 3, 6, Is(1.25), 90, 1},
      {22, 23, typeid(TFish_3), {0, 240}, Is(-16), 1105, 3, 6, Is(1.75), 90, 1},
      {24, 25, typeid(TFish_4), {0, 240}, Is(-16), 1114, 3, 6, Is(2.75), 90, 1},
      // With the ship far left the starfish comes in from the right and the
      // sea creature faces left.
      {26, 29, typeid(TStarfish_1), Is(224), Is(0), 1081, 1.5f, 0.75f, {8, 64}, 0, 1},
      {30, 30, typeid(TTheSeaFad), Is(16), {0, 128}, 1053, 1.5f, 12, Is(0), 180, 1},
      {31, 31, typeid(TTheSeaFad), Is(224), {0, 128}, 1053, 1.5f, 12, Is(0), 180, 1},
      {34, 34, typeid(TNumbfish), Is(22), Is(-23), 941, 2.0125f * 3, 18, Is(3), 90, 0},
      {35, 35, typeid(TNumbfish), Is(192), Is(-23), 941, 2.0125f * 3, 18, Is(3), 90, 0},
      {36, 36, typeid(TNumbfishBlue), Is(22), Is(-23), 947, 2.0125f * 3, 18, Is(3), 90, 0},
      {37, 37, typeid(TNumbfishBlue), Is(192), Is(-23), 947, 2.0125f * 3, 18, Is(3), 90, 0},
  };
  for (const auto& r : rows) {
    for (Int id = r.first_id; id <= r.last_id; ++id) {
      SCOPED_TRACE(id);
      World w;
      w.game.level_multiplier = 3;
      w.game.X_Player = -1000;
      w.game.X_bg = 48;  // never read
      w.game.Y_bg = 64;
      TGameObject& swimmer = *Make(w.game, id);
      EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
      EXPECT_TRUE(std::type_index(typeid(swimmer)) == r.type);
      ExpectIn(swimmer.X, r.x, "X");
      ExpectIn(swimmer.Y, r.y, "Y");
      ExpectIn(swimmer.speed, r.speed, "speed");
      EXPECT_EQ(swimmer.Image, r.image);
      EXPECT_EQ(swimmer.order, 3);
      EXPECT_EQ(swimmer.Life, r.life);
      EXPECT_EQ(swimmer.dmg, r.dmg);
      EXPECT_EQ(swimmer.angle, r.angle);
      EXPECT_EQ(swimmer.Functions, r.functions);
      EXPECT_EQ(swimmer.Time, 0);
    }
  }
}

// A fish turns on the first frame that finds it at or below the ship's
// height with its X not the ship's; level with the ship's column it swims
// on down and turns as soon as the ship moves, wherever it is by then.
TEST(SeaSwimmers, FishTurnsTowardTheShipOnReachingItsHeight) {
  const struct {
    Int id;
    double x;  // where it is put after its creation
    Float x_player, y_player;
    int ship_moves_on;  // 0: never
    Float x_player_then;
    int turn;  // the pass it turns in
    Int state;
    Int image;
    double x_after;  // after the turn's pass
    double y;        // kept while swimming across
  } rows[] = {
      // Y -23 + 44 x 0.75 is exactly the ship's 10 in pass 45.
      {18, 22, 100, 10, 0, 0, 45, 3, 1093, 22 - 8 + 0.9375, 10},
      {19, 230, 100, 10, 0, 0, 45, 2, 1091, 230 - 16 - 0.9375, 10},
      {20, 100, 50, 9, 0, 0, 21, 2, 1099, 84 - double{1.4f}, 9},
      {24, 100, 150, 9.5f, 0, 0, 11, 3, 1118, 92 + double{2.8181f}, 11.5},
      {18, 22, 22, 10, 61, 22.5f, 61, 3, 1093, 22 - 8 + 0.9375, 22},
      {22, 100, 100, 0, 31, 99.75f, 31, 2, 1107, 84 - 1.875, 36.5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " turning in pass " << r.turn);
    World w;
    w.game.X_Player = r.x_player;
    w.game.Y_Player = r.y_player;
    TGameObject* fish = Make(w.game, r.id);
    fish->X = r.x;
    for (int pass = 1; pass < r.turn; ++pass) {
      if (pass == r.ship_moves_on) w.game.X_Player = r.x_player_then;
      Pass(w.game);
    }
    EXPECT_EQ(fish->Functions, 1);
    EXPECT_EQ(fish->X, r.x);
    if (r.turn == r.ship_moves_on) w.game.X_Player = r.x_player_then;
    Pass(w.game);
    EXPECT_EQ(fish->Functions, r.state);
    EXPECT_EQ(fish->Image, r.image);
    EXPECT_EQ(fish->X, r.x_after);
    EXPECT_EQ(fish->Y, r.y);
    EXPECT_EQ(fish->angle, r.state == 2 ? 180 : 0);
  }
}

// Turning left at X 16 or below reaches the left edge at once: the fish
// goes up and right within the same frame, 8 to the right, before it moves.
TEST(SeaSwimmers, FishTurningLeftNearTheEdgeGoesStraightUp) {
  const struct {
    Int id;
    double x;
    Int state;
    double x_before_moving;
    Float speed;
  } rows[] = {
      {20, 16, 4, 8, 1.4f},       {22, 10, 4, 2, 1.875f}, {24, 16, 4, 8, 2.8181f},
      {20, 16.25, 2, 0.25, 1.4f},  // 0.25 after the turn: not yet at the edge
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " at " << r.x);
    World w;
    w.game.X_Player = -50;
    w.game.Y_Player = 0;
    TGameObject* fish = Make(w.game, r.id);
    const Int first = fish->Image;
    fish->X = r.x;
    fish->Y = 50;
    Pass(w.game);
    EXPECT_EQ(fish->Functions, r.state);
    if (r.state == 4) {
      EXPECT_EQ(fish->Image, first + 6);
      EXPECT_EQ(fish->angle, -45);
      EXPECT_NEAR(fish->X, r.x_before_moving + r.speed * std::sqrt(0.5), 1e-6);
      EXPECT_NEAR(fish->Y, 50 - r.speed * std::sqrt(0.5), 1e-6);
    } else {
      EXPECT_EQ(fish->X, r.x_before_moving - double{r.speed});
    }
  }
}

// The whole way of a TFish_3 that turns left: two sprites per state, every
// 8 frames down and across, at 6, 11 and 16 of 16 frames going up; the
// counter runs on through the turns. It leaves by its top bound.
TEST(SeaSwimmers, FishShowsTwoSpritesInEachStateAndLeavesAtTheTop) {
  World w;
  w.game.X_Player = 50;
  w.game.Y_Player = 16;  // reached in pass 20, at Y -16 + 19 x 1.75 = 17.25
  TGameObject* fish = Make(w.game, 22);
  fish->X = 100;
  const std::vector<std::pair<int, std::pair<Int, Int>>> expected = {
      {7, {1, 1105}},  {8, {1, 1106}},  {15, {1, 1106}}, {16, {1, 1105}}, {19, {1, 1105}},
      {20, {2, 1107}}, {23, {2, 1107}}, {24, {2, 1108}}, {32, {2, 1107}}, {64, {2, 1107}},
      // X 84 - 45 x 1.875 = -0.375 at the start of pass 65.
      {65, {4, 1111}}, {69, {4, 1111}}, {70, {4, 1112}}, {74, {4, 1112}}, {75, {4, 1111}},
      {80, {4, 1112}}, {85, {4, 1112}}, {86, {4, 1111}},
  };
  std::vector<std::pair<int, std::pair<Int, Int>>> seen;
  size_t next = 0;
  int removed_on = 0;
  for (int pass = 1; pass <= 200 && removed_on == 0; ++pass) {
    Pass(w.game);
    if (next < expected.size() && expected[next].first == pass) {
      seen.push_back({pass, {fish->Functions, fish->Image}});
      ++next;
    }
    if (pass == 65) {
      EXPECT_NEAR(fish->X, 7.625 + 1.875 * std::sqrt(0.5), 1e-6);
    }
    if (!w.game.GameObjectList.Contains(fish)) removed_on = pass;
  }
  EXPECT_EQ(seen, expected);
  // From Y 17.25, 1.3258 up a frame: below -16 after 26 frames.
  EXPECT_EQ(removed_on, 90);
  EXPECT_LT(fish->Y, -16);
  EXPECT_EQ(w.game.score, 0);
}

// Swimming right, a fish turns up-left at its right edge 16 further right,
// outside the screen for all but the first fish, and swims back in; it
// leaves only by its top bound.
TEST(SeaSwimmers, FishTurningAtTheRightEdgeLeavesTheScreenAndComesBack) {
  const struct {
    Int id;
    double edge;
    double top;
  } rows[] = {{18, 224, -24}, {20, 240, -16}, {22, 240, -16}, {24, 240, -16}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = 250;
    w.game.Y_Player = -100;  // turns in its first frame
    TGameObject* fish = Make(w.game, r.id);
    fish->X = 200;
    fish->Y = 100;
    double turned_at = 0;  // X on the pass it turned up, before it moved
    int removed_on = 0;
    for (int pass = 1; pass <= 400 && removed_on == 0; ++pass) {
      const double x = fish->X;
      const Int state = fish->Functions;
      Pass(w.game);
      if (state == 3 && fish->Functions == 5) {
        EXPECT_GE(x, r.edge);
        turned_at = fish->X + fish->speed * std::sqrt(0.5);
        EXPECT_NEAR(turned_at, x + 16, 1e-6);
      }
      if (!w.game.GameObjectList.Contains(fish)) removed_on = pass;
    }
    ASSERT_NE(removed_on, 0);
    EXPECT_GE(turned_at, r.edge + 16);
    EXPECT_EQ(fish->Functions, 5);
    EXPECT_LT(fish->Y, r.top);
    EXPECT_GT(fish->Y, r.top - fish->speed);
    EXPECT_LT(fish->X, 256);  // back in the screen
    EXPECT_GT(fish->X, 0);
  }
}

// Only its top bound removes a fish: one that never turns swims on down for
// ever, however far below the screen.
TEST(SeaSwimmers, FishThatNeverTurnsIsNeverRemoved) {
  const struct {
    Int id;
    Float x_player, y_player;  // level with its column, or a height never reached
  } rows[] = {{19, 230, 0}, {20, 100, 0}, {24, 0, 1e9f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = r.x_player;
    w.game.Y_Player = r.y_player;
    TGameObject* fish = Make(w.game, r.id);
    if (r.id != 19) fish->X = 100;
    const double x = fish->X;
    EXPECT_EQ(PassesUntilGone(w.game, fish, 3000), 0);
    EXPECT_EQ(fish->Functions, 1);
    EXPECT_EQ(fish->X, x);
    EXPECT_GT(fish->Y, 2000);
  }
}

// The starfish comes in from the right only when the ship stands left of its
// draw; a tie comes in from the left.
TEST(SeaSwimmers, StarfishComesInFromTheSideAwayFromTheShip) {
  const struct {
    double r;
    Float x_player;
    bool from_right;
  } cases[] = {{100, 100, false}, {100, 99.99f, true}, {100, 100.01f, false},
               {0, 0, false},      {0.5, 0, true},     {223.9, -1000, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(StarfishFromRight(c.r, c.x_player), c.from_right) << c.r << " vs " << c.x_player;
  }

  // Through the factory, the ship just left and just right of the draw.
  platform::Random same;  // the game's generator from its start
  const double r = same.Rnd(0, 224);
  const Float first_phase = static_cast<Float>(same.Rnd(8, 64));
  const Float second_phase = static_cast<Float>(same.Rnd(8, 64));
  const Float nearest = static_cast<Float>(r);
  const Float below = nearest < r ? nearest : std::nextafter(nearest, -1e9f);
  const Float above = nearest > r ? nearest : std::nextafter(nearest, 1e9f);
  const struct {
    Float x_player;
    Int state;
    double x;
    Float dx;
  } sides[] = {{below, 1, 224, -2}, {above, 2, 0, 2}};
  for (const auto& s : sides) {
    SCOPED_TRACE(s.state);
    World w;
    w.game.X_Player = s.x_player;
    TGameObject* starfish = Make(w.game, 26);
    EXPECT_EQ(starfish->Functions, s.state);
    EXPECT_EQ(starfish->X, s.x);
    EXPECT_EQ(starfish->dx, s.dx);
    EXPECT_EQ(starfish->dy, 2);
    EXPECT_EQ(starfish->speed, first_phase);
    // The rest's length is drawn when it starts.
    for (int pass = 1; pass <= 64 && starfish->Functions < 3; ++pass) Pass(w.game);
    EXPECT_EQ(starfish->Functions, s.state + 2);
    EXPECT_EQ(starfish->speed, second_phase);
  }
}

// Each phase ends on the first frame on which its count reaches the drawn
// real; resting, the starfish moves only with the ground.
TEST(SeaSwimmers, StarfishCrawlsInRestsAndCrawlsOut) {
  const struct {
    bool from_right;
    Float crawl_in, rest;  // the phases, put in place of the draws
    Float bg_speed;
    int rests_from, crawls_out_on;  // 0: removed while resting
    double rest_x, rest_y;          // after the first resting pass
    double out_y;                   // after the first pass out
    int removed_on;
  } rows[] = {
      {true, 8, 8, 0, 8, 16, 210, 14, 12, 31},
      {false, 8.01f, 63.99f, 0.5f, 9, 73, 16, 16.5, 46, 105},
      {true, 20, 10, 2, 20, 30, 186, 40, 56, 67},
      {false, 8, 63, 3, 8, 0, 14, 17, 0, 67},  // the ground carries it below the screen
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.crawl_in << ", " << r.rest << " at scroll " << r.bg_speed);
    World w;
    w.game.X_Player = r.from_right ? -1000.0f : 1000.0f;
    w.game.bg_speed = r.bg_speed;
    TGameObject* starfish = Make(w.game, 26);
    starfish->speed = r.crawl_in;
    const Int resting = r.from_right ? 3 : 4;
    int removed_on = 0;
    for (int pass = 1; pass <= 300 && removed_on == 0; ++pass) {
      Pass(w.game);
      if (!w.game.GameObjectList.Contains(starfish)) {
        removed_on = pass;
      } else if (pass < r.rests_from) {
        EXPECT_EQ(starfish->Functions, resting - 2) << pass;
        EXPECT_EQ(starfish->Image, 1081);
      } else if (pass == r.rests_from) {
        EXPECT_EQ(starfish->Functions, resting);
        EXPECT_EQ(starfish->Image, 1082);
        EXPECT_EQ(starfish->X, r.rest_x);
        EXPECT_EQ(starfish->Y, r.rest_y);
        starfish->speed = r.rest;
      } else if (r.crawls_out_on == 0 || pass < r.crawls_out_on) {
        EXPECT_EQ(starfish->Functions, resting) << pass;
        EXPECT_EQ(starfish->X, r.rest_x);
        EXPECT_EQ(starfish->Y, r.rest_y + (pass - r.rests_from) * double{r.bg_speed});
      } else if (pass == r.crawls_out_on) {
        EXPECT_EQ(starfish->Functions, resting + 2);
        EXPECT_EQ(starfish->Image, 1081);
        EXPECT_EQ(starfish->dy, -2);
        EXPECT_EQ(starfish->X, r.rest_x + (r.from_right ? -2 : 2));
        EXPECT_EQ(starfish->Y, r.out_y);
      }
    }
    EXPECT_EQ(removed_on, r.removed_on);
    EXPECT_EQ(w.game.score, 0);
  }
}

// The sea creature blinks into being for 60 frames, blank on the first and
// every odd one, then swims toward the ship's column at 1 a frame.
TEST(SeaSwimmers, SeaFadBlinksIntoShapeForSixtyFrames) {
  const struct {
    Int id;
    Float x_player;  // equal to X: it faces right
    Int state, facing;
    double x_after;  // after pass 60, its first move
  } rows[] = {
      {30, 16, 2, 1054, 17}, {30, 15.5f, 1, 1053, 15}, {31, 224, 2, 1054, 225}, {31, 100, 1, 1053, 223}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " with the ship at " << r.x_player);
    World w;
    w.game.X_Player = r.x_player;
    w.game.Y_Player = 300;
    TGameObject* fad = Make(w.game, r.id);
    EXPECT_EQ(fad->Functions, r.state);
    EXPECT_EQ(fad->Image, r.facing);
    const double x = fad->X;
    const double y = fad->Y;
    std::vector<Int> images;
    std::vector<Int> expected;
    for (int pass = 1; pass <= 60; ++pass) {
      Pass(w.game);
      images.push_back(fad->Image);
      expected.push_back(pass % 2 == 1 ? 1 : r.facing);
      if (pass < 60) {
        EXPECT_EQ(fad->X, x);
        EXPECT_EQ(fad->Functions, r.state);
      }
    }
    EXPECT_EQ(images, expected);
    EXPECT_EQ(fad->Functions, r.state + 2);
    EXPECT_EQ(fad->speed, 1);
    EXPECT_EQ(fad->X, r.x_after);
    EXPECT_EQ(fad->Y, y);
    // Kept from its dart, it swims on as it is and counts no further.
    w.game.X_Player = r.state == 1 ? -1000.0f : 1000.0f;
    Pass(w.game);
    Pass(w.game);
    EXPECT_EQ(fad->Functions, r.state + 2);
    EXPECT_EQ(fad->Time, 60);
    EXPECT_EQ(fad->Image, r.facing);
  }
}

// On reaching the ship's column the sea creature darts vertically at 2.75:
// up when level with the ship or below it, else down.
TEST(SeaSwimmers, SeaFadDartsAtTheShipFromItsColumn) {
  const struct {
    Int id;
    Float x_player, y_player;  // the creature swims at Y 100
    int darts_in;
    Int state;
    Float angle;
    int removed_after;  // passes after the dart's
  } rows[] = {
      {31, 100, 150, 184, 5, 90, 33},  // X 224 - 124 reaches the ship's 100
      {30, 16, 100, 61, 6, -90, 42},   // level: up
      {30, 0, 99.5f, 76, 5, -90, 42},
      {31, 230, 100.5f, 67, 6, 90, 33},  // 231 passes the ship's 230
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " with the ship at " << r.x_player);
    World w;
    w.game.X_Player = r.x_player;
    w.game.Y_Player = r.y_player;
    TGameObject* fad = Make(w.game, r.id);
    fad->Y = 100;
    for (int pass = 1; pass < r.darts_in; ++pass) Pass(w.game);
    EXPECT_EQ(fad->Functions, r.state - 2);
    const double x = fad->X;
    Pass(w.game);
    EXPECT_EQ(fad->Functions, r.state);
    EXPECT_EQ(fad->Image, 1055);
    EXPECT_EQ(fad->speed, 2.75f);
    EXPECT_EQ(fad->angle, r.angle);
    EXPECT_EQ(fad->Y, r.angle < 0 ? 97.25 : 102.75);
    EXPECT_EQ(PassesUntilGone(w.game, fad, 100), r.removed_after);
    EXPECT_NEAR(fad->X, x, 1e-9);
    EXPECT_EQ(w.game.score, 0);
  }
}

// The ray fish swims 48 frames at 3, brakes to exactly 0 in frame 72 and
// rises away from the ship's side, showing the slow sprite until its speed
// passes 1; at Y 24 or above it dashes.
TEST(SeaSwimmers, RayFishBrakesToAStopAndRisesAwayFromTheShipsSide) {
  const struct {
    Int id;
    Float x_player;  // in frame 72; equal to X: it rises right
    Int sprite;
    Float rise;
    double x_at_dash;  // 76.5625 to a side over 49 frames
  } rows[] = {
      {34, 22, 941, -60, 98.5625},
      {35, 100, 941, 240, 115.4375},
      {36, 21.5f, 947, 240, -54.5625},  // beyond the left edge, not yet far off
      {37, 192, 947, -60, 268.5625},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = r.x_player;
    w.game.Y_Player = 300;
    TGameObject* fish = Make(w.game, r.id);
    for (int pass = 1; pass <= 120; ++pass) {
      Pass(w.game);
      if (pass == 48) {
        EXPECT_EQ(fish->speed, 3);
        EXPECT_EQ(fish->Y, 121);
      }
      if (pass == 71) {
        EXPECT_EQ(fish->Functions, 0);
        EXPECT_EQ(fish->speed, 0.125f);
        EXPECT_EQ(fish->Y, 155.5);
        EXPECT_EQ(fish->Image, r.sprite);
      }
      if (pass == 72) {
        EXPECT_EQ(fish->Functions, 1);
        EXPECT_EQ(fish->angle, r.rise);
        EXPECT_EQ(fish->speed, 0.125f);
      }
      if (pass >= 72) {
        EXPECT_EQ(fish->Image, r.sprite + (pass <= 80 ? 1 : 2)) << pass;
        EXPECT_EQ(fish->Functions, 1) << pass;
      }
    }
    EXPECT_EQ(fish->X, r.x_at_dash);
    EXPECT_NEAR(fish->Y, 22.88, 0.01);
    Pass(w.game);
    EXPECT_EQ(fish->Functions, 3);
    EXPECT_EQ(fish->Image, r.sprite);
    EXPECT_EQ(fish->speed, 5.625f);
  }
}

// The dash keeps the direct aim of its first frame, truncated toward 0 to a
// multiple of 15 degrees.
TEST(SeaSwimmers, RayFishDashesAtItsAimTruncatedTowardZero) {
  const struct {
    double aim;
    Float angle;
  } cases[] = {{-97.5, -90}, {-262, -255}, {-100, -90}, {-104.9, -90}, {-105.1, -105},
               {-10, 0},     {10, 0},      {44.9, 30},  {-190, -180},  {-269, -255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    w.game.X_Player = 1000;
    TGameObject* fish = Make(w.game, 34);
    for (int pass = 1; pass <= 120; ++pass) Pass(w.game);
    ASSERT_EQ(fish->Functions, 1);
    ShipAt(w.game, fish->X, fish->Y, c.aim);
    Pass(w.game);
    EXPECT_EQ(fish->Functions, 3);
    EXPECT_EQ(fish->angle, c.angle);
    // The ship moving afterwards does not turn it.
    w.game.X_Player = -1000;
    Pass(w.game);
    EXPECT_EQ(fish->angle, c.angle);
  }
}

// A dash straight to a side never reaches the top or bottom bound: the fish
// leaves once far off the side (X below -64 or above 320). A dash that
// leaves by the top keeps its whole way, even beyond the right edge.
TEST(SeaSwimmers, RayFishDashingLevelLeavesOnlyFarOffTheSide) {
  const struct {
    Int id;
    Float x_player;  // sets the side it rises to
    double aim;
    Float dash;
    int removed_on;
    double x_before, x_removed;  // the passes before and of its removal
  } rows[] = {
      {34, 1000, -5, 0, 160, 98.5625 + 39 * 5.625, 98.5625 + 40 * 5.625},
      {35, -1000, -185, -180, 152, 115.4375 - 31 * 5.625, 115.4375 - 32 * 5.625},
      {34, 1000, -20, -15, 158, 0, 0},  // out by the top at X 305
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dash);
    World w;
    w.game.X_Player = r.x_player;
    TGameObject* fish = Make(w.game, r.id);
    for (int pass = 1; pass <= 120; ++pass) Pass(w.game);
    const double y = fish->Y;
    ShipAt(w.game, fish->X, fish->Y, r.aim);
    Pass(w.game);
    ASSERT_EQ(fish->angle, r.dash);
    double x_before = 0;
    int removed_on = 0;
    for (int pass = 122; pass <= 300 && removed_on == 0; ++pass) {
      x_before = fish->X;
      Pass(w.game);
      if (!w.game.GameObjectList.Contains(fish)) removed_on = pass;
    }
    EXPECT_EQ(removed_on, r.removed_on);
    if (r.dash == -15) {
      EXPECT_LT(fish->Y, -32);
      EXPECT_GT(fish->X, 300);
      EXPECT_LE(fish->X, 320);
    } else {
      EXPECT_EQ(x_before, r.x_before);
      EXPECT_EQ(fish->X, r.x_removed);
      EXPECT_NEAR(fish->Y, y, 1e-9);
    }
    EXPECT_EQ(w.game.score, 0);
  }
}

TEST(SeaSwimmers, EachDeathLeavesItsExplosionAndScore) {
  // At X -3.5, Y 20.75 the offset is added before the truncation: -4 gives
  // Int(-7.5) = -7, 8 gives Int(4.5) = 4. None leaves a wreck.
  const struct {
    Int id;
    Int state;  // 0: as created
    DeathRow death;
  } rows[] = {
      {18, 1, {Boom::k3, -7, 28, 300}}, {18, 2, {Boom::k3, 4, 28, 300}},  {18, 3, {Boom::k3, 4, 28, 300}},
      {18, 4, {Boom::k3, -7, 28, 300}}, {19, 5, {Boom::k3, -7, 28, 300}}, {20, 2, {Boom::k3, -3, 20, 300}},
      {22, 4, {Boom::k3, -3, 20, 300}}, {24, 1, {Boom::k3, -3, 20, 300}}, {26, 0, {Boom::k1, 4, 20, 100}},
      {31, 0, {Boom::k1, -3, 28, 100}}, {34, 0, {Boom::k3, 12, 28, 200}}, {37, 0, {Boom::k3, 12, 28, 200}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " in state " << r.state);
    World w;
    w.game.score = kScoreBeforeDeath;
    TGameObject* swimmer = Make(w.game, r.id);
    if (r.state != 0) swimmer->Functions = r.state;
    ExpectDeath(w, *swimmer, r.death);
  }
}

}  // namespace

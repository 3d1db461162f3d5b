#include "enemies/ground_eyes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data_folder.h"
#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "enemy_checks.h"
#include "frame/main_loop.h"
#include "frame/tile_map.h"
#include "sprite_world.h"

namespace {

constexpr Int kTubularEyeId = 41;
constexpr Int kSocketId = 42;
constexpr Int kSocket2Id = 43;

TBackGround* AddTile(Game& game, double x, double y, Int image) {
  TBackGround* tile = game.GameObjectList.Add(std::make_unique<TBackGround>());
  tile->X = x;
  tile->Y = y;
  tile->Image = image;
  return tile;
}

TBackGround* TileAt(Game& game, double x, double y) {
  TBackGround* found = nullptr;
  game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& tile) {
    if (tile.X == x && tile.Y == y) found = &tile;
  });
  return found;
}

int EffectPlays(const World& w, Int k) {
  int plays = 0;
  for (const platform::AudioEvent& event : w.platform.AudioLog()) {
    if (event.kind == platform::AudioEvent::kPlay && event.sound == 2000 + k) ++plays;
  }
  return plays;
}

// A corridor on the tile ring. Map cell (row, column), row 0 being the first
// screen's bottom row, shows sprite 100 + row % 100 and makes the object `id`
// of the given cells, nothing elsewhere.
struct Cell {
  int row, column;
  Int id;
};
struct RingWorld : SpriteWorld {
  DataFolder data;
  std::vector<Int> map;

  RingWorld(int rows, const std::vector<Cell>& cells) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < 16; ++column) {
        Int id = 0;
        for (const Cell& c : cells) {
          if (c.row == row && c.column == column) id = c.id;
        }
        map.push_back(100 + row % 100);
        map.push_back(id);
      }
    }
    std::string text;
    for (Int v : map) text += std::to_string(v) + "\n";
    platform.SetDataFolder(data.Path());
    data.WriteText("map/test.txt", text);
    game.MapDirectory = "map\\test";
  }
  void Build(Float speed) {
    Scroll(speed);
    TBackGround::CreateAll(game);
  }
  void Scroll(Float speed) { game.bg_speed = game.bg_speed_change = speed; }
  // The sprite of the map cell the tile took last.
  Int MapImage(const TBackGround& tile) const { return map[static_cast<size_t>(tile.Functions)]; }
  std::vector<TBackGround*> Tiles() { return All<TBackGround>(game); }
};

TEST(GroundEyes, EachIdStartsItsObjectsOnTheCell) {
  struct Expected {
    StartRow start;
    double x;
    Int functions;
  };
  const struct {
    Int id;
    std::vector<Expected> objects;  // in list order
  } rows[] = {
      // The eye one row above its cell, the base on it, both with the scroll taken off.
      {kTubularEyeId,
       {{{typeid(TTubularEye), 1146, 2, 6, 1, 63.75}, 64, 0}, {{typeid(TTubularEye), 54, 1, 10, 0, 79.75}, 64, 1}}},
      {kSocketId, {{{typeid(TUndergroundEye), 1045, 1, 1, 0, 79.75}, 64, 0}}},
      // The second socket keeps the scroll: it ends its first frame below its row.
      {kSocket2Id, {{{typeid(TUndergroundEye2), 1039, 1, 8, 0, 80.5}, 64, 0}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.level_multiplier = 3;
    w.game.X_bg = 64;
    w.game.Y_bg = 80.5f;
    w.game.bg_speed = 0.75f;
    Make(w.game, r.id);
    ASSERT_EQ(w.game.GameObjectList.Count(), r.objects.size());
    size_t i = 0;
    for (TGameObject* object : w.game.GameObjectList) {
      const Expected& e = r.objects[i++];
      ExpectStartValues(*object, e.start);
      EXPECT_EQ(object->X, e.x);
      EXPECT_EQ(object->Functions, e.functions);
      EXPECT_EQ(object->Time, 0);
    }
  }
}

// During the first screen's build a cell makes its objects before its tile
// is in the list, so the base leaves that tile alone; a cell that enters at
// the top while scrolling has its tile blanked under the base. The eye's
// death blanks the tile under the eye, one row up. Blanked tiles take their
// next map row when they wrap.
TEST(GroundEyes, TubularEyeBlanksItsCellWhileScrollingAndTheRowAboveAtItsDeath) {
  RingWorld w(40, {{3, 5, kTubularEyeId}, {13, 9, kTubularEyeId}});
  w.Build(0);
  ASSERT_EQ(All<TTubularEye>(w.game).size(), 2u);
  EXPECT_EQ(TileAt(w.game, 80, 144)->Image, 103);
  for (TBackGround* tile : w.Tiles()) EXPECT_EQ(tile->Image, w.MapImage(*tile));

  w.Scroll(1);
  RunFrame(w.game);  // the bottom row wraps to -15 and takes map row 13
  ASSERT_EQ(All<TTubularEye>(w.game).size(), 4u);
  TTubularEye* eye = nullptr;
  TTubularEye* base = nullptr;
  for (TTubularEye* object : All<TTubularEye>(w.game)) {
    if (object->X == 144) (object->order == 2 ? eye : base) = object;
  }
  ASSERT_NE(eye, nullptr);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(eye->X, 144);
  EXPECT_EQ(eye->Y, -31);
  EXPECT_EQ(base->X, 144);
  EXPECT_EQ(base->Y, -15);
  TBackGround* base_tile = TileAt(w.game, 144, -15);
  ASSERT_NE(base_tile, nullptr);
  EXPECT_EQ(base_tile->Image, 1);
  EXPECT_EQ(TileAt(w.game, 128, -15)->Image, 113);
  EXPECT_EQ(TileAt(w.game, 160, -15)->Image, 113);
  EXPECT_EQ(TileAt(w.game, 80, 145)->Image, 103);

  // Sixteen frames on, the next row wraps in under the eye.
  for (int frame = 2; frame <= 17; ++frame) RunFrame(w.game);
  TBackGround* eye_tile = TileAt(w.game, 144, -15);
  ASSERT_NE(eye_tile, nullptr);
  ASSERT_EQ(eye->Y, -15);
  EXPECT_EQ(eye_tile->Image, 114);
  const Int score = w.game.score;
  eye->Life = 0;
  RunFrame(w.game);
  EXPECT_EQ(eye_tile->Image, 1);
  EXPECT_EQ(base_tile->Image, 1);
  EXPECT_EQ(TileAt(w.game, 128, -14)->Image, 114);
  EXPECT_EQ(TileAt(w.game, 160, -14)->Image, 114);
  EXPECT_EQ(eye->Image, 58);
  EXPECT_EQ(eye->order, 1);
  EXPECT_EQ(w.game.score, score + 200);

  // Both blanked tiles wrap again and show their next map rows.
  for (int frame = 19; frame <= 230; ++frame) RunFrame(w.game);
  EXPECT_EQ(base_tile->Image, 126);
  EXPECT_EQ(eye_tile->Image, 127);
  for (TBackGround* tile : w.Tiles()) EXPECT_EQ(tile->Image, w.MapImage(*tile));
}

// Eased from a standstill, the scroll speed is a sum of 0.01 steps, so the
// base's Y plus the speed misses its tile's Y in the last bits; each base
// still blanks the tile of its own cell, and only that one.
TEST(GroundEyes, TubularEyeBlanksItsOwnCellAtEasedSpeeds) {
  std::vector<Cell> cells;
  for (int row = 14; row < 60; ++row) cells.push_back({row, row * 5 % 16, kTubularEyeId});
  for (const Float target : {0.2f, 0.33f, 0.79f, 1.0f}) {
    SCOPED_TRACE(target);
    RingWorld w(60, cells);
    w.Build(0);
    ASSERT_EQ(All<TTubularEye>(w.game).size(), 0u);
    w.game.bg_speed_change = target;
    std::set<const TGameObject*> bases;
    for (int frame = 0; bases.size() < 8; ++frame) {
      ASSERT_LT(frame, 2000);
      RunFrame(w.game);
      std::vector<const TTubularEye*> standing;
      for (const TTubularEye* object : All<TTubularEye>(w.game)) {
        if (object->Image == 54) standing.push_back(object);
      }
      bases.insert(standing.begin(), standing.end());
      for (TBackGround* tile : w.Tiles()) {
        if (tile->Y > 176) continue;  // a tile and its base may leave a frame apart
        const bool under_base = std::any_of(standing.begin(), standing.end(), [&](const TTubularEye* base) {
          return base->X == tile->X && std::abs(base->Y - tile->Y) < 0.5;
        });
        ASSERT_EQ(tile->Image, under_base ? 1 : w.MapImage(*tile)) << "tile at " << tile->X << ", " << tile->Y;
      }
    }
    EXPECT_EQ(w.game.bg_speed, target);
  }
}

// 1146, 1147, 1148, 1147, back to 1146 and a shot on every 36th update, from
// where the eye stood before that frame's scroll; the base never changes.
TEST(GroundEyes, TubularEyeBlinksAndFiresOnEvery36thUpdate) {
  World w;
  w.game.X_bg = 80;
  w.game.Y_bg = 100;
  w.game.bg_speed = 0.5f;
  Make(w.game, kTubularEyeId);
  TGameObject* eye = First(w.game);
  TGameObject* base = Last(w.game);
  std::vector<std::pair<int, Int>> sprites;
  std::vector<int> fired;
  for (int update = 1; update <= 108; ++update) {
    const double y_before = eye->Y;
    const Int sprite = eye->Image;
    const size_t shots = w.game.GameObjectList.CountOf<TPushkaPulya>();
    eye->UpdateState(w.game);
    base->UpdateState(w.game);
    if (eye->Image != sprite) sprites.emplace_back(update, eye->Image);
    if (w.game.GameObjectList.CountOf<TPushkaPulya>() != shots) {
      fired.push_back(update);
      const TGameObject* shot = Last(w.game);
      EXPECT_EQ(shot->X, 80);
      EXPECT_EQ(shot->Y, Trunc(y_before));
    }
    EXPECT_EQ(base->Image, 54);
  }
  EXPECT_EQ(fired, (std::vector<int>{36, 72, 108}));
  const std::vector<std::pair<int, Int>> expected = {
      {8, 1147},  {16, 1148}, {24, 1147}, {36, 1146}, {44, 1147}, {52, 1148},  {60, 1147},
      {72, 1146}, {80, 1147}, {88, 1148}, {96, 1147}, {108, 1146}};
  EXPECT_EQ(sprites, expected);
  EXPECT_EQ(eye->Y, 83.5 + 108 * 0.5);
  EXPECT_EQ(base->Y, 99.5 + 108 * 0.5);
}

// The centre-to-centre aim is made whole first, then snapped toward zero:
// -97.3 gives -97 and then -90.
TEST(GroundEyes, TubularEyeBulletsFlyAtMultiplesOf15Degrees) {
  const struct {
    double aim;
    Float angle;
  } cases[] = {{-97.3, -90}, {-104.9, -90}, {-105.5, -105}, {-10, 0}, {20, 15}, {-180, -180}, {-269, -255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    w.game.X_bg = 80;
    w.game.Y_bg = 100;
    Make(w.game, kTubularEyeId);
    TGameObject* eye = First(w.game);
    for (int update = 1; update <= 35; ++update) eye->UpdateState(w.game);
    ShipAt(w.game, eye->X + 8, eye->Y + 8, c.aim, 12, 14);  // toward its centre
    eye->UpdateState(w.game);
    const TPushkaPulya* shot = The<TPushkaPulya>(w.game);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->angle, c.angle);
  }
}

// A socket whose tile wraps to the top (-15.5 at speed 0.5): it shows its
// opening sprite in the update that finds it below 64, and opens in the one
// that finds it below 98, 16 up and left, with its clod and its eye.
TEST(GroundEyes, SocketBreaksOpenPast64AndOpensPast98) {
  const struct {
    Int id;
    Int closed, opening, open;
    double start_y;  // after its first update
    Int clod;
    Int shot;
    int sounds;  // effect 5 at each of the two steps
  } rows[] = {
      {kSocketId, 1045, 1046, 1048, -15.5, 1044, 0, 1},
      {kSocket2Id, 1039, 1040, 1041, -15, 1042, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    SpriteWorld w;
    w.game.level_multiplier = 2;
    w.game.X_bg = 48;
    w.game.Y_bg = -15.5f;
    w.game.bg_speed = 0.5f;
    TGameObject* socket = Make(w.game, r.id);
    std::vector<std::pair<double, Int>> changes;  // the Y the update found, the sprite it left
    std::vector<int> sounds;
    int update = 0;
    while (socket->Functions == 0 && update < 1000) {
      ++update;
      const double y_before = socket->Y;
      const Int sprite = socket->Image;
      const int played = EffectPlays(w, 5);
      Pass(w.game);
      if (update == 1) {
        EXPECT_EQ(socket->Y, r.start_y);
      }
      if (socket->Image != sprite) changes.emplace_back(y_before, socket->Image);
      sounds.push_back(EffectPlays(w, 5) - played);
      if (socket->Image == r.closed) {
        EXPECT_EQ(sounds.back(), 0);
      }
    }
    EXPECT_EQ(changes, (std::vector<std::pair<double, Int>>{{64.5, r.opening}, {98.5, r.open}}));
    int total = 0;
    for (int s : sounds) total += s;
    EXPECT_EQ(total, 2 * r.sounds);
    EXPECT_EQ(sounds.back(), r.sounds);
    EXPECT_EQ(socket->Functions, 1);
    EXPECT_EQ(socket->X, 32);
    EXPECT_EQ(socket->Y, 83);

    // Created at (32, 82.5 + 24) and scrolled once in the same pass.
    const TUndergroundEyeEarth* clod = The<TUndergroundEyeEarth>(w.game);
    ASSERT_NE(clod, nullptr);
    EXPECT_EQ(clod->X, 32);
    EXPECT_EQ(clod->Y, 107);
    EXPECT_EQ(clod->Image, r.clod);
    EXPECT_EQ(clod->order, 3);
    EXPECT_EQ(clod->Life, 0);
    // Made at (48, Int(98.5)), it already rides 16 right of and 22 below the socket.
    const TUndergroundEyeEye* eye = The<TUndergroundEyeEye>(w.game);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->X, 48);
    EXPECT_EQ(eye->Y, 105);
    EXPECT_EQ(eye->Image, 1049);
    EXPECT_EQ(eye->order, 2);
    EXPECT_EQ(eye->Life, 32);
    EXPECT_EQ(eye->dmg, 1);
    EXPECT_EQ(eye->Functions, r.shot);
  }
}

// Carried back up (a scroll set below 0), the second socket shows its closed
// sprite again below 48; the first keeps its opening sprite.
TEST(GroundEyes, OnlyTheSecondSocketClosesAgain) {
  const struct {
    Int id;
    double y;
    Int sprite_before, sprite_after;
  } cases[] = {
      {kSocketId, 60, 1046, 1046}, {kSocket2Id, 60, 1040, 1039}, {kSocket2Id, 40, 1040, 1040}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.y);
    World w;
    w.game.bg_speed = -0.5f;
    TGameObject* socket = Make(w.game, c.id);
    socket->Y = c.y;
    socket->Image = c.sprite_before;
    socket->UpdateState(w.game);
    EXPECT_EQ(socket->Image, c.sprite_after);
    EXPECT_EQ(socket->Functions, 0);
  }
}

// Filled in at Y 192 while the first screen is built, the first socket opens
// in its first update and then stands at 176 - bg_speed: it begins its first
// climb in that update up to bg_speed 16. The second socket, 16 lower, always
// does.
TEST(GroundEyes, SocketOnTheBottomRowClimbsInItsFirstUpdateUpToSpeed16) {
  const struct {
    Int id;
    Float speed;
    bool climbs;
  } cases[] = {{kSocketId, 0, true},      {kSocketId, 1, true},      {kSocketId, 8, true},
               {kSocketId, 16, true},     {kSocketId, 16.25f, false}, {kSocketId, 17, false},
               {kSocket2Id, 17, true},    {kSocket2Id, 20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at speed " << c.speed);
    RingWorld w(13, {{0, 3, c.id}});
    w.Build(c.speed);
    const std::vector<TGameObject*> sockets = [&] {
      std::vector<TGameObject*> found;
      for (TGameObject* object : w.game.GameObjectList) {
        if (object->order == 1) found.push_back(object);
      }
      return found;
    }();
    ASSERT_EQ(sockets.size(), 1u);
    TGameObject* socket = sockets[0];
    RunFrame(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(socket));
    EXPECT_EQ(socket->X, 32);
    EXPECT_EQ(socket->Functions, c.climbs ? 2 : 1);
    EXPECT_EQ(socket->dmg, c.climbs ? 1 : 0);
  }
}

// 3 div (Int(bg_speed) + 1) frames between steps, the divisor held at 1 or
// more where the scroll is set below -1.
TEST(GroundEyes, ClimbingSocketStepsByTheScrollSpeed) {
  const struct {
    Float speed;
    int every;
  } cases[] = {{0, 4},    {0.5f, 4},  {0.99f, 4}, {1, 2},     {2.99f, 2}, {3, 1},      {8, 1},
               {-0.5f, 4}, {-1, 4},   {-1.5f, 4}, {-1.99f, 4}, {-2, 4},   {-3.5f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    SpriteWorld w;
    w.game.bg_speed = c.speed;
    TGameObject* socket = Make(w.game, kSocketId);
    socket->X = 32;
    socket->Y = 120;
    socket->Image = 1048;
    socket->Functions = 2;
    socket->dmg = 1;
    std::vector<int> steps;
    std::vector<int> expected;
    for (int update = 1; update <= 12; ++update) {
      const double y_before = socket->Y;
      const int played = EffectPlays(w, 5);
      socket->UpdateState(w.game);
      const bool stepped = socket->Y == y_before - 8 + c.speed;
      if (stepped) steps.push_back(update);
      EXPECT_EQ(EffectPlays(w, 5) - played, stepped ? 1 : 0);
      if (update % c.every == 0) expected.push_back(update);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(socket->Functions, 2);
  }
}

// At speed 8 each step takes back what the scroll gives; above it the socket
// sinks while it climbs and leaves at the bottom without score.
TEST(GroundEyes, ClimbingSocketHoldsAtSpeed8AndSinksAbove) {
  const struct {
    Int id;
    Float speed;
  } cases[] = {{kSocketId, 8}, {kSocket2Id, 8}, {kSocketId, 9}, {kSocket2Id, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at speed " << c.speed);
    World w;
    w.game.bg_speed = c.speed;
    TGameObject* socket = Make(w.game, c.id);
    socket->Y = 100;
    socket->Image = c.id == kSocketId ? 1048 : 1041;
    socket->Functions = 2;
    socket->dmg = 1;
    int update = 0;
    while (w.game.GameObjectList.Contains(socket) && update < 200) {
      ++update;
      const double y_before = socket->Y;
      Pass(w.game);
      EXPECT_EQ(socket->Y, y_before + c.speed - 8) << update;
      EXPECT_EQ(socket->Functions, 2) << update;
    }
    if (c.speed == 8) {
      EXPECT_TRUE(w.game.GameObjectList.Contains(socket));
    } else {
      EXPECT_FALSE(w.game.GameObjectList.Contains(socket));
      EXPECT_GT(socket->Y, 192);
    }
    EXPECT_EQ(w.game.score, 0);
  }
}

// Seven climbs in full: the eighth arrival at 160 finishes the socket in that
// same update, which from speed 3 on still takes one step. It then rides
// down and leaves without score.
TEST(GroundEyes, SocketClimbsSevenTimesThenRidesOut) {
  const struct {
    Float speed;
    bool last_step;
  } cases[] = {{1, false}, {2.5f, false}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    World w;
    w.game.X_bg = 48;
    w.game.Y_bg = -15;
    w.game.bg_speed = c.speed;
    TGameObject* socket = Make(w.game, kSocketId);
    std::vector<double> climbs_from;  // the Y each climb began at
    int arrivals = 0;
    int update = 0;
    while (w.game.GameObjectList.Contains(socket) && update < 20000) {
      ++update;
      const double y_before = socket->Y;
      const Int state = socket->Functions;
      const Float count = socket->dmg;
      socket->UpdateState(w.game);
      if (state == 2 && socket->Functions == 1) {
        ++arrivals;
        EXPECT_LE(socket->Y - c.speed, 0);
      }
      if (socket->dmg != count) {
        climbs_from.push_back(y_before);
        EXPECT_GE(y_before, 160);
        EXPECT_LT(y_before, 160 + c.speed);
        if (socket->dmg == 8) {
          EXPECT_EQ(socket->Functions, -1);
          EXPECT_EQ(socket->Y, y_before + c.speed - (c.last_step ? 8 : 0));
        }
      }
      if (state == -1) {
        EXPECT_EQ(socket->Y, y_before + c.speed);
        EXPECT_EQ(socket->Functions, -1);
      }
    }
    EXPECT_FALSE(w.game.GameObjectList.Contains(socket));
    EXPECT_EQ(arrivals, 7);
    ASSERT_EQ(climbs_from.size(), 8u);
    EXPECT_EQ(socket->dmg, 8);
    EXPECT_EQ(w.game.score, 0);
  }
}

// The first socket settles on the row of its column's tile that it lies in,
// the second on the Y of the last layer-1 object it lies over; without one it
// stays where the step left it. Either way it rides open again.
TEST(GroundEyes, SocketReachingTheTopSettlesByItsKind) {
  struct Other {
    bool tile;
    double x, y;
    Int order;
  };
  const struct {
    const char* name;
    Int id;
    double x;
    std::vector<Other> others;  // in list order, after the socket
    double y;                   // after the update: the step leaves it at -5, then + 0.5
  } cases[] = {
      {"on its column's tile", kSocketId, 32, {{true, 32, -8, 0}}, -8},
      {"tile of another column", kSocketId, 32, {{true, 48, -8, 0}, {true, 16, -8, 0}}, -4.5},
      {"tile row just above", kSocketId, 32, {{true, 32, -21, 0}, {true, 32, -5, 0}}, -5},
      {"leftmost column has no tile", kSocketId, -16, {{true, 0, -8, 0}}, -4.5},
      {"first socket ignores layer 1", kSocketId, 32, {{false, 28, -9, 1}}, -4.5},
      {"layer-1 object over it", kSocket2Id, 32, {{false, 28, -9, 1}}, -8.5},
      {"the last one found", kSocket2Id, 32, {{false, 28, -9, 1}, {false, 32, -20, 1}}, -19.5},
      {"the last one found, reversed", kSocket2Id, 32, {{false, 32, -20, 1}, {false, 28, -9, 1}}, -8.5},
      {"out of reach", kSocket2Id, 32, {{false, 15, -9, 1}, {false, 32, -22, 1}}, -4.5},
      {"layers 0 and 2 do not count", kSocket2Id, 32, {{true, 32, -8, 0}, {false, 32, -9, 2}}, -4.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game.bg_speed = 0.5f;
    TGameObject* socket = Make(w.game, c.id);
    for (const Other& o : c.others) {
      TGameObject* other = o.tile ? static_cast<TGameObject*>(AddTile(w.game, o.x, o.y, 7))
                                  : TProbe::Create(w.game, "other", o.order);
      other->X = o.x;
      other->Y = o.y;
    }
    socket->X = c.x;
    socket->Y = 3;
    socket->Image = c.id == kSocketId ? 1048 : 1041;
    socket->Functions = 2;
    socket->Time = 3;
    socket->dmg = 1;
    socket->UpdateState(w.game);
    EXPECT_EQ(socket->Functions, 1);
    EXPECT_EQ(socket->Y, c.y);
  }
}

// The hole: the socket's column shows the dug sprite on the tiles strictly
// between its Y and Y + 32, and the two columns right of it go blank on
// those rows, where the ring has them.
TEST(GroundEyes, ClimbingSocketDigsAHoleThreeColumnsWide) {
  const struct {
    const char* name;
    Int id;
    double x, y;
    Int state;
    Int dug;
    std::vector<double> rows;  // dug rows
    std::vector<double> blank_columns;
  } cases[] = {
      {"middle", kSocketId, 96, 4, 2, 1047, {16, 32}, {112, 128}},
      {"second socket", kSocket2Id, 96, 4, 2, 1043, {16, 32}, {112, 128}},
      {"bounds are strict", kSocketId, 96, 0, 2, 1047, {16}, {112, 128}},
      {"rightmost", kSocketId, 224, 4, 2, 1047, {16, 32}, {240}},
      {"leftmost digs nothing", kSocketId, -16, 4, 2, 1047, {}, {}},
      {"only while climbing", kSocketId, 96, 4, 1, 1047, {}, {}},
      {"nor when finished", kSocket2Id, 96, 4, -1, 1043, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    TGameObject* socket = Make(w.game, c.id);
    for (double y = 0; y <= 48; y += 16) {
      for (double x = 0; x <= 240; x += 16) AddTile(w.game, x, y, 7);
    }
    socket->X = c.x;
    socket->Y = c.y;
    socket->Functions = c.state;
    socket->Collide(w.game);
    for (TBackGround* tile : All<TBackGround>(w.game)) {
      bool dug_row = false;
      for (double row : c.rows) dug_row = dug_row || tile->Y == row;
      bool blank_column = false;
      for (double column : c.blank_columns) blank_column = blank_column || tile->X == column;
      const Int expected = !dug_row ? 7 : tile->X == c.x ? c.dug : blank_column ? 1 : 7;
      EXPECT_EQ(tile->Image, expected) << tile->X << ", " << tile->Y;
    }
  }
}

// A socket entering with a map row digs only its three columns while it
// climbs; once it has gone and the ring has turned, every tile shows its map
// row again.
TEST(GroundEyes, DugTilesTakeTheirNextMapRowsOnTheRing) {
  RingWorld w(200, {{13, 6, kSocketId}});
  w.Build(0);
  w.Scroll(2);
  RunFrame(w.game);
  TGameObject* socket = Last(w.game);
  ASSERT_TRUE(dynamic_cast<TUndergroundEye*>(socket) != nullptr);
  int dug = 0;
  int blank = 0;
  int frame = 1;
  while (w.game.GameObjectList.Contains(socket) && frame < 3000) {
    RunFrame(w.game);
    ++frame;
    for (TBackGround* tile : w.Tiles()) {
      if (tile->Image == w.MapImage(*tile)) continue;
      if (tile->X == 80) {
        EXPECT_EQ(tile->Image, 1047) << frame;
        ++dug;
      } else {
        EXPECT_TRUE(tile->X == 96 || tile->X == 112) << frame << ": " << tile->X;
        EXPECT_EQ(tile->Image, 1) << frame;
        ++blank;
      }
    }
  }
  EXPECT_FALSE(w.game.GameObjectList.Contains(socket));
  EXPECT_GT(dug, 0);
  EXPECT_EQ(blank, 2 * dug);
  for (int more = 1; more <= 104; ++more) RunFrame(w.game);
  ASSERT_LT(w.game.bg_loaded, static_cast<Int>(w.map.size()));
  for (TBackGround* tile : w.Tiles()) EXPECT_EQ(tile->Image, w.MapImage(*tile));
}

// On its 97th update and every 41 after, from Int(X), Int(Y): a TMalok in
// direction 5, or for any other kind a TMalok2 in direction 2.
TEST(GroundEyes, SocketEyeFiresOnUpdates97_138_179) {
  const struct {
    Int kind;
    bool malok2;
    Int direction;
  } rows[] = {{0, false, 5}, {1, true, 2}, {-3, true, 2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    World w;
    TUndergroundEyeEye::Create(w.game, -3.5f, 60, r.kind);
    TGameObject* eye = Last(w.game);
    std::vector<int> fired;
    for (int update = 1; update <= 200; ++update) {
      const size_t count = w.game.GameObjectList.Count();
      eye->UpdateState(w.game);
      if (w.game.GameObjectList.Count() == count) continue;
      fired.push_back(update);
      const TGameObject* shot = Last(w.game);
      EXPECT_EQ(typeid(*shot) == typeid(TMalok2), r.malok2);
      EXPECT_EQ(typeid(*shot) == typeid(TMalok), !r.malok2);
      EXPECT_EQ(shot->X, -3);
      EXPECT_EQ(shot->Y, 60);
      EXPECT_EQ(shot->Functions, r.direction);
    }
    EXPECT_EQ(fired, (std::vector<int>{97, 138, 179}));
    EXPECT_EQ(eye->X, -3.5);  // no socket carries it
    EXPECT_EQ(eye->Y, 60);
  }
}

// Only open sockets of the two socket classes carry the eye, judged by X
// alone from where the eye stands; the later one in the list places it, and
// a dead eye stops each of them.
TEST(GroundEyes, SocketEyeFollowsOnlyOpenSocketsInReach) {
  World w;
  w.game.X_bg = 0;
  w.game.Y_bg = 0;
  auto socket = [&](Int id, double x, double y, Int image, Int state) {
    TGameObject* s = Make(w.game, id);
    s->X = x;
    s->Y = y;
    s->Image = image;
    s->Functions = state;
    return s;
  };
  TGameObject* near = socket(kSocketId, 30, 10, 1048, 2);
  TGameObject* far_left = socket(kSocket2Id, 24, 150, 1041, 1);
  TProbe* stranger = TProbe::Create(w.game, "stranger", 1);  // shows an open socket's sprite
  stranger->X = 36;
  stranger->Y = 30;
  stranger->Image = 1048;
  stranger->Functions = 2;
  TGameObject* shut = socket(kSocketId, 30, 90, 1045, 0);
  TGameObject* beyond = socket(kSocketId, 41, 120, 1048, 2);
  TUndergroundEyeEye::Create(w.game, 40, 100, 0);
  TGameObject* eye = Last(w.game);
  eye->Life = 5;

  eye->UpdateState(w.game);
  EXPECT_EQ(eye->X, 40);  // 16 right of the later socket
  EXPECT_EQ(eye->Y, 172);
  EXPECT_EQ(near->Functions, 2);

  const Int score = w.game.score;
  eye->Life = 0;
  eye->UpdateState(w.game);
  EXPECT_EQ(near->Functions, -1);
  EXPECT_EQ(far_left->Functions, -1);
  EXPECT_EQ(stranger->Functions, 2);
  EXPECT_EQ(shut->Functions, 0);
  EXPECT_EQ(beyond->Functions, 2);
  eye->Collide(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(eye));
  EXPECT_EQ(w.game.score, score + 300);
}

// The shots that kill the eye land after its Collide, so in the next frame
// its update stops the socket before it dies; the socket then rides down
// without a step and without digging.
TEST(GroundEyes, KillingTheEyeStopsItsClimbingSocket) {
  World w;
  w.game.X_bg = 96;
  w.game.Y_bg = 99;
  w.game.bg_speed = 1;
  TGameObject* socket = Make(w.game, kSocketId);
  for (int update = 1; update <= 100 && socket->Functions != 2; ++update) Pass(w.game);
  ASSERT_EQ(socket->Functions, 2);
  for (double y = -16; y <= 192; y += 16) {
    for (double x = 0; x <= 240; x += 16) AddTile(w.game, x, y, 7);
  }
  TGameObject* eye = The<TUndergroundEyeEye>(w.game);
  ASSERT_NE(eye, nullptr);
  for (int update = 1; update <= 5; ++update) Pass(w.game);
  ASSERT_TRUE(w.game.GameObjectList.Contains(eye));
  eye->Life = 0;
  Pass(w.game);
  const double y_stopped = socket->Y;
  EXPECT_EQ(socket->Functions, -1);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TUndergroundEyeEye>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBoom1>(), 1u);
  EXPECT_EQ(w.game.score, 300);
  // Its last climb dug before the eye died; nothing more is dug from here on.
  std::vector<Int> ground;
  for (TBackGround* tile : All<TBackGround>(w.game)) ground.push_back(tile->Image);
  for (int update = 1; update <= 10; ++update) {
    Pass(w.game);
    EXPECT_EQ(socket->Y, y_stopped + update);
    EXPECT_EQ(socket->Functions, -1);
  }
  std::vector<Int> after;
  for (TBackGround* tile : All<TBackGround>(w.game)) after.push_back(tile->Image);
  EXPECT_EQ(after, ground);
}

TEST(GroundEyes, DeathsWrecksAndWhatCannotDie) {
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
    Int points;  // 0: it does not die
    bool wreck;
  } rows[] = {
      {"tubular eye",
       [](Game& g) {
         Make(g, kTubularEyeId);
         return First(g);
       },
       200, true},
      {"socket eye",
       [](Game& g) {
         TUndergroundEyeEye::Create(g, 0, 0, 0);
         return Last(g);
       },
       300, false},
      {"socket", [](Game& g) { return Make(g, kSocketId); }, 0, false},
      {"second socket", [](Game& g) { return Make(g, kSocket2Id); }, 0, false},
      {"clod",
       [](Game& g) {
         TUndergroundEyeEarth::Create(g, 0, 0, 1044);
         return Last(g);
       },
       0, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.score = kScoreBeforeDeath;
    TGameObject* enemy = r.make(w.game);
    if (r.points == 0) {
      const size_t count = w.game.GameObjectList.Count();
      enemy->X = -3.5;
      enemy->Y = 5.25;
      enemy->Life = 0;
      enemy->Collide(w.game);
      EXPECT_EQ(w.game.score, kScoreBeforeDeath);
      EXPECT_TRUE(w.game.GameObjectList.Contains(enemy));
      EXPECT_EQ(w.game.GameObjectList.Count(), count);
      continue;
    }
    ExpectDeath(w, *enemy, {Boom::k1, -3, 5, r.points, r.wreck ? 58 : 0, 1}, {-3.5, 5.25});
    if (r.wreck) {
      // The wreck neither blinks nor fires, rides on, and dies no more.
      w.game.bg_speed = 0.5f;
      for (int update = 1; update <= 80; ++update) {
        enemy->UpdateState(w.game);
        enemy->Collide(w.game);
      }
      EXPECT_EQ(enemy->Image, 58);
      EXPECT_EQ(enemy->Y, 45.25);
      EXPECT_EQ(w.game.GameObjectList.CountOf<TPushkaPulya>(), 0u);
      EXPECT_EQ(w.game.score, kScoreBeforeDeath + r.points);
    }
  }
}

TEST(GroundEyes, EachLeavesBelow192WithoutScore) {
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
  } rows[] = {
      {"tubular eye",
       [](Game& g) {
         Make(g, kTubularEyeId);
         return First(g);
       }},
      {"tubular base", [](Game& g) { return Make(g, kTubularEyeId); }},
      {"finished socket",
       [](Game& g) {
         TGameObject* s = Make(g, kSocketId);
         s->Functions = -1;
         return s;
       }},
      {"finished second socket",
       [](Game& g) {
         TGameObject* s = Make(g, kSocket2Id);
         s->Functions = -1;
         return s;
       }},
      {"clod",
       [](Game& g) {
         TUndergroundEyeEarth::Create(g, 0, 0, 1042);
         return Last(g);
       }},
      {"socket eye",
       [](Game& g) {
         TUndergroundEyeEye::Create(g, 0, 0, 1);
         return Last(g);
       }},
  };
  const struct {
    double y;
    bool leaves;
  } places[] = {{191.5, false}, {192, false}, {192.25, true}};
  for (const auto& r : rows) {
    for (const auto& p : places) {
      SCOPED_TRACE(testing::Message() << r.name << " reaching " << p.y);
      World w;
      w.game.bg_speed = 0.25f;
      TGameObject* object = r.make(w.game);
      // Without a socket to carry it, the eye does not move.
      const bool rides = dynamic_cast<TUndergroundEyeEye*>(object) == nullptr;
      object->Y = rides ? p.y - 0.25 : p.y;
      object->UpdateState(w.game);
      EXPECT_EQ(object->Y, p.y);
      EXPECT_EQ(w.game.GameObjectList.Contains(object), !p.leaves);
      EXPECT_EQ(w.game.score, 0);
    }
  }
}

}  // namespace

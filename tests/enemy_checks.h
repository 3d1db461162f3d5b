// Checks the enemy family tests share: an object's start values from the
// factory, a death's score, explosion and wreck, and placing the ship for an
// aim. Each family keeps its own table of rows; the checks live here once so
// that every family checks a row the same way.
#pragma once

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "enemies/explosions.h"
#include "frame/numeric.h"
#include "test_world.h"

// Puts the ship so that the aim from (x, y) is `degrees`; `ox`, `oy` is the
// ship's point the aim is taken toward (0, 0 its top-left, 12, 14 its centre,
// -12, -14 a point up-left of the top-left, as some classes shift their aim).
inline void ShipAt(Game& game, double x, double y, double degrees, double ox = 0, double oy = 0) {
  game.X_Player = static_cast<Float>(x + 50 * Cos(degrees) - ox);
  game.Y_Player = static_cast<Float>(y + 50 * Sin(degrees) - oy);
}

// The cell most start tables are written for: level 3, the cell at (48, 64),
// the scroll at 0.5 (which objects that take it off show in their Y).
inline void AtStartCell(Game& game) {
  game.level_multiplier = 3;
  game.X_bg = 48;
  game.Y_bg = 64;
  game.bg_speed = 0.5f;
}

// What every family's start table says of an object made by the factory.
struct StartRow {
  std::type_index type;
  Int image, order;
  Float life, dmg;
  double y;
};

inline void ExpectStartValues(const TGameObject& object, const StartRow& row) {
  EXPECT_TRUE(std::type_index(typeid(object)) == row.type) << typeid(object).name();
  EXPECT_EQ(object.Image, row.image);
  EXPECT_EQ(object.order, row.order);
  EXPECT_EQ(object.Life, row.life);
  EXPECT_EQ(object.dmg, row.dmg);
  EXPECT_EQ(object.Y, row.y);
}

enum class Boom { k1, k3, k4 };

// Whether `object` is an explosion of class `boom` (derived ones too, as the
// list counts them).
inline bool IsBoom(const TGameObject& object, Boom boom) {
  switch (boom) {
    case Boom::k1:
      return dynamic_cast<const TBoom1*>(&object) != nullptr;
    case Boom::k3:
      return dynamic_cast<const TBoom3*>(&object) != nullptr;
    case Boom::k4:
      return dynamic_cast<const TBoom4*>(&object) != nullptr;
  }
  return false;
}

// One death: the explosion's class and the point it is created at (a TBoom3
// stands 8, 8 up-left of it), the points it adds, and the wreck it leaves.
struct DeathRow {
  Boom boom;
  Int boom_x, boom_y;
  Int points;
  Int wreck = 0;  // the wreck's sprite, 0: the object leaves the list
  Int wreck_functions = 1;
};

// Where a death test puts the enemy: the halves show whether an offset is
// added before truncating (at X -3.5, 8 gives Int(4.5) = 4, not Int(-3.5) + 8 = 5).
struct DeathPlace {
  double x, y;
};

// A score other than 0 before the death, so that one set rather than added shows.
constexpr Int kScoreBeforeDeath = 7;

// Puts `enemy` at `at`, checks that a live one does not die on a collision,
// then kills it. The caller sets the score to kScoreBeforeDeath before it
// makes the enemy, so that making it is seen to score nothing either.
inline void ExpectDeath(World& w, TGameObject& enemy, const DeathRow& row, DeathPlace at = {-3.5, 20.75}) {
  auto& list = w.game.GameObjectList;
  enemy.X = at.x;
  enemy.Y = at.y;
  enemy.Collide(w.game);
  EXPECT_EQ(w.game.score, kScoreBeforeDeath);  // alive: no death
  EXPECT_TRUE(list.Contains(&enemy));
  enemy.Life = 0;
  enemy.Collide(w.game);
  EXPECT_EQ(w.game.score, kScoreBeforeDeath + row.points);
  EXPECT_EQ(list.CountOf<TBoom1>(), row.boom == Boom::k1 ? 1u : 0u);
  EXPECT_EQ(list.CountOf<TBoom3>(), row.boom == Boom::k3 ? 1u : 0u);
  EXPECT_EQ(list.CountOf<TBoom4>(), row.boom == Boom::k4 ? 1u : 0u);
  TGameObject* boom = row.boom == Boom::k1   ? static_cast<TGameObject*>(The<TBoom1>(w.game))
                      : row.boom == Boom::k3 ? static_cast<TGameObject*>(The<TBoom3>(w.game))
                                             : The<TBoom4>(w.game);
  ASSERT_NE(boom, nullptr);
  const Int burst_shift = row.boom == Boom::k3 ? 8 : 0;
  EXPECT_EQ(boom->X, row.boom_x - burst_shift);
  EXPECT_EQ(boom->Y, row.boom_y - burst_shift);
  EXPECT_EQ(list.Contains(&enemy), row.wreck != 0);
  if (row.wreck != 0) {
    EXPECT_EQ(enemy.Image, row.wreck);
    EXPECT_EQ(enemy.order, 1);
    EXPECT_EQ(enemy.Life, 1);
    EXPECT_EQ(enemy.Functions, row.wreck_functions);
    enemy.Collide(w.game);  // a wreck dies no more
    EXPECT_EQ(w.game.score, kScoreBeforeDeath + row.points);
  }
}

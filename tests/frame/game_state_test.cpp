/*
 * Checks the Game object's state rules. Byte fields wrap modulo 256, and ResetState restores start
 * values, empties the map and the object list and restarts the random generator. Weapon power
 * numbers 0 and 16 read as zero. The numeric helpers Trunc, ToByte, Floor, ATan2, Sin and Cos are
 * pinned at their edge cases.
 */
#include <gtest/gtest.h>

#include "frame/numeric.h"
#include "test_world.h"

namespace {

TEST(GameState, ByteVariablesWrap) {
  World w;
  w.game.EE = 250;
  w.game.EE += 20;
  // 250 + 20 = 270, and 270 - 256 = 14.
  EXPECT_EQ(w.game.EE, 14);
  w.game.shotspeed = 0;
  w.game.shotspeed -= 1;
  EXPECT_EQ(w.game.shotspeed, 255);
}

TEST(GameState, ResetRestoresTheStartValues) {
  World w;
  w.game.weapon = 9;
  w.game.score = 1234;
  w.game.MapArea = {1, 2, 3};
  w.game.SetWeaponPower(7, 3);
  TProbe::Create(w.game, "x");
  const double first_draw = w.game.Rnd(0, 1);
  w.game.ResetState();
  EXPECT_EQ(w.game.weapon, 3);
  EXPECT_EQ(w.game.score, 0);
  EXPECT_EQ(w.game.energy, 64);
  EXPECT_EQ(w.game.chip, 50);
  EXPECT_EQ(w.game.current_img, 1);
  EXPECT_TRUE(w.game.MapArea.empty());
  EXPECT_EQ(w.game.WeaponPower(1), 1);
  EXPECT_EQ(w.game.WeaponPower(7), 0);
  EXPECT_EQ(w.game.GameObjectList.Count(), 0u);
  // An equal first draw after the reset shows that the generator was reseeded, not left running.
  EXPECT_EQ(w.game.Rnd(0, 1), first_draw);
}

TEST(GameState, WeaponPowerByNumberOutsideTheGridIsNothing) {
  World w;
  w.game.SetWeaponPower(16, 3);
  w.game.SetWeaponPower(0, 3);
  EXPECT_EQ(w.game.WeaponPower(16), 0);
  EXPECT_EQ(w.game.WeaponPower(0), 0);
  w.game.SetWeaponPower(15, 2);
  EXPECT_EQ(w.game.weapon15_power, 2);
}

// The shape that GCC 12's vectorizer got wrong: both coordinates of a new
// object taken from another's as Float, stored as Double.
struct Position {
  Double X = 0, Y = 0;
};
inline void PlaceAt(Position& p, Float xstart, Float ystart) {
  p.X = xstart;
  p.Y = ystart;
}
[[gnu::noinline]] void PlaceOffset(const Position& from, Position& to) {
  PlaceAt(to, static_cast<Float>(from.X + 4), static_cast<Float>(from.Y + 32));
}

TEST(Numeric, FloatArgumentsAreRoundedToSinglePrecision) {
  const Position from{96, 16.490830563940108};
  Position to;
  PlaceOffset(from, to);
  EXPECT_EQ(to.X, 100.0);
  EXPECT_EQ(to.Y, static_cast<double>(static_cast<float>(from.Y + 32)));
  // 16.4908... + 32 rounded to float differs from the double sum, so Y must hold the
  // single-precision value.
  EXPECT_NE(to.Y, from.Y + 32);
}

TEST(Numeric, TruncationAndDegrees) {
  const struct {
    double in;
    Int out;
  } truncs[] = {{2.9, 2}, {-2.9, -2}, {-0.5, 0}, {1e12, INT32_MIN}, {std::nan(""), INT32_MIN}};
  // NaN and values beyond the Int range give INT32_MIN; finite values in range truncate toward
  // zero.
  for (const auto& c : truncs) EXPECT_EQ(Trunc(c.in), c.out) << c.in;
  // 270.7 truncates to 270, and 270 - 256 = 14; -1 wraps to 255.
  EXPECT_EQ(ToByte(256 + 14.7), 14);
  EXPECT_EQ(ToByte(-1), 255);
  EXPECT_EQ(Floor(-0.5), -1);
  EXPECT_EQ(ATan2(0, -1), 180);
  // Plain atan2 of negative zero and -1 gives -180 degrees; ATan2 returns 180 instead.
  EXPECT_EQ(ATan2(-0.0, -1), 180);  // never -180
  EXPECT_EQ(ATan2(1, 0), 90);
  EXPECT_EQ(ATan2(-1, -1), -135);
  EXPECT_NEAR(Sin(90), 1, 1e-15);
  EXPECT_NEAR(Cos(180), -1, 1e-15);
}

}  // namespace

/*
 * Checks the weapon table helpers: SelectWeapon's effect on GameState and the mapping between
 * weapons, grid cells and icons.
 */
#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "player/weapon_tables.h"

namespace {

// Weapons 2, 5, 12 and 7 copy their owned power, capped at 3, with the price of that level; weapon
// 3 unowned leaves the 9 and 99 untouched. Weapon 13 always gets power 1 at price 0, and weapons 1
// and 14 get 0 and 0.
TEST(WeaponTables, SelectionByOwnedPower) {
  const struct {
    int weapon;
    Byte power;
    Byte weapon_power;
    Int use_chip;
  } cases[] = {
      {2, 1, 1, 1},   {5, 2, 2, 6},    {12, 3, 3, 120},  {3, 0, 9, 99},  // not owned: only `weapon` changes
      {12, 4, 3, 120}, {7, 9, 3, 35},                                   // above 3: priced as 3
      {13, 0, 1, 0},  {13, 5, 1, 0},   {1, 1, 0, 0},     {14, 0, 0, 0},
  };
  for (const auto& c : cases) {
    GameState state;
    state.weapon_power = 9;
    state.use_chip = 99;
    state.SetWeaponPower(c.weapon, c.power);
    SelectWeapon(state, c.weapon);
    EXPECT_EQ(state.weapon, c.weapon);
    EXPECT_EQ(state.weapon_power, c.weapon_power) << c.weapon << " at " << int(c.power);
    EXPECT_EQ(state.use_chip, c.use_chip) << c.weapon << " at " << int(c.power);
  }
}

// WeaponAtCell takes (column, row) over three rows of five. GridIcon gives 0 at power 0, and a
// power above 3 shows the same icon as power 1.
TEST(WeaponTables, GridIsRowByRow) {
  const int rows[3][5] = {{1, 2, 10, 9, 4}, {11, 3, 12, 5, 8}, {6, 7, 13, 14, 15}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(WeaponAtCell(column, row), rows[row][column]);
      EXPECT_EQ(CellOfWeapon(rows[row][column]).column, column);
    }
  }
  EXPECT_EQ(GridIcon(4, 3), 638);
  EXPECT_EQ(GridIcon(4, 4), 636);  // a power above 3 shows the first icon
  EXPECT_EQ(GridIcon(4, 0), 0);
}

}  // namespace

/*
 * Holds one row per weapon, indexed by weapon number minus 1, with its grid cell, its prices at
 * powers 1 to 3 and its first grid icon. The lookups check the number and the power and fall back
 * to 0 or to cell (0, 0). SelectWeapon copies a weapon's current price and power into the game
 * state.
 */
#include "player/weapon_tables.h"

#include "frame/game_state.h"

namespace {

struct WeaponRow {
  GridCell cell;
  Int prices[3];  // at power 1, 2, 3
  Int first_icon; // grid icon at power 1; powers 2 and 3 follow
};

// Weapon 5 at power 2 costs 6: between its neighbours, like the other
// weapons' second powers.
constexpr WeaponRow kWeapons[kWeaponCount] = {
    {{0, 0}, {0, 0, 0}, 613},     // 1 main gun
    {{1, 0}, {1, 3, 10}, 633},    // 2
    {{1, 1}, {4, 12, 30}, 639},   // 3
    {{4, 0}, {3, 6, 30}, 636},    // 4
    {{3, 1}, {3, 6, 30}, 642},    // 5
    {{0, 2}, {4, 8, 30}, 624},    // 6
    {{1, 2}, {5, 10, 35}, 627},   // 7
    {{4, 1}, {3, 6, 30}, 630},    // 8
    {{3, 0}, {1, 5, 20}, 618},    // 9
    {{2, 0}, {1, 7, 40}, 621},    // 10
    {{0, 1}, {2, 5, 20}, 615},    // 11
    {{2, 1}, {1, 8, 120}, 645},   // 12
    {{2, 2}, {0, 0, 0}, 648},     // 13 bomb
    {{3, 2}, {0, 0, 0}, 609},     // 14
    {{4, 2}, {0, 0, 0}, 609},     // 15
};

bool Valid(int n) { return n >= 1 && n <= kWeaponCount; }
bool HasPowerSprites(int n) { return n >= 2 && n <= 12; }

}  // namespace

// The 15 cells in the table are all distinct and fill the 5 by 3 grid, so this and WeaponAtCell
// invert each other for weapons 1 to 15; an invalid number gets (0, 0), the main gun's cell.
GridCell CellOfWeapon(int n) { return Valid(n) ? kWeapons[n - 1].cell : GridCell{0, 0}; }

int WeaponAtCell(int column, int row) {
  for (int n = 1; n <= kWeaponCount; ++n) {
    if (kWeapons[n - 1].cell.column == column && kWeapons[n - 1].cell.row == row) return n;
  }
  return 0;
}

Int ShotPrice(int n, int power) {
  if (!Valid(n) || power < 1 || power > 3) return 0;
  return kWeapons[n - 1].prices[power - 1];
}

Int GridIcon(int n, int power) {
  if (!Valid(n) || power <= 0) return 0;
  // Weapons outside 2..12 and powers above 3 use the first icon: GridIcon(13, 2) is 648, while
  // GridIcon(3, 2) is 639 + 1 = 640.
  if (!HasPowerSprites(n) || power > 3) return kWeapons[n - 1].first_icon;
  return kWeapons[n - 1].first_icon + power - 1;
}

Int HudIcon(int n, int power) {
  // These three weapons show sprite 1 on the strip, whatever the power.
  if (n == kWeaponMainGun || n == 14 || n == 15) return 1;
  // The strip shows an owned weapon only; the bomb too needs a power.
  if (!Valid(n) || power < 1 || power > 3) return 0;
  if (n == kWeaponBomb) return kWeapons[n - 1].first_icon;
  return kWeapons[n - 1].first_icon + power - 1;
}

void SelectWeapon(GameState& state, int n) {
  if (!Valid(n)) return;
  state.weapon = static_cast<Byte>(n);
  if (HasPowerSprites(n)) {
    // The reward room has no ceiling on powers; above 3 a weapon is priced
    // and fired as at 3.
    const int owned = state.WeaponPower(n);
    // Example: owned power 5 of weapon 12 selects power 3 at 120 chips. At power 0, weapon_power
    // and use_chip keep the values of the previous selection.
    const int power = owned > 3 ? 3 : owned;
    if (power >= 1) {
      state.weapon_power = static_cast<Byte>(power);
      state.use_chip = ShotPrice(n, power);
    }
  } else if (n == kWeaponBomb) {
    state.use_chip = 0;
    state.weapon_power = 1;
  } else {
    state.use_chip = 0;
    state.weapon_power = 0;
  }
}

Byte ShotLimits::ShotsMax(int n) const {
  switch (n) {
    case 1: return weapon1_shots_max;
    case 2: return weapon2_shots_max;
    case 3: return weapon3_shots_max;
    case 4: return weapon4_shots_max;
    case 5: return weapon5_shots_max;
    case 6: return weapon6_shots_max;
    case 7: return weapon7_shots_max;
    case 8: return weapon8_shots_max;
    case 9: return weapon9_shots_max;
    case 10: return weapon10_shots_max;
    case 11: return weapon11_shots_max;
    case 12: return weapon12_shots_max;
    default: return 0;
  }
}

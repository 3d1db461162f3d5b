// The weapons 1 to 15 as every part of the game sees them: their cell on the
// inventory grid, the chip price of one special shot by power, and their
// icons. Weapon 1 is the main gun, 13 the bomb; 14 and 15 are empty cells.
#pragma once

#include "frame/numeric.h"

struct GameState;

constexpr int kWeaponCount = 15;
constexpr int kGridColumns = 5;
constexpr int kGridRows = 3;
constexpr Byte kWeaponMainGun = 1;
constexpr Byte kWeaponBomb = 13;

// The shots of each weapon a player controller lets live at once; the ship's
// and the heroine's controllers both keep them.
struct ShotLimits {
  Byte weapon1_shots_max = 4;
  Byte weapon2_shots_max = 1;
  Byte weapon3_shots_max = 1;
  Byte weapon4_shots_max = 1;
  Byte weapon5_shots_max = 1;
  Byte weapon6_shots_max = 1;
  Byte weapon7_shots_max = 1;
  Byte weapon8_shots_max = 1;
  Byte weapon9_shots_max = 1;
  Byte weapon10_shots_max = 2;
  Byte weapon11_shots_max = 1;
  Byte weapon12_shots_max = 1;

  // Of weapon n (1..12); 0 for the others.
  Byte ShotsMax(int n) const;
};

struct GridCell {
  int column, row;
};

// The grid cell of weapon n (1..15).
GridCell CellOfWeapon(int n);
// The weapon on a grid cell.
int WeaponAtCell(int column, int row);
// Logical position of a grid cell.
inline Int CellX(int column) { return 16 + 48 * column; }
inline Int CellY(int row) { return 136 + 16 * row; }

// Chips one special shot of weapon n costs at `power` (1..3); 0 for the main
// gun, the bomb, the empty cells and powers outside 1..3.
Int ShotPrice(int n, int power);

// The icon of weapon n at `power` on the inventory grid (0: none), and on the
// HUD strip (0: leave the strip's icon as it is).
Int GridIcon(int n, int power);
Int HudIcon(int n, int power);

// Sets weapon, weapon_power and use_chip for the cell of weapon n, as the
// inventory cursor does every frame.
void SelectWeapon(GameState& state, int n);

// The special weapons 2 to 12 as both player controllers fire them: the shot
// class, the slots one firing takes, and whether the weapon is held (paid as
// it lasts, not at firing). The ship and the heroine differ only in whether
// held weapons pay at firing; their slot limits are fields of the same names.
#pragma once

#include <cstdint>

#include "frame/game.h"

struct SpecialWeapon {
  Byte weapon;
  const char* name;
  Byte slots;
  bool held;
};

inline constexpr SpecialWeapon kSpecialWeapons[] = {
    {2, "TWeapon2", 1, false},   {3, "TWeapon3", 1, false},   {4, "TWeapon4", 1, true},
    {5, "TWeapon5", 1, false},   {6, "TWeapon6", 1, true},    {7, "TWeapon7", 2, true},
    {8, "TWeapon8", 1, false},   {9, "TWeapon9", 1, false},   {10, "TWeapon10", 2, false},
    {11, "TWeapon11", 1, false}, {12, "TWeapon12", 2, false},
};

// The shots of weapon n (2..12) a controller lets live at once; 0 otherwise.
template <class Controller>
Byte SpecialShotLimit(const Controller& c, int n) {
  switch (n) {
    case 2: return c.weapon2_shots_max;
    case 3: return c.weapon3_shots_max;
    case 4: return c.weapon4_shots_max;
    case 5: return c.weapon5_shots_max;
    case 6: return c.weapon6_shots_max;
    case 7: return c.weapon7_shots_max;
    case 8: return c.weapon8_shots_max;
    case 9: return c.weapon9_shots_max;
    case 10: return c.weapon10_shots_max;
    case 11: return c.weapon11_shots_max;
    case 12: return c.weapon12_shots_max;
    default: return 0;
  }
}

// Fires the selected special weapon when a shot is bought and a slot is free
// (the controller's dmg counts the slots taken), and charges use_chip.
template <class Controller>
void FireSpecialWeapon(Game& game, Controller& c, bool held_pay_at_firing) {
  if (game.shot <= 0) return;
  for (const SpecialWeapon& w : kSpecialWeapons) {
    if (game.weapon != w.weapon || !(c.dmg < static_cast<Float>(SpecialShotLimit(c, w.weapon)))) continue;
    // A weapon not in the game fires nothing, and so takes nothing.
    if (!game.classes.Has(w.name)) continue;
    game.classes.Create(game, w.name, CreateArgs{});
    if (!w.held || held_pay_at_firing) game.chip = ClampToInt(int64_t{game.chip} - game.use_chip);
    c.dmg += static_cast<Float>(w.slots);
  }
}

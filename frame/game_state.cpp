/*
 * Maps weapon numbers 1 to 15 onto the fifteen separate weapon power fields through a table of
 * member pointers, so callers can loop over weapons by number.
 */
#include "frame/game_state.h"

namespace {

constexpr Byte GameState::*kWeaponPowers[] = {
    &GameState::weapon1_power,  &GameState::weapon2_power,  &GameState::weapon3_power,
    &GameState::weapon4_power,  &GameState::weapon5_power,  &GameState::weapon6_power,
    &GameState::weapon7_power,  &GameState::weapon8_power,  &GameState::weapon9_power,
    &GameState::weapon10_power, &GameState::weapon11_power, &GameState::weapon12_power,
    &GameState::weapon13_power, &GameState::weapon14_power, &GameState::weapon15_power};

}  // namespace

// Weapon 3 reads kWeaponPowers[2], which is weapon3_power; 0 or 16 returns 0 without touching the
// table.
Byte GameState::WeaponPower(int n) const { return n >= 1 && n <= 15 ? this->*kWeaponPowers[n - 1] : 0; }

void GameState::SetWeaponPower(int n, Byte power) {
  if (n >= 1 && n <= 15) this->*kWeaponPowers[n - 1] = power;
}

// The special weapons 2 to 12 as both player controllers fire them: the ship
// in the corridors and the heroine on foot differ only in whether held
// weapons pay at firing.
#pragma once

#include "frame/game.h"
#include "player/weapon_tables.h"

// Fires the selected special weapon when a shot is bought and a slot is free
// (the controller's dmg counts the slots taken), and charges use_chip; held
// weapons (4, 6, 7) pay as they last unless `held_pay_at_firing`.
void FireSpecialWeapon(Game& game, TGameObject& controller, const ShotLimits& limits, bool held_pay_at_firing);

// Registers every weapon class, the main gun and the bomb included.
void RegisterWeapons(ClassRegistry& registry);

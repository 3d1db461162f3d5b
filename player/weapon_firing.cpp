/*
 * Fires the selected special weapon from a table that gives each weapon's number, class name,
 * slots taken and whether it is held. The shot is created by its class name, its price is charged,
 * and the slots are counted in the controller's dmg. RegisterWeapons adds the weapon classes 1 to
 * 13 under their names.
 */
#include "player/weapon_firing.h"

#include <cstdint>

#include "frame/class_names.h"
#include "player/weapons_beams.h"
#include "player/weapons_bomb.h"
#include "player/weapons_facing.h"
#include "player/weapons_fast.h"
#include "player/weapons_grenade.h"
#include "player/weapons_laser.h"
#include "player/weapons_main_gun.h"
#include "player/weapons_missiles.h"
#include "player/weapons_orb.h"

namespace {

struct SpecialWeapon {
  Byte weapon;
  std::string_view name;
  Byte slots;
  bool held;
};

constexpr SpecialWeapon kSpecialWeapons[] = {
    {2, class_name::TWeapon2, 1, false},   {3, class_name::TWeapon3, 1, false},   {4, class_name::TWeapon4, 1, true},
    {5, class_name::TWeapon5, 1, false},   {6, class_name::TWeapon6, 1, true},    {7, class_name::TWeapon7, 2, true},
    {8, class_name::TWeapon8, 1, false},   {9, class_name::TWeapon9, 1, false},   {10, class_name::TWeapon10, 2, false},
    {11, class_name::TWeapon11, 1, false}, {12, class_name::TWeapon12, 2, false},
};

}  // namespace

void FireSpecialWeapon(Game& game, TGameObject& controller, const ShotLimits& limits, bool held_pay_at_firing) {
  if (game.shot <= 0) return;
  for (const SpecialWeapon& w : kSpecialWeapons) {
    // Weapon numbers in the table are distinct, so at most one row fires per call. Example: weapon
    // 10 (limit 2, 2 slots) fires at dmg 0 and leaves dmg 2, so 2 < 2 then fails; weapon 7 (limit
    // 1) also takes 2 slots at once.
    if (game.weapon != w.weapon || !(controller.dmg < static_cast<Float>(limits.ShotsMax(w.weapon)))) continue;
    game.classes.Create(game, w.name, CreateArgs{});
    // The subtraction is done in 64 bits and then clamped, so a large price cannot wrap chip
    // around.
    if (!w.held || held_pay_at_firing) game.chip = ClampToInt(int64_t{game.chip} - game.use_chip);
    controller.dmg += static_cast<Float>(w.slots);
  }
}

void RegisterWeapons(ClassRegistry& registry) {
  registry.AddAt<TWeapon1>(class_name::TWeapon1);
  registry.AddAt<TWeapon2>(class_name::TWeapon2);
  registry.AddAt<TWeapon3>(class_name::TWeapon3);
  registry.AddAt<TWeapon4>(class_name::TWeapon4);
  registry.AddAt<TWeapon5>(class_name::TWeapon5);
  registry.AddAt<TWeapon6>(class_name::TWeapon6);
  registry.AddAt<TWeapon7>(class_name::TWeapon7);
  registry.AddAt<TWeapon8>(class_name::TWeapon8);
  registry.AddAt<TWeapon9>(class_name::TWeapon9);
  registry.AddAt<TWeapon10>(class_name::TWeapon10);
  registry.AddAt<TWeapon11>(class_name::TWeapon11);
  registry.AddAt<TWeapon12>(class_name::TWeapon12);
  registry.AddAt<TWeapon13>(class_name::TWeapon13);
}

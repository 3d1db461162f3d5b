#include "player/weapon_firing.h"

#include <cstdint>

namespace {

struct SpecialWeapon {
  Byte weapon;
  const char* name;
  Byte slots;
  bool held;
};

constexpr SpecialWeapon kSpecialWeapons[] = {
    {2, "TWeapon2", 1, false},   {3, "TWeapon3", 1, false},   {4, "TWeapon4", 1, true},
    {5, "TWeapon5", 1, false},   {6, "TWeapon6", 1, true},    {7, "TWeapon7", 2, true},
    {8, "TWeapon8", 1, false},   {9, "TWeapon9", 1, false},   {10, "TWeapon10", 2, false},
    {11, "TWeapon11", 1, false}, {12, "TWeapon12", 2, false},
};

}  // namespace

void FireSpecialWeapon(Game& game, TGameObject& controller, const ShotLimits& limits, bool held_pay_at_firing) {
  if (game.shot <= 0) return;
  for (const SpecialWeapon& w : kSpecialWeapons) {
    if (game.weapon != w.weapon || !(controller.dmg < static_cast<Float>(limits.ShotsMax(w.weapon)))) continue;
    // A weapon not in the game fires nothing, and so takes nothing.
    if (!game.classes.Has(w.name)) continue;
    game.classes.Create(game, w.name, CreateArgs{});
    if (!w.held || held_pay_at_firing) game.chip = ClampToInt(int64_t{game.chip} - game.use_chip);
    controller.dmg += static_cast<Float>(w.slots);
  }
}

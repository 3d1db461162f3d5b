/*
 * Runs the player's ship in flight. The controller reads the keys, opens the inventory, fires and
 * moves, then publishes its position in X_Player and Y_Player, which the visible ship and the
 * shield blink follow. The ship's Collide turns queued damage and healing (negative and positive
 * Life), contacts and pickups into energy and chip. A contact sets ship_damage, which pauses
 * further contacts until the blink has counted it down. The controller and ship leave the list
 * once PlayerLost holds.
 */
#include "player/ship.h"

#include <cmath>
#include <cstdint>

#include "frame/class_names.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/sound.h"
#include "player/heroine.h"
#include "player/weapon_firing.h"
#include "player/weapon_tables.h"

namespace {

using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyLeftControl;
using platform::kKeyLeftShift;
using platform::kKeyRight;
using platform::kKeyTab;
using platform::kKeyUp;

constexpr Float kShipStep = 2.333f;
constexpr Int kEffectContact = 29;

struct Pickup {
  Int image;
  Int chips;  // added; -1 doubles
  Float healing;
  Int effect;
};

constexpr Pickup kPickups[] = {
    {602, 1120, 16, 24}, {603, 20, 2, 22}, {604, 520, 8, 24}, {605, -1, 0, 16}, {606, 0, 256, 16}, {607, 0, 40, 15},
};
constexpr Int kPickupCollected = 609;

}  // namespace

// Energy below 0 is a loss only after the reprieve in TakeQueuedDamage has set min_energy to 1.
bool PlayerLost(const Game& game) { return game.energy < 0 && game.min_energy == 1; }

// Negative Life is queued damage, paid at one unit of energy per call. The first time energy would
// fall below 0 it stops at 0, the queue is dropped and min_energy becomes 1. For example, energy 1
// and Life -3 give energy 0 and Life -2, then energy 0 and Life 0.
void TakeQueuedDamage(Game& game, TGameObject& figure) {
  if (figure.Life >= 0) return;
  figure.Life += 1;
  game.energy -= 1;
  if (game.energy < 0 && game.min_energy == 0) {
    game.energy = 0;
    figure.Life = 0;
    game.min_energy = 1;
  }
}

// Only the first live object of layers 3 or 4 that overlaps the box X+4..X+20, Y+4..Y+16 counts.
// It loses attack Life and the result is its dmg over shield: dmg 5 and shield 2 give 2.5, which
// TakeContact rounds up to 3.
std::optional<Float> TouchEnemy(Game& game, const TGameObject& figure) {
  if (game.ship_damage != 0) return std::nullopt;
  for (TGameObject* a : game.GameObjectList) {
    if ((a->order != 3 && a->order != 4) || a->Life == 0) continue;
    if (!(figure.X + 20 > a->X && figure.X + 4 < a->X + SpriteWidth(game, a->Image) && figure.Y + 16 > a->Y &&
          figure.Y + 4 < a->Y + SpriteHeight(game, a->Image))) {
      continue;
    }
    a->Life -= game.attack;
    game.ship_damage = 1;
    // Many shield rewards can wrap the Byte to 0: it divides by 1 at least.
    const Float shield = game.shield == 0 ? 1.0f : static_cast<Float>(game.shield);
    return a->dmg / shield;
  }
  return std::nullopt;
}

bool IsPlayerController(const TGameObject& object) {
  return IsA<TSpaceShipManagement>(object) || IsA<TKestraManagement>(object);
}

// ------------------------------------------------------------- controller

void TSpaceShipManagement::Create(Game& game, Int xstart, Int ystart) {
  TSpaceShipManagement* controller = Spawn<TSpaceShipManagement>(game);
  controller->X = xstart;
  controller->Y = ystart;
  controller->Image = 1;
  controller->speed = kShipStep;
  controller->order = 1;
}

void TSpaceShipManagement::UpdateState(Game& game) {
  platform::Platform& keys = game.platform;
  if (keys.KeyHit(kKeyTab) == 1 && game.energy >= 0) {
    PauseMusic(game);
    Inventary(game);
  }
  if (keys.KeyDown(kKeyLeftControl) && game.energy >= 0) FireSpecial(game);
  FireMainGun(game);
  Move(game);
  if (PlayerLost(game)) game.GameObjectList.Remove(this);
}

void TSpaceShipManagement::FireSpecial(Game& game) {
  FireSpecialWeapon(game, *this, *this, false);
  // Asked whenever Ctrl is held, so a press counts once, whatever the weapon.
  if (game.platform.KeyHit(kKeyLeftControl) != 0 && game.weapon == kWeaponBomb && game.EE > 0) {
    game.classes.Create(game, class_name::TWeapon13, CreateArgs{});
    game.EE = static_cast<Byte>(game.EE - 1);
  }
}

void TSpaceShipManagement::FireMainGun(Game& game) {
  platform::Platform& keys = game.platform;
  // Specials alive (dmg) take main-gun slots: with weapon1_shots_max 5 and two specials out, angle
  // may reach 3.
  auto slot_free = [&] { return angle < static_cast<Float>(weapon1_shots_max) - dmg; };
  auto fire = [&] {
    game.classes.Create(game, class_name::TWeapon1, CreateArgs{});
    angle += 1;
  };
  // A press fires at once. Holding counts weapon1_time only while a slot is free and fires when it
  // passes shotspeed, so shotspeed 6 fires on every 7th counted frame; releasing resets the count.
  if (keys.KeyHit(kKeyLeftShift) == 1 && game.energy >= 0 && slot_free()) fire();
  const bool held = keys.KeyDown(kKeyLeftShift);
  if (held && game.energy >= 0 && slot_free()) weapon1_time = static_cast<Byte>(weapon1_time + 1);
  if (!held) weapon1_time = 0;
  if (held && game.energy >= 0 && slot_free() && weapon1_time > game.shotspeed) {
    fire();
    weapon1_time = 0;
  }
}

void TSpaceShipManagement::Move(Game& game) {
  platform::Platform& keys = game.platform;
  const bool left = keys.KeyDown(kKeyLeft), right = keys.KeyDown(kKeyRight);
  const bool up = keys.KeyDown(kKeyUp), down = keys.KeyDown(kKeyDown);
  // Up alone leaves 3. Left and right together move nowhere but leave 5.
  game.napr = 3;
  if (left) {
    X -= speed;
    game.napr = 1;
  }
  if (right) {
    X += speed;
    game.napr = 5;
  }
  if (up) Y -= speed;
  if (down) {
    Y += speed;
    game.napr = 7;
  }
  if (left && up) game.napr = 2;
  if (up && right) game.napr = 4;
  if (down && right) game.napr = 6;
  if (left && down) game.napr = 8;

  if (X < 1) X = 1;
  if (X > 233) {
    X = 233;
    if (right) X = 234;
  }
  if (Y < 8) Y = 8;
  if (Y > 156) Y = 156;
  game.X_Player = static_cast<Float>(X);
  game.Y_Player = static_cast<Float>(Y);
}

// ------------------------------------------------------------- ship

void TSpaceShip::Create(Game& game, Int, Int) {
  TSpaceShip* ship = Spawn<TSpaceShip>(game);
  ship->X = game.X_Player;
  ship->Y = game.Y_Player;
  ship->Image = 1776;
  ship->order = 6;
}

void TSpaceShip::UpdateState(Game& game) {
  X = game.X_Player;
  Y = game.Y_Player;
  const bool left = game.platform.KeyDown(kKeyLeft), right = game.platform.KeyDown(kKeyRight);
  // Reversing direction restarts the tilt near level. From rest, held left shows 1777 for four
  // frames, then 1778 with Time held at 5; right mirrors with 1779 and 1780.
  if (left && Time < -1) Time = -1;
  if (right && Time > 1) Time = 1;
  Image = 1776;
  if (!left && !right) Time = 0;
  if (left) {
    Time += 1;
    if (Time > 0) {
      Image = 1777;
      if (Time > 4) {
        Image = 1778;
        Time = 5;
      }
    }
  }
  if (right) {
    Time -= 1;
    if (Time < 0) {
      Image = 1779;
      if (Time < -4) {
        Image = 1780;
        Time = -5;
      }
    }
  }
  if (left && right) {
    Time = 0;
    Image = 1776;
  }
  if (PlayerLost(game)) {
    game.GameObjectList.Remove(this);
    game.classes.Create(game, class_name::TSpaceShipExplosion, CreateArgs{});
  }
}

void TSpaceShip::Collide(Game& game) {
  // Queued healing is dropped while energy is full; otherwise it is paid one unit per frame after
  // the queued damage.
  if (game.energy == game.max_energy && Life > 0) Life = 0;
  TakeQueuedDamage(game, *this);
  if (Life > 0) {
    Life -= 1;
    game.energy += 1;
  }
  if (game.chip > game.max_chip) game.chip -= 1;
  TakeContact(game);
  CollectPickups(game);
  // damage_time 1 shows 1781 and 22 shows 1791; 23 and 24 show the plain ship.
  if (game.ship_damage == 1 && game.damage_time >= 1 && game.damage_time <= 24) {
    Image = game.damage_time <= 22 ? 1780 + (game.damage_time + 1) / 2 : 1776;
  }
  if (game.chip < 0) game.chip = 0;
}

void TSpaceShip::TakeContact(Game& game) {
  if (const auto damage = TouchEnemy(game, *this)) {
    Life -= std::ceil(*damage);
    PlayEffect(game, kEffectContact);
  }
}

void TSpaceShip::CollectPickups(Game& game) {
  for (TGameObject* b : game.GameObjectList) {
    if (b->order != 1) continue;
    if (!(X + 16 > b->X && X + 8 < b->X + 16 && Y + 20 > b->Y && Y + 4 < b->Y + 16)) continue;
    for (const Pickup& pickup : kPickups) {
      if (b->Image != pickup.image) continue;
      if (pickup.chips < 0) {
        // Both are computed in 64 bits and clamped to Int before the cap below.
        game.chip = ClampToInt(int64_t{game.chip} * 2);
      } else {
        game.chip = ClampToInt(int64_t{game.chip} + pickup.chips);
      }
      Life += pickup.healing;
      // 609 matches no row, so later rows and frames leave this pickup alone.
      b->Image = kPickupCollected;
      PlayEffect(game, pickup.effect);
      const Int cap = pickup.chips < 0 ? kMaxChips : game.max_chip;
      if (game.chip > cap) game.chip = cap;
    }
  }
}

// ------------------------------------------------------------- shield blink

void TSpaceShipShield::Create(Game& game, Int, Int) {
  TSpaceShipShield* blink = Spawn<TSpaceShipShield>(game);
  blink->X = game.X_Player;
  blink->Y = game.Y_Player + 4;
  blink->Image = 1;
  blink->order = 6;
}

void TSpaceShipShield::UpdateState(Game& game) {
  // damage_time cycles 1..24. Odd values show sprite (damage_time / 2) % 4, so 1 shows 1772 and 7
  // shows 1771, and even values show image 1. After 15 frames Time clears ship_damage.
  if (game.ship_damage == 1) {
    Image = 1;
    game.damage_time += 1;
    if (game.damage_time > 24) game.damage_time = 1;
    static constexpr Int kShieldSprites[4] = {1772, 1773, 1774, 1771};
    if (game.damage_time % 2 == 1) Image = kShieldSprites[(game.damage_time / 2) % 4];
    Time += 1;
    if (Time >= 15) {
      Time = 0;
      game.ship_damage = 0;
      Image = 1;
    }
  }
  X = game.X_Player - 4;
  Y = game.Y_Player;
  if (game.energy < 0) game.GameObjectList.Remove(this);
}

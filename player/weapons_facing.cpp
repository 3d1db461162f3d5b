/*
 * Builds two special shots from per-power rows. Create spawns a shot with fallback values, then,
 * when FiringPower gives 1 to 3, overwrites image, Life, speed, offsets, dmg and Functions from
 * that power's row. Each frame, UpdateState counts frames, animates by Functions, moves the shot
 * and ends it off screen. Collide scans hits with the weapon's ShotRules and then runs ShotDeath
 * with the special slot.
 */
#include "player/weapons_facing.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

// One row per power, 1 to 3.
struct ShotRow {
  Int image;
  Float life;
  Float speed;
  Float x_offset, y_offset;  // from the player's position
};

// ------------------------------------------------------------- TWeapon2

constexpr Int kFacingEffect = 21;
constexpr ShotRow kFacingRows[3] = {
    {1826, 1, 4, 4, 10},
    {1827, 2, 6, 4, 10},
    {1828, 3, 8, -4, 0},
};
// Angle by napr 1..8: left, up-left, up (or no key), up-right, right,
// down-right, down, down-left.
constexpr Float kFacingAngles[8] = {180, 225, 270, -45, 0, 45, 90, 135};
// The last field is the damage_period_limit that is also handed to CountShotFrames, so the two
// periods stay equal.
constexpr ShotRules kFacingRules{2, 3, true, true, 7};

// ------------------------------------------------------------- TWeapon3

constexpr Int kHeavyEffect = 12;
constexpr ShotRow kHeavyRows[3] = {
    {1838, 16, 0.9375f, 4, 10},
    {1840, 512, 1.875f, -4, 0},
    {1840, 512, 2.8f, -4, 0},
};
// From power 2 the heavy shot reaches down to the enemy shots of layer 4.
constexpr Byte kHeavyHighestLayer[3] = {3, 4, 4};

// A power outside 1..3 gives no row, and the shot keeps Create's fallback values.
const ShotRow* RowFor(const ShotRow (&rows)[3], int power) {
  return power >= 1 && power <= 3 ? &rows[power - 1] : nullptr;
}

void ApplyRow(const Game& game, TGameObject& shot, const ShotRow& row, int power) {
  shot.Functions = power;
  shot.Image = row.image;
  shot.dmg = static_cast<Float>(power);
  shot.Life = row.life;
  shot.speed = row.speed;
  shot.X = game.X_Player + row.x_offset;
  shot.Y = game.Y_Player + row.y_offset;
}

}  // namespace

// ------------------------------------------------------------- TWeapon2

void TWeapon2::Create(Game& game, Int, Int) {
  TWeapon2* shot = Spawn<TWeapon2>(game);
  shot->X = game.X_Player + 4;
  shot->Y = game.Y_Player + 10;
  shot->Image = 1;
  shot->Life = 1;
  shot->order = 5;
  const int power = FiringPower(game, 2);
  if (const ShotRow* row = RowFor(kFacingRows, power)) ApplyRow(game, *shot, *row, power);
  // A napr outside 1..8 leaves the angle untouched here. Example: napr 6 gives 45, down-right.
  if (game.napr >= 1 && game.napr <= 8) shot->angle = kFacingAngles[game.napr - 1];
  PlayFiringSound(game, kFacingEffect);
}

void TWeapon2::UpdateState(Game&) {
  CountShotFrames(*this, boss_dmg_time, kFacingRules.damage_period_limit);
  // Powers 1 and 2 share one pair of frames, power 3 has its own.
  if (Functions >= 1 && Functions <= 3) {
    const Int first = Functions == 3 ? 1828 : 1826;
    // Once Time passes 1, the image steps on and Time restarts; past first + 1 it wraps, so power
    // 2, starting at 1827, goes to 1826 next.
    if (Time > 1) {
      Image += 1;
      Time = 0;
    }
    if (Image > first + 1) Image = first;
  }
  FlyStraight(*this);
  EndOffScreen(*this);
}

void TWeapon2::Collide(Game& game) {
  SpecialHitScan(game, *this, kFacingRules, boss_dmg_time);
  ShotDeath(game, *this, Slot::kSpecial);
}

// ------------------------------------------------------------- TWeapon3

void TWeapon3::Create(Game& game, Int, Int) {
  TWeapon3* shot = Spawn<TWeapon3>(game);
  shot->Image = 1;
  shot->X = game.X_Player + 4;
  shot->Y = game.Y_Player + 10;
  shot->Life = 8;
  shot->order = 5;
  const int power = FiringPower(game, 3);
  if (const ShotRow* row = RowFor(kHeavyRows, power)) {
    ApplyRow(game, *shot, *row, power);
    // This is reached only when a row exists, so power is 1..3: power 1 strikes up to layer 3, and
    // powers 2 and 3 reach layer 4.
    shot->dmg_plan = kHeavyHighestLayer[power - 1];
  }
  shot->angle = 270;
  PlayFiringSound(game, kHeavyEffect);
}

void TWeapon3::UpdateState(Game&) {
  CountShotFrames(*this, boss_dmg_time, 15);
  // Four frames to a cycle: the second image shows on the middle two.
  if (Functions >= 1 && Functions <= 3) {
    const Int first = Functions == 1 ? 1838 : 1840;
    if (Time == 2) Image = first + 1;
    if (Time == 4) {
      Image = first;
      Time = 0;
    }
  }
  FlyStraight(*this);
  EndOffScreen(*this);
}

void TWeapon3::Collide(Game& game) {
  // The rules are built for each hit with the shot's own dmg_plan as the highest layer; 15 matches
  // the period passed to CountShotFrames in UpdateState.
  SpecialHitScan(game, *this, ShotRules{2, dmg_plan, true, true, 15}, boss_dmg_time);
  ShotDeath(game, *this, Slot::kSpecial);
}

/*
 * Two special weapons that share kFastRules: TWeapon9 fires one fast shot, and TWeapon10 fires a
 * pair built by CreatePairShot. Each Create reads the power once with FiringPower. It then takes
 * the image, speed, damage factor, Life and offset from its table row, so a power outside 1..3
 * leaves the spawned shot with only its defaults. Every frame a shot counts its damage frames,
 * flies straight on its angle and ends off screen. Collide scans for hits and then calls ShotDeath
 * with the special slot.
 */
#include "player/weapons_fast.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

// Both strike the enemies' layer only and fly on through what absorbs them.
constexpr ShotRules kFastRules{3, 3, false, true, 7};

// ------------------------------------------------------------- TWeapon9

constexpr Int kFastEffect = 34;

struct FastRow {
  Int image;
  Float speed;
  Float y_offset;  // x is always X_Player - 4
};
// Indexed by power - 1: power 3 gives image 1844, speed 29.75 and Y = Y_Player - 1.
constexpr FastRow kFastRows[3] = {{1845, 15, 4}, {1845, 18.75f, 8}, {1844, 29.75f, -1}};

// The shot never flies downward: moving down gives straight up or a slant up.
Float FastAngle(Byte napr) {
  // Any napr outside 1..8, 0 included, gives angle 0.
  switch (napr) {
    case 1: case 2: case 8: return 247.5f;
    case 4: case 5: case 6: return 292.5f;
    case 3: case 7: return 270;
    default: return 0;
  }
}

// ------------------------------------------------------------- TWeapon10

constexpr Int kPairEffect = 30;

struct PairRow {
  Int left_image, right_image;
  Float speed;
  Float x_offset;  // y is always Y_Player
};
constexpr PairRow kPairRows[3] = {{1842, 1847, 2.75f, 8}, {1842, 1847, 3.75f, 8}, {1844, 1844, 5.625f, -4}};

// The fields set before the power check are all a shot keeps when the power is outside 1..3: Life
// 2, Image 1, speed left as spawned.
void CreatePairShot(Game& game, Float angle, bool left, int power) {
  TWeapon10* shot = Spawn<TWeapon10>(game);
  shot->X = game.X_Player - 4;
  shot->Y = game.Y_Player - 6;
  shot->Life = 2;
  shot->order = 5;
  shot->Image = 1;
  shot->angle = angle;
  if (power < 1 || power > 3) return;
  const PairRow& row = kPairRows[power - 1];
  shot->Functions = power;
  shot->Image = left ? row.left_image : row.right_image;
  shot->dmg = static_cast<Float>(power);
  shot->Life = static_cast<Float>(power);
  shot->speed = row.speed;
  shot->X = game.X_Player + row.x_offset;
  shot->Y = game.Y_Player;
}

}  // namespace

// ------------------------------------------------------------- TWeapon9

void TWeapon9::Create(Game& game, Int, Int) {
  TWeapon9* shot = Spawn<TWeapon9>(game);
  shot->Image = 1;
  shot->Life = 1;
  shot->order = 5;
  // With a power out of range, the shot keeps Image 1, Life 1 and its spawn position, but still
  // gets its angle below.
  const int power = FiringPower(game, 9);
  if (power >= 1 && power <= 3) {
    const FastRow& row = kFastRows[power - 1];
    shot->Functions = power;
    shot->Image = row.image;
    shot->dmg = static_cast<Float>(power);
    shot->Life = static_cast<Float>(power);
    shot->speed = row.speed;
    shot->X = game.X_Player - 4;
    shot->Y = game.Y_Player + row.y_offset;
  }
  shot->angle = FastAngle(game.napr);
  PlayFiringSound(game, kFastEffect);
}

void TWeapon9::UpdateState(Game&) {
  CountShotFrames(*this, boss_dmg_time, kFastRules.damage_period_limit);
  FlyStraight(*this);
  EndOffScreen(*this);
}

void TWeapon9::Collide(Game& game) {
  SpecialHitScan(game, *this, kFastRules, boss_dmg_time);
  ShotDeath(game, *this, Slot::kSpecial);
}

// ------------------------------------------------------------- TWeapon10

void TWeapon10::Create(Game& game, Int, Int) {
  // Read once, so both shots of the pair get the same power.
  const int power = FiringPower(game, 10);
  // Left and 22.5 degrees below the horizontal, then its mirror on the right.
  CreatePairShot(game, 157.5f, true, power);
  CreatePairShot(game, 22.5f, false, power);
  PlayFiringSound(game, kPairEffect);
}

void TWeapon10::UpdateState(Game&) {
  CountShotFrames(*this, boss_dmg_time, kFastRules.damage_period_limit);
  FlyStraight(*this);
  EndOffScreen(*this);
}

void TWeapon10::Collide(Game& game) {
  SpecialHitScan(game, *this, kFastRules, boss_dmg_time);
  ShotDeath(game, *this, Slot::kSpecial);
}

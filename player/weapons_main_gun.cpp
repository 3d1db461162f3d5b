/*
 * The main gun shot. Create picks a level from the chips held, UpdateState moves the shot up by
 * its speed and animates it, and Collide trades its Life against what it overlaps before calling
 * ShotDeath with the main gun slot.
 */
#include "player/weapons_main_gun.h"

#include "frame/sound.h"
#include "player/player_shots.h"

namespace {

constexpr Int kEffectFire = 11;
constexpr Int kEffectHit = 17;
constexpr Int kEffectAbsorbed = 18;

// By chips held: the more chips, the faster and wider the shot.
struct Level {
  Int min_chip;
  Int first_image;  // the level's two frames are first_image and first_image + 1
  Float speed;
  Int x_offset;
};
constexpr Level kLevels[] = {
    {INT32_MIN, 1854, 3.667f, 9}, {100, 1891, 5.625f, 5}, {200, 1893, 7.5f, 1}, {2400, 1895, 11.25f, -7}};

}  // namespace

void TWeapon1::Create(Game& game, Int, Int) {
  TWeapon1* shot = Spawn<TWeapon1>(game);
  const Int chips = game.chip;
  // Every level whose min_chip is met overwrites the one before, so the highest wins. For example,
  // 250 chips give level 2: image 1893, speed 7.5, X = X_Player + 1.
  for (Int level = 0; level < 4; ++level) {
    if (chips < kLevels[level].min_chip) continue;
    shot->Image = kLevels[level].first_image;
    shot->Functions = level;
    shot->speed = kLevels[level].speed;
    shot->X = game.X_Player + static_cast<Float>(kLevels[level].x_offset);
  }
  shot->Y = game.Y_Player + 8;
  shot->Life = 1;
  shot->order = 5;
  shot->dmg = 0;
  PlayFiringSound(game, kEffectFire);
}

void TWeapon1::UpdateState(Game&) {
  Y -= speed;
  // Level 0 keeps a single image.
  if (Functions >= 1) {
    const Int first = kLevels[Functions].first_image;
    Image += 1;
    if (Image > first + 1) Image = first;
  }
  if (Y < -16) Life = 0;
}

void TWeapon1::Collide(Game& game) {
  ScanHits(game, *this, 2, 3, [&](TGameObject& a) {
    // A target with negative Life absorbs the shot and takes no damage; a target with Life 0 is
    // passed over.
    if (a.Life < 0) {
      Life -= 1;
      PlayEffect(game, kEffectAbsorbed);
    } else if (a.Life > 0) {
      a.Life -= game.attack;
      Life -= 1;
      PlayEffect(game, kEffectHit);
      if (a.Time < 0) CreateHitSpark(game, *this);
    }
  });
  ShotDeath(game, *this, Slot::kMainGun);
}

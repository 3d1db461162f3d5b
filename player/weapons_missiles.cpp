#include "player/weapons_missiles.h"

#include <cmath>

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kMissileEffect = 21;
constexpr int kMissileWeapon = 12;
constexpr Float kTurn = 4;
// The mark for "no target yet"; also the sum that a first target must beat.
constexpr Float kNoTargetX = 256, kNoTargetY = 192;

// Used up by its hits, one Life per hit.
constexpr ShotRules kMissileRules{2, 3, false, true, 7};

struct Missile {
  Float angle;
  Int first_image;  // alternating with first_image + 1
};
constexpr Missile kPair[2] = {{247.5f, 1826}, {292.5f, 1838}};

void StartMissile(Game& game, TWeapon12& missile, const Missile& kind) {
  const Float power = static_cast<Float>(game.WeaponPower(kMissileWeapon));
  missile.X = game.X_Player + 4;
  missile.Y = game.Y_Player + 10;
  missile.angle = kind.angle;
  missile.speed = 2;
  missile.Image = kind.first_image;
  missile.Life = 8 * power;
  missile.dmg = power;
  missile.order = 5;
}

}  // namespace

void TWeapon12::Create(Game& game, Int, Int) {
  for (const Missile& kind : kPair) StartMissile(game, *Spawn<TWeapon12>(game), kind);
  PlayFiringSound(game, kMissileEffect);
}

void TWeapon12::UpdateState(Game& game) {
  CountShotFrames(*this, boss_dmg_time, kMissileRules.damage_period_limit);
  if (Time > 1) {
    Image += 1;
    Time = 0;
  }
  if (Image == 1828) Image = 1826;
  if (Image == 1840) Image = 1838;
  // The move uses the course left by the previous frame's turn.
  FlyStraight(*this);

  // A later enemy replaces the target whenever it is nearer to the missile
  // than the coordinate sum of the target so far, so the last such one wins.
  X_Target = kNoTargetX;
  Y_Target = kNoTargetY;
  for (TGameObject* a : game.GameObjectList) {
    if (a->order != 3) continue;
    if (std::fabs(X - a->X) + std::fabs(Y - a->Y) < X_Target + Y_Target) {
      X_Target = static_cast<Float>(a->X);
      Y_Target = static_cast<Float>(a->Y);
    }
  }
  if (X_Target == kNoTargetX && Y_Target == kNoTargetY) {
    X_Target = game.X_Player + 12;
    Y_Target = game.Y_Player + 14;
  }

  if (angle < 0) {
    angle += 360;
  } else if (angle > 360) {
    angle -= 360;
  }
  // The x difference stands where the arc tangent usually takes the y one;
  // the missiles weave along the target's column because of it.
  Z_Target = static_cast<Float>(ATan2((X + 8) - X_Target, (Y + 8) - Y_Target));
  if (Z_Target < 0) {
    Z_Target += 360;
  } else if (Z_Target > 360) {
    Z_Target -= 360;
  }
  Z_Target -= angle;
  if (Z_Target > -90) {
    angle += kTurn;
  } else if (Z_Target < -90) {
    angle -= kTurn;
  }
  EndOffScreen(*this);
}

void TWeapon12::Collide(Game& game) {
  // Its rectangle is its image where it stands, not moved down by its speed.
  const double w = SpriteWidth(game, Image), h = SpriteHeight(game, Image);
  for (TGameObject* a : game.GameObjectList) {
    if (a->order < kMissileRules.low_layer || a->order > kMissileRules.high_layer) continue;
    if (X + w > a->X && X < a->X + SpriteWidth(game, a->Image) && Y + h > a->Y &&
        Y < a->Y + SpriteHeight(game, a->Image)) {
      SpecialHit(game, *this, *a, kMissileRules, boss_dmg_time);
    }
  }
  ShotDeath(game, *this, Slot::kSpecial);
}

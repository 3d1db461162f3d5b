#include "enemies/eye_turrets.h"

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

// The blob's start values; it has no death, so its row names none.
constexpr Int kBlobFirst = 1348;
constexpr Int kBlobLast = 1351;
constexpr EnemyRow kGreenImmortality{kBlobFirst, 6, Fixed(1), Fixed(0), {}};
constexpr Float kBlobSpeed = 0.4375f;
constexpr Float kBlobStartHeading = 90;  // straight down
constexpr Int kBlobHold = 3;             // a sprite step when Time passes it: every 4th frame
constexpr Int kBlobAimsAfter = 63;       // re-aims when its counter passes this
constexpr Int kPlayerShotLayer = 5;
constexpr Int kEffectShotEaten = 5;

constexpr Int kHoleFirst = 993;
constexpr Int kHoleLast = 996;
constexpr EnemyRow kHole{kHoleFirst, 2, PerLevel(1.5f), Fixed(1), {Explosion::kBoom3, 0, 0, 30}};
constexpr Float kHoleHold = 3;  // the animation counter passes it every 4th frame
constexpr Int kHoleFiresAt = 8;
constexpr Float kSweepStep = 22.5f;
constexpr Float kSweepLapEnd = 338.5f;  // past it the sweep starts its lap again

// The eye turrets' states in Functions.
constexpr Int kAlive = 0;
constexpr Int kWreck = 1;
constexpr Int kBlueEyeDown = 2;  // the blue eye's direction index for 90 degrees

// The ship's box, from its top-left, as the blob feels it.
bool TouchesShip(const Game& game, const TGameObject& blob) {
  return blob.Y + 16 > game.Y_Player + 10 && blob.Y < game.Y_Player + 26 && blob.X + 16 > game.X_Player &&
         blob.X < game.X_Player + 24;
}

// Every player shot whose sprite overlaps the blob's, one frame's fall lower,
// loses its Life; touching edges do not overlap.
void SwitchOffShots(Game& game, const TGameObject& blob) {
  const double w = SpriteWidth(game, blob.Image);
  const double h = SpriteHeight(game, blob.Image);
  const double top = blob.Y + blob.speed;
  for (TGameObject* a : game.GameObjectList) {
    if (a->order != kPlayerShotLayer) continue;
    if (blob.X + w > a->X && blob.X < a->X + SpriteWidth(game, a->Image) && top + h > a->Y &&
        top < a->Y + SpriteHeight(game, a->Image)) {
      a->Life = 0;
      PlayEffect(game, kEffectShotEaten);
    }
  }
}

constexpr EnemyRow EyeTurretRow(const EyeTurretKind& kind) {
  return {kind.sprite, 2, kind.life, Fixed(1), {Explosion::kBoom3, kind.centre, kind.centre, kind.points}};
}

}  // namespace

void TGreenImmortality::Create(Game& game, Int, Int) {
  TGreenImmortality* blob = SpawnEnemy<TGreenImmortality>(game, kGreenImmortality, game.Rnd(0, 240), 0);
  blob->speed = kBlobSpeed;
  blob->angle = kBlobStartHeading;
}

void TGreenImmortality::UpdateState(Game& game) {
  AnimateLoop(*this, kBlobHold, kBlobFirst, kBlobLast);
  Functions += 1;
  if (Functions > kBlobAimsAfter) {
    Functions = 0;
    angle = static_cast<Float>(ShipCentreAim(game, *this));
    angle = static_cast<Float>(Snap22_5(angle));
  }
  AngleMotion(*this, speed);
  if (Y > 192) RemoveObject(game, *this);
}

void TGreenImmortality::Collide(Game& game) {
  if (Life <= 0) Life = 1;
  if (TouchesShip(game, *this)) {
    RemoveObject(game, *this);
    CreateExplosion(game, Explosion::kBoom1, Trunc(X), Trunc(Y), 0);
  }
  // Even the frame it vanishes on the ship it still eats what it overlaps.
  SwitchOffShots(game, *this);
}

void THole::Create(Game& game, Int, Int) { SpawnEnemy<THole>(game, kHole, game.X_bg, game.Y_bg); }

void THole::UpdateState(Game& game) {
  angle += 1;
  if (angle > kHoleHold) {
    angle = 0;
    Image += 1;
    if (Image > kHoleLast) Image = kHoleFirst;
  }
  Time += 1;
  if (Time == kHoleFiresAt) {
    Time = 0;
    dx += kSweepStep;
    TPushkaPulya::Create(game, Trunc(X), Trunc(Y), Trunc(dx));
    // The lap starts again one step round, so only the very first shot flies at 22.
    if (dx > kSweepLapEnd) dx = kSweepStep;
  }
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

void THole::Collide(Game& game) { EnemyDeath(game, *this, kHole); }

template <const EyeTurretKind& Kind>
void TEyeTurret<Kind>::Create(Game& game, Int, Int) {
  const Float oy = static_cast<Float>(Kind.cell_oy);
  TEyeTurret* turret = SpawnEnemy<TEyeTurret>(game, EyeTurretRow(Kind), game.X_bg, game.Y_bg + oy);
  if (!Kind.lies_a_step_low) PlaceOnCell(game, *turret, 0, oy);
  turret->Functions = kAlive;
}

template <const EyeTurretKind& Kind>
void TEyeTurret<Kind>::UpdateState(Game& game) {
  if (Functions == kAlive) {
    Time += Kind.count;
    if (Time == Kind.fire_at) {
      Time = 0;
      const Int x = Trunc(X + Kind.centre);
      const Int y = Trunc(Y + Kind.centre);
      if (Kind.aimed_red_eye) {
        // Aimed from the turret's corner, though the shot leaves from its centre.
        TRedEye::Create(game, x, y, Trunc(DirectAim(game, *this)));
      } else {
        TBlueEye::Create(game, x, y, kBlueEyeDown);
      }
    }
  }
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

template <const EyeTurretKind& Kind>
void TEyeTurret<Kind>::Collide(Game& game) {
  Wreck(game, *this, kWreck, Kind.wreck_sprite, EyeTurretRow(Kind).death);
}

template class TEyeTurret<kTransparentEyeKind>;
template class TEyeTurret<kBigEyeKind>;
template class TEyeTurret<kBossBigEyeKind>;

void RegisterEyeTurrets(ClassRegistry& registry) {
  registry.AddAt<TGreenImmortality>(class_name::TGreenImmortality);
  registry.AddAt<THole>(class_name::THole);
  registry.AddAt<TTransparentEye>(class_name::TTransparentEye);
  registry.AddAt<TBigEye>(class_name::TBigEye);
  registry.AddAt<TBOSS_BigEye>(class_name::TBOSS_BigEye);
}

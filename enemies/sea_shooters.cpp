#include "enemies/sea_shooters.h"

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

constexpr Int kWormShown = 677;
constexpr Int kWormSecond = 676;
constexpr Int kWormPast = 678;  // one past the shown sprite: never drawn
constexpr Int kWormMaterialising = -60;
constexpr Int kWormFrameHold = 8;
constexpr Float kWormTurn = 8;
constexpr Float kWormSway = 4;
constexpr Float kWormSink = 1;

constexpr Float kFishSpeed = 3;
constexpr Float kFishSlowing = 0.4f;
constexpr Int kFishLeftSprite = 1073;
constexpr Int kFishRightSprite = 1074;
constexpr Int kApproaching = 0;
constexpr Int kBackingOut = 1;

constexpr Int kThrowPeriod = 16;  // a calf when the counter passes it: every 17 frames

constexpr Int kShellIntact = 1066;
constexpr Int kShellOpen = 1067;
constexpr Int kShellThrowing = 0;
constexpr Int kHitAreaState = 1;
constexpr Int kShellOpened = 2;
constexpr double kShellWidth = 32;
constexpr double kShellHeight = 64;

constexpr EnemyRow kSeaWorm{kWormShown, 3, PerLevel(1), PerLevel(0.625f), {Explosion::kBoom3, 0, 32, 170}};
constexpr EnemyRow kBigFish{0, 3, PerLevel(1), PerLevel(2), {Explosion::kBoom3, 8, 16, 200}};  // sprite by side
constexpr Death kShellOpening{Explosion::kBoom3, -1, -3, 400};
constexpr EnemyRow kShell{kShellIntact, 1, Fixed(4), Fixed(0), kShellOpening};
constexpr EnemyRow kShellHitArea{2, 2, PerLevel(4), Fixed(0), kShellOpening};

// The two corners a big fish can dive in from.
struct FishSide {
  double x;
  Float angle;
  Int image;
};
constexpr FishSide kFishFromLeft{0, 30, kFishLeftSprite};
constexpr FishSide kFishFromRight{256, 150, kFishRightSprite};

// A calf thrown from (X + ox, Y + oy) toward the ship's side: a pixel a
// frame for every 64 pixels between them, give or take one.
void ThrowCalf(Game& game, const TGameObject& thrower, double ox, double oy) {
  const Float dxstart = static_cast<Float>((thrower.X - game.X_Player) / -64 + game.Rnd(-1, 1));
  TPulyaCalves::Create(game, Trunc(thrower.X + ox), Trunc(thrower.Y + oy), dxstart);
}

// Counts toward the next throw; true on the frame of a throw.
bool ThrowDue(TGameObject& thrower) {
  thrower.Time += 1;
  if (thrower.Time <= kThrowPeriod) return false;
  thrower.Time = 0;
  return true;
}

}  // namespace

void TSeaWorm::Create(Game& game, Int, Int, Int) {
  TSeaWorm* worm = SpawnEnemy<TSeaWorm>(game, kSeaWorm, game.Rnd(32, 240), -32);
  worm->speed = kWormSway;
  worm->angle = 90;
  worm->Functions = kWormMaterialising;
  worm->Time = 0;
}

void TSeaWorm::UpdateState(Game& game) {
  if (Functions < 0) {
    Functions += 1;
    Blink(*this, kWormShown);
  }
  // It starts to move on the frame its blinking ends.
  if (Functions >= 0) {
    angle += kWormTurn;
    Time += 1;
    if (Time == kWormFrameHold) {
      Time = 0;
      Image += 1;
      if (Image == kWormPast) {
        Image = kWormSecond;
        // Only left or right: whole degrees divided by 180 leave -180 or 0.
        TPulyaCircle::Create(game, Trunc(X + 8), Trunc(Y + 32), Trunc(Snap180(DirectAim(game, *this))));
      }
    }
    dx = static_cast<Float>(Cos(angle));
    X = X + dx * speed;
    Y = Y + kWormSink;
  }
  if (Y > 192) RemoveObject(game, *this);
}

void TSeaWorm::Collide(Game& game) { EnemyDeath(game, *this, kSeaWorm); }

void TBigFish::Create(Game& game, Int, Int) {
  const FishSide& side = Trunc(game.Rnd(0, 2)) == 0 ? kFishFromLeft : kFishFromRight;
  TBigFish* fish = SpawnEnemy<TBigFish>(game, kBigFish, side.x, -32);
  fish->angle = side.angle;
  fish->Image = side.image;
  fish->speed = kFishSpeed;
  fish->Functions = kApproaching;
  fish->Time = 0;
}

void TBigFish::UpdateState(Game& game) {
  if (ThrowDue(*this)) {
    speed -= kFishSlowing;
    ThrowCalf(game, *this, 14, 14);
    if (speed <= 0 && Functions == kApproaching) {
      Functions = kBackingOut;
      if (Image == kFishLeftSprite) {
        Image = kFishRightSprite;
      } else if (Image == kFishRightSprite) {
        Image = kFishLeftSprite;
      }
    }
  }
  // A negative speed backs it out along its entry line.
  AngleMotion(*this, speed);
  if (Y < -32) RemoveObject(game, *this);
}

void TBigFish::Collide(Game& game) { EnemyDeath(game, *this, kBigFish); }

void TCockleshell::Create(Game& game, Int, Int) {
  // Unlike other pieces on a map cell, neither takes off the scroll it makes
  // in this same frame: both end up bg_speed below their places on the cell.
  TCockleshell* shell = SpawnEnemy<TCockleshell>(game, kShell, game.X_bg, game.Y_bg - 48);
  shell->Functions = kShellThrowing;
  TCockleshell* hit_area = SpawnEnemy<TCockleshell>(game, kShellHitArea, game.X_bg + 8, game.Y_bg - 32);
  hit_area->Functions = kHitAreaState;
}

void TCockleshell::UpdateState(Game& game) {
  if (Functions == kShellThrowing && ThrowDue(*this)) ThrowCalf(game, *this, 11, 17);
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

void TCockleshell::Collide(Game& game) {
  if (Life > 0) return;
  // Every intact shell whose box holds this point opens, each with its own
  // burst and score; a neighbour lying close enough opens too.
  for (TGameObject* a : game.GameObjectList) {
    if (a->Image != kShellIntact) continue;
    if (a->X <= X && X <= a->X + kShellWidth && a->Y <= Y && Y <= a->Y + kShellHeight) {
      a->Functions = kShellOpened;
      a->Image = kShellOpen;
      LeaveDeath(game, *this, kShellOpening);
    }
  }
  // Spent, even when a neighbour's destruction had already opened its shell:
  // out of reach of the shots, and never dying again.
  order = 1;
  Life = 1;
}

void RegisterSeaShooters(ClassRegistry& registry) {
  registry.AddAtWithFunctions<TSeaWorm>(class_name::TSeaWorm);
  registry.AddAt<TBigFish>(class_name::TBigFish);
  registry.AddAt<TCockleshell>(class_name::TCockleshell);
}

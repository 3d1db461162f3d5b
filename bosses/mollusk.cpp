#include "bosses/mollusk.h"

#include <cmath>

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

constexpr Int kBodySprite = 1470;
constexpr Int kFeetRisen = 1471;
constexpr Int kFeetBetween = 1472;
constexpr Int kFeetFallen = 1473;
constexpr Int kHitAreaSprite = 1885;

constexpr Int kFightStart = 119;  // the body's update that starts the fight
constexpr double kGround = 96;    // where the body stands and lands
constexpr double kOffScreen = -112;
constexpr Float kGravity = 0.0625f;
constexpr Float kJump = -4;
constexpr Float kDriftStep = 0.05f;
constexpr Float kDriftLimit = 3;
constexpr double kLeftBound = -32;
constexpr double kRightBound = 240;

constexpr Float kLife = 220;
constexpr Float kDmg = 64;
// The hit area's Time reaches this on its 118th update, one frame before the
// fight, and stays one above it from then on: always a boss target.
constexpr Int kHitAreaReady = -119;
constexpr Int kPoints = 10000;

// The rockets' start direction: Ceil of the aim in 22.5-degree steps, the
// negative ones a turn further round.
Int RocketDirection(Int d) { return d < 0 ? d + 16 : d; }

void FireVolley(Game& game, const TGameObject& body) {
  const double a = ShipCentreAim(game, body, 24, 64);
  const Int d = RocketDirection(Trunc(std::ceil(a / 22.5)));
  const auto x = static_cast<Float>(Trunc(body.X + 16));
  const auto y = static_cast<Float>(Trunc(body.Y + 80));
  for (Int spread : {0, -4, 4}) TRocket::Create(game, x, y, RocketDirection(d + spread));
}

}  // namespace

void TBOSS_Mollusk::Create(Game& game, Int, Int) {
  TBOSS_Mollusk* body = Spawn<TBOSS_Mollusk>(game);
  StartBody(game, *body, game.Rnd(0, 224), kGround, kBodySprite, BossCount::kCounted);
}

void TBOSS_Mollusk::UpdateState(Game& game) {
  Life = 0;
  Time += 1;
  if (Time == kFightStart) Functions = 1;
  if (Functions == 0) FlickerY(*this, 0, kOffScreen, kGround);
  if (Functions > 0) {
    Y = Y + dy;
    dy += kGravity;
    X = X + dx;
    if (dx > kDriftLimit) {
      dx = kDriftLimit;
    } else if (dx < -kDriftLimit) {
      dx = -kDriftLimit;
    }
    // The limit comes before the step, so the next move can reach 3.05.
    if (X < game.X_Player) {
      dx += kDriftStep;
    } else if (X > game.X_Player) {
      dx -= kDriftStep;
    }
    if (Y > kGround) {
      dy = kJump;
      Functions = 1;
      dx = 0;
    }
    if (dy > 0 && Functions == 1) {
      Functions = 2;
      FireVolley(game, *this);
    }
  }
  if (X < kLeftBound) {
    X = kLeftBound;
    dx = 0;
  } else if (X > kRightBound) {
    X = kRightBound;
    dx = 0;
  }
  Publish(game, *this, dy);
}

void TBOSS_Mollusk_foots::Create(Game& game, Int xstart, Int ystart) {
  StartPart(game, *Spawn<TBOSS_Mollusk_foots>(game), xstart, ystart, kFeetRisen);
}

void TBOSS_Mollusk_foots::UpdateState(Game& game) {
  Life = 0;
  FollowBody(game, *this, 0, 80);
  dx = game.Z_monster;
  if (dx > 0) {  // falling
    Functions = 0;
    Time += 1;
    if (Time == 4) Image = kFeetBetween;
    if (Time == 8) Image = kFeetFallen;
  }
  if (dx < 0) {  // rising; at 0, in the entry, the feet keep their sprite
    Time = 0;
    Functions += 1;
    if (Functions == 4) Image = kFeetBetween;
    if (Functions == 8) Image = kFeetRisen;
  }
}

void TBOSS_Mollusk_HitArea::Create(Game& game, Int xstart, Int ystart) {
  StartHitArea(game, *Spawn<TBOSS_Mollusk_HitArea>(game), xstart, ystart, kHitAreaSprite, kLife, kDmg, -1);
}

void TBOSS_Mollusk_HitArea::UpdateState(Game& game) {
  Time -= 1;
  if (Time == kHitAreaReady) {
    ReadyHitArea(*this);
    Time = kHitAreaReady + 1;
  }
  FollowBody(game, *this, 0, 16);
}

void TBOSS_Mollusk_HitArea::Collide(Game& game) {
  if (Life <= 0) BossDeath(game, *this, 0, 0, kPoints, BossCount::kCounted);
}

void RegisterMollusk(ClassRegistry& registry) {
  registry.AddAt<TBOSS_Mollusk>(class_name::TBOSS_Mollusk);
  registry.AddAt<TBOSS_Mollusk_foots>(class_name::TBOSS_Mollusk_foots);
  registry.AddAt<TBOSS_Mollusk_HitArea>(class_name::TBOSS_Mollusk_HitArea);
}

#include "enemies/alien_ships.h"

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

constexpr EnemyRow kAlienShipRed{844, 3, PerLevel(0.125f), PerLevel(0.5f), {Explosion::kBoom1, 0, 0, 60}};
constexpr EnemyRow kAlienShipBlue{832, 3, PerLevel(1), PerLevel(3), {Explosion::kBoom1, 0, 0, 300}};
constexpr EnemyRow kStarBlue{816, 3, PerLevel(104), PerLevel(4), {Explosion::kBoom1, 0, 0, 1200}};

constexpr EnemyRow RombikRow(const RombikColour& colour) {
  return {colour.first_sprite, 3, PerLevel(colour.life), PerLevel(1), {Explosion::kBoom1, 0, 0, 300}};
}

constexpr Float kRedShipSpeed = 2;
constexpr Float kBlueShipTurn = 0.0625f;  // sideways, times the side's sign
constexpr Float kBlueShipLift = 0.0125f;
constexpr Int kBlueShipFirePeriod = 29;   // fires when the counter passes it
constexpr Float kStarSpeeds[] = {0.4f, 0.3f, 0.2334f};  // by the first Time, 1 to 3

// Four sprites in a loop, one step when Time passes `hold`.
void Animate(TGameObject& object, Int hold, Int first) { AnimateLoop(object, hold, first, first + 3); }

// The turret's states in Functions.
constexpr Int kClosed = 0;  // opening steps included
constexpr Int kOpen = 1;
constexpr Int kClosing = 2;
constexpr Int kWreck = 3;

constexpr Float kShotsApart = 15;  // fire counter's limit: a shot every 16 open frames
constexpr Float kScrollAfterBosses = 0.25f;

// What tells the two turrets apart; the cycle itself is shared.
struct TurretKind {
  EnemyRow row;  // closed sprite, layer 1, Life, the fire counter's start, death
  Float cell_oy;
  Int open_sprite;
  Int wreck_sprite;
  Int (*open_timer)(Game&);     // Time on the frame it opens
  bool (*open_over)(Int time);  // the open timer has run out
  Int closed_pause;             // Time on the frame it closes
  bool pause_wraps;             // Time above 64 returns to 0, in every state
  bool (*step_due)(Int time);   // an opening or closing step on this frame
  void (*fire)(Game&, const TGameObject&);
};

constexpr TurretKind kPushka{
    {856, 1, PerLevel(4), Fixed(1), {Explosion::kBoom1, 0, 0, 500}},
    0,
    859,
    860,
    [](Game& game) { return Trunc(game.Rnd(8, 56)); },
    [](Int time) { return time > 64; },
    8,
    true,
    [](Int time) { return time == 4; },
    // The aim is made whole before the snap, so 22.7 degrees still gives 0.
    [](Game& game, const TGameObject& turret) {
      const Int aim = Trunc(CentreToCentreAim(game, turret));
      TPushkaPulya::Create(game, Trunc(turret.X), Trunc(turret.Y), Trunc(Snap22_5(aim)));
    },
};

constexpr TurretKind kPushkaBig{
    {861, 1, PerLevel(8), Fixed(1), {Explosion::kBoom3, 8, 8, 1000}},
    -16,
    863,
    864,
    [](Game& game) { return Trunc(game.Rnd(-8, -48)); },
    [](Int time) { return time == 0; },
    -32,
    false,
    [](Int time) { return time > 3; },
    [](Game& game, const TGameObject& turret) {
      TPushkaPulya::Create(game, Trunc(turret.X + 8), Trunc(turret.Y + 8), Trunc(Snap15(DirectAim(game, turret))));
    },
};

template <class T>
T* StartTurret(Game& game, const TurretKind& kind) {
  T* turret = SpawnEnemy<T>(game, kind.row, 0, 0);
  PlaceOnCell(game, *turret, 0, kind.cell_oy);
  // A turret further right waits longer before it first opens.
  turret->Time = Trunc(-30 - turret->X / 4);
  turret->Functions = kClosed;
  return turret;
}

void UpdateTurret(Game& game, TGameObject& turret, const TurretKind& kind) {
  GroundScroll(game, turret);
  if (turret.Functions != kWreck) {
    turret.Time += 1;
    if (turret.Functions == kClosed && kind.step_due(turret.Time)) {
      turret.Time = 0;
      turret.Image += 1;
      if (turret.Image == kind.open_sprite) {
        turret.Functions = kOpen;
        turret.Time = kind.open_timer(game);
      }
    }
    // The counter carries over from one opening to the next.
    if (turret.Functions == kOpen) {
      turret.dmg += 1;
      if (turret.dmg > kShotsApart) {
        turret.dmg = 0;
        kind.fire(game, turret);
      }
    }
    if (turret.Functions == kOpen && kind.open_over(turret.Time)) {
      turret.Functions = kClosing;
      turret.Time = 0;
    }
    if (turret.Functions == kClosing && kind.step_due(turret.Time)) {
      turret.Time = 0;
      turret.Image -= 1;
      if (turret.Image == kind.row.image) {
        turret.Functions = kClosed;
        turret.Time = kind.closed_pause;
      }
    }
    turret.order = turret.Image == kind.row.image ? 1 : 2;
    if (kind.pause_wraps && turret.Time > 64) turret.Time = 0;
  }
  if (turret.Y > 192) RemoveObject(game, turret);
}

bool TurretWreck(Game& game, TGameObject& turret, const TurretKind& kind) {
  return Wreck(game, turret, kWreck, kind.wreck_sprite, kind.row.death);
}

}  // namespace

void TAlienShipRed::Create(Game& game, Int, Int) {
  TAlienShipRed* ship = SpawnEnemy<TAlienShipRed>(game, kAlienShipRed, game.Rnd(240, 0), 0);
  ship->speed = kRedShipSpeed;
  ship->angle = static_cast<Float>(Snap15(DirectAim(game, *ship)));
}

void TAlienShipRed::UpdateState(Game& game) {
  AngleMotion(*this, speed);
  Animate(*this, 7, kAlienShipRed.image);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

void TAlienShipRed::Collide(Game& game) { EnemyDeath(game, *this, kAlienShipRed); }

void TAlienShipBlue::Create(Game& game, Int, Int) {
  TAlienShipBlue* ship = SpawnEnemy<TAlienShipBlue>(game, kAlienShipBlue, game.Rnd(240, 0), 0);
  ship->Functions = Trunc(game.Rnd(64, 0));
  // It comes in from the nearer side, first moving outward.
  const bool left = ship->X < 128;
  ship->X = left ? 32 : 208;
  ship->dx = left ? -2.0f : 2.0f;
  ship->dy = 1.4f;
  ship->speed = left ? 1.0f : -1.0f;
}

void TAlienShipBlue::UpdateState(Game& game) {
  dx += kBlueShipTurn * speed;
  dy -= kBlueShipLift;
  X = X + dx;
  Y = Y + dy;
  Functions += 1;
  if (Functions > kBlueShipFirePeriod) {
    Functions = 0;
    TPulyaCircle::Create(game, Trunc(X + 8), Trunc(Y + 8), Trunc(Snap15(DirectAim(game, *this))));
  }
  Animate(*this, 7, kAlienShipBlue.image);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

void TAlienShipBlue::Collide(Game& game) { EnemyDeath(game, *this, kAlienShipBlue); }

void TStarBlue::Create(Game& game, Int, Int) {
  TStarBlue* star = SpawnEnemy<TStarBlue>(game, kStarBlue, game.Rnd(240, 0), 0);
  star->Time = Trunc(game.Rnd(1, 4));
  star->speed = kStarSpeeds[star->Time - 1];
}

void TStarBlue::UpdateState(Game& game) {
  Y = Y + speed;
  // Its first turn is shorter by the Time that chose its speed.
  AnimateMeteor(*this, kStarBlue.image);
  if (Y > 192) RemoveObject(game, *this);
}

void TStarBlue::Collide(Game& game) { EnemyDeath(game, *this, kStarBlue); }

template <const RombikColour& Colour>
void TRombik<Colour>::Create(Game& game, Int, Int) {
  TRombik* rombik = SpawnEnemy<TRombik>(game, RombikRow(Colour), game.Rnd(240, 0), 0);
  StartArc(game, *rombik);
}

template <const RombikColour& Colour>
void TRombik<Colour>::UpdateState(Game& game) {
  ArcMotion(*this);
  Animate(*this, 4, Colour.first_sprite);
  if (Y < -16) RemoveObject(game, *this);
}

template <const RombikColour& Colour>
void TRombik<Colour>::Collide(Game& game) {
  EnemyDeath(game, *this, RombikRow(Colour));
}

template class TRombik<kRombikYellow>;
template class TRombik<kRombikRed>;

void TPushka::Create(Game& game, Int, Int) { StartTurret<TPushka>(game, kPushka); }

void TPushka::UpdateState(Game& game) { UpdateTurret(game, *this, kPushka); }

void TPushka::Collide(Game& game) { TurretWreck(game, *this, kPushka); }

void TPushkaBig::Create(Game& game, Int, Int) {
  StartTurret<TPushkaBig>(game, kPushkaBig);
  CountBoss(game);
}

void TPushkaBig::UpdateState(Game& game) { UpdateTurret(game, *this, kPushkaBig); }

void TPushkaBig::Collide(Game& game) {
  if (!TurretWreck(game, *this, kPushkaBig)) return;
  UncountBoss(game);
  if (game.boss == 0) {
    TBoom_Boss::Create(game, Trunc(X + 8), Trunc(Y + 8));
    game.bg_speed_change = kScrollAfterBosses;
  }
}

void RegisterAlienShips(ClassRegistry& registry) {
  registry.AddAt<TAlienShipRed>(class_name::TAlienShipRed);
  registry.AddAt<TAlienShipBlue>(class_name::TAlienShipBlue);
  registry.AddAt<TStarBlue>(class_name::TStarBlue);
  registry.AddAt<TRombikYellow>(class_name::TRombikYellow);
  registry.AddAt<TRombikRed>(class_name::TRombikRed);
  registry.AddAt<TPushka>(class_name::TPushka);
  registry.AddAt<TPushkaBig>(class_name::TPushkaBig);
}

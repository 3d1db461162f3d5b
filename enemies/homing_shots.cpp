#include "enemies/homing_shots.h"

#include <cmath>

#include "enemies/enemy_kit.h"
#include "frame/game.h"

namespace {

// What tells the three 16-direction shots apart.
struct SixteenWay {
  bool shifted_aim;      // the small fish aims beside the ship, the rockets at its centre
  bool angle_rounds_up;  // the aim angle is made whole by Ceil rather than truncation
  bool index_rounds_up;  // likewise the target index
  Int interval;          // frames between turns
  Float speed;
  Int sprite_base;  // sprite of direction F is sprite_base + F
  EnemyRow row;     // blank until the first turn
};

constexpr SixteenWay kMalok{true,  false, false, 16, 1.4f, 695,
                            {kBlankSprite, 3, Fixed(0.125f), PerLevel(2), {Explosion::kBoom1, 0, 0, 100}}};
constexpr SixteenWay kRocket{false, false, true, 8, 1.875f, 1494,
                             {kBlankSprite, 3, PerLevel(0.5f), PerLevel(2), {Explosion::kBoom1, 0, 0, 200}}};
constexpr SixteenWay kRocketBlue{false, true, true, 5, 3.0f, 1510,
                                 {kBlankSprite, 3, PerLevel(0.5f), PerLevel(2), {Explosion::kBoom1, 0, 0, 300}}};

// What tells the two 8-direction shots apart.
struct EightWay {
  Int interval;
  Float speed;
  Int sprite_step;  // sprite change per step up of F
  Int sprite_low, sprite_high;
  double right_bound;
  EnemyRow row;  // the sprite follows the start direction
};

constexpr EightWay kBlueEye{16, 1.4f, -1, 1314, 1321, 256,
                            {0, 3, PerLevel(1), PerLevel(1.5f), {Explosion::kBoom1, 0, 0, 800}}};
constexpr EightWay kMalok2{4, 2.0f, +1, 1408, 1415, 240,
                           {0, 3, PerLevel(0.125f), Fixed(16), {Explosion::kBoom1, 0, 0, 100}}};

Int CeilInt(double value) { return Trunc(std::ceil(value)); }

// One step of index F toward index T the shorter way round `count`
// directions; a difference of exactly half the circle goes to the higher
// index when T is above F, to the lower one when below.
Int StepToward(Int F, Int T, Int count) {
  const Int half = count / 2;
  if (T > F) return T - F > half ? F - 1 : F + 1;
  if (T < F) return T - F < -half ? F + 1 : F - 1;
  return F;
}

template <class T>
void StartSixteenWay(Game& game, const SixteenWay& kind, double xstart, double ystart, Int functionsstart) {
  T* shot = SpawnEnemy<T>(game, kind.row, xstart, ystart);
  shot->speed = kind.speed;
  shot->Functions = functionsstart;
}

// The index of the direction toward the ship, 0..15 for the fish and 0..16
// for the rockets.
Int TargetSixteenWay(const Game& game, const TGameObject& shot, const SixteenWay& kind) {
  const double a = kind.shifted_aim ? ShiftedAim(game, shot) : ShipCentreAim(game, shot);
  Int A = kind.angle_rounds_up ? CeilInt(a) : Trunc(a);
  if (A < 0) A += 360;
  const double sector = A / 22.5;
  return kind.index_rounds_up ? CeilInt(sector) : Trunc(sector);
}

void UpdateSixteenWay(Game& game, TGameObject& shot, const SixteenWay& kind) {
  shot.Time += 1;
  if (shot.Time > kind.interval - 1) {
    // The target counts from 0 while direction F heads at (F - 1) x 22.5, so
    // a shot settles one step anticlockwise of the ship, and a target of 0,
    // which no direction equals, swaps it between 16 and 1 at every turn.
    Int F = StepToward(shot.Functions, TargetSixteenWay(game, shot, kind), 16);
    if (F > 16) {
      F = 1;
    } else if (F < 1) {
      F = 16;
    }
    shot.Functions = F;
    shot.Time = 0;
  }
  if (shot.Functions >= 1 && shot.Functions <= 16) {
    shot.Image = kind.sprite_base + shot.Functions;
    shot.angle = static_cast<Float>(shot.Functions - 1) * 22.5f;
  }
  AngleMotion(shot, shot.speed);
  if (OffStandardBox(shot)) RemoveObject(game, shot);
}

void UpdateEightWay(Game& game, TGameObject& shot, const EightWay& kind) {
  shot.Time += 1;
  if (shot.Time > kind.interval - 1) {
    // Truncating a + 45 puts the chosen heading up to 45 degrees clockwise of
    // the line to the ship: a ship straight to the right gives 1, down-right.
    Int T = Trunc(CentreToCentreAim(game, shot) + 45);
    if (T < 0) T += 360;
    T /= 45;
    const Int F = StepToward(shot.Functions, T, 8);
    if (F != shot.Functions) {
      shot.Image += kind.sprite_step * (F - shot.Functions);
      shot.angle = static_cast<Float>(F) * 45;  // before the wrap: -45 and 360 fly as 315 and 0
    }
    if (shot.Image > kind.sprite_high) {
      shot.Image = kind.sprite_low;
    } else if (shot.Image < kind.sprite_low) {
      shot.Image = kind.sprite_high;
    }
    if (F > 7) {
      shot.Functions = 0;
    } else if (F < 0) {
      shot.Functions = 7;
    } else {
      shot.Functions = F;
    }
    shot.Time = 0;
  }
  AngleMotion(shot, shot.speed);
  if (OffBox(shot, -16, -16, kind.right_bound, 192)) RemoveObject(game, shot);
}

}  // namespace

void TMalok::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  StartSixteenWay<TMalok>(game, kMalok, xstart, ystart, functionsstart);
}
void TMalok::UpdateState(Game& game) { UpdateSixteenWay(game, *this, kMalok); }
void TMalok::Collide(Game& game) { EnemyDeath(game, *this, kMalok.row); }

void TRocket::Create(Game& game, Float xstart, Float ystart, Int functionsstart) {
  StartSixteenWay<TRocket>(game, kRocket, xstart, ystart, functionsstart);
}
void TRocket::UpdateState(Game& game) { UpdateSixteenWay(game, *this, kRocket); }
void TRocket::Collide(Game& game) { EnemyDeath(game, *this, kRocket.row); }

void TRocketBlue::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  StartSixteenWay<TRocketBlue>(game, kRocketBlue, xstart, ystart, functionsstart);
}
void TRocketBlue::UpdateState(Game& game) { UpdateSixteenWay(game, *this, kRocketBlue); }
void TRocketBlue::Collide(Game& game) { EnemyDeath(game, *this, kRocketBlue.row); }

void TBlueEye::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  TBlueEye* shot = SpawnEnemy<TBlueEye>(game, kBlueEye.row, xstart, ystart);
  shot->speed = kBlueEye.speed;
  shot->Time = 0;
  shot->Functions = functionsstart;
  shot->Image = kBlueEye.sprite_high - functionsstart;
  shot->angle = static_cast<Float>(functionsstart) * 45;
}
void TBlueEye::UpdateState(Game& game) { UpdateEightWay(game, *this, kBlueEye); }
void TBlueEye::Collide(Game& game) { EnemyDeath(game, *this, kBlueEye.row); }

void TMalok2::Create(Game& game, Float xstart, Float ystart, Int functionsstart) {
  TMalok2* shot = SpawnEnemy<TMalok2>(game, kMalok2.row, xstart, ystart);
  shot->speed = kMalok2.speed;
  shot->Functions = functionsstart;
  shot->Image = kMalok2.sprite_low + functionsstart;
  shot->angle = 90;  // down, whatever the index says, until its first turn
}
void TMalok2::UpdateState(Game& game) { UpdateEightWay(game, *this, kMalok2); }
void TMalok2::Collide(Game& game) { EnemyDeath(game, *this, kMalok2.row); }

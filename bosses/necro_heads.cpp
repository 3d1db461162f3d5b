#include "bosses/necro_heads.h"

#include "bosses/boss_kit.h"
#include "enemies/bones.h"
#include "enemies/enemy_kit.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

constexpr double kStartX = 96;
constexpr double kStartY = -16;
constexpr Float kDmg = 192;
constexpr Float kFightingLife = 260;
constexpr Int kPoints = 20000;

constexpr Int kSinking = 0;
constexpr Int kFighting = 1;
constexpr Float kSunkIn = 80;         // the bobbing phase at which the fight starts
constexpr Float kFightPhase = -90;   // from here the head bobs down first
constexpr Int kHomingFishDown = 2;

constexpr double kDropOy = 64;
constexpr double kFirstDropOx = 4;
constexpr Int kFirstDrop = -64;
constexpr Int kSecondDrop = -128;

// The four mouths, fired in turn, one every 32 frames of the laser clock.
constexpr double kMouthOx[] = {4, 20, 36, 52};
constexpr Float kLaserPeriod = 32;
constexpr double kMouthOy = 32;
constexpr Int kBeamSegments = 5;
constexpr Int kLaserSprite = 1346;

constexpr Float kLaserLife = 16;
constexpr Float kLaserDmg = 24;
constexpr Int kLaserLayer = 4;
constexpr Float kLaserSpeed = 1.875f;
constexpr Int kSegmentsApart = 7;  // a segment starts the next when its clock passes this
constexpr Death kLaserDeath{Explosion::kBoom1, 0, 8, 1000};

}  // namespace

void DropFallingSkull(Game& game, Float x, Float y) { TSkull_1::Create(game, x, y); }

void DropHomingFish(Game& game, Float x, Float y) { TMalok2::Create(game, x, y, kHomingFishDown); }

template <const NecroHeadKind& Kind>
void TNecroHead<Kind>::Create(Game& game, Int, Int) {
  TNecroHead* head = Spawn<TNecroHead>(game);
  StartSingleBoss(game, *head, kStartX, kStartY, Kind.sinking_sprite);
  head->dmg = kDmg;
}

template <const NecroHeadKind& Kind>
void TNecroHead<Kind>::UpdateState(Game& game) {
  if (angle >= kSunkIn && Functions == kSinking) {
    Functions = kFighting;
    Image = Kind.fighting_sprite;
    angle = kFightPhase;
    Life = kFightingLife;
  }
  // Sinking in or fighting, the head bobs and its drop clock runs; it runs
  // while sinking too, so the first drop comes on the fight's 48th frame.
  angle += 1;
  Time -= 1;
  dy = static_cast<Float>(Cos(angle));
  Y = Y + dy / 2;
  if (Functions == kFighting) {
    if (Time == kFirstDrop) Kind.drop(game, static_cast<Float>(X + kFirstDropOx), static_cast<Float>(Y + kDropOy));
    if (Time == kSecondDrop) {
      Time = 0;
      Kind.drop(game, static_cast<Float>(X + Kind.second_drop_ox), static_cast<Float>(Y + kDropOy));
    }

    dx -= 1;
    for (int mouth = 0; mouth < 4; ++mouth) {
      if (dx == -kLaserPeriod * static_cast<Float>(mouth + 1)) {
        TNecroHeadLaser::Create(game, static_cast<Float>(X + kMouthOx[mouth]), static_cast<Float>(Y + kMouthOy),
                                kBeamSegments, 0, kLaserSprite);
      }
    }
    if (dx == -4 * kLaserPeriod) dx = 0;
  }
}

template <const NecroHeadKind& Kind>
void TNecroHead<Kind>::Collide(Game& game) {
  if (Life <= 0 && Functions == kFighting) {
    BossDeath(game, *this, 24, 24, kPoints, BossCount::kCounted, BossRemoval::kSelf);
  }
}

template class TNecroHead<kNecroHead>;
template class TNecroHead<kRedNecroHead>;

void TNecroHeadLaser::Create(Game& game, Float xstart, Float ystart, Int functionsstart, Float, Int imagestart) {
  TNecroHeadLaser* segment = Spawn<TNecroHeadLaser>(game);
  segment->X = xstart;
  segment->Y = ystart;
  segment->Image = imagestart;
  segment->Functions = functionsstart;
  segment->Life = kLaserLife;
  segment->dmg = kLaserDmg;
  segment->order = kLaserLayer;
  // Whatever speed it is handed, a segment falls at the beam's one speed.
  segment->speed = kLaserSpeed;
}

void TNecroHeadLaser::UpdateState(Game& game) {
  Y = Y + speed;
  Time += 1;
  if (Time > kSegmentsApart && Functions > 0) {
    Time = 0;
    Functions -= 1;
    Create(game, static_cast<Float>(X), static_cast<Float>(Y - 8 * speed), Functions, speed, Image);
  }
  if (Y > 192 || Y < -16) RemoveObject(game, *this);
}

void TNecroHeadLaser::Collide(Game& game) { EnemyDeath(game, *this, kLaserDeath); }

void RegisterNecroHeads(ClassRegistry& registry) {
  registry.AddAt<TBOSS_NecroHead>(class_name::TBOSS_NecroHead);
  registry.AddAt<TBOSS_RedNecroHead>(class_name::TBOSS_RedNecroHead);
}

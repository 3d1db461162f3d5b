#include "bosses/claws_robot.h"

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// The body.
constexpr double kStartY = -96;  // off the screen, where the entry flicker also hides it
constexpr double kHangY = 8;     // where it hangs from the end of the entry on
constexpr Int kAppears = -64;
constexpr Int kEntryEnds = -128;
// The phase 1 clock never gets this low and turns back to kPhaseOneRestart
// here; the phase 2 clock loops from here to kPhaseTwoBottom.
constexpr Int kPhaseTwoTop = -383;
constexpr Int kPhaseOneRestart = -191;
constexpr Int kBodyCurtain = -384;  // also where the break-off sets the clock
constexpr Int kPhaseTwoBottom = -400;
constexpr Float kColumnStep = 0.5f;
constexpr double kColumnLeft = 12;  // the ship's column seen from the body's X
constexpr double kColumnRight = 14;
constexpr double kBodyCurtainOx = 24;
constexpr double kBodyCurtainOy = 40;

constexpr Int kRocketsRestart = 128;
constexpr Int kLeftRocket = 189;
constexpr Int kRightRocket = 158;
constexpr Int kLeftAndDown = 8;  // 157.5 degrees
constexpr Int kRight = 1;
constexpr double kRocketOy = 8;
constexpr double kRightRocketOx = 48;

constexpr Float kBodyLife = 176;
constexpr Float kDmg = 48;  // body, claws, hit area and curtains alike
constexpr Float kBodyDamagedAt = 48;
constexpr Int kDamagedBody = 1481;
constexpr double kDeathOx = 16;
constexpr double kDeathOy = -16;
constexpr Int kPoints = 20000;

// The hit area.
constexpr Int kHitAreaSprite = 1887;
constexpr Int kHitAreaReady = -128;
constexpr Float kHitAreaLife = 312;
constexpr Float kClawsDamagedBelow = 160;

// The claws.
constexpr Int kDamagedLeftClaw = 1485;
constexpr Int kDamagedRightClaw = 1490;
constexpr double kClawOy = 32;
constexpr Float kOpening = 2;
constexpr Float kClosing = 3;
constexpr Float kBrokenOff = 4;
constexpr Int kOpens = 128;
constexpr Int kDropsCurtain = 204;
constexpr Int kCloses = 224;
constexpr Int kCycleEnds = 370;
constexpr Int kCycleRestart = 127;
constexpr Int kBrokenOffTime = 371;  // past every time of the cycle
constexpr Float kSlide = 0.25f;
constexpr Float kOpenWide = 16;
constexpr double kClawCurtainOx = 24;
constexpr double kClawCurtainOy = 8;
constexpr Float kClawLife = 64;
constexpr Death kClawDeath{Explosion::kBoom3, 0, 16, 30};

// What tells the claws apart: where each stands closed, which way it opens,
// how fast it sinks once broken off and whether it drops the curtain.
struct ClawSide {
  double ox;
  Float opens;  // -1 to the left, 1 to the right
  Float sink;
  bool drops_curtain;
};
constexpr ClawSide kLeftSide{16, -1, 0.128f, true};
constexpr ClawSide kRightSide{32, 1, 0.125f, false};

// The laser curtain.
constexpr Int kCurtainSegments = 8;
constexpr Float kParticleFall = 16;
// Its Life is set back to 1 every frame, so shots never bring it down.
constexpr EnemyRow kParticle{1486, kBossLayer, Fixed(0), Fixed(kDmg), {}};

// Eight segments at one point, each waiting one frame longer than the last:
// the curtain unrolls downward a segment a frame.
void DropCurtain(Game& game, double x, double y) {
  for (Int k = 1; k <= kCurtainSegments; ++k) {
    TBOSS_ClawsRobotShip_LaserParticle::Create(game, static_cast<Float>(x), static_cast<Float>(y), -k);
  }
}

void StartClaw(Game& game, TGameObject& claw, Int xstart, Int ystart, Int sprite) {
  StartPart(game, claw, xstart, ystart, sprite);
  claw.dmg = kDmg;
}

void UpdateClaw(Game& game, TGameObject& claw, const ClawSide& side) {
  if (claw.dy < kBrokenOff) {
    claw.X = game.X_monster + side.ox + claw.dx;
    claw.Y = game.Y_monster + kClawOy;
  }
  claw.Time += 1;
  if (claw.Time == kOpens) claw.dy = kOpening;
  if (claw.Time == kCloses) claw.dy = kClosing;
  if (claw.Time == kDropsCurtain && side.drops_curtain) {
    DropCurtain(game, claw.X + kClawCurtainOx, claw.Y + kClawCurtainOy);
  }
  if (claw.Time == kCycleEnds) claw.Time = kCycleRestart;
  if (claw.dy == kOpening) {
    claw.dx += side.opens * kSlide;
    if (side.opens * claw.dx > kOpenWide) claw.dx = side.opens * kOpenWide;
  }
  if (claw.dy == kClosing) {
    claw.dx -= side.opens * kSlide;
    if (side.opens * claw.dx < 0) claw.dx = 0;
  }
  // A broken-off claw has no off-screen test: it sinks until shot down.
  if (claw.dy == kBrokenOff) claw.Y = claw.Y + side.sink;
}

// An attached claw lets every shot pass; a broken-off one dies as an enemy.
void ClawCollide(Game& game, TGameObject& claw) {
  if (claw.Functions > 0) EnemyDeath(game, claw, kClawDeath);
}

bool IsDamagedClaw(const TGameObject& object) {
  return object.Image == kDamagedLeftClaw || object.Image == kDamagedRightClaw;
}

}  // namespace

template <const ClawsRobotColour& Colour>
void TClawsRobotShip<Colour>::Create(Game& game, Int, Int) {
  StartBody(game, *Spawn<TClawsRobotShip>(game), 0, kStartY, kBlankSprite, BossCount::kCounted);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShip<Colour>::UpdateState(Game& game) {
  if (Time > kPhaseTwoTop) Life = 0;
  Time -= 1;
  if (Time == kAppears) {
    X = game.Rnd(192, 0);
    Y = kHangY;
    Image = Colour.body_sprite;
  }
  if (Time <= kAppears && Time > kEntryEnds) FlickerY(*this, kHangY, kStartY, kHangY, Threshold::kAtOrPast);
  if (Time <= kEntryEnds) {
    if (X + kColumnRight < game.X_Player) {
      X = X + kColumnStep;
    } else if (X + kColumnLeft > game.X_Player) {
      X = X - kColumnStep;
    }
  }
  if (Time == kPhaseTwoTop) Time = kPhaseOneRestart;
  if (Time == kBodyCurtain) DropCurtain(game, X + kBodyCurtainOx, Y + kBodyCurtainOy);
  if (Time == kPhaseTwoBottom) Time = kPhaseTwoTop;

  Functions += 1;
  if (Functions == kLeftRocket) {
    Functions = kRocketsRestart;
    TRocket::Create(game, static_cast<Float>(X), static_cast<Float>(Y + kRocketOy), kLeftAndDown);
  }
  if (Functions == kRightRocket) {
    TRocket::Create(game, static_cast<Float>(X + kRightRocketOx), static_cast<Float>(Y + kRocketOy), kRight);
  }
  Publish(game, *this, static_cast<Float>(Time));
}

// Only phase 2 counts, and not in the frame the clock has just looped back
// to its top: a body brought down then dies a frame later.
template <const ClawsRobotColour& Colour>
void TClawsRobotShip<Colour>::Collide(Game& game) {
  if (Time >= kPhaseTwoTop) return;
  if (Life <= kBodyDamagedAt) Image = kDamagedBody;
  // The claws have left the group and the hit area is gone: the body goes alone.
  if (Life <= 0) BossDeath(game, *this, kDeathOx, kDeathOy, kPoints, BossCount::kCounted, BossRemoval::kSelf);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipLClaw<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartClaw(game, *Spawn<TClawsRobotShipLClaw>(game), xstart, ystart, Colour.left_claw_sprite);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipLClaw<Colour>::UpdateState(Game& game) {
  UpdateClaw(game, *this, kLeftSide);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipLClaw<Colour>::Collide(Game& game) {
  ClawCollide(game, *this);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipRClaw<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartClaw(game, *Spawn<TClawsRobotShipRClaw>(game), xstart, ystart, Colour.right_claw_sprite);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipRClaw<Colour>::UpdateState(Game& game) {
  UpdateClaw(game, *this, kRightSide);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipRClaw<Colour>::Collide(Game& game) {
  ClawCollide(game, *this);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipHitArea<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartHitArea(game, *Spawn<TClawsRobotShipHitArea>(game), xstart, ystart, kHitAreaSprite, 0, kDmg, -1,
               kBossLayer);
}

template <const ClawsRobotColour& Colour>
void TClawsRobotShipHitArea<Colour>::UpdateState(Game& game) {
  FollowBody(game, *this, 0, 0);
  if (Time >= kHitAreaReady) {
    Time -= 1;
    if (Time == kHitAreaReady) Life = kHitAreaLife;
  }
  if (Time >= kHitAreaReady) return;
  // The claws show their damage before the break-off looks for the damaged
  // sprites, so a single blow from 160 or more still breaks both off.
  if (Life < kClawsDamagedBelow) {
    for (TGameObject* object : game.GameObjectList) {
      const bool claw = object->Image == Colour.left_claw_sprite || object->Image == Colour.right_claw_sprite;
      if (claw && object->bg_function == bg_function) object->Image += Colour.damage_step;
    }
  }
  if (Life <= 0) {
    for (TGameObject* object : game.GameObjectList) {
      if (object->bg_function != bg_function) continue;
      if (IsDamagedClaw(*object)) {
        object->bg_function = 0;
        object->Functions = 1;
        object->dy = kBrokenOff;
        object->Time = kBrokenOffTime;
        object->Life = kClawLife;
      } else if (object->Image == Colour.body_sprite) {
        object->Functions = 1;
        object->Time = kBodyCurtain;
        object->Life = kBodyLife;
        object->dmg = kDmg;
      }
    }
  }
}

// The hit area's fall is no death: it only leaves.
template <const ClawsRobotColour& Colour>
void TClawsRobotShipHitArea<Colour>::Collide(Game& game) {
  if (Life <= 0 && Time < kHitAreaReady) RemoveObject(game, *this);
}

template class TClawsRobotShip<kClawsRobotShip>;
template class TClawsRobotShip<kClawsRobotShipGreen>;
template class TClawsRobotShipLClaw<kClawsRobotShip>;
template class TClawsRobotShipLClaw<kClawsRobotShipGreen>;
template class TClawsRobotShipRClaw<kClawsRobotShip>;
template class TClawsRobotShipRClaw<kClawsRobotShipGreen>;
template class TClawsRobotShipHitArea<kClawsRobotShip>;
template class TClawsRobotShipHitArea<kClawsRobotShipGreen>;

void TBOSS_ClawsRobotShip_LaserParticle::Create(Game& game, Float xstart, Float ystart, Int functionsstart) {
  TBOSS_ClawsRobotShip_LaserParticle* segment =
      SpawnEnemy<TBOSS_ClawsRobotShip_LaserParticle>(game, kParticle, xstart, ystart);
  segment->Functions = functionsstart;
  segment->speed = kParticleFall;
}

void TBOSS_ClawsRobotShip_LaserParticle::UpdateState(Game& game) {
  if (Functions < 0) {
    Functions += 1;
  } else {
    Y = Y + speed;
  }
  Life = 1;
  if (Y > 192) RemoveObject(game, *this);
}

void RegisterClawsRobot(ClassRegistry& registry) {
  registry.AddAt<TBOSS_ClawsRobotShip>(class_name::TBOSS_ClawsRobotShip);
  registry.AddAt<TBOSS_ClawsRobotShip_LClaw>(class_name::TBOSS_ClawsRobotShip_LClaw);
  registry.AddAt<TBOSS_ClawsRobotShip_RClaw>(class_name::TBOSS_ClawsRobotShip_RClaw);
  registry.AddAt<TBOSS_ClawsRobotShip_Claws_HitArea>(class_name::TBOSS_ClawsRobotShip_Claws_HitArea);
  registry.AddAt<TBOSS_ClawsRobotShip_Green>(class_name::TBOSS_ClawsRobotShip_Green);
  registry.AddAt<TBOSS_ClawsRobotShip_LClaw_Green>(class_name::TBOSS_ClawsRobotShip_LClaw_Green);
  registry.AddAt<TBOSS_ClawsRobotShip_RClaw_Green>(class_name::TBOSS_ClawsRobotShip_RClaw_Green);
  registry.AddAt<TBOSS_ClawsRobotShip_Claws_HitArea_Green>(class_name::TBOSS_ClawsRobotShip_Claws_HitArea_Green);
}

/*
 * Runs the butterfly and the two robot ships, each driven by a Time clock that falls by one every
 * frame: set clock values switch Functions, the phase, and the rest of UpdateState acts on that
 * phase. Collide ends a boss through BossDeath with kSelf. The robots share one template whose
 * RobotShipKind supplies life, damage, sprite, rocket and points.
 */
#include "bosses/butterfly_robots.h"

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// The butterfly.
constexpr double kButterflyStartX = 32;
constexpr double kButterflyStartY = 24;
constexpr Int kWingsSpread = 1225;
constexpr Int kWingsHalf = 1226;
constexpr Int kWingsClosed = 1227;
constexpr Float kButterflyDmg = 64;
constexpr Int kButterflyPoints = 10000;

constexpr Int kEntry = 0;
constexpr Int kOrbit = 1;
constexpr Int kHover = 2;
constexpr Int kOrbitStarts = -119;  // also where the clock goes back to after a hover
constexpr Int kHoverStarts = -371;
constexpr Int kHoverEnds = -444;
constexpr Float kShotProof = -100;

// The orbit: a spring without damping around this point.
constexpr double kOrbitCentreX = 112;
constexpr double kOrbitCentreY = 80;
constexpr Float kPull = 0.0625f;

// The hover's beat: the wings move every 4 frames, a rocket leaves in the
// 14th frame of each 24.
constexpr Float kBeat = 24;
constexpr Float kFireAt = 14;
constexpr Float kSpread = 4;
constexpr Int kStraightUp = 13;
constexpr double kRocketOffset = 8;

// The robots' cycle, on the Time clock.
constexpr Int kHidden = 0;
constexpr Int kBlinking = 1;
constexpr Int kSolid = 2;
constexpr Int kBlinksIn = -60;
constexpr Int kTurnsSolid = -120;
constexpr Int kFiresRing = -136;
constexpr Int kBlinksOut = -180;
constexpr Int kVanishes = -240;
constexpr Int kHiddenAgain = 60;
constexpr double kRingOffset = 24;
constexpr Int kRingDirections = 16;

}  // namespace

void FireRocket(Game& game, Int x, Int y, Int direction) {
  TRocket::Create(game, static_cast<Float>(x), static_cast<Float>(y), direction);
}

void FireRocketBlue(Game& game, Int x, Int y, Int direction) { TRocketBlue::Create(game, x, y, direction); }

void TBOSS_ButterflyShip::Create(Game& game, Int, Int) {
  TBOSS_ButterflyShip* butterfly = Spawn<TBOSS_ButterflyShip>(game);
  StartSingleBoss(game, *butterfly, kButterflyStartX, kButterflyStartY, kWingsSpread);
  butterfly->dmg = kButterflyDmg;
}

void TBOSS_ButterflyShip::UpdateState(Game& game) {
  Time -= 1;
  // The orbit runs from -119 to -371, 252 frames, and the hover from -371 to -444, 73 frames,
  // after which Time goes back to -119.
  if (Time == kOrbitStarts) {
    Functions = kOrbit;
    Image = kWingsSpread;
    Life = kShotProof;
  }
  if (Time == kHoverStarts) {
    Functions = kHover;
    Life = -Life;
  }
  // Turning Life round would bring a butterfly shot down in the last frame
  // of its hover back to life: it stays for the frame and dies.
  if (Time == kHoverEnds && Life > 0) {
    Functions = kOrbit;
    Image = kWingsSpread;
    Time = kOrbitStarts;
    // Negating keeps the damage taken: a butterfly left at 40 after one hover orbits at -40 and
    // starts its next hover at 40 again.
    Life = -Life;
  }

  if (Functions == kEntry) FlickerImage(*this, kWingsSpread);
  if (Functions == kOrbit) SwingAbout(*this, kOrbitCentreX, kOrbitCentreY, kPull);
  if (Functions == kHover) {
    speed += 1;
    // Each beat of 24 frames walks Image from 1225 up to 1228 at speed 4, 8 and 12, then back
    // through 1227 and 1226 to 1225 at 24.
    if (speed == 4 || speed == 8 || speed == 12) Image += 1;
    if (speed == 16) Image = kWingsClosed;
    if (speed == 20) Image = kWingsHalf;
    if (speed == kBeat) {
      Image = kWingsSpread;
      speed = 0;
      angle -= kSpread;
      // The angle cycles 0, -4, 4, so successive rockets leave in directions 13, 9 and 17 in turn.
      if (angle < -kSpread) angle = kSpread;
    }
    if (speed == kFireAt) {
      TRocketBlue::Create(game, Trunc(X + kRocketOffset), Trunc(Y + kRocketOffset),
                          Trunc(static_cast<Float>(kStraightUp) + angle));
    }
  }
}

void TBOSS_ButterflyShip::Collide(Game& game) {
  // Only a hovering butterfly can die: its orbit Life is negative, so Life <= 0 alone would end
  // the fight as soon as the orbit began.
  if (Functions == kHover && Life <= 0 && Time < kOrbitStarts) {
    BossDeath(game, *this, 0, 0, kButterflyPoints, BossCount::kCounted, BossRemoval::kSelf);
  }
}

template <const RobotShipKind& Kind>
void TInvisibleRobotShip<Kind>::Create(Game& game, Int, Int) {
  TInvisibleRobotShip* robot = Spawn<TInvisibleRobotShip>(game);
  // Starts blank on the waiting layer at 0, 0; UpdateState gives it a place only when it blinks
  // in.
  StartSingleBoss(game, *robot, 0, 0, 1, kWaitingLayer);
  robot->Life = Kind.life;
  robot->dmg = Kind.dmg;
}

template <const RobotShipKind& Kind>
void TInvisibleRobotShip<Kind>::UpdateState(Game& game) {
  Time -= 1;
  // Blink in at -60, solid at -120, the ring at -136, blink out at -180, gone at -240; Time then
  // jumps to 60, so 120 hidden frames pass before the next blink-in.
  if (Time == kBlinksIn) {
    Functions = kBlinking;
    X = game.Rnd(0, 192);
    Y = game.Rnd(-32, 128);
  }
  if (Time == kTurnsSolid) {
    Functions = kSolid;
    order = kBossLayer;
  }
  if (Time == kFiresRing) {
    const Int x = Trunc(X + kRingOffset);
    const Int y = Trunc(Y + kRingOffset);
    // One rocket in each of the directions 1 to 16, all leaving from 24 to the right of and below
    // X, Y.
    for (Int direction = 1; direction <= kRingDirections; ++direction) Kind.fire(game, x, y, direction);
  }
  if (Time == kBlinksOut) {
    Functions = kBlinking;
    order = kWaitingLayer;
  }
  if (Time == kVanishes) {
    Functions = kHidden;
    Time = kHiddenAgain;
  }

  if (Functions == kHidden) Image = 1;
  if (Functions == kBlinking) Blink(*this, Kind.sprite);
  if (Functions == kSolid) Image = Kind.sprite;
}

template <const RobotShipKind& Kind>
void TInvisibleRobotShip<Kind>::Collide(Game& game) {
  if (Life <= 0) BossDeath(game, *this, 0, 0, Kind.points, BossCount::kCounted, BossRemoval::kSelf);
}

// The template's members are defined in this file, so each kind is instantiated here for the
// header's aliases to link.
template class TInvisibleRobotShip<kInvisibleRobotShip>;
template class TInvisibleRobotShip<kInvisibleRobotShipRed>;

void RegisterButterflyRobots(ClassRegistry& registry) {
  registry.AddAt<TBOSS_ButterflyShip>(class_name::TBOSS_ButterflyShip);
  registry.AddAt<TBOSS_InvisibleRobotShip>(class_name::TBOSS_InvisibleRobotShip);
  registry.AddAt<TBOSS_InvisibleRobotShipRed>(class_name::TBOSS_InvisibleRobotShipRed);
}

/*
 * Runs two bosses. The pangolin head drives a countdown cycle in Time, moves between random places
 * and fires the spittle sweep. It publishes its position and Functions. The body and hit area
 * follow it through FollowBody, and the hit area reads Functions back from game.Z_monster to
 * choose its layer. The shrimp body counts down a 120-frame entry, then swings on its spring and
 * drifts. Its claws and hit area follow it and keep their own clocks, which start with the same
 * 121.
 */
#include "bosses/pangolin_shrimp.h"

#include <iterator>

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// --- the pangolin ---

constexpr Int kHeadSprite = 1644;       // also spitting about straight down or up
constexpr Int kHeadSpitsLeft = 1645;    // headings 135 to 247.5
constexpr Int kHeadSpitsRight = 1646;   // headings 315 to 360 and 22.5 to 67.5
constexpr Int kPangolinBodySprite = 1643;
constexpr Int kPangolinAreaSprite = 1886;

constexpr Float kHeadDmg = 1;
constexpr Float kPangolinLife = 108;
constexpr Float kPangolinAreaDmg = 8;
constexpr Int kPangolinPoints = 15000;

// The head's cycle, in values of its falling Time.
constexpr Int kNewPlace = -64;
constexpr Int kAimSweep = -110;
constexpr Int kSpittleDue = -120;
constexpr Int kAfterSpittle = -112;  // a spittle every 8 frames
constexpr Int kCycleEnd = -145;

constexpr Float kSpittlesPerSweep = 15;
constexpr Float kSweepTurn = 8;  // after the seventh the sweep jumps back round
constexpr Float kDirections = 16;
constexpr Float kDirectionStep = 22.5f;

constexpr Int kHidden = 0;
constexpr Int kBlinking = 1;
constexpr Int kShooting = 2;

// Blinking moves the head between its place and this far above it.
constexpr double kBlinkJump = 224;
constexpr double kBlinkThreshold = -32;
constexpr double kBodyAbove = 98;
constexpr double kAreaRight = 8;

// The spittle leaves from this point of the head.
constexpr double kMouthX = 16;
constexpr double kMouthY = 32;

constexpr Float kSpittleSpeed = 1.875f;
constexpr EnemyRow kSpittle{1, 3, Fixed(2), Fixed(8), {Explosion::kBoom1, 0, 0, 200}};
// The spittle's sprite by direction index 1..16 (heading index x 22.5).
constexpr Int kSpittleSprites[] = {1656, 1656, 1657, 1657, 1657, 1658, 1658, 1658,
                                   1659, 1659, 1659, 1660, 1660, 1660, 1656, 1656};

// The head looks where it spits.
Int HeadSprite(Float direction) {
  // Directions 4, 5, 12 and 13 fall in neither range and keep the straight sprite.
  Int sprite = kHeadSprite;
  if (direction < 4 || direction > 13) sprite = kHeadSpitsRight;
  if (direction > 5 && direction < 12) sprite = kHeadSpitsLeft;
  return sprite;
}

// --- the shrimp ---

constexpr Int kShrimpSprite = 1533;     // drifting right
constexpr Int kShrimpLeftward = 1534;   // drifting left
constexpr Int kClawsSprite = 1535;
constexpr Int kShrimpAreaSprite = 1884;

constexpr Int kShrimpStartTime = 121;  // counted down: the fight starts when it reaches 0
constexpr Float kShrimpLife = 240;
constexpr Float kShrimpAreaDmg = 12;
constexpr Int kShrimpPoints = 8000;
constexpr Int kShrimpAreaReady = -120;

// The entry flicker between above the screen and the fight's first place.
constexpr double kFlickerThreshold = -128;
constexpr double kShrimpOff = -144;
constexpr double kShrimpOn = 16;

constexpr double kSpringRest = -27;
constexpr Float kSpringStep = 0.03f;
constexpr Float kDriftStep = 0.025f;
constexpr Float kDriftLimit = 8;
constexpr double kLeftWall = -32;
constexpr double kRightWall = 224;

constexpr double kClawsX = -1;
constexpr double kClawsY = 111;
constexpr double kAreaBelow = 32;

// The claws' cycle by their falling Time: open over 64 frames, close over 64,
// throwing at every other step.
struct ClawStep {
  Int time;
  Int image_step;
  bool throws;
};
constexpr ClawStep kClawSteps[] = {{-16, 1, true},   {-32, 1, false},  {-48, 1, true},   {-64, 1, false},
                                   {-80, -1, true},  {-96, -1, false}, {-112, -1, true}, {-128, -1, false}};
constexpr Int kClawsCycleEnd = -128;

constexpr Float kClawShotSpeed = 2;
constexpr EnemyRow kClawShot{1555, 3, Fixed(4), Fixed(4), {Explosion::kBoom1, 0, 0, 200}};

}  // namespace

void TBOSS_Pangolin_Head::Create(Game& game, Int, Int) {
  TBOSS_Pangolin_Head* head = Spawn<TBOSS_Pangolin_Head>(game);
  StartBody(game, *head, 0, -64, kHeadSprite, BossCount::kCounted);
  head->dmg = kHeadDmg;
}

void TBOSS_Pangolin_Head::UpdateState(Game& game) {
  // From 0, Time reaches -64, where the head blinks to a new place, then -110, where it aims, then
  // -120, where it fires the first spittle. Each spittle puts Time back to -112, so the next one
  // comes 8 frames later. After the fifteenth, the head blinks until -145, then hides and restarts
  // at 0.
  Time -= 1;
  Life = 0;
  if (Time == kNewPlace) {
    Functions = kBlinking;
    X = game.Rnd(0, 208);
    Y = game.Rnd(-16, 128);
  }
  if (Time == kSpittleDue) Functions = kShooting;
  if (Time == kAimSweep) {
    // Snapped down to a direction step and turned so that the sweep starts
    // three steps before the ship.
    const double a = ShipCentreAim(game, *this, kMouthX, kMouthY);
    // Example: an aim of 90 gives 4 - 4 = 0, which becomes 16. The first spittle adds 1 and wraps
    // to direction 1, three steps before the ship's 4.
    dx = static_cast<Float>(Floor(a / 22.5) - 4);
    if (dx < 1) dx += kDirections;
  }
  if (Time == kSpittleDue) {
    Time = kAfterSpittle;
    dy += 1;
    // The eighth spittle jumps from 7 to 15, so the example's sweep is 1 to 7, then 15, 16, and 1
    // to 6.
    if (dy == kSweepTurn) dx += 7;
    dx += 1;
    if (dx > kDirections) dx -= kDirections;
    // dx is a whole number from 1 to 16, so dx times 22.5 is exact in float and always matches a
    // sprite in the spittle's table.
    TBOSS_PangolinSpittle::Create(game, Trunc(X + kMouthX), Trunc(Y + kMouthY), dx * kDirectionStep, 1);
    Image = HeadSprite(dx);
  }
  // This reset comes after the spittle block, so the check below sees -120 and starts blinking in
  // the same frame. On the next frame Time is -121, and the shooting state is not entered again.
  if (dy == kSpittlesPerSweep) {
    dy = 0;
    Time = kSpittleDue;
  }
  if (Time == kSpittleDue) Functions = kBlinking;
  if (Time == kCycleEnd) {
    Functions = kHidden;
    Time = 0;
  }
  if (Functions == kBlinking) {
    Image = kHeadSprite;
    // The new place has Y between -16 and 128, which is above the threshold. The first blink
    // therefore jumps 224 up, and the next one comes back down.
    Y = Y > kBlinkThreshold ? Y - kBlinkJump : Y + kBlinkJump;
  }
  Publish(game, *this, static_cast<Float>(Functions));
}

void TBOSS_Pangolin_body::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<TBOSS_Pangolin_body>(game), 0, 0, kPangolinBodySprite);
}

void TBOSS_Pangolin_body::UpdateState(Game& game) {
  Life = 0;
  FollowBody(game, *this, 0, -kBodyAbove);
}

void TBOSS_Pangolin_HitArea::Create(Game& game, Int, Int) {
  StartHitArea(game, *Spawn<TBOSS_Pangolin_HitArea>(game), 0, 0, kPangolinAreaSprite, kPangolinLife,
               kPangolinAreaDmg, -1, kBossLayer);
}

void TBOSS_Pangolin_HitArea::UpdateState(Game& game) {
  FollowBody(game, *this, kAreaRight, 0);
  // Z_monster holds the head's published Functions, so the area is a boss target only during the
  // sweep.
  Functions = Trunc(game.Z_monster);
  order = Functions == kShooting ? kBossLayer : kWaitingLayer;
}

void TBOSS_Pangolin_HitArea::Collide(Game& game) {
  if (Life <= 0) BossDeath(game, *this, kAreaRight, 0, kPangolinPoints, BossCount::kCounted);
}

void TBOSS_PangolinSpittle::Create(Game& game, Int xstart, Int ystart, Float anglestart, Int imagestart) {
  TBOSS_PangolinSpittle* shot = SpawnEnemy<TBOSS_PangolinSpittle>(game, kSpittle, xstart, ystart);
  shot->angle = anglestart;
  shot->Image = imagestart;
  shot->speed = kSpittleSpeed;
}

void TBOSS_PangolinSpittle::UpdateState(Game& game) {
  // Only the sixteen headings of a sweep have a sprite; any other keeps it.
  const double step = static_cast<double>(angle) / 22.5;
  const Int direction = Trunc(step);
  if (direction == step && direction >= 1 && direction <= static_cast<Int>(std::size(kSpittleSprites))) {
    Image = kSpittleSprites[direction - 1];
  }
  AngleMotion(*this, speed);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TBOSS_PangolinSpittle::Collide(Game& game) { EnemyDeath(game, *this, kSpittle); }

void TBOSS_Shrimp::Create(Game& game, Int xstart, Int ystart) {
  TBOSS_Shrimp* body = Spawn<TBOSS_Shrimp>(game);
  StartBody(game, *body, game.Rnd(0, 224), 0, kShrimpSprite, BossCount::kNotCounted);
  // The entry ends when Time reaches 0, which happens on the body's 121st update. The claws start
  // from the same value, so their cycle stays in step with the fight.
  body->Time = kShrimpStartTime;
  TBOSS_ShrimpClaws::Create(game, xstart, ystart);
  TBOSS_Shrimp_HitArea::Create(game, xstart, ystart);
}

void TBOSS_Shrimp::UpdateState(Game& game) {
  Life = 0;
  Time -= 1;
  if (Time > 0) {
    FlickerY(*this, kFlickerThreshold, kShrimpOff, kShrimpOn);
  } else {
    // An undamped spring: it swings for ever between about 16 and -71.5.
    if (Y < kSpringRest) {
      dy += kSpringStep;
    } else {
      dy -= kSpringStep;
    }
    // Compares the point 32 right of the shrimp's X with the point 14 right of the ship's X. The
    // sprite shows which way the drift is being pushed.
    if (X + 32 < game.X_Player + 14) {
      dx += kDriftStep;
      Image = kShrimpSprite;
    } else {
      dx -= kDriftStep;
      Image = kShrimpLeftward;
    }
    // With 0.025 a frame, reaching the limit of 8 from rest takes 320 frames of steady pushing.
    if (dx > kDriftLimit) {
      dx = kDriftLimit;
    } else if (dx < -kDriftLimit) {
      dx = -kDriftLimit;
    }
    Y = Y + dy;
    X = X + dx;
    if (X <= kLeftWall || X >= kRightWall) dx = -dx;
  }
  PublishPosition(game, *this);
}

void TBOSS_ShrimpClaws::Create(Game& game, Int, Int) {
  TBOSS_ShrimpClaws* claws = Spawn<TBOSS_ShrimpClaws>(game);
  StartPart(game, *claws, 0, 0, kClawsSprite);
  claws->Time = kShrimpStartTime;
}

void TBOSS_ShrimpClaws::UpdateState(Game& game) {
  Life = 0;
  FollowBody(game, *this, kClawsX, kClawsY);
  Time -= 1;
  // Time first meets a step at -16, on the 137th update, 16 frames into the fight. The four +1
  // steps and four -1 steps bring Image back to the closed sprite by -128.
  for (const ClawStep& step : kClawSteps) {
    if (Time != step.time) continue;
    Image += step.image_step;
    if (step.throws) TBOSS_ShrimpClawsPulya::Create(game, Trunc(X + 24), Trunc(Y + 16));
  }
  if (Time == kClawsCycleEnd) Time = 0;
}

void TBOSS_Shrimp_HitArea::Create(Game& game, Int xstart, Int ystart) {
  StartHitArea(game, *Spawn<TBOSS_Shrimp_HitArea>(game), 112, 0, kShrimpAreaSprite, kShrimpLife, kShrimpAreaDmg,
               -1);
  TBOSS_ShrimpClaws::Create(game, xstart, ystart);
}

void TBOSS_Shrimp_HitArea::UpdateState(Game& game) {
  FollowBody(game, *this, 0, kAreaBelow);
  Time -= 1;
  // Once the area is ready, Time is held at -120, and each update drops it to -121 again, so
  // ReadyHitArea runs on every frame from then on.
  if (Time < kShrimpAreaReady) {
    Time = kShrimpAreaReady;
    ReadyHitArea(*this);
  }
}

void TBOSS_Shrimp_HitArea::Collide(Game& game) {
  if (Life <= 0) BossDeath(game, *this, 16, 48, kShrimpPoints, BossCount::kNotCounted);
}

void TBOSS_ShrimpClawsPulya::Create(Game& game, Int xstart, Int ystart) {
  TBOSS_ShrimpClawsPulya* shot = SpawnEnemy<TBOSS_ShrimpClawsPulya>(game, kClawShot, xstart, ystart);
  shot->speed = kClawShotSpeed;
  shot->angle = static_cast<Float>(ShiftedAim(game, *shot));
}

void TBOSS_ShrimpClawsPulya::UpdateState(Game& game) {
  AngleMotion(*this, speed);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

void TBOSS_ShrimpClawsPulya::Collide(Game& game) { EnemyDeath(game, *this, kClawShot); }

// The claws and the shrimp's hit area are created by the shrimp's Create, and the shots by their
// owners, so none of them is registered here.
void RegisterPangolinShrimp(ClassRegistry& registry) {
  registry.AddAt<TBOSS_Pangolin_Head>(class_name::TBOSS_Pangolin_Head);
  registry.AddAt<TBOSS_Pangolin_body>(class_name::TBOSS_Pangolin_body);
  registry.AddAt<TBOSS_Pangolin_HitArea>(class_name::TBOSS_Pangolin_HitArea);
  registry.AddAt<TBOSS_Shrimp>(class_name::TBOSS_Shrimp);
}

#include "bosses/fish.h"

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/homing_shots.h"
#include "frame/game.h"

namespace {

// The body's Time: from its creation value it counts the entry down; once
// below kEntryOver (on the 121st update) the fight starts with the first
// lunge. From then on it never falls below kEntryStart again.
constexpr Int kEntryStart = -180;
constexpr Int kEntryOver = -300;
constexpr Int kLungeStart = -1;

// The entry flicker: a body on or below the line goes above the screen, any
// other comes back to the line, where it ends the entry.
constexpr double kFlickerLine = -40;
constexpr double kOffScreen = -96;

constexpr Float kLungeSpeed = 4.125f;
constexpr Float kBrake = 0.0625f;
constexpr double kLungeTop = -24;  // risen above this, it lunges again
// The body drifts half a pixel a frame until X_Player - 14 <= X <= X_Player - 13.
constexpr double kDriftStep = 0.5;
constexpr double kDriftOffset = 14;

// The homing fish leave the mouth, and run through the directions 9..16.
constexpr double kMouthX = 17;
constexpr double kMouthY = 60;
constexpr Float kFirstDirection = 10;
constexpr Float kLowestDirection = 9;
constexpr Float kHighestDirection = 16;

constexpr double kDeathOffset = 16;

// Where each part stands from the published body position.
constexpr double kEyeX = 16, kEyeY = 32;
constexpr double kJawX = 0, kJawY = 48;
constexpr double kTailX = 8, kTailY = -40;
constexpr double kFinsLeftX = -8, kFinsRightX = 40, kFinsY = -8;

constexpr double kJawLow = 128;  // the jaw opens only below this
constexpr Int kJawOpenUntil = 29;
constexpr Float kTailBeatDiving = 7;
constexpr Float kTailBeatOtherwise = 15;
constexpr Int kFinsFlapAfter = 3;

Int Other(Int image, const FishSpritePair& sprites) { return image == sprites[0] ? sprites[1] : sprites[0]; }

bool IsHomingTime(const FishColour& colour, Int time) {
  for (Int i = 0; i < colour.homing_count && i < static_cast<Int>(colour.homing_times.size()); ++i) {
    if (colour.homing_times[static_cast<size_t>(i)] == time) return true;
  }
  return false;
}

void StartFishBody(Game& game, TGameObject& body, Int xstart, Int ystart, const FishColour& colour) {
  StartBody(game, body, xstart, ystart, colour.body_sprite, BossCount::kCounted);
  body.dx = kFirstDirection;
  body.Life = 0;
  body.Time = kEntryStart;
  body.speed = kLungeSpeed;
  body.dmg = colour.dmg;
}

// One update of the fight: dive, drift toward the ship's column, brake,
// lunge again once risen above the top, and spit a homing fish at the
// colour's times.
void Lunge(Game& game, TGameObject& body, const FishColour& colour) {
  body.Y = body.Y + body.speed;
  if (body.X + kDriftOffset < game.X_Player) {
    body.X += kDriftStep;
  } else if (body.X + kDriftOffset > game.X_Player + 1) {
    body.X -= kDriftStep;
  }
  body.speed -= kBrake;
  if (body.Y < kLungeTop) {
    body.speed = kLungeSpeed;
    body.Time = kLungeStart;
  }
  if (IsHomingTime(colour, body.Time)) {
    TMalok::Create(game, Trunc(body.X + kMouthX), Trunc(body.Y + kMouthY), Trunc(body.dx));
    body.dx += 1;
    if (body.dx > kHighestDirection) body.dx = kLowestDirection;
  }
}

void UpdateFishBody(Game& game, TGameObject& body, const FishColour& colour) {
  body.Time -= 1;
  if (body.Time < kEntryOver) {
    body.Time = kLungeStart;
    body.Life = colour.life;
  }
  if (body.Time < kEntryStart) {
    FlickerY(body, kFlickerLine, kOffScreen, kFlickerLine, Threshold::kAtOrPast);
  } else {
    Lunge(game, body, colour);
  }
  Publish(game, body, body.speed);
}

// Special weapons may drive the body's Life below 0 during the entry, which
// must not kill it: the entry's end gives the fighting Life in any case.
void FishBodyCollide(Game& game, TGameObject& body, const FishColour& colour) {
  if (body.Life <= 0 && body.Time >= kEntryStart) {
    BossDeath(game, body, kDeathOffset, kDeathOffset, colour.points, BossCount::kCounted);
  }
}

void LookAtShip(const Game& game, TGameObject& eye, const FishEyeSprites& sprites) {
  eye.Image = eye.X + 8 < game.X_Player ? sprites.right : sprites.front;
  if (eye.X + 8 > game.X_Player + 32) eye.Image = sprites.left;
}

// Parts never die: their Life goes back to 0 on every update. The jaw, tail
// and fins take the body's vertical speed, truncated, as their Time, which
// makes them boss targets while the body rises at a pixel a frame or more.
void UpdateJaw(const Game& game, TGameObject& jaw, const FishSpritePair& sprites) {
  FollowBodyClock(game, jaw, kJawX, kJawY);
  if (jaw.Y > kJawLow && jaw.Time > 0) {
    jaw.Functions = 1;
    jaw.Image = sprites[1];
  }
  if (jaw.Functions > 0) {
    jaw.Functions += 1;
    if (jaw.Functions > kJawOpenUntil) {
      jaw.Functions = 0;
      jaw.Image = sprites[0];
    }
  }
}

void UpdateTail(const Game& game, TGameObject& tail, const FishSpritePair& sprites) {
  FollowBodyClock(game, tail, kTailX, kTailY);
  tail.Functions += 1;
  // The limit starts at 0, so the first update already beats.
  if (static_cast<Float>(tail.Functions) > tail.speed) {
    tail.Functions = 0;
    tail.Image = Other(tail.Image, sprites);
  }
  tail.speed = tail.Time > 0 ? kTailBeatDiving : kTailBeatOtherwise;
}

void FlapOrHold(TGameObject& fins, const FishSpritePair& sprites) {
  if (fins.Time < 0) {
    fins.Functions += 1;
    if (fins.Functions > kFinsFlapAfter) {
      fins.Functions = 0;
      fins.Image = Other(fins.Image, sprites);
    }
  }
  if (fins.Time >= 0) fins.Image = sprites[1];
}

template <class T>
void StartFishPart(Game& game, Int xstart, Int ystart, Int sprite) {
  StartPart(game, *Spawn<T>(game), xstart, ystart, sprite);
}

}  // namespace

template <const FishColour& Colour>
void TFishBoss<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartFishBody(game, *Spawn<TFishBoss>(game), xstart, ystart, Colour);
}

template <const FishColour& Colour>
void TFishBoss<Colour>::UpdateState(Game& game) {
  UpdateFishBody(game, *this, Colour);
}

template <const FishColour& Colour>
void TFishBoss<Colour>::Collide(Game& game) {
  FishBodyCollide(game, *this, Colour);
}

template <const FishColour& Colour>
void TFishBossEye<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartFishPart<TFishBossEye>(game, xstart, ystart, Colour.eye.front);
}

template <const FishColour& Colour>
void TFishBossEye<Colour>::UpdateState(Game& game) {
  if (Colour.eye_looks_before_moving) LookAtShip(game, *this, Colour.eye);
  FollowBody(game, *this, kEyeX, kEyeY);
  Life = 0;
  if (!Colour.eye_looks_before_moving) LookAtShip(game, *this, Colour.eye);
}

template <const FishColour& Colour>
void TFishBossJaw<Colour>::Create(Game& game, Int xstart, Int ystart) {
  TFishBossJaw* jaw = Spawn<TFishBossJaw>(game);
  StartPart(game, *jaw, xstart, ystart, Colour.jaw[0]);
  jaw->Life = 1;  // its first update, in the same pass, sets it to 0
}

template <const FishColour& Colour>
void TFishBossJaw<Colour>::UpdateState(Game& game) {
  UpdateJaw(game, *this, Colour.jaw);
}

template <const FishColour& Colour>
void TFishBossTail<Colour>::Create(Game& game, Int xstart, Int ystart) {
  StartFishPart<TFishBossTail>(game, xstart, ystart, Colour.tail[0]);
}

template <const FishColour& Colour>
void TFishBossTail<Colour>::UpdateState(Game& game) {
  UpdateTail(game, *this, Colour.tail);
}

template <const FishColour& Colour, FinSide Side>
void TFishBossFins<Colour, Side>::Create(Game& game, Int xstart, Int ystart) {
  const FishSpritePair& sprites = Side == FinSide::kLeft ? Colour.fins_left : Colour.fins_right;
  StartFishPart<TFishBossFins>(game, xstart, ystart, sprites[0]);
}

template <const FishColour& Colour, FinSide Side>
void TFishBossFins<Colour, Side>::UpdateState(Game& game) {
  const FishSpritePair& sprites = Side == FinSide::kLeft ? Colour.fins_left : Colour.fins_right;
  const bool flaps_first = Side == FinSide::kRight && Colour.right_fins_flap_before_moving;
  if (flaps_first) FlapOrHold(*this, sprites);
  FollowBodyClock(game, *this, Side == FinSide::kLeft ? kFinsLeftX : kFinsRightX, kFinsY);
  if (!flaps_first) FlapOrHold(*this, sprites);
}

template class TFishBoss<kFishColour>;
template class TFishBossEye<kFishColour>;
template class TFishBossJaw<kFishColour>;
template class TFishBossTail<kFishColour>;
template class TFishBossFins<kFishColour, FinSide::kLeft>;
template class TFishBossFins<kFishColour, FinSide::kRight>;

template class TFishBoss<kRedFishColour>;
template class TFishBossEye<kRedFishColour>;
template class TFishBossJaw<kRedFishColour>;
template class TFishBossTail<kRedFishColour>;
template class TFishBossFins<kRedFishColour, FinSide::kLeft>;
template class TFishBossFins<kRedFishColour, FinSide::kRight>;

template class TFishBoss<kGreenFishColour>;
template class TFishBossEye<kGreenFishColour>;
template class TFishBossJaw<kGreenFishColour>;
template class TFishBossTail<kGreenFishColour>;
template class TFishBossFins<kGreenFishColour, FinSide::kLeft>;
template class TFishBossFins<kGreenFishColour, FinSide::kRight>;

void RegisterFish(ClassRegistry& registry) {
  registry.AddAt<TBOSS_Fish>(class_name::TBOSS_Fish);
  registry.AddAt<TBOSS_FishEye>(class_name::TBOSS_FishEye);
  registry.AddAt<TBOSS_FishJaw>(class_name::TBOSS_FishJaw);
  registry.AddAt<TBOSS_FishTail>(class_name::TBOSS_FishTail);
  registry.AddAt<TBOSS_FishFinsLeft>(class_name::TBOSS_FishFinsLeft);
  registry.AddAt<TBOSS_FishFinsRight>(class_name::TBOSS_FishFinsRight);
  registry.AddAt<TBOSS_RedFish>(class_name::TBOSS_RedFish);
  registry.AddAt<TBOSS_RedFishEye>(class_name::TBOSS_RedFishEye);
  registry.AddAt<TBOSS_RedFishJaw>(class_name::TBOSS_RedFishJaw);
  registry.AddAt<TBOSS_RedFishTail>(class_name::TBOSS_RedFishTail);
  registry.AddAt<TBOSS_RedFishFinsLeft>(class_name::TBOSS_RedFishFinsLeft);
  registry.AddAt<TBOSS_RedFishFinsRight>(class_name::TBOSS_RedFishFinsRight);
  registry.AddAt<TBOSS_GreenFish>(class_name::TBOSS_GreenFish);
  registry.AddAt<TBOSS_GreenFishEye>(class_name::TBOSS_GreenFishEye);
  registry.AddAt<TBOSS_GreenFishJaw>(class_name::TBOSS_GreenFishJaw);
  registry.AddAt<TBOSS_GreenFishTail>(class_name::TBOSS_GreenFishTail);
  registry.AddAt<TBOSS_GreenFishFinsLeft>(class_name::TBOSS_GreenFishFinsLeft);
  registry.AddAt<TBOSS_GreenFishFinsRight>(class_name::TBOSS_GreenFishFinsRight);
}

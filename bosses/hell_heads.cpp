#include "bosses/hell_heads.h"

#include <initializer_list>

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// The head flickers in at (160, 0) and swings around (96, 58).
constexpr double kStartX = 160;
constexpr double kStartY = 0;
constexpr double kEntryThreshold = -64;
constexpr double kEntryOffY = -112;
constexpr double kSwingCentreX = 96;
constexpr double kSwingCentreY = 58;
constexpr Float kSwingPull = 0.0625f;

// The cycle counter: -1 to -118 the entry, then the fight from -119 on.
constexpr Int kLastEntryFrame = -118;
constexpr Int kFightStart = -119;

struct Offset {
  double ox, oy;
};
constexpr Offset kLeftEyeAt = {11, 16};
constexpr Offset kRightEyeAt = {39, 16};
constexpr Offset kMiddleEyeAt = {16, 16};
constexpr Offset kLowerEyesAt = {0, 48};
constexpr Offset kBeardAt = {0, 64};

// The left eye's second shot leaves from over the right eye.
constexpr double kSecondSideShotOx = 32;
constexpr double kLowerShotsOx[] = {4, 28};
constexpr double kMiddleShotOffset = 12;

// Burst counter values of the middle eye's three shots, and its end.
constexpr Float kBurstShots[] = {8, 16, 24};
constexpr Float kBurstEnd = 32;

// The rage: a green eye at counter 4, a thrown circle at 8, which restarts
// the counter; the side value turns at 4 on its way up and at -4 down.
constexpr Float kRageGreenEye = 4;
constexpr Float kRageCircle = 8;
constexpr Float kSweepTop = 4;
constexpr Float kSweepBottom = -4;
constexpr Int kSweepFalling = 2;

// The beard's sprite advances when its counter passes this.
constexpr Int kBeardTurn = -7;

constexpr Float kDmg = 128;
constexpr Int kPoints = 20000;
constexpr double kBoomOffset = 16;

// A part stands at its offset from the head and, but for the beard, reads
// the head's cycle counter; none of them holds any Life past its update.
void FollowHead(const Game& game, TGameObject& part, Offset at) { FollowBodyClock(game, part, at.ox, at.oy); }

// Gives every object of `group` that shows one of `from` the sprite `to`;
// whether there was one.
bool ReplaceSprites(Game& game, Int group, std::initializer_list<Int> from, Int to) {
  bool found = false;
  for (TGameObject* object : game.GameObjectList) {
    if (object->bg_function != group) continue;
    for (Int sprite : from) {
      if (object->Image == sprite) {
        object->Image = to;
        found = true;
        break;
      }
    }
  }
  return found;
}

// Stage 3: every part of the group takes its damaged sprite, and the middle
// eye, whole or bursting, turns to the rage.
template <const HellHeadColour& Colour>
void DamageAll(Game& game, Int group) {
  const Int beard_damage = kHellHeadDamagedBeard - Colour.beard_sprite;
  for (TGameObject* object : game.GameObjectList) {
    if (object->bg_function != group) continue;
    Int& sprite = object->Image;
    if (sprite == Colour.head_sprite) {
      sprite = kHellHeadDamagedHead;
    } else if (sprite == Colour.left_eye.broken) {
      sprite = kHellHeadDamagedLeftEye;
    } else if (sprite == Colour.right_eye.broken) {
      sprite = kHellHeadDamagedRightEye;
    } else if (sprite >= Colour.middle_sprite && sprite <= Colour.middle_sprite + 2) {
      sprite = kHellHeadRagingEye;
    } else if (sprite == Colour.lower_eyes.broken) {
      sprite = kHellHeadDamagedLowerEyes;
    } else if (sprite == Colour.beard_sprite || sprite == Colour.beard_sprite + 1) {
      sprite += beard_damage;
      if (Colour.beard_keeps_state) object->Functions = 1;
    }
  }
}

// The blue eyes' start direction: the aim in eighths, the negative ones a
// turn further round.
Int EighthOf(double a) {
  const Int d = Trunc(a / 45);
  return d < 0 ? d + 8 : d;
}

}  // namespace

template <const HellHeadColour& Colour>
void THellHead<Colour>::Create(Game& game, Int, Int) {
  StartBody(game, *Spawn<THellHead>(game), kStartX, kStartY, Colour.head_sprite, BossCount::kCounted);
}

template <const HellHeadColour& Colour>
void THellHead<Colour>::UpdateState(Game& game) {
  Life = 0;
  Time -= 1;
  if (Time == kFightStart) Functions = 1;
  if (Time == Colour.cycle_turn) Time = kFightStart;
  if (Functions == 0) FlickerY(*this, kEntryThreshold, kEntryOffY, kStartY);
  if (Functions == 1) {
    SwingAbout(*this, kSwingCentreX, kSwingCentreY, kSwingPull);
  }
  Publish(game, *this, static_cast<Float>(Time));
}

template <const HellHeadColour& Colour>
void THellHeadLeftEye<Colour>::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<THellHeadLeftEye>(game), 0, 0, Colour.left_eye.normal);
}

template <const HellHeadColour& Colour>
void THellHeadLeftEye<Colour>::UpdateState(Game& game) {
  FollowHead(game, *this, kLeftEyeAt);
  if (Image >= Colour.left_eye.broken) return;
  if (Time == Colour.side_look_time) Image = Colour.left_eye.alternate;
  if (Time == Colour.side_normal_time) {
    Image = Colour.left_eye.normal;
    const double a = DirectAim(game, *this);
    const Int y = Trunc(Y);
    for (Int x : {Trunc(X), Trunc(X + kSecondSideShotOx)}) {
      if (Colour.side_shot == HellHeadSideShot::kRedEyes) {
        TRedEye::Create(game, x, y, Trunc(a));
      } else {
        TBlueEye::Create(game, x, y, EighthOf(a));
      }
    }
  }
}

template <const HellHeadColour& Colour>
void THellHeadRightEye<Colour>::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<THellHeadRightEye>(game), 0, 0, Colour.right_eye.normal);
}

template <const HellHeadColour& Colour>
void THellHeadRightEye<Colour>::UpdateState(Game& game) {
  FollowHead(game, *this, kRightEyeAt);
  if (Image >= Colour.right_eye.broken) return;
  if (Time == Colour.side_look_time) Image = Colour.right_eye.alternate;
  if (Time == Colour.side_normal_time) Image = Colour.right_eye.normal;
}

template <const HellHeadColour& Colour>
void THellHeadAverageEye<Colour>::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<THellHeadAverageEye>(game), 0, 0, Colour.middle_sprite);
}

template <const HellHeadColour& Colour>
void THellHeadAverageEye<Colour>::UpdateState(Game& game) {
  FollowHead(game, *this, kMiddleEyeAt);
  if (Image < kHellHeadRagingEye) {
    Burst(game);
  } else if (Image == kHellHeadRagingEye) {
    Rage(game);
  }
}

template <const HellHeadColour& Colour>
void THellHeadAverageEye<Colour>::Burst(Game& game) {
  if (Time == Colour.burst_start_time) Functions = 1;
  if (Functions == 1) dx += 1;
  for (const HellHeadBurstFrame& frame : Colour.burst_frames) {
    if (dx == static_cast<Float>(frame.counter)) Image = frame.sprite;
  }
  for (Float shot : kBurstShots) {
    if (dx != shot) continue;
    // The aim is cut to whole degrees before it is snapped.
    const Int a0 = Trunc(ShipCentreAim(game, *this));
    TPulyaCircle::Create(game, Trunc(X + kMiddleShotOffset), Trunc(Y + kMiddleShotOffset), Trunc(Snap22_5(a0)));
  }
  if (dx == kBurstEnd) {
    dx = 0;
    Functions = 0;
  }
}

template <const HellHeadColour& Colour>
void THellHeadAverageEye<Colour>::Rage(Game& game) {
  const Int x = Trunc(X + kMiddleShotOffset);
  const Int y = Trunc(Y + kMiddleShotOffset);
  dx += 1;
  if (dx == kRageGreenEye) TGreenEye::Create(game, x, y, Trunc(dy));
  if (dx >= kRageCircle) {
    dx = 0;
    TPulyaCircle2::Create(game, x, y, dy);
  }
  // The turn at the top and the first step down fall in one frame, so the
  // side value never stays at 4.
  if (Functions < kSweepFalling) {
    dy += 1;
    if (dy == kSweepTop) Functions = kSweepFalling;
  }
  if (Functions == kSweepFalling) {
    dy -= 1;
    if (dy == kSweepBottom) Functions = 1;
  }
}

template <const HellHeadColour& Colour>
void THellHeadInferiorEyes<Colour>::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<THellHeadInferiorEyes>(game), 0, 0, Colour.lower_eyes.normal);
}

template <const HellHeadColour& Colour>
void THellHeadInferiorEyes<Colour>::UpdateState(Game& game) {
  FollowHead(game, *this, kLowerEyesAt);
  if (Image >= Colour.lower_eyes.broken) return;
  if (Time == Colour.lower_fire_time) {
    Image = Colour.lower_eyes.alternate;
    const Int aim = Trunc(DirectAim(game, *this));
    for (double ox : kLowerShotsOx) TRedEye::Create(game, Trunc(X + ox), Trunc(Y), aim);
  }
  if (Time == Colour.lower_normal_time) Image = Colour.lower_eyes.normal;
}

template <const HellHeadColour& Colour>
void THellHeadBeard<Colour>::Create(Game& game, Int, Int) {
  StartPart(game, *Spawn<THellHeadBeard>(game), 0, 0, Colour.beard_sprite);
}

template <const HellHeadColour& Colour>
void THellHeadBeard<Colour>::UpdateState(Game& game) {
  Life = 0;
  FollowBody(game, *this, kBeardAt.ox, kBeardAt.oy);
  Time -= 1;
  if (Time < kBeardTurn) {
    Time = 0;
    Image += 1;
  }
  const Int whole = Colour.beard_sprite;
  const Int damaged = kHellHeadDamagedBeard;
  if (!Colour.beard_keeps_state) {
    // Past the whole pair back to its first; past the damaged pair likewise.
    if (Image == whole + 2 || Image == whole + 3) Image = whole;
    if (Image > damaged + 1) Image = damaged;
  } else if (Functions == 0) {
    if (Image > whole + 1) Image = whole;
  } else if (Image > damaged + 1) {
    Image = damaged;
  }
}

template <const HellHeadColour& Colour>
void THellHeadHitArea<Colour>::Create(Game& game, Int, Int) {
  StartHitArea(game, *Spawn<THellHeadHitArea>(game), kStartX, kStartY, kHellHeadHitAreaSprite, 0, kDmg, 0,
               kBossLayer);
}

template <const HellHeadColour& Colour>
void THellHeadHitArea<Colour>::UpdateState(Game& game) {
  FollowBody(game, *this, 0, 0);
  Time = Trunc(game.Z_monster);
  // Whatever it took before, the fight starts from the full Life.
  if (Time == kLastEntryFrame) Life = Colour.fighting_life;
  // The first frame of every cycle breaks nothing.
  if (Time >= kFightStart) return;
  const HellHeadColour& c = Colour;
  if (Functions == 0 && Life < kHellHeadStageLife[0]) {
    if (ReplaceSprites(game, bg_function, {c.lower_eyes.normal, c.lower_eyes.alternate}, c.lower_eyes.broken)) {
      Functions = 1;
    }
  }
  if (Functions == 1 && Life < kHellHeadStageLife[1]) {
    if (ReplaceSprites(game, bg_function, {c.left_eye.normal, c.left_eye.alternate}, c.left_eye.broken)) {
      Functions = 2;
    }
    ReplaceSprites(game, bg_function, {c.right_eye.normal, c.right_eye.alternate}, c.right_eye.broken);
  }
  if (Functions == 2 && Life < kHellHeadStageLife[2]) {
    DamageAll<Colour>(game, bg_function);
    Functions = 3;
  }
  if (Functions == 3 && Life <= 0) {
    BossDeath(game, *this, kBoomOffset, kBoomOffset, kPoints, BossCount::kCounted);
  }
}

template class THellHead<kBlueHellHead>;
template class THellHead<kRedHellHead>;
template class THellHeadLeftEye<kBlueHellHead>;
template class THellHeadLeftEye<kRedHellHead>;
template class THellHeadRightEye<kBlueHellHead>;
template class THellHeadRightEye<kRedHellHead>;
template class THellHeadAverageEye<kBlueHellHead>;
template class THellHeadAverageEye<kRedHellHead>;
template class THellHeadInferiorEyes<kBlueHellHead>;
template class THellHeadInferiorEyes<kRedHellHead>;
template class THellHeadBeard<kBlueHellHead>;
template class THellHeadBeard<kRedHellHead>;
template class THellHeadHitArea<kBlueHellHead>;
template class THellHeadHitArea<kRedHellHead>;

void RegisterHellHeads(ClassRegistry& registry) {
  registry.AddAt<TBOSS_HellHead_Blue>(class_name::TBOSS_HellHead_Blue);
  registry.AddAt<TBOSS_HellHead_LeftEye_Blue>(class_name::TBOSS_HellHead_LeftEye_Blue);
  registry.AddAt<TBOSS_HellHead_RightEye_Blue>(class_name::TBOSS_HellHead_RightEye_Blue);
  registry.AddAt<TBOSS_HellHead_AverageEye_Blue>(class_name::TBOSS_HellHead_AverageEye_Blue);
  registry.AddAt<TBOSS_HellHead_InferiorEyes_Blue>(class_name::TBOSS_HellHead_InferiorEyes_Blue);
  registry.AddAt<TBOSS_HellHead_Beard_Blue>(class_name::TBOSS_HellHead_Beard_Blue);
  registry.AddAt<TBOSS_HellHead_HitArea_Blue>(class_name::TBOSS_HellHead_HitArea_Blue);
  registry.AddAt<TBOSS_HellHead_Red>(class_name::TBOSS_HellHead_Red);
  registry.AddAt<TBOSS_HellHead_LeftEye_Red>(class_name::TBOSS_HellHead_LeftEye_Red);
  registry.AddAt<TBOSS_HellHead_RightEye_Red>(class_name::TBOSS_HellHead_RightEye_Red);
  registry.AddAt<TBOSS_HellHead_AverageEye_Red>(class_name::TBOSS_HellHead_AverageEye_Red);
  registry.AddAt<TBOSS_HellHead_InferiorEyes_Red>(class_name::TBOSS_HellHead_InferiorEyes_Red);
  registry.AddAt<TBOSS_HellHead_Beard_Red>(class_name::TBOSS_HellHead_Beard_Red);
  registry.AddAt<TBOSS_HellHead_HitArea_Red>(class_name::TBOSS_HellHead_HitArea_Red);
}

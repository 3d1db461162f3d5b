/*
 * Runs the three eye bosses from one colour table each: a body, a pupil spawned right after it,
 * and webs made of falling head and strand elements. All parts of one boss share the body's group
 * number in bg_function; the pupil and the hanging webs find their eye by that number and read its
 * X, Y, angle and speed, or take the values the body publishes. The body's web counter in dy
 * lowers each web; the web's strand grows a segment at a time, and its last segment moves the
 * whole web to a group number of its own, which ends the following. Only a fighting body's Life
 * ends the boss.
 */
#include "bosses/eye_bosses.h"

#include <iterator>
#include <limits>

#include "bosses/boss_kit.h"
#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "frame/class_names.h"
#include "frame/game.h"

// Hanging webs follow only eyes whose number is below kWebGroupFirst, so a handed-over web can
// never be matched by a body's number.
static_assert(kWebGroupFirst > std::numeric_limits<Byte>::max(),
              "a finished web must never share its group number with a body");

namespace {

constexpr double kStartX = 97;
constexpr double kStartY = 9;

// The entry flicker: off the top on odd frames (-2), in place on even ones.
constexpr Int kEntryStart = -3;
constexpr Int kEntryOnFrame = -1;
constexpr double kEntryOffY = -64;
constexpr double kEntryOnY = 8;
constexpr Float kEntryFrames = 120;
constexpr Int kFighting = 0;

constexpr Int kAnimationTurn = -4;  // the body's clock turns back to -1 below this
constexpr Int kAnimationFrame = -1;
constexpr Float kSwayStep = 6;
constexpr Float kFightSway = -2;
constexpr Float kFightBob = -90;
constexpr Float kBobStep = 10;
constexpr Float kBobTurn = 360;
constexpr double kSwaySpeed = 3;

// The web counter lowers a web at 0; every 64 frames it runs -32..32.
constexpr Float kWebCounterStart = -32;
constexpr Float kWebCounterTurn = 32;
constexpr double kShortestWebGap = 69;
constexpr double kWebGapSpread = 65;

constexpr Int kPoints = 10000;
constexpr double kBoomOffset = 16;

constexpr double kPupilOx = 16;
constexpr double kPupilOy = 32;
constexpr double kShotOx = 16;
constexpr double kShotOy = 8;

constexpr Int kWebLayer = 4;
constexpr double kFollowOx = 28;
// With a fall speed of 2, dx must pass 8, so the next segment comes 8 frames later, 16 pixels
// lower, where kSuccessorOy places it.
constexpr Float kSuccessorSpan = 16;  // pixels of fall between a segment and its successor
constexpr double kSuccessorOy = -16;
constexpr Int kHeadPoints = 1000;

}  // namespace

template <const EyeColour& Colour>
void TEyeBoss<Colour>::Create(Game& game, Int xstart, Int ystart) {
  TEyeBoss* body = Spawn<TEyeBoss>(game);
  StartBody(game, *body, kStartX, kStartY, Colour.body.sprite, BossCount::kCounted);
  body->Time = Colour.body.start_time;
  body->dmg = Colour.body.dmg;
  body->Functions = kEntryStart;
  // dy stays at -32 through the entry, since only fight frames count it up, so the first web comes
  // 32 fight frames in.
  body->dy = kWebCounterStart;
  // Right behind its body in the list, so it sees this frame's body.
  TEyePupil<Colour>::Create(game, xstart, ystart);
}

template <const EyeColour& Colour>
void TEyeBoss<Colour>::LowerWeb(Game& game) {
  const EyeWebRow& web = Colour.web;
  if (Colour.body.tag_counts) dx += 1;
  // For the blue eye dx holds Cos(angle), about -1..1, before the step, so the tag is Trunc of
  // 0..2: 0 or 1, or 2 at the very end of the sway. For the red eye dx only counts, giving each
  // web a serial number.
  const Int tag = Trunc(dx);
  const Int fall = web.speed_low == web.speed_high ? web.speed_low : Trunc(game.Rnd(web.speed_low, web.speed_high));
  // A head starts with Time 0 and so never makes a successor; only the first strand segment
  // carries the count of segments still to come.
  TEyeWebParticle<Colour>::Create(game, X + web.head_at.ox, static_cast<Float>(Y + web.head_at.oy), fall,
                                  bg_function, 0, tag, web.head_sprite);
  TEyeWebParticle<Colour>::Create(game, X + web.strand_at.ox, static_cast<Float>(Y + web.strand_at.oy), fall,
                                  bg_function, web.first_strand_time, tag, web.strand_sprite);
  if (Colour.body.random_web_interval) {
    // Rnd(0, 2) returning 1 gives -134: the next web comes 134 fight frames later.
    dy = static_cast<Float>(Trunc(-kShortestWebGap - game.Rnd(0, 2) * kWebGapSpread));
  }
}

template <const EyeColour& Colour>
void TEyeBoss<Colour>::UpdateState(Game& game) {
  const EyeBodyRow& row = Colour.body;
  // Damage taken during the red eye's entry is wiped each frame; Life only takes its fighting
  // value when the entry ends.
  if (row.entry_life_held && Functions != kFighting) Life = 0;

  Time -= 1;
  // From -1 the clock runs -2, -3, -4, then -5 turns it back, so the sprite and sway phase change
  // every 4th frame.
  if (Time < kAnimationTurn) {
    Time = kAnimationFrame;
    Image += 1;
    if (Image > row.sprite + 1) Image = row.sprite;
    angle += kSwayStep;
  }

  if (dy == 0) LowerWeb(game);
  if (!row.random_web_interval && dy == kWebCounterTurn) dy = kWebCounterStart;

  if (Functions < 0) {
    Functions += 1;
    speed += 1;
    if (Functions == kEntryOnFrame) {
      Functions = kEntryStart;
      Y = kEntryOnY;
    } else {
      Y = kEntryOffY;
    }
    // speed counts entry frames up to 120, then becomes the bob phase, starting at -90.
    if (speed == kEntryFrames) {
      Functions = kFighting;
      angle = kFightSway;
      speed = kFightBob;
      Life = row.fighting_life;
    }
  }

  if (Functions == kFighting) {
    dy += 1;
    const double sway = Cos(angle);
    if (row.sway_sets_dx) {
      dx = static_cast<Float>(sway);
      X = X + kSwaySpeed * dx;
    } else {
      X = X + kSwaySpeed * sway;
    }
    // The bob phase steps 10 a frame and wraps past 360 back to 10, so Y rises and falls by half
    // the sine.
    Y = Y + Sin(speed) / 2;
    speed += kBobStep;
    if (speed > kBobTurn) speed = kBobStep;
  }

  if (row.publishes) Publish(game, X, Floor(Y), static_cast<Float>(Cos(angle)));
}

template <const EyeColour& Colour>
void TEyeBoss<Colour>::Collide(Game& game) {
  // The entry cannot end the boss, whatever its Life.
  if (Life > 0 || Functions != kFighting) return;
  // The webs share the group number while they hang, and stay.
  if (Colour.body.publishes) {
    game.GameObjectList.ForEachOf<TEyePupil<Colour>>([&](TEyePupil<Colour>& pupil) {
      if (pupil.bg_function == bg_function) RemoveObject(game, pupil);
    });
  }
  RemoveObject(game, *this);
  BossDeathAftermath(game, *this, kBoomOffset, kBoomOffset, kPoints, BossCount::kCounted);
}

template <const EyeColour& Colour>
void TEyePupil<Colour>::Create(Game& game, Int, Int) {
  TEyePupil* pupil = Spawn<TEyePupil>(game);
  StartPart(game, *pupil, 0, 0, Colour.pupil.sprite);
  // The plain eye starts at -86 and fires at 64, so its first shot comes 150 frames in; the last
  // shot sets speed to 0, and each later round starts from there.
  pupil->speed = Colour.pupil.clock_start;
}

template <const EyeColour& Colour>
void TEyePupil<Colour>::Fire(Game& game) {
  TPulyaCircle::Create(game, Trunc(X + kShotOx), Trunc(Y + kShotOy), Trunc(DirectAim(game, *this)));
}

template <const EyeColour& Colour>
void TEyePupil<Colour>::UpdateState(Game& game) {
  const EyePupilRow& row = Colour.pupil;
  Life = 0;
  if (Colour.body.publishes) {
    FollowBody(game, *this, kPupilOx, kPupilOy);
    // The published Cos(angle) of the body, above 0 while it sways right, decides which way the
    // pupil looks.
    dx = game.Z_monster;
  }

  Time += 1;
  if (!row.fires_by_time) speed += 1;
  const Float clock = row.fires_by_time ? static_cast<Float>(Time) : speed;
  for (Int i = 0; i < row.shot_count; ++i) {
    if (clock != static_cast<Float>(row.shots[i])) continue;
    if (!row.fires_by_time && i == row.shot_count - 1) speed = 0;
    Fire(game);
  }

  for (const PupilFrame& frame : row.frames) {
    if (Time == frame.time) Image = frame.sprite;
  }
  if (Time >= row.look_from && Time <= row.look_to) Image = dx > 0 ? row.look_right : row.look_left;
  // At the last frame's time the cycle restarts: the plain pupil repeats every 64 frames and the
  // red one every 128.
  if (Time == row.frames[std::size(row.frames) - 1].time) Time = 0;

  // An eye that publishes nothing is looked for; so this frame's shot left
  // from where the pupil stood in the last.
  if (!Colour.body.publishes) {
    bool found = false;
    game.GameObjectList.ForEachOf<TEyeBoss<Colour>>([&](TEyeBoss<Colour>& eye) {
      if (eye.bg_function != bg_function) return;
      found = true;
      X = eye.X + kPupilOx;
      Y = eye.Y + kPupilOy;
      dx = static_cast<Float>(Cos(eye.angle));
    });
    // A red pupil finds no eye once its body has gone, and leaves by itself.
    if (!found) RemoveObject(game, *this);
  }
}

template <const EyeColour& Colour>
void TEyeWebParticle<Colour>::Create(Game& game, double xstart, Float ystart, Int speedstart, Int functionsstart,
                                     Int timestart, Int dystart, Int imagestart) {
  const EyeWebRow& row = Colour.web;
  TEyeWebParticle* element = Spawn<TEyeWebParticle>(game);
  if (row.whole_x) {
    element->X = Trunc(xstart);
  } else {
    element->X = static_cast<Float>(xstart);
  }
  element->Y = ystart;
  element->Image = imagestart;
  // Strand segments also start with head_life, but the first update replaces it with strand_life.
  element->Life = row.head_life;
  element->order = kWebLayer;
  element->Time = timestart;
  element->speed = static_cast<Float>(speedstart);
  element->dy = static_cast<Float>(dystart);
  element->dmg = row.dmg;
  element->bg_function = functionsstart;
}

template <const EyeColour& Colour>
void TEyeWebParticle<Colour>::HandOver(Game& game) {
  const Int group = bg_function;
  // One number is drawn for the whole web, so every element moved keeps matching the others in the
  // head's death.
  const Int handed = Trunc(game.Rnd(kWebGroupFirst, kWebGroupLast + 1));
  game.GameObjectList.ForEachOf<TEyeWebParticle>([&](TEyeWebParticle& element) {
    if (element.bg_function != group) return;
    if (Colour.web.by_tag && element.dy != dy) return;
    element.bg_function = handed;
  });
}

template <const EyeColour& Colour>
void TEyeWebParticle<Colour>::UpdateState(Game& game) {
  const EyeWebRow& row = Colour.web;
  Y = Y + speed;
  if (Image == row.strand_sprite) Life = row.strand_life;

  // The eye's clock is -1 on its animation frames: the web hangs still then.
  // A web handed over to a number of its own has no eye left to follow.
  if (bg_function < kWebGroupFirst) {
    game.GameObjectList.ForEachOf<TEyeBoss<Colour>>([&](const TEyeBoss<Colour>& eye) {
      if (eye.bg_function != bg_function || eye.Time >= kAnimationFrame) return;
      X = eye.X + kFollowOx;
      Y = Y + Sin(eye.speed) / 2;
    });
  }

  dx += 1;
  if (speed != 0 && dx > kSuccessorSpan / speed) {
    dx = 1;
    // Trace for the plain web, first_strand_time 2: the first segment makes one with Time 1, which
    // drops to 0, hands the web over and makes a last one with Time 0, so there are three
    // segments. HandOver runs before Create, so the last segment is born with the handed number
    // already in bg_function, and Time -1 stops a segment from making a second successor.
    if (Time > 0) {
      Time -= 1;
      if (Time == 0) HandOver(game);  // the last segment is about to be made
      Create(game, X, static_cast<Float>(Y + kSuccessorOy), Trunc(speed), bg_function, Time, Trunc(dy),
             row.strand_sprite);
      Time = -1;
    }
  }

  if (Y > 192) RemoveObject(game, *this);
}

template <const EyeColour& Colour>
void TEyeWebParticle<Colour>::Collide(Game& game) {
  const EyeWebRow& row = Colour.web;
  // Only a head dies when shot; strand segments have no death and leave only through the head or
  // by falling past 192.
  if (Life > 0 || Image != row.head_sprite) return;
  TBoom1::Create(game, Trunc(X), Trunc(Y + row.boom_oy), 0);
  game.score += kHeadPoints;
  game.GameObjectList.ForEachOf<TEyeWebParticle>([&](TEyeWebParticle& element) {
    if (element.bg_function != bg_function || element.dy != dy) return;
    if (row.by_tag || element.Image == row.strand_sprite) RemoveObject(game, element);
  });
  RemoveObject(game, *this);
}

// The templates are defined only here, so each colour is instantiated explicitly for use
// elsewhere.
template class TEyeBoss<kPlainEye>;
template class TEyeBoss<kBlueEye>;
template class TEyeBoss<kRedEye>;
template class TEyePupil<kPlainEye>;
template class TEyePupil<kBlueEye>;
template class TEyePupil<kRedEye>;
template class TEyeWebParticle<kPlainEye>;
template class TEyeWebParticle<kBlueEye>;
template class TEyeWebParticle<kRedEye>;

// Only the bodies are registered; pupils and webs are made by the bodies' own code.
void RegisterEyeBosses(ClassRegistry& registry) {
  registry.AddAt<TBOSS_Eye>(class_name::TBOSS_Eye);
  registry.AddAt<TBOSS_EyeBlue>(class_name::TBOSS_EyeBlue);
  registry.AddAt<TBOSS_EyeRed>(class_name::TBOSS_EyeRed);
}

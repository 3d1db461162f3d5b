/*
 * Creates, moves and removes the shots that enemies fire. Each Create spawns its object through
 * SpawnEnemy with one of the rows below, which set the sprite, layer, Life, dmg and death, and
 * then adds a heading or speeds. Each UpdateState moves the shot, steps its sprite and removes it
 * once it leaves its box. Each Collide passes the row's death to EnemyDeath. The two lasers grow
 * over several frames: a segment calls its own class's Create to add the next segment behind it.
 */
#include "enemies/enemy_shots.h"

#include "enemies/enemy_kit.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

constexpr Int kEffectTurretShot = 6;

constexpr Int kPulyaFirst = 993;
constexpr Int kPulyaLast = 996;
constexpr Float kPulyaSpeed = 1.875f;

constexpr Int kCircle = 1158;
constexpr Float kCircleSpeed = 1.4f;

constexpr Int kRedEyeFirst = 1304;
constexpr Int kRedEyeLast = 1309;
constexpr Float kRedEyeStep = 1.875f;
constexpr Int kRedEyeRest = -8;  // frames on the closed eye before the count resumes

constexpr Int kCalvesFirst = 1068;
constexpr Int kCalvesEnd = 1072;
constexpr Float kThrowDy = -2.0f;
constexpr Float kGravity = 0.125f;

constexpr Float kCancerSpeed = 2.0f;

// The death shared by five of the shots: a kBoom1 at the shot's top-left and 200 points. The
// turret bullet and both lasers name their own.
constexpr Death kShotDeath{Explosion::kBoom1, 0, 0, 200};
constexpr EnemyRow kPushkaPulya{kPulyaFirst, 3, PerLevel(0.01f), PerLevel(4), {Explosion::kBoom1, 0, 0, 60}};
constexpr EnemyRow kPulyaCircle{kCircle, 4, Fixed(1), PerLevel(4), kShotDeath};
constexpr EnemyRow kRedEye{kRedEyeFirst, 3, Fixed(0.75f), PerLevel(3), kShotDeath};
constexpr EnemyRow kPulyaCircle2{kCircle, 4, Fixed(1), PerLevel(2), kShotDeath};
constexpr EnemyRow kPulyaCalves{kCalvesFirst, 3, PerLevel(1), PerLevel(2), kShotDeath};  // sprite drawn at random
constexpr EnemyRow kGreenEye{1301, 3, PerLevel(1.25f), PerLevel(8), kShotDeath};
constexpr EnemyRow kCancerLaser{1851, 4, PerLevel(4), PerLevel(1), {Explosion::kBoom1, 0, 0, 100}};
constexpr EnemyRow kTransformerLaser{0, 4, Fixed(1), PerLevel(3), {Explosion::kBoom1, 0, 8, 1000}};  // sprite given
constexpr Float kTransformerSpeed = 4.0f;
constexpr Float kScreenMiddle = 96;

// Thrown shots slow by the same gravity every frame and never change their
// side speed: from dy -2 they rise 15 pixels in 15 frames, then fall.
void Throw(TGameObject& shot) {
  // The speed changes before the move, so the first frame already climbs by only 1.875.
  shot.dy = shot.dy + kGravity;
  shot.X = shot.X + shot.dx;
  shot.Y = shot.Y + shot.dy;
}

// -3, -2 or -1 one time in three: such a shot stays tough for its whole flight.
Int DrawToughness(Game& game) { return Trunc(game.Rnd(-4, 5)); }

}  // namespace

void TPushkaPulya::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TPushkaPulya* shot = SpawnEnemy<TPushkaPulya>(game, kPushkaPulya, xstart, ystart);
  shot->angle = static_cast<Float>(anglestart);
  shot->speed = kPulyaSpeed;
  PlayEffect(game, kEffectTurretShot);
}

void TPushkaPulya::UpdateState(Game& game) {
  // The move comes before the box test, so removal sees this frame's position. AnimateLoop waits
  // for Time to pass 3, so the sprite steps every 4th frame through 993..996.
  AngleMotion(*this, speed);
  AnimateLoop(*this, 3, kPulyaFirst, kPulyaLast);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

// EnemyDeath acts only once Life is 0 or below. It leaves a kBoom1 at the top-left and scores 60.
void TPushkaPulya::Collide(Game& game) { EnemyDeath(game, *this, kPushkaPulya); }

void TPulyaCircle::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TPulyaCircle* shot = SpawnEnemy<TPulyaCircle>(game, kPulyaCircle, xstart, ystart);
  shot->angle = static_cast<Float>(anglestart);
  shot->speed = kCircleSpeed;
  shot->Time = 0;
}

void TPulyaCircle::UpdateState(Game& game) {
  AngleMotion(*this, speed);
  if (OffBox(*this, -8, -16, 256, 192)) RemoveObject(game, *this);
}

void TPulyaCircle::Collide(Game& game) { EnemyDeath(game, *this, kPulyaCircle); }

void TRedEye::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TRedEye* shot = SpawnEnemy<TRedEye>(game, kRedEye, xstart, ystart);
  shot->angle = static_cast<Float>(anglestart);
}

void TRedEye::UpdateState(Game& game) {
  Time += 1;
  // Worked cycle from Time 0: the sprite steps at 3, 6 and 8, and the reset below returns Time 8
  // to 0. The second wrap passes 1309, goes back to 1304 and sets Time to -8, which the reset
  // skips. The next count then takes 16 frames, 8 of them below zero, so a full cycle takes 24.
  if (Time == 3 || Time == 6 || Time == 8) {
    Image += 1;
    if (Image > kRedEyeLast) {
      Image = kRedEyeFirst;
      Time = kRedEyeRest;
    }
  }
  // The reset follows the sprite step, so Time 8 both steps and wraps. A Time just set to -8 is
  // left alone.
  if (Time == 8) Time = 0;
  AngleMotion(*this, kRedEyeStep);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TRedEye::Collide(Game& game) { EnemyDeath(game, *this, kRedEye); }

void TPulyaCircle2::Create(Game& game, Int xstart, Int ystart, Float dxstart) {
  TPulyaCircle2* shot = SpawnEnemy<TPulyaCircle2>(game, kPulyaCircle2, xstart, ystart);
  shot->dx = dxstart;
  shot->dy = kThrowDy;
  // Time holds the drawn toughness and not a count: Throw never changes it, and this shot does not
  // animate.
  shot->Time = DrawToughness(game);
}

void TPulyaCircle2::UpdateState(Game& game) {
  Throw(*this);
  // The top edge is -32, so a shot thrown near the top of the screen can rise past it and fall
  // back without being removed.
  if (OffBox(*this, -8, -32, 256, 192)) RemoveObject(game, *this);
}

void TPulyaCircle2::Collide(Game& game) { EnemyDeath(game, *this, kPulyaCircle2); }

void TPulyaCalves::Create(Game& game, Int xstart, Int ystart, Float dxstart) {
  TPulyaCalves* shot = SpawnEnemy<TPulyaCalves>(game, kPulyaCalves, xstart, ystart);
  shot->Image = Trunc(game.Rnd(kCalvesFirst, kCalvesEnd));
  shot->dx = dxstart;
  shot->dy = kThrowDy;
  shot->Time = DrawToughness(game);
}

void TPulyaCalves::UpdateState(Game& game) {
  Throw(*this);
  // Thrown off a side edge it falls on out of sight until it is below the screen.
  if (Y > 192) RemoveObject(game, *this);
}

void TPulyaCalves::Collide(Game& game) { EnemyDeath(game, *this, kPulyaCalves); }

void TGreenEye::Create(Game& game, Int xstart, Int ystart, Int dxstart) {
  TGreenEye* shot = SpawnEnemy<TGreenEye>(game, kGreenEye, xstart, ystart);
  shot->dx = static_cast<Float>(dxstart);
  // No toughness is drawn here, unlike the other two thrown shots.
  shot->dy = kThrowDy;
}

void TGreenEye::UpdateState(Game& game) {
  Throw(*this);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TGreenEye::Collide(Game& game) { EnemyDeath(game, *this, kGreenEye); }

void TCancerLaser::Create(Game& game, Float xstart, Float ystart, Int functionsstart) {
  TCancerLaser* segment = SpawnEnemy<TCancerLaser>(game, kCancerLaser, xstart, ystart);
  segment->speed = kCancerSpeed;
  segment->Functions = functionsstart;
}

void TCancerLaser::UpdateState(Game& game) {
  Time += 1;
  // The 8th update adds the successor. For example, Functions 3 gives segments 3, 2, 1 and 0. Each
  // appears 8 updates after the one before it, and the segment with 0 adds nothing.
  if (Time > 7 && Functions > 0) {
    Time = 0;
    // The new segment moves in this same frame and then trails by 14.
    Create(game, static_cast<Float>(X), static_cast<Float>(Y - 16 + speed), Functions - 1);
    Functions = -Functions;  // one successor only
  }
  Y = Y + speed;
  if (Y > 192) RemoveObject(game, *this);
}

// A segment killed before its 8th update leaves the list, so it never adds the rest of its column.
void TCancerLaser::Collide(Game& game) { EnemyDeath(game, *this, kCancerLaser); }

void TJumpingTransformerLaser::Create(Game& game, Float xstart, Float ystart, Int functionsstart, Float speedstart,
                                      Int imagestart) {
  TJumpingTransformerLaser* segment = SpawnEnemy<TJumpingTransformerLaser>(game, kTransformerLaser, xstart, ystart);
  segment->Image = imagestart;
  segment->Functions = functionsstart;
  // The head aims by the half of the screen the ship is in, wherever the
  // laser itself starts; the segments behind it follow its way.
  if (functionsstart > 0) {
    segment->speed = game.Y_Player > kScreenMiddle ? kTransformerSpeed : -kTransformerSpeed;
  } else {
    // A passed speed is used only with a count of 0. The last segment added keeps its parent's
    // direction, while a segment added with count left chooses again by the ship's half.
    segment->speed = speedstart;
  }
}

void TJumpingTransformerLaser::UpdateState(Game& game) {
  Y = Y + speed;
  Time += 1;
  // Time restarts after each addition, and the count drops before Create. The new segment
  // therefore carries the count that remains, and this one adds again 4 updates later while
  // Functions stays above 0.
  if (Time > 3 && Functions > 0) {
    Time = 0;
    Functions -= 1;
    // Four steps back; the new segment's own first step leaves it 12 behind.
    Create(game, static_cast<Float>(X), static_cast<Float>(Y - 4 * speed), Functions, speed, Image);
  }
  if (Y > 192 || Y < -16) RemoveObject(game, *this);
}

// The row puts the explosion 8 below the segment's top and scores 1000.
void TJumpingTransformerLaser::Collide(Game& game) { EnemyDeath(game, *this, kTransformerLaser); }

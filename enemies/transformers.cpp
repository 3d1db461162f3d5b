/*
 * Runs the machine enemies: the two transformer colours, the diving ship and the spinner. A
 * transformer blinks until it is solid, then rises by hops under gravity while drifting toward the
 * ship. Land handles each landing: the laser, the sprite swap and the next landing line. The ship
 * dives to a random depth, turns once, then climbs diagonally, animating and firing every 20
 * frames. The spinner sinks and throws a TPulyaCircle2 shot every 4 frames.
 */
#include "enemies/transformers.h"

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

constexpr Int kSolidAt = 59;  // the blink ends in this update
constexpr Float kHop = -4.8f;
constexpr Float kShortHop = -2.4f;
// Added to dy every hopping frame; a full hop from -4.8 rises about 66 pixels before it starts to
// fall.
constexpr Float kGravity = 0.175f;
constexpr Float kFirstLine = 128;
constexpr Float kLineStep = 16;
constexpr Float kLowLine = 144;
// Functions starts hopping at 2, and each landing adds one. The landing lines are 128, 112, 96,
// 80, 64 and 48; the landing at 48 brings Functions to 8 and resets it.
constexpr Int kClimbingHops = 8;
constexpr Int kLandingEffect = 6;

constexpr Float kShipStep = 2.8125f;
constexpr Float kTurnDepth = 144;
constexpr Float kClimbLeft = 225;
constexpr Float kClimbRight = 315;
constexpr Int kShipLaser = 1346;
constexpr Int kShipFiresAt = 21;  // laser counter value; the turn leaves it at 1

constexpr Int kSpinnerFirst = 1249;
constexpr Int kSpinnerLast = 1252;
constexpr Int kSpinnerFirst2 = 1261;
constexpr Int kSpinnerLast2 = 1264;

// The transformer's sprite is filled in from its colour.
constexpr EnemyRow kTransformer{0, 1, PerLevel(3), PerLevel(2), {Explosion::kBoom3, 0, 8, 500}};
constexpr EnemyRow kNewAlienShip{0, 3, PerLevel(1), PerLevel(8), {Explosion::kBoom1, 0, 0, 300}};
constexpr EnemyRow kTheTurning{kSpinnerFirst, 3, PerLevel(2), PerLevel(4), {Explosion::kBoom1, 0, 0, 200}};

// Drifts half a pixel a frame until it stands 2 to 4 pixels right of the ship.
void FollowShip(const Game& game, TGameObject& transformer) {
  // The ship's X lying between X - 4 and X - 2 is a dead band where the transformer does not move.
  if (transformer.X - 2 < game.X_Player) {
    transformer.X += 0.5;
  } else if (transformer.X - 4 > game.X_Player) {
    transformer.X -= 0.5;
  }
}

void Land(Game& game, TGameObject& transformer, const TransformerSprites& sprites) {
  PlayEffect(game, kLandingEffect);
  transformer.dy = kHop;
  transformer.Functions += 1;
  TJumpingTransformerLaser::Create(game, static_cast<Float>(transformer.X + 4), static_cast<Float>(transformer.Y + 16),
                                   1, 0, sprites.laser);
  transformer.Image += 1;
  // Alternates between the colour's two sprites at each landing.
  if (transformer.Image > sprites.second) transformer.Image = sprites.first;
  if (transformer.Functions < kClimbingHops) {
    // The next line is 16 pixels higher up the screen.
    transformer.dx -= kLineStep;
  } else {
    // After the sixth climbing hop a short one drops it back to the low line.
    transformer.dy = kShortHop;
    transformer.Functions = 1;
    transformer.dx = kLowLine;
  }
}

// The sprite climbs s .. s + 4 and back to s over 22 frames.
void AnimateShip(TGameObject& ship) {
  ship.Time += 1;
  switch (ship.Time) {
    // The up steps (3, 6, 8, 11) and down steps (14, 16, 19, 22) are four each, so the sprite is
    // back at its start every cycle.
    case 3: case 6: case 8: case 11: ship.Image += 1; break;
    case 14: case 16: case 19: ship.Image -= 1; break;
    case 22:
      ship.Image -= 1;
      ship.Time = 0;
      break;
    default: break;
  }
}

}  // namespace

template <const TransformerSprites& Sprites>
void TJumpingTransformer<Sprites>::Create(Game& game, Int xstart, Int ystart) {
  TJumpingTransformer* transformer = SpawnEnemy<TJumpingTransformer>(game, kTransformer, xstart, ystart);
  transformer->Image = Sprites.first;
  transformer->dy = kHop;
  // dx holds the first landing line, not a horizontal speed.
  transformer->dx = kFirstLine;
}

template <const TransformerSprites& Sprites>
void TJumpingTransformer<Sprites>::UpdateState(Game& game) {
  if (Functions == 0) {
    Time += 1;
    if (Time >= kSolidAt) {
      // Solid, and it starts its first hop in this same update.
      Time = 0;
      Functions = 2;
      // The blink ran on layer 1 from the row; the hops run on layer 3.
      order = 3;
    } else {
      Blink(*this, Sprites.first);
    }
  }
  if (Functions > 0) {
    FollowShip(game, *this);
    dy += kGravity;
    Y = Y + dy;
    // It lands only while falling, on the first update that puts Y at or below the line.
    if (Y >= dx && dy > 0) Land(game, *this, Sprites);
  }
}

template <const TransformerSprites& Sprites>
void TJumpingTransformer<Sprites>::Collide(Game& game) {
  EnemyDeath(game, *this, kTransformer);
}

template class TJumpingTransformer<kRedTransformer>;
template class TJumpingTransformer<kBlueTransformer>;

void TNewAlienShip::Create(Game& game, Int, Int, Int imagestart) {
  TNewAlienShip* ship = SpawnEnemy<TNewAlienShip>(game, kNewAlienShip, game.Rnd(240, 0), 0);
  ship->Image = imagestart;
  // The depth offset drawn by game.Rnd(48, 0); the ship always moves at kShipStep. Example: an
  // offset of 20 turns it at Y 124.
  ship->speed = static_cast<Float>(game.Rnd(48, 0));
  ship->angle = 90;
}

void TNewAlienShip::UpdateState(Game& game) {
  // Checked every frame: a first climbing step that leaves it still at the
  // turning depth turns it again and restarts the laser count.
  if (Y >= kTurnDepth - speed) {
    Functions = 1;
    // With the ship to its left, or in its column, it climbs up-left at 225 degrees; otherwise it
    // climbs up-right at 315.
    angle = X >= game.X_Player ? kClimbLeft : kClimbRight;
  }
  // Functions is 0 during the dive, so the ship neither animates nor fires until it turns.
  if (Functions > 0) {
    Functions += 1;
    AnimateShip(*this);
    // Counting from 1 after the turn, the count reaches 21 after 20 frames and is reset to 1 for
    // the next shot.
    if (Functions == kShipFiresAt) {
      PlayEffect(game, kLandingEffect);
      Functions = 1;
      TJumpingTransformerLaser::Create(game, static_cast<Float>(Trunc(X + 4)), static_cast<Float>(Trunc(Y + 16)), 1, 0,
                                       kShipLaser);
    }
  }
  AngleMotion(*this, kShipStep);
  // Removed past the bottom edge or once it has climbed 16 pixels above the top.
  if (Y > 192 || Y < -16) RemoveObject(game, *this);
}

void TNewAlienShip::Collide(Game& game) { EnemyDeath(game, *this, kNewAlienShip); }

void TTheTurning::Create(Game& game, Int, Int, Int functionsstart) {
  TTheTurning* spinner = SpawnEnemy<TTheTurning>(game, kTheTurning, game.Rnd(256, 0), 0);
  // Any value other than 1 keeps the first sprite set from the row.
  if (functionsstart == 1) spinner->Image = kSpinnerFirst2;
  spinner->speed = 0.5f;
  spinner->Functions = functionsstart;
}

void TTheTurning::UpdateState(Game& game) {
  Time += 1;
  if (Time == 4) {
    Time = 0;
    // The shot leaves from (X + 6, Y + 8) with a random third argument from game.Rnd(-3, 4).
    TPulyaCircle2::Create(game, Trunc(X + 6), Trunc(Y + 8), static_cast<Float>(game.Rnd(-3, 4)));
    Image += 1;
    // The wrap only applies to a spinner with Functions 0 or 1.
    if (Image > kSpinnerLast && Functions == 0) {
      Image = kSpinnerFirst;
    } else if (Image > kSpinnerLast2 && Functions == 1) {
      Image = kSpinnerFirst2;
    }
  }
  Y = Y + speed;
  if (Y > 192) RemoveObject(game, *this);
}

void TTheTurning::Collide(Game& game) { EnemyDeath(game, *this, kTheTurning); }

void RegisterTransformers(ClassRegistry& registry) {
  registry.AddAt<TJumpingTransformerRed>(class_name::TJumpingTransformerRed);
  registry.AddAt<TJumpingTransformerBlue>(class_name::TJumpingTransformerBlue);
  // The fourth argument here is the ship's first sprite, taken from the placement's image, not its
  // Functions.
  registry.Add(class_name::TNewAlienShip, [](Game& game, const CreateArgs& a) {
    TNewAlienShip::Create(game, Trunc(a.x), Trunc(a.y), a.image);
  });
  registry.AddAtWithFunctions<TTheTurning>(class_name::TTheTurning);
}

/*
 * Runs the water corridor's non-shooting swimmers: four fish kinds, the starfish, the sea creature
 * and two ray fish. Each Create spawns the enemy from an EnemyRow and sets its first state in
 * Functions. Each UpdateState then steps that state machine once per frame, moves the enemy by
 * AngleMotion, by dx/dy or with the ground, and removes it past its bounds. Collide hands the
 * row's death, or a changed copy of it, to EnemyDeath. The two fish templates are instantiated
 * here for their kinds and wired to their class names at the end.
 */
#include "enemies/sea_swimmers.h"

#include "enemies/enemy_kit.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// Far beyond a side edge, where nothing of the play can meet it any more.
// Only a swimmer on a level heading gets there before its own bounds.
bool FarOffSide(const TGameObject& swimmer) { return swimmer.X < -64 || swimmer.X > 320; }

// The fish's states.
constexpr Int kFishDown = 1;
constexpr Int kFishLeft = 2;
constexpr Int kFishRight = 3;
constexpr Int kFishUpRight = 4;
constexpr Int kFishUpLeft = 5;

// The row's death point is the kind's down/leaving point; Collide swaps in the across point while
// the fish swims left or right.
constexpr EnemyRow FishRow(const FishKind& kind) {
  return {kind.first_sprite, 3, PerLevel(1), PerLevel(2), {Explosion::kBoom3, kind.ox, kind.oy, 300}};
}

// The first of the two sprites a fish shows in `state`.
Int FishPair(Int state, Int first) {
  // Both leaving states share the last pair, so up-right and up-left look the same. For kFish1
  // (first 1089), swimming right shows 1093 and 1094.
  switch (state) {
    case kFishDown: return first;
    case kFishLeft: return first + 2;
    case kFishRight: return first + 4;
    default: return first + 6;
  }
}

// Across and down the sprites change every 8 frames; leaving, at 6, 11 and
// 16 of a 16-frame cycle. A turn does not restart the count.
void AnimateFish(TGameObject& fish, Int first) {
  // Time is bumped before the test, so after a reset the sprite changes when Time reaches 8, that
  // is every 8 frames.
  fish.Time += 1;
  if (fish.Functions >= kFishDown && fish.Functions <= kFishRight) {
    if (fish.Time > 7) {
      fish.Time = 0;
      fish.Image += 1;
    }
  } else if (fish.Functions == kFishUpRight || fish.Functions == kFishUpLeft) {
    // From first+6 the sprite goes to first+7 at 6, to first+8 at 11 (wrapped back to first+6
    // below) and to first+7 at 16, where the cycle restarts.
    if (fish.Time == 6 || fish.Time == 11 || fish.Time == 16) fish.Image += 1;
    if (fish.Time == 16) fish.Time = 0;
  }
  const Int pair = FishPair(fish.Functions, first);
  // Stepping past the state's pair wraps to its first sprite, so each state alternates between two
  // sprites.
  if (fish.Image == pair + 2) fish.Image = pair;
}

// The starfish's states and sprites.
constexpr Int kStarfishInFromRight = 1;
constexpr Int kStarfishInFromLeft = 2;
constexpr Int kStarfishResting = 3;  // and 4
constexpr Int kStarfishOut = 5;      // and 6
// The crawling sprite; the resting sprite is the next one, reached by Image += 1 and left by Image
// -= 1.
constexpr Int kStarfishCrawling = 1081;
constexpr Float kStarfishStep = 2;
// Both the right-hand spawn column and the top of the draw that picks the side.
constexpr double kStarfishRightSide = 224;

constexpr EnemyRow kStarfish{kStarfishCrawling, 3, PerLevel(0.5f), PerLevel(0.25f), {Explosion::kBoom1, 8, 0, 100}};

// A phase length in frames, kept in speed, not a speed.
Float StarfishPhase(Game& game) { return static_cast<Float>(game.Rnd(8, 64)); }

// The sea creature's states and sprites.
constexpr Int kFadShapingLeft = 1;
constexpr Int kFadShapingRight = 2;
constexpr Int kFadSwimmingLeft = 3;
constexpr Int kFadSwimmingRight = 4;
constexpr Int kFadDartingFromLeft = 5;
constexpr Int kFadDartingFromRight = 6;
constexpr Int kFadFacingLeft = 1053;
constexpr Int kFadFacingRight = 1054;
constexpr Int kFadDarting = 1055;
constexpr Int kFadShapingFrames = 60;
constexpr Float kFadSwim = 1;
constexpr Float kFadDart = 2.75f;

constexpr EnemyRow kTheSeaFad{kFadFacingLeft, 3, PerLevel(0.5f), PerLevel(4), {Explosion::kBoom1, 0, 8, 100}};

// Up at the ship when level with it or below it, else down.
void Dart(const Game& game, TGameObject& fad, Int state) {
  fad.Functions = state;
  fad.Image = kFadDarting;
  fad.speed = kFadDart;
  fad.angle = fad.Y >= game.Y_Player ? -90.0f : 90.0f;
}

// The ray fish's states.
constexpr Int kRaySwimmingDown = 0;
constexpr Int kRayRising = 1;
constexpr Int kRayDashing = 3;
constexpr Float kRayStartSpeed = 3;
constexpr Float kRaySpeedStep = 0.125f;
constexpr Float kRayDashSpeed = 5.625f;
// Braking at 0.125 a frame from 3 takes 24 frames, so the speed reaches exactly 0 when Time is 72.
constexpr Int kRayCruiseFrames = 48;  // at full speed before it brakes
constexpr double kRayDashHeight = 24;

constexpr EnemyRow RayFishRow(const RayFishSprites& sprites) {
  return {sprites.first, 3, PerLevel(2.0125f), PerLevel(6), {Explosion::kBoom3, 16, 8, 200}};
}

}  // namespace

template <const FishKind& Kind>
void TFish<Kind>::Create(Game& game, Int xstart, Int) {
  // A random column from game.Rnd(0, 240) for kinds with random_x; otherwise the placed column.
  const double x = Kind.random_x ? game.Rnd(0, 240) : xstart;
  TFish* fish = SpawnEnemy<TFish>(game, FishRow(Kind), x, Kind.start_y);
  // 90 degrees heads straight down.
  fish->angle = 90;
  fish->Functions = kFishDown;
  fish->speed = Kind.start_speed;
}

template <const FishKind& Kind>
void TFish<Kind>::UpdateState(Game& game) {
  const Int first = Kind.first_sprite;
  // At the ship's height it turns toward the ship; level with the ship's
  // column it swims on down.
  if (Functions == kFishDown && Y >= game.Y_Player && X > game.X_Player) {
    // The ship is to the left; a fish exactly in the ship's column matches neither test and keeps
    // swimming down.
    Functions = kFishLeft;
    angle = 180;
    Image = first + 2;
    X = X - 16;
    speed = Kind.turning_speed;
  }
  // The first test has already changed Functions if it fired, so only one turn can happen per
  // frame.
  if (Functions == kFishDown && Y >= game.Y_Player && X < game.X_Player) {
    Functions = kFishRight;
    angle = 0;
    Image = first + 4;
    X = X - 8;
    speed = Kind.turning_speed;
  }
  // A fish that turned left within 16 pixels of the edge is already at X <= 0 and turns up-right
  // in the same update.
  if (Functions == kFishLeft && X <= 0) {
    Functions = kFishUpRight;
    angle = -45;
    Image = first + 6;
    X = X + 8;
  }
  if (Functions == kFishRight && X >= Kind.right_edge) {
    Functions = kFishUpLeft;
    angle = 225;
    Image = first + 6;
    X = X + 16;
  }
  AngleMotion(*this, speed);
  AnimateFish(*this, first);
  // Leaving fish head upward, so the top bound is what normally removes them.
  if (Y < Kind.top_bound || FarOffSide(*this)) RemoveObject(game, *this);
}

template <const FishKind& Kind>
void TFish<Kind>::Collide(Game& game) {
  // A copy, so the shared row keeps its own offsets.
  Death death = FishRow(Kind).death;
  if (Functions == kFishLeft || Functions == kFishRight) {
    death.ox = Kind.across_ox;
    death.oy = Kind.across_oy;
  }
  EnemyDeath(game, *this, death);
}

// The template's members are defined here, so each kind the registry uses must be instantiated
// explicitly.
template class TFish<kFish1>;
template class TFish<kFish2>;
template class TFish<kFish3>;
template class TFish<kFish4>;

bool StarfishFromRight(double r, Float x_player) { return x_player < r; }

void TStarfish_1::Create(Game& game, Int, Int, Int) {
  // Example: a draw of 100 with the ship at 60 brings it in from the right at X 224, stepping 2
  // left and 2 down a frame.
  const double r = game.Rnd(0, kStarfishRightSide);
  TStarfish_1* starfish = SpawnEnemy<TStarfish_1>(game, kStarfish, 0, 0);
  const bool from_right = StarfishFromRight(r, game.X_Player);
  starfish->Functions = from_right ? kStarfishInFromRight : kStarfishInFromLeft;
  starfish->X = from_right ? kStarfishRightSide : 0;
  starfish->dx = from_right ? -kStarfishStep : kStarfishStep;
  starfish->dy = kStarfishStep;
  // The first phase's length.
  starfish->speed = StarfishPhase(game);
}

void TStarfish_1::UpdateState(Game& game) {
  Time += 1;
  // Only the crawl-in states 1 and 2 pass here, moving to the resting state 3 or 4 with a fresh
  // phase length and the resting sprite.
  if (static_cast<Float>(Time) >= speed && Functions < kStarfishResting) {
    Time = 0;
    speed = StarfishPhase(game);
    Functions += 2;
    Image += 1;
  }
  // The rest's Time is not reset: the crawl out needs no timer.
  if (static_cast<Float>(Time) >= speed && (Functions == kStarfishResting || Functions == kStarfishResting + 1)) {
    Functions += 2;
    Image -= 1;
    // dx keeps its sign, so it crawls out diagonally upward on the side it came from.
    dy = -kStarfishStep;
  }
  if (Functions == kStarfishResting || Functions == kStarfishResting + 1) {
    GroundScroll(game, *this);
  } else if (Functions >= kStarfishInFromRight && Functions <= kStarfishOut + 1) {
    X = X + dx;
    Y = Y + dy;
  }
  if (Y < -16 || Y > 192 || FarOffSide(*this)) RemoveObject(game, *this);
}

void TStarfish_1::Collide(Game& game) { EnemyDeath(game, *this, kStarfish); }

void TTheSeaFad::Create(Game& game, Int xstart, Int, Int) {
  // The height is a random draw from 0 to 128; the column is the placed one.
  TTheSeaFad* fad = SpawnEnemy<TTheSeaFad>(game, kTheSeaFad, xstart, game.Rnd(0, 128));
  // A ship exactly in its column counts as to the right.
  const bool facing_left = game.X_Player < fad->X;
  fad->Functions = facing_left ? kFadShapingLeft : kFadShapingRight;
  fad->angle = facing_left ? 180.0f : 0.0f;
  fad->Image = facing_left ? kFadFacingLeft : kFadFacingRight;
}

void TTheSeaFad::UpdateState(Game& game) {
  const bool shaping = Functions == kFadShapingLeft || Functions == kFadShapingRight;
  // Only read while shaping, where Functions 1 means facing left and 2 facing right.
  const Int facing = Functions == kFadShapingLeft ? kFadFacingLeft : kFadFacingRight;
  if (shaping) {
    Time += 1;
    Blink(*this, facing);
  }
  if (shaping && Time >= kFadShapingFrames) {
    // 1 becomes 3 and 2 becomes 4; the heading set in Create stays.
    Functions += 2;
    Image = facing;
    speed = kFadSwim;
  }
  // The column is reached on the first frame the fad is level with or past the ship's X.
  if (Functions == kFadSwimmingLeft && X <= game.X_Player) Dart(game, *this, kFadDartingFromLeft);
  if (Functions == kFadSwimmingRight && X > game.X_Player) Dart(game, *this, kFadDartingFromRight);
  AngleMotion(*this, speed);
  if (Y < -16 || Y > 192 || FarOffSide(*this)) RemoveObject(game, *this);
}

void TTheSeaFad::Collide(Game& game) { EnemyDeath(game, *this, kTheSeaFad); }

template <const RayFishSprites& Sprites>
void TRayFish<Sprites>::Create(Game& game, Int xstart, Int) {
  // It starts 23 pixels above the top edge.
  TRayFish* fish = SpawnEnemy<TRayFish>(game, RayFishRow(Sprites), xstart, -23);
  fish->speed = kRayStartSpeed;
  fish->angle = 90;
  fish->Functions = kRaySwimmingDown;
}

template <const RayFishSprites& Sprites>
void TRayFish<Sprites>::UpdateState(Game& game) {
  // It brakes to exactly 0 on its 72nd frame and rises away from the ship's
  // side, the right on a tie.
  if (Functions == kRaySwimmingDown) {
    Time += 1;
    if (Time > kRayCruiseFrames) {
      speed = speed - kRaySpeedStep;
      if (speed <= 0) {
        Functions = kRayRising;
        Image = Sprites.first + 2;
        // Up-right (-60) when the ship is on its right or in its column, otherwise up-left (240).
        angle = X <= game.X_Player ? -60.0f : 240.0f;
      }
    }
  }
  // The sprite set when braking ends is replaced here in the same update, since the speed is then
  // 0 and shows the slow-rising sprite.
  if (Functions == kRayRising) Image = speed <= 1 ? Sprites.first + 1 : Sprites.first + 2;
  if (Functions == kRayRising) {
    // Time is not reset on the change to rising, so it is already past 48 and the speed grows by
    // 0.125 from the first rising frame.
    Time += 1;
    if (Time > kRayCruiseFrames) {
      speed = speed + kRaySpeedStep;
      if (Y <= kRayDashHeight) {
        Functions = kRayDashing;
        speed = kRayDashSpeed;
        Image = Sprites.first;
        // The aim at the ship is snapped to a multiple of 15 degrees and is not updated
        // afterwards.
        angle = static_cast<Float>(Snap15(DirectAim(game, *this)));
      }
    }
  }
  AngleMotion(*this, speed);
  if (Y < -32 || Y > 192 || FarOffSide(*this)) RemoveObject(game, *this);
}

template <const RayFishSprites& Sprites>
void TRayFish<Sprites>::Collide(Game& game) {
  EnemyDeath(game, *this, RayFishRow(Sprites));
}

template class TRayFish<kNumbfishSprites>;
template class TRayFish<kNumbfishBlueSprites>;

void RegisterSeaSwimmers(ClassRegistry& registry) {
  registry.AddAt<TFish_1>(class_name::TFish_1);
  registry.AddAt<TFish_2>(class_name::TFish_2);
  registry.AddAt<TFish_3>(class_name::TFish_3);
  registry.AddAt<TFish_4>(class_name::TFish_4);
  // The starfish and the fad take a fourth Create argument, so they are registered with
  // AddAtWithFunctions.
  registry.AddAtWithFunctions<TStarfish_1>(class_name::TStarfish_1);
  registry.AddAtWithFunctions<TTheSeaFad>(class_name::TTheSeaFad);
  registry.AddAt<TNumbfish>(class_name::TNumbfish);
  registry.AddAt<TNumbfishBlue>(class_name::TNumbfishBlue);
}

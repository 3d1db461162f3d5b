/*
 * Runs the fungus enemies frame by frame. Each Create spawns from a stat row and sets the start
 * motion, and UpdateState moves, animates and releases spores. Collide passes the death to
 * EnemyDeath or, for the ground plant, to Wreck. The mushrooms and the ground plant release
 * TSmallMushroom spores, and the crab fires TCancerLaser shots. Named constants hold the states
 * each class keeps in Functions, and RegisterFungi ties class names to Create, through a lambda or
 * AddAtWithFunctions where Create takes a fourth argument.
 */
#include "enemies/fungi.h"

#include <cstdint>

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// Both mushroom colours share Life, the explosion and 200 points; only the falling sprite differs.
constexpr EnemyRow MushroomRow(const MushroomSprites& sprites) {
  return {sprites.falling, 3, PerLevel(7.5f), PerLevel(1), {Explosion::kBoom3, 8, 8, 200}};
}
// The spore keeps sprite 1 until its heading is exactly a diagonal; the first flip, finding
// neither sprite of the pair, then sets the first.
constexpr EnemyRow kSmallMushroom{1, 3, PerLevel(0.01f), PerLevel(0.375f), {Explosion::kBoom1, 0, 0, 200}};
constexpr EnemyRow kToadstool{1175, 3, PerLevel(0.5f), PerLevel(2), {Explosion::kBoom3, 8, 8, 200}};
constexpr EnemyRow kCancer{1217, 3, PerLevel(1), PerLevel(1), {Explosion::kBoom3, 8, 24, 300}};
constexpr EnemyRow kMycelium{1191, 2, PerLevel(8), Fixed(1), {Explosion::kBoom4, 16, 16, 500}};

constexpr double kBounceLine = 144;
// From rest, 0.0625 a frame reaches the 3.5 cap after 56 frames.
constexpr Float kGravity = 0.0625f;
constexpr Float kMaxFall = 3.5f;

constexpr Int kSporeAim = 16;   // Time of the diagonal heading toward the ship
constexpr Int kSporeTurn = 32;  // Time of the right-angle turn
constexpr Float kSporeSpeed = 2;
struct SporeSprites {
  Float heading;
  Int first, second;
};
constexpr SporeSprites kSporeSprites[] = {
    {45, 1201, 1205}, {135, 1202, 1206}, {225, 1203, 1207}, {315, 1204, 1208}};

// The toadstool's Functions.
constexpr Int kSwingLeft = 0;
constexpr Int kSwingRight = 1;
constexpr Float kSwingStep = 0.2f;
constexpr Float kSwingLimit = 6;
constexpr double kToadstoolSink = 0.25;
constexpr Int kToadstoolLeftSprite = 1175;   // plus its Time
constexpr Int kToadstoolRightSprite = 1176;

// The crab's Functions: in from the left, out to the right, and the mirror.
constexpr Int kCrabInLeft = 0;
constexpr Int kCrabOutLeft = 1;
constexpr Int kCrabInRight = 2;
constexpr Int kCrabOutRight = 3;
constexpr Float kCrabSwing = 0.05f;
constexpr Int kCrabLaserPeriod = 15;  // fires when the counter passes it
constexpr Float kCrabRegain = 0.5f;   // times the corridor's difficulty
constexpr Int kCrabLaserSegments = 2;  // behind the head
constexpr Int kCrabRightSprite = 1217;
constexpr Int kCrabLeftSprite = 1218;

// The ground plant's Functions.
constexpr Int kMyceliumAlive = 0;
constexpr Int kMyceliumWreck = 1;
constexpr Int kMyceliumWreckSprite = 1193;
constexpr Int kMyceliumLastSprite = 1192;
constexpr Int kMyceliumPeriod = 11;  // releases when the counter passes it
constexpr Float kUpLeft = 225;
constexpr Float kUpRight = 315;

// A sprite number plus an offset that the caller chose, held to the Int range.
Int SpriteAt(Int first, Int offset) { return ClampToInt(static_cast<int64_t>(first) + offset); }

}  // namespace

template <const MushroomSprites& Sprites>
void TBouncingMushroom<Sprites>::Create(Game& game, Int xstart, Int ystart) {
  TBouncingMushroom* mushroom = SpawnEnemy<TBouncingMushroom>(game, MushroomRow(Sprites), xstart, ystart);
  mushroom->speed = 0;
  mushroom->angle = 90;
}

template <const MushroomSprites& Sprites>
void TBouncingMushroom<Sprites>::UpdateState(Game& game) {
  // Still while X + 4 lies from the ship's X to 2 past it.
  if (X + 4 < game.X_Player) {
    X = X + 1;
  } else if (X + 4 > game.X_Player + 2) {
    X = X - 1;
  }
  if (Y > kBounceLine && Alive(*this)) {
    // The extra step cancels this frame's gravity: it rises as fast as it fell.
    speed = -speed - kGravity;
    // Image + 1 is the rising sprite; the falling one returns on the first frame speed is positive
    // again.
    Image += 1;
    // The spore leaves from X + 8 at the bounce height, with its angle truncated from Rnd(0, 180).
    TSmallMushroom::Create(game, Trunc(X + 8), Trunc(Y), Trunc(game.Rnd(0, 180)));
  }
  if (speed > 0) Image = Sprites.falling;
  speed += kGravity;
  if (speed > kMaxFall) speed = kMaxFall;
  AngleMotion(*this, speed);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

template <const MushroomSprites& Sprites>
void TBouncingMushroom<Sprites>::Collide(Game& game) {
  EnemyDeath(game, *this, MushroomRow(Sprites));
}

// Defined only here, both colours are instantiated for the header's aliases.
template class TBouncingMushroom<kMushroomSprites>;
template class TBouncingMushroom<kMushroomBlueSprites>;

// Each diagonal it assigns lies outside every later test, so at most one test changes the heading.
Float SporeHeading(Float aim) {
  Float heading = aim;
  if (heading > 0 && heading < 91) heading = 45;
  if (heading > 90 && heading < 181) heading = 135;
  if (heading > 180 && heading < 271) heading = 225;
  if (heading > 270) heading = 315;
  return heading;
}

void TSmallMushroom::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TSmallMushroom* spore = SpawnEnemy<TSmallMushroom>(game, kSmallMushroom, xstart, ystart);
  spore->angle = static_cast<Float>(anglestart);
  spore->speed = kSporeSpeed;
  // Starting Time at kSporeAim makes the first steering, 16 frames in, the right-angle turn off
  // the start angle. The first diagonal aim comes 16 frames later, and the cycle then repeats
  // every 32.
  spore->Time = kSporeAim;
  spore->Functions = 0;
}

void TSmallMushroom::UpdateState(Game& game) {
  Time += 1;
  if (Time == kSporeAim && Alive(*this)) {
    angle = static_cast<Float>(ShiftedAim(game, *this));
    // ShiftedAim can come back negative; SporeHeading expects the aim already in [0, 360).
    if (angle < 0) angle += 360;
    angle = SporeHeading(angle);
  }
  if (Time == kSporeTurn) {
    Time = 0;
    if (Alive(*this)) {
      // The aim as it comes, below 90: a heading of 135 or more always turns back.
      const double toward = ShiftedAim(game, *this);
      // A diagonal turned by 90 stays a diagonal: 45 becomes 135, or -45 and then 315 after
      // wrapping. An equal aim leaves the heading alone.
      if (angle < toward) {
        angle += 90;
      } else if (angle > toward) {
        angle -= 90;
      }
      if (angle < 0) angle += 360;
    }
  }
  Functions += 1;
  // Every 4 frames the sprite flips within the pair for its heading; a heading that is not exactly
  // one of the four keeps its sprite.
  if (Functions > 3) {
    Functions = 0;
    for (const SporeSprites& pair : kSporeSprites) {
      if (angle == pair.heading) Image = Image == pair.first ? pair.second : pair.first;
    }
  }
  AngleMotion(*this, speed);
}

void TSmallMushroom::Collide(Game& game) { EnemyDeath(game, *this, kSmallMushroom); }

void TToadstool::Create(Game& game, Int, Int, Int timestart) {
  // The map's x and y are ignored: it always appears at X 208, Y -32, and the cell's time becomes
  // its sprite offset.
  TToadstool* toadstool = SpawnEnemy<TToadstool>(game, kToadstool, 208, -32);
  toadstool->Time = timestart;
  toadstool->Image = SpriteAt(kToadstoolLeftSprite, timestart);
  toadstool->speed = 0;
  toadstool->angle = 0;
  toadstool->Functions = kSwingLeft;
}

void TToadstool::UpdateState(Game& game) {
  if (speed > 0) {
    Image = SpriteAt(kToadstoolRightSprite, Time);
  } else if (speed < 0) {
    Image = SpriteAt(kToadstoolLeftSprite, Time);
  }
  // Thirty steps of 0.2 stop just short of 6: it turns at 6.2.
  if (Functions == kSwingLeft) {
    speed -= kSwingStep;
    if (speed <= -kSwingLimit && Alive(*this)) Functions = kSwingRight;
  } else if (Functions == kSwingRight) {
    speed += kSwingStep;
    if (speed >= kSwingLimit && Alive(*this)) Functions = kSwingLeft;
  }
  Y = Y + kToadstoolSink;
  // angle stays 0, so dx is 1 and X moves by speed. At a quarter pixel a frame it passes Y 192
  // after 897 frames.
  dx = static_cast<Float>(Cos(angle));
  X = X + dx * speed;
  if (Y > 192) RemoveObject(game, *this);
}

void TToadstool::Collide(Game& game) { EnemyDeath(game, *this, kToadstool); }

void TCancer::Create(Game& game, Int, Int, Int functionsstart) {
  // It starts at (8, -24) moving right at 3.2 unless functionsstart is kCrabInRight, which moves
  // it to X 224 moving left; dy 1 is downward.
  TCancer* crab = SpawnEnemy<TCancer>(game, kCancer, 8, -24);
  crab->Functions = functionsstart;
  crab->dx = 3.2f;
  crab->dy = 1;
  crab->Time = 0;
  if (functionsstart == kCrabInRight) {
    crab->X = 224;
    crab->dx = -3.2f;
  }
}

void TCancer::UpdateState(Game& game) {
  Time += 1;
  // The counter passes 15 on every sixteenth frame.
  if (Time > kCrabLaserPeriod) {
    Time = 0;
    // The regain comes before this frame's death test and can save it.
    Life += Scaled(game, kCrabRegain);
    if (Alive(*this)) {
      // The laser leaves from X + 16, Y + 32.
      TCancerLaser::Create(game, static_cast<Float>(X + 16), static_cast<Float>(Y + 32), kCrabLaserSegments);
    }
  }
  // The climb begins in the same frame as the turn.
  if (Functions == kCrabInLeft) {
    // From 3.2, losing 0.05 a frame, dx passes -1 after about 85 frames, near Y 60; the out step
    // below then adds 0.05 in that same frame, so dx holds once.
    dx -= kCrabSwing;
    if (dx < -1 && Alive(*this)) {
      dy = -dy;
      Functions = kCrabOutLeft;
    }
  }
  if (Functions == kCrabOutLeft) dx += kCrabSwing;
  if (Functions == kCrabInRight) {
    dx += kCrabSwing;
    if (dx > 1 && Alive(*this)) {
      dy = -dy;
      Functions = kCrabOutRight;
    }
  }
  if (Functions == kCrabOutRight) dx -= kCrabSwing;
  // The sprite follows the sign of dx, so it turns to face left as it swings.
  Image = dx > 0 ? kCrabRightSprite : kCrabLeftSprite;
  X = X + dx;
  Y = Y + dy;
  if (Y < -32 || X > 256) RemoveObject(game, *this);
}

void TCancer::Collide(Game& game) { EnemyDeath(game, *this, kCancer); }

void TMycelium::Create(Game& game, Int, Int) {
  TMycelium* plant = SpawnEnemy<TMycelium>(game, kMycelium, 0, 0);
  PlaceOnCell(game, *plant, 0, -48);
  // Counting up from -16, the first release comes 28 frames after spawning, then every 12.
  plant->Time = -16;
  plant->Functions = kMyceliumAlive;
}

void TMycelium::UpdateState(Game& game) {
  // It releases before it scrolls, from where it stood in the last frame.
  if (Functions == kMyceliumAlive) {
    Time += 1;
    if (Time > kMyceliumPeriod && Alive(*this)) {
      // Any dx but 225 gives 225, so unless dx starts at 225 the first spore goes up-left.
      dx = dx == kUpLeft ? kUpRight : kUpLeft;
      Time = 0;
      TSmallMushroom::Create(game, Trunc(X + 16), Trunc(Y + 16), Trunc(dx));
      // The sprite advances with each release, from 1191 to 1192 and back.
      Image += 1;
      if (Image > kMyceliumLastSprite) Image = kMycelium.image;
    }
  }
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

// It is passed kMyceliumWreck and the wreck sprite; once Functions is no longer kMyceliumAlive,
// UpdateState only scrolls it.
void TMycelium::Collide(Game& game) { Wreck(game, *this, kMyceliumWreck, kMyceliumWreckSprite, kMycelium.death); }

void RegisterFungi(ClassRegistry& registry) {
  registry.AddAt<TMushroom>(class_name::TMushroom);
  registry.AddAt<TMushroomBlue>(class_name::TMushroomBlue);
  // The lambda passes the cell's time as the sprite offset Create takes.
  registry.Add(class_name::TToadstool, [](Game& game, const CreateArgs& a) {
    TToadstool::Create(game, Trunc(a.x), Trunc(a.y), a.time);
  });
  registry.AddAtWithFunctions<TCancer>(class_name::TCancer);
  registry.AddAt<TMycelium>(class_name::TMycelium);
}

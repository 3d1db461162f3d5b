/*
 * Runs the corridor plants frame by frame. Each class's static Create spawns it from a stat row
 * through SpawnEnemy and sets its starting motion. UpdateState then animates it, moves it, fires
 * and removes it once it leaves its area, while Collide passes its death to EnemyDeath with the
 * same row. The ground plants move only by GroundScroll, the flyers add dx and dy themselves, and
 * a grenade makes its particles through the function in its colour. RegisterFlowers ties each
 * class name to its Create.
 */
#include "enemies/flowers.h"

#include <algorithm>
#include <iterator>

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

// Each row gives the first sprite, the layer, Life and the death entry, whose last three numbers
// are the explosion's offsets right and down and the points; EnemyDeath takes the same row, so the
// explosion matches the spawn.
constexpr EnemyRow kTulip{684, 2, PerLevel(2), Fixed(1), {Explosion::kBoom1, 0, 16, 300}};
constexpr EnemyRow kDandelion{1159, 2, PerLevel(2), PerLevel(2), {Explosion::kBoom1, 0, 0, 200}};
constexpr EnemyRow kLacusovagus{997, 3, PerLevel(0.75f), PerLevel(2), {Explosion::kBoom3, 12, 12, 200}};
constexpr EnemyRow kLacusovagusRed{1000, 3, PerLevel(0.5f), PerLevel(1), {Explosion::kBoom3, 12, 12, 200}};

// The sprite comes from the colour; both grenades share Life, the explosion and 500 points.
constexpr EnemyRow GrenadeRow(const GrenadeColour& colour) {
  return {colour.first_sprite, 2, PerLevel(8), Fixed(1), {Explosion::kBoom3, 8, 8, 500}};
}
// The explosion sits death_offset right and down: 8 for kGrenadeParticle, none for the blue one.
constexpr EnemyRow ParticleRow(const GrenadeParticleColour& colour) {
  return {colour.first_sprite,
          3,
          PerLevel(2),
          PerLevel(3),
          {Explosion::kBoom1, colour.death_offset, colour.death_offset, 100}};
}

// Both throwers lob their shots anywhere from 3 to the left to just under 4
// to the right.
Float LobSideSpeed(Game& game) { return static_cast<Float>(game.Rnd(-3, 4)); }

constexpr Int kTulipOpen = 685;
constexpr Int kTulipCycle = 32;

constexpr Int kDandelionLastWaiting = 1162;
constexpr Int kDandelionFlying = 1163;
constexpr Int kDandelionLastFlying = 1165;
constexpr Float kDandelionSpeed = 2.334f;

// The three lanes of the lacusovagus: where it enters, its first side speed
// and how that speed changes every frame, pulling the side lanes inward on
// the way down and outward on the way up.
struct Lane {
  double x;
  Float dx;
  Float drift;
};
// Lane 0 enters at X -16 moving right at 4 and loses 0.0625 a frame, so its side speed reaches 0
// after 64 frames and then turns left; lane 2 mirrors it and lane 1 falls straight.
constexpr Lane kLanes[] = {{-16, 4, -0.0625f}, {108, 0, 0}, {232, -4, 0.0625f}};
constexpr Int kLaneCount = static_cast<Int>(std::size(kLanes));
constexpr double kFlyerTop = -32;
constexpr Float kLacusovagusDown = 2;
constexpr double kTurnDepth = 112;

constexpr double kRedX = 108;
constexpr Float kRedDown = 3;
constexpr Float kRedBrake = 0.0375f;
constexpr Int kRedShotsApart = 7;  // the counter's limit: a shot every 8 frames

constexpr double kBurstDepth = 56;
constexpr Int kBurstParticles = 17;  // the last one repeats the first direction
constexpr Float kBurstAngleStep = 22.5f;
constexpr Float kParticleSpeed = 1.5f;
constexpr Float kPullSideways = 0.125f;
constexpr Float kPullDown = 0.0626f;

}  // namespace

void TFlowerTulip::Create(Game& game, Int, Int) {
  TFlowerTulip* tulip = SpawnEnemy<TFlowerTulip>(game, kTulip, 0, 0);
  PlaceOnCell(game, *tulip, -1, -32);
}

void TFlowerTulip::UpdateState(Game& game) {
  // Time 16 opens the bloom and Time 32 closes it and restarts at 0, so both shots, at 17 and 25,
  // leave an open flower.
  Time += 1;
  if (Time == 16) {
    Image = kTulipOpen;
  } else if (Time == kTulipCycle) {
    Time = 0;
    Image = kTulip.image;
  }
  // Fired before the scroll, so the shot leaves from where the flower stood.
  if (Time == 17 || Time == 25) TPulyaCircle2::Create(game, Trunc(X + 4), Trunc(Y + 16), LobSideSpeed(game));
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

void TFlowerTulip::Collide(Game& game) { EnemyDeath(game, *this, kTulip); }

void TFlowerDandelion::Create(Game& game, Int, Int) {
  TFlowerDandelion* seed = SpawnEnemy<TFlowerDandelion>(game, kDandelion, 0, 0);
  PlaceOnCell(game, *seed, 0, 0);
  // dx holds the wait, not a speed: the seed stays on its cell until its count in speed passes
  // this draw.
  seed->dx = static_cast<Float>(game.Rnd(16, 80));
}

void TFlowerDandelion::UpdateState(Game& game) {
  if (Functions == 0) {
    AnimateLoop(*this, 3, kDandelion.image, kDandelionLastWaiting);
    GroundScroll(game, *this);
    speed += 1;
    // Only a live seed launches. speed is then reused as the flight speed, order 3 lifts it to the
    // flying layer, and the angle aimed here is never changed.
    if (speed > dx && Alive(*this)) {
      Functions = 1;
      Image = kDandelionFlying;
      speed = kDandelionSpeed;
      order = 3;
      angle = static_cast<Float>(DirectAim(game, *this));
    }
  }
  // Flies in its launch frame too; the sprite counter runs on from the wait.
  if (Functions == 1) {
    AnimateLoop(*this, 4, kDandelionFlying, kDandelionLastFlying);
    AngleMotion(*this, speed);
  }
  // The box test runs in both states, so a waiting seed that scrolls below the screen goes too.
  if (OffBox(*this, -16, -32, 240, 192)) RemoveObject(game, *this);
}

void TFlowerDandelion::Collide(Game& game) { EnemyDeath(game, *this, kDandelion); }

void TLacusovagus::Create(Game& game, Int, Int) {
  // The draw never reaches 3; held to the lanes all the same.
  const Int lane = std::clamp(Trunc(game.Rnd(0, kLaneCount)), 0, kLaneCount - 1);
  TLacusovagus* flyer = SpawnEnemy<TLacusovagus>(game, kLacusovagus, kLanes[lane].x, kFlyerTop);
  flyer->dx = kLanes[lane].dx;
  flyer->dy = kLacusovagusDown;
  flyer->Functions = lane;
}

void TLacusovagus::UpdateState(Game& game) {
  // Time is never reset: each change happens once.
  Time += 1;
  if (Time == 32) {
    Image = 998;
    Y = Y + 8;
  } else if (Time == 64) {
    Image = 999;
  } else if (Time == 96) {
    Image = 998;
    Y = Y + 8;
  }
  // Functions is checked as a lane index before kLanes is read; the drift keeps running after the
  // turn has zeroed dx.
  if (Functions >= 0 && Functions < kLaneCount) dx += kLanes[Functions].drift;
  X = X + dx;
  Y = Y + dy;
  // Only a descending flyer turns, so it turns once.
  if (Y >= kTurnDepth && dy == kLacusovagusDown && Alive(*this)) {
    dy = -kLacusovagusDown;
    dx = 0;
  }
  if (OffBox(*this, -32, kFlyerTop, 256, 192)) RemoveObject(game, *this);
}

void TLacusovagus::Collide(Game& game) { EnemyDeath(game, *this, kLacusovagus); }

void TLacusovagusRed::Create(Game& game, Int, Int) {
  TLacusovagusRed* flyer = SpawnEnemy<TLacusovagusRed>(game, kLacusovagusRed, kRedX, kFlyerTop);
  flyer->dy = kRedDown;
}

void TLacusovagusRed::UpdateState(Game& game) {
  // The counter passes 7 on every eighth frame, and the shot leaves before this frame's move.
  Functions += 1;
  if (Functions > kRedShotsApart) {
    Functions = 0;
    TPulyaCircle2::Create(game, Trunc(X + 16), Trunc(Y + 16), LobSideSpeed(game));
  }
  // Turning back, it jumps to its climbing sprites.
  if (dy < 0 && Alive(*this)) {
    // Time counts climbing frames only: on the first the flyer shifts 8 down with sprite 1001, on
    // the eighth it takes 1002.
    Time += 1;
    if (Time == 1) {
      Image = 1001;
      Y = Y + 8;
    } else if (Time == 8) {
      Image = 1002;
    }
  }
  Y = Y + dy;
  // dy falls from 3 by 0.0375 a frame, so it comes to rest after about 80 frames near Y 90; the
  // brake never stops, so the climb keeps speeding up.
  dy -= kRedBrake;
  if (OffBox(*this, -32, kFlyerTop, 256, 192)) RemoveObject(game, *this);
}

void TLacusovagusRed::Collide(Game& game) { EnemyDeath(game, *this, kLacusovagusRed); }

template <const GrenadeParticleColour& Colour>
void TFlowerGrenadeParticleOf<Colour>::Create(Game& game, Int xstart, Int ystart, Float dxstart, Float dystart) {
  TFlowerGrenadeParticleOf* particle = SpawnEnemy<TFlowerGrenadeParticleOf>(game, ParticleRow(Colour), xstart, ystart);
  // The direction is a unit vector, so heading 90 gives a start of (0, 1.5).
  particle->dx = dxstart * kParticleSpeed;
  particle->dy = dystart * kParticleSpeed;
}

template <const GrenadeParticleColour& Colour>
void TFlowerGrenadeParticleOf<Colour>::UpdateState(Game& game) {
  // The pull comes before the move, so it already counts in this frame's step.
  SteerToShipQuadrant(game, *this, kPullSideways, kPullDown);
  X = X + dx;
  Y = Y + dy;
  AnimateLoop(*this, 7, Colour.first_sprite, Colour.first_sprite + 3);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

template <const GrenadeParticleColour& Colour>
void TFlowerGrenadeParticleOf<Colour>::Collide(Game& game) {
  EnemyDeath(game, *this, ParticleRow(Colour));
}

// The member templates are defined only here, so both colours are instantiated for the header's
// aliases.
template class TFlowerGrenadeParticleOf<kGrenadeParticle>;
template class TFlowerGrenadeParticleOf<kGrenadeParticleBlue>;

namespace {

template <class T>
void StartGrenade(Game& game, const GrenadeColour& colour, Float speed) {
  // The map cell's position is ignored: X is drawn by Rnd(0, 256) and Y starts 16 above the top
  // edge.
  T* grenade = SpawnEnemy<T>(game, GrenadeRow(colour), game.Rnd(0, 256), -16);
  grenade->speed = speed;
}

}  // namespace

// The colour's flag leaves one Create: TFlowerGrenade's takes its speed from the cell's arguments,
// TFlowerGrenadeBlue's uses the colour's 1.5.
template <const GrenadeColour& Colour>
void TFlowerGrenadeOf<Colour>::Create(Game& game, Int, Int, Float speedstart)
  requires(Colour.speed_from_cell)
{
  StartGrenade<TFlowerGrenadeOf>(game, Colour, speedstart);
}

template <const GrenadeColour& Colour>
void TFlowerGrenadeOf<Colour>::Create(Game& game, Int, Int)
  requires(!Colour.speed_from_cell)
{
  StartGrenade<TFlowerGrenadeOf>(game, Colour, Colour.speed);
}

template <const GrenadeColour& Colour>
void TFlowerGrenadeOf<Colour>::UpdateState(Game& game) {
  Y = Y + speed;
  // Only a live grenade bursts. The test follows the move, so at 1.5 from Y -16 it bursts on frame
  // 49.
  if (Y > kBurstDepth && Alive(*this)) {
    for (Int a = 0; a < kBurstParticles; ++a) {
      const Float heading = static_cast<Float>(a) * kBurstAngleStep;
      // Each particle leaves from X + 12, Y + 12 with the cosine and sine of its heading as its
      // direction.
      Colour.particle(game, Trunc(X + 12), Trunc(Y + 12), static_cast<Float>(Cos(heading)),
                      static_cast<Float>(Sin(heading)));
    }
    // Removed in the frame it bursts, it bursts only once.
    RemoveObject(game, *this);
  }
}

template <const GrenadeColour& Colour>
void TFlowerGrenadeOf<Colour>::Collide(Game& game) {
  EnemyDeath(game, *this, GrenadeRow(Colour));
}

template class TFlowerGrenadeOf<kFlowerGrenade>;
template class TFlowerGrenadeOf<kFlowerGrenadeBlue>;

void RegisterFlowers(ClassRegistry& registry) {
  registry.AddAt<TFlowerTulip>(class_name::TFlowerTulip);
  registry.AddAt<TFlowerDandelion>(class_name::TFlowerDandelion);
  registry.AddAt<TLacusovagus>(class_name::TLacusovagus);
  registry.AddAt<TLacusovagusRed>(class_name::TLacusovagusRed);
  // TFlowerGrenade's Create takes a fourth argument, so a lambda passes it the cell's speed; the
  // others go through AddAt.
  registry.Add(class_name::TFlowerGrenade, [](Game& game, const CreateArgs& a) {
    TFlowerGrenade::Create(game, Trunc(a.x), Trunc(a.y), a.speed);
  });
  registry.AddAt<TFlowerGrenadeBlue>(class_name::TFlowerGrenadeBlue);
}

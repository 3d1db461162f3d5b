/*
 * Runs the single falling meteor and the meteor rings. A ring spawner takes a fresh group number
 * and flies at speed 4, turning every 4 frames. Every drop period it leaves a blue meteor tagged
 * with that group. When dmg reaches the ring's size, LaunchRing sets Functions to 1 on each blue
 * meteor of the group, and the spawner removes itself. Each blue meteor then swaps itself for a
 * red one, aimed once at the ship.
 */
#include "enemies/meteors.h"

#include "enemies/enemy_kit.h"
#include "frame/class_names.h"
#include "frame/factory.h"
#include "frame/game.h"

namespace {

constexpr Int kMeteorFirst = 788;
constexpr Int kSpawnerFirst = 792;
constexpr Int kSpawnerStart = 793;
constexpr Int kBlueFirst = 784;
constexpr Int kBlueLast = 787;
constexpr Int kRedFirst = 796;

constexpr EnemyRow kMeteorit{kMeteorFirst, 3, PerLevel(0.125f), PerLevel(2), {Explosion::kBoom1, 0, 0, 60}};
constexpr EnemyRow kMeteoritBlue{kBlueFirst, 4, Fixed(1), PerLevel(3), {}};  // no death
constexpr EnemyRow kMeteoritRed{kRedFirst, 3, PerLevel(0.125f), PerLevel(3), {Explosion::kBoom1, 0, 0, 100}};

void StartRing(Game& game, TGameObject& spawner, const MeteorRing& ring) {
  spawner.X = 112;
  spawner.Y = ring.start_y;
  spawner.Image = kSpawnerStart;
  spawner.speed = 4;
  spawner.Life = 1;
  spawner.order = 2;
  // The group number ties the blue meteors to this spawner, so rings with different numbers launch
  // separately.
  spawner.bg_function = TakeGroupNumber(game);
}

void LaunchRing(Game& game, const TGameObject& spawner) {
  for (TGameObject* object : game.GameObjectList) {
    // Blue meteors are picked out by sprite range, so this relies on their animation staying
    // within 784..787.
    if (object->Image >= kBlueFirst && object->Image <= kBlueLast && object->bg_function == spawner.bg_function) {
      object->Functions = 1;
    }
  }
}

void UpdateRing(Game& game, TGameObject& spawner, const MeteorRing& ring) {
  // Shots wear its Life down and it never dies: it only uses them up.
  spawner.Life = 1;
  AngleMotion(spawner, spawner.speed);
  AnimateMeteor(spawner, kSpawnerFirst);
  spawner.Functions += 1;
  // Each ring has turned 368 degrees by its last drop. kRing1 turns 23 at each of its 16 drops,
  // every 4 frames. kRing3 turns 11.5 four times per 16-frame drop, which is 46 degrees for each
  // of its 8 meteors.
  if (spawner.Functions % 4 == 0) spawner.angle += ring.turn;
  if (spawner.Functions == ring.drop_period) {
    spawner.Functions = 0;
    spawner.dmg += 1;
    TMeteoritBlue::Create(game, Trunc(spawner.X), Trunc(spawner.Y), spawner.bg_function);
  }
  if (spawner.dmg == static_cast<Float>(ring.meteors)) {
    // The blue meteors stand on layer 4, after the spawner, so the whole ring
    // turns red in this frame, the one just placed included.
    LaunchRing(game, spawner);
    RemoveObject(game, spawner);
  }
}

}  // namespace

// Example: a meteor at X 100 and a ship at 97 give 108 > 109, which is false, so the drift is +1,
// to the right.
Float MeteorDrift(double x, Float x_player) { return x + 8 > x_player + 12 ? -1.0f : 1.0f; }

void TMeteorit::Create(Game& game, Int, Int) {
  // The given position is ignored: the meteor starts on the top edge at a random X, and its drift
  // is fixed here for good.
  TMeteorit* meteor = SpawnEnemy<TMeteorit>(game, kMeteorit, game.Rnd(240, 0), 0);
  meteor->dy = 4;
  meteor->dx = MeteorDrift(meteor->X, game.X_Player);
}

void TMeteorit::UpdateState(Game& game) {
  X = X + dx;
  Y = Y + dy;
  AnimateMeteor(*this, kMeteorFirst);
  if (Y > 192) RemoveObject(game, *this);
}

void TMeteorit::Collide(Game& game) { EnemyDeath(game, *this, kMeteorit); }

template <const MeteorRing& Ring>
void TMeteoritRing<Ring>::Create(Game& game, Int, Int) {
  StartRing(game, *Spawn<TMeteoritRing>(game), Ring);
}
template <const MeteorRing& Ring>
void TMeteoritRing<Ring>::UpdateState(Game& game) {
  UpdateRing(game, *this, Ring);
}
template class TMeteoritRing<kRing1>;
template class TMeteoritRing<kRing2>;
template class TMeteoritRing<kRing3>;
template class TMeteoritRing<kRing4>;

void TMeteoritBlue::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  TMeteoritBlue* meteor = SpawnEnemy<TMeteoritBlue>(game, kMeteoritBlue, xstart, ystart);
  meteor->bg_function = functionsstart;
}

void TMeteoritBlue::UpdateState(Game& game) {
  // The red meteor is a fresh spawn at the same place with Life from its own row, so hits taken
  // while blue do not carry over.
  if (Functions == 1) {
    RemoveObject(game, *this);
    TMeteoritRed::Create(game, Trunc(X), Trunc(Y), 0);
  }
  AnimateMeteor(*this, kBlueFirst);
}

void TMeteoritRed::Create(Game& game, Int xstart, Int ystart, Int) {
  TMeteoritRed* meteor = SpawnEnemy<TMeteoritRed>(game, kMeteoritRed, xstart, ystart);
  meteor->speed = 1.4f;
  // The meteor is aimed only here and then snapped; UpdateState never re-aims it, so it keeps this
  // line until it leaves the box.
  meteor->angle = static_cast<Float>(DirectAim(game, *meteor));
  meteor->angle = static_cast<Float>(Snap16(meteor->angle));
}

void TMeteoritRed::UpdateState(Game& game) {
  AngleMotion(*this, speed);
  AnimateMeteor(*this, kRedFirst);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

void TMeteoritRed::Collide(Game& game) { EnemyDeath(game, *this, kMeteoritRed); }

void RegisterMeteors(ClassRegistry& registry) {
  // Blue and red meteors are not registered; the ring code above creates them.
  registry.AddAt<TMeteorit>(class_name::TMeteorit);
  registry.AddAt<TMeteoritCircle>(class_name::TMeteoritCircle);
  registry.AddAt<TMeteoritCircle2>(class_name::TMeteoritCircle2);
  registry.AddAt<TMeteoritCircle3>(class_name::TMeteoritCircle3);
  registry.AddAt<TMeteoritCircle4>(class_name::TMeteoritCircle4);
}

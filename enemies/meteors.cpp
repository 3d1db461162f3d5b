#include "enemies/meteors.h"

#include "enemies/enemy_kit.h"
#include "frame/factory.h"
#include "frame/game.h"

namespace {

constexpr Int kMeteorFirst = 788;
constexpr Int kSpawnerFirst = 792;
constexpr Int kSpawnerStart = 793;
constexpr Int kBlueFirst = 784;
constexpr Int kBlueLast = 787;
constexpr Int kRedFirst = 796;

// Every meteor turns through four sprites: the first change after 6 frames,
// then after 5, 5 and 6.
void AnimateMeteor(TGameObject& meteor, Int first) {
  meteor.Time += 1;
  if (meteor.Time == 6 || meteor.Time == 11) meteor.Image += 1;
  if (meteor.Time == 16) {
    meteor.Image += 1;
    meteor.Time = 0;
  }
  if (meteor.Image > first + 3) meteor.Image = first;
}

// What tells the four ring spawners apart.
struct Ring {
  double start_y;
  Float turn;       // degrees, every 4 frames
  Int drop_period;  // frames between meteors
  Int meteors;
};
constexpr Ring kRing1{26, 23, 4, 16};
constexpr Ring kRing2{26, 23, 16, 4};
constexpr Ring kRing3{8, 11.5f, 16, 8};
constexpr Ring kRing4{8, 11.5f, 32, 4};

void StartRing(Game& game, TGameObject& spawner, const Ring& ring) {
  spawner.X = 112;
  spawner.Y = ring.start_y;
  spawner.Image = kSpawnerStart;
  spawner.speed = 4;
  spawner.Life = 1;
  spawner.order = 2;
  spawner.bg_function = TakeGroupNumber(game);
}

void LaunchRing(Game& game, const TGameObject& spawner) {
  for (TGameObject* object : game.GameObjectList) {
    if (object->Image >= kBlueFirst && object->Image <= kBlueLast && object->bg_function == spawner.bg_function) {
      object->Functions = 1;
    }
  }
}

void UpdateRing(Game& game, TGameObject& spawner, const Ring& ring) {
  // Shots wear its Life down and it never dies: it only uses them up.
  spawner.Life = 1;
  AngleMotion(spawner, spawner.speed);
  AnimateMeteor(spawner, kSpawnerFirst);
  spawner.Functions += 1;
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

Float MeteorDrift(double x, Float x_player) { return x + 8 > x_player + 12 ? -1.0f : 1.0f; }

void TMeteorit::Create(Game& game, Int, Int) {
  TMeteorit* meteor = Spawn<TMeteorit>(game);
  meteor->X = game.Rnd(240, 0);
  meteor->Y = 0;
  meteor->Image = kMeteorFirst;
  meteor->Life = Scaled(game, 0.125f);
  meteor->order = 3;
  meteor->dy = 4;
  meteor->dmg = Scaled(game, 2);
  meteor->dx = MeteorDrift(meteor->X, game.X_Player);
}

void TMeteorit::UpdateState(Game& game) {
  X = X + dx;
  Y = Y + dy;
  AnimateMeteor(*this, kMeteorFirst);
  if (Y > 192) RemoveObject(game, *this);
}

void TMeteorit::Collide(Game& game) { EnemyDeath(game, *this, Explosion::kBoom1, 0, 0, 60); }

void TMeteoritCircle::Create(Game& game, Int, Int) { StartRing(game, *Spawn<TMeteoritCircle>(game), kRing1); }
void TMeteoritCircle::UpdateState(Game& game) { UpdateRing(game, *this, kRing1); }
void TMeteoritCircle2::Create(Game& game, Int, Int) { StartRing(game, *Spawn<TMeteoritCircle2>(game), kRing2); }
void TMeteoritCircle2::UpdateState(Game& game) { UpdateRing(game, *this, kRing2); }
void TMeteoritCircle3::Create(Game& game, Int, Int) { StartRing(game, *Spawn<TMeteoritCircle3>(game), kRing3); }
void TMeteoritCircle3::UpdateState(Game& game) { UpdateRing(game, *this, kRing3); }
void TMeteoritCircle4::Create(Game& game, Int, Int) { StartRing(game, *Spawn<TMeteoritCircle4>(game), kRing4); }
void TMeteoritCircle4::UpdateState(Game& game) { UpdateRing(game, *this, kRing4); }

void TMeteoritBlue::Create(Game& game, Int xstart, Int ystart, Int functionsstart) {
  TMeteoritBlue* meteor = Spawn<TMeteoritBlue>(game);
  meteor->X = xstart;
  meteor->Y = ystart;
  meteor->Image = kBlueFirst;
  meteor->speed = 0;
  meteor->Life = 1;
  meteor->order = 4;
  meteor->bg_function = functionsstart;
  meteor->dmg = Scaled(game, 3);
}

void TMeteoritBlue::UpdateState(Game& game) {
  if (Functions == 1) {
    RemoveObject(game, *this);
    TMeteoritRed::Create(game, Trunc(X), Trunc(Y), 0);
  }
  AnimateMeteor(*this, kBlueFirst);
}

void TMeteoritRed::Create(Game& game, Int xstart, Int ystart, Int) {
  TMeteoritRed* meteor = Spawn<TMeteoritRed>(game);
  meteor->X = xstart;
  meteor->Y = ystart;
  meteor->Image = kRedFirst;
  meteor->speed = 1.4f;
  meteor->Life = Scaled(game, 0.125f);
  meteor->order = 3;
  meteor->dmg = Scaled(game, 3);
  meteor->angle = static_cast<Float>(DirectAim(game, *meteor));
  meteor->angle = static_cast<Float>(Snap16(meteor->angle));
}

void TMeteoritRed::UpdateState(Game& game) {
  AngleMotion(*this, speed);
  AnimateMeteor(*this, kRedFirst);
  if (OffStandardBox(*this)) RemoveObject(game, *this);
}

void TMeteoritRed::Collide(Game& game) { EnemyDeath(game, *this, Explosion::kBoom1, 0, 0, 100); }

#include "enemies/bones.h"

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"

namespace {

constexpr EnemyRow kFallingSkull{1384, 3, PerLevel(0.5f), PerLevel(3), {Explosion::kBoom1, 0, 0, 300}};
constexpr EnemyRow FlyingSkullRow(const FlyingSkullKind& kind) {
  return {kind.start_sprite, 3, PerLevel(0.5f), PerLevel(3), {Explosion::kBoom1, 0, 0, 200}};
}
constexpr EnemyRow kLobbedSkull{1383, 3, PerLevel(0.75f), PerLevel(4), {Explosion::kBoom1, 0, 0, 200}};
constexpr EnemyRow kRhinoceros{1400, 3, PerLevel(0.5f), PerLevel(4), {Explosion::kBoom3, 8, 8, 300}};
constexpr EnemyRow kRhinocerosRed{1402, 3, PerLevel(0.375f), PerLevel(0.5f), {Explosion::kBoom3, 8, 8, 800}};
// Its contact damage never counts: layers 1 and 2 do not touch the ship.
constexpr EnemyRow kBigSkelet{1404, 1, PerLevel(1.5f), Fixed(1), {Explosion::kBoom4, 16, 0, 500}};
constexpr EnemyRow kRockJaw{1372, 1, PerLevel(1), PerLevel(2), {Explosion::kBoom3, 8, 8, 500}};

constexpr Int kTurningPoints = 30;
constexpr Int kDepthBase = 64;  // the depth is Time + 64

constexpr Float kLobRise = -3;
constexpr Float kLobPull = 0.125f;

constexpr double kRhinocerosRightHalf = 120;  // from here on it rides facing left
constexpr Int kRhinocerosRight = 1400;
constexpr Int kRhinocerosLeft = 1401;
constexpr Int kWalkingRight = 1394;
constexpr Int kWalkingLeft = 1395;
constexpr double kWalkDepth = 48;
constexpr Float kWalkSpeed = 0.6875f;
constexpr Int kRiding = 0;
constexpr Int kWalking = 1;
constexpr Int kRhinocerosShotsApart = 15;  // fires when its counter passes this

constexpr Int kRedRight = 1402;
constexpr Int kRedLeft = 1403;
constexpr Int kRedThrowsApart = 10;  // throws when its counter passes this

constexpr double kSkeletonWakes = 16;
constexpr double kSkeletonFires = 32;
constexpr Int kSkeletonAwake = 1405;
constexpr Int kSkeletonFiring = 1406;
constexpr Int kSkeletonWreck = 1407;
constexpr Int kSkeletonAlive = 0;
constexpr Int kSkeletonDead = 1;
constexpr Int kFanEvery = 19;
constexpr Int kFanSpread = 45;

constexpr Int kJawRiding = 0;
constexpr Int kJawOpening = 1;
constexpr Int kJawLeaping = 2;
constexpr double kJawOpensAt = 16;
constexpr Int kJawSteps = 6;  // a sprite step when its counter passes this
constexpr Int kJawOpen = 1375;
constexpr Int kJawLeapingSprite = 1365;
constexpr Int kJawFallingSprite = 1364;
constexpr Float kJawHop = -2;
constexpr Float kJawPull = 0.0625f;
// The leap covers the way to the ship's column in this many steps.
constexpr Float kJawLeapSteps = 64;

}  // namespace

void TSkull_1::Create(Game& game, Float xstart, Float ystart) {
  TSkull_1* skull = SpawnEnemy<TSkull_1>(game, kFallingSkull, xstart, ystart);
  // Draws from -1 to 1 both give 0, so depth 64 comes twice as often.
  skull->Time = Trunc(game.Rnd(-64, 64));
}

void TSkull_1::UpdateState(Game& game) {
  GroundScroll(game, *this);
  // A skull shot down in the frame before dies in its Collide as it falls:
  // it does not come back as a flying skull.
  if (Alive(*this) && Y > Time + kDepthBase) {
    RemoveObject(game, *this);
    TSkull_2::Create(game, Trunc(X), Trunc(Y), Trunc(ShipCentreAim(game, *this)));
    game.score += kTurningPoints;
  }
  if (Y > 192) RemoveObject(game, *this);
}

void TSkull_1::Collide(Game& game) { EnemyDeath(game, *this, kFallingSkull); }

template <const FlyingSkullKind& Kind>
void TFlyingSkull<Kind>::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TFlyingSkull* skull = SpawnEnemy<TFlyingSkull>(game, FlyingSkullRow(Kind), xstart, ystart);
  skull->speed = Kind.speed;
  skull->angle = static_cast<Float>(anglestart);
}

template <const FlyingSkullKind& Kind>
void TFlyingSkull<Kind>::UpdateState(Game& game) {
  AnimateLoop(*this, 3, Kind.first_sprite, Kind.last_sprite);
  AngleMotion(*this, speed);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

template <const FlyingSkullKind& Kind>
void TFlyingSkull<Kind>::Collide(Game& game) {
  EnemyDeath(game, *this, FlyingSkullRow(Kind));
}

template class TFlyingSkull<kTurnedSkull>;
template class TFlyingSkull<kSkeletonSkull>;

void TSkull_3::Create(Game& game, Int xstart, Int ystart, Float dxstart) {
  TSkull_3* skull = SpawnEnemy<TSkull_3>(game, kLobbedSkull, xstart, ystart);
  skull->dx = dxstart;
  skull->dy = kLobRise;
}

void TSkull_3::UpdateState(Game& game) {
  dy += kLobPull;
  Y = Y + dy;
  X = X + dx;
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TSkull_3::Collide(Game& game) { EnemyDeath(game, *this, kLobbedSkull); }

void TSkullRhinoceros::Create(Game& game, Int xstart, Int ystart) {
  TSkullRhinoceros* rhinoceros = SpawnEnemy<TSkullRhinoceros>(game, kRhinoceros, xstart, 0);
  rhinoceros->Y = static_cast<Float>(ystart) - 16.0f - game.bg_speed;
  rhinoceros->Image = rhinoceros->X >= kRhinocerosRightHalf ? kRhinocerosLeft : kRhinocerosRight;
  rhinoceros->speed = kWalkSpeed;
}

void TSkullRhinoceros::UpdateState(Game& game) {
  if (Functions == kRiding) {
    GroundScroll(game, *this);
    if (Y > kWalkDepth) {
      Functions = kWalking;
      // Toward the ship's side, compared centre against centre; down-right on a tie.
      const bool ship_left = game.X_Player + 14 < X + 16;
      angle = ship_left ? 135.0f : 45.0f;
      Image = ship_left ? kWalkingLeft : kWalkingRight;
    }
  }
  if (Functions == kWalking) {
    Time += 1;
    if (Time > kRhinocerosShotsApart) {
      Time = 0;
      TPushkaPulya::Create(game, Trunc(X + 12), Trunc(Y + 12), Trunc(DirectAim(game, *this)));
    }
    AngleMotion(*this, speed);
  }
  if (OffBox(*this, -16, -48, 256, 192)) RemoveObject(game, *this);
}

void TSkullRhinoceros::Collide(Game& game) { EnemyDeath(game, *this, kRhinoceros); }

void TSkullRhinoceros_Red::Create(Game& game, Int, Int) {
  TSkullRhinoceros_Red* rhinoceros =
      SpawnEnemy<TSkullRhinoceros_Red>(game, kRhinocerosRed, game.Rnd(240, 0), -16);
  // The rhombus's arc, facing the side it drifts to.
  StartArc(game, *rhinoceros);
  rhinoceros->Image = rhinoceros->dx > 0 ? kRedRight : kRedLeft;
}

void TSkullRhinoceros_Red::UpdateState(Game& game) {
  ArcMotion(*this);
  Time += 1;
  if (Time > kRedThrowsApart) {
    Time = 0;
    // Up to 3 a frame to the left, but almost 4 to the right.
    TSkull_3::Create(game, Trunc(X + 12), Trunc(Y + 12), static_cast<Float>(game.Rnd(-3, 4)));
  }
  if (Y < -16) RemoveObject(game, *this);
}

void TSkullRhinoceros_Red::Collide(Game& game) { EnemyDeath(game, *this, kRhinocerosRed); }

void TBigSkelet::Create(Game& game, Int, Int) {
  // Three cells above its cell, and without the scroll taken off: it lies a
  // scroll step lower on its cell than the other ground pieces.
  SpawnEnemy<TBigSkelet>(game, kBigSkelet, game.X_bg, game.Y_bg - 48);
}

void TBigSkelet::UpdateState(Game& game) {
  // It wakes and fires from where it stood before this frame's scroll.
  if (Functions == kSkeletonAlive) {
    if (Y > kSkeletonWakes) Image = kSkeletonAwake;
    if (Y > kSkeletonFires) {
      Image = kSkeletonFiring;
      order = 2;
      Time += 1;
    }
    if (Time == kFanEvery) {
      const Int x = Trunc(X + 16);
      const Int y = Trunc(Y + 32);
      const Int aim = Trunc(DirectAim(game, *this));
      for (Int spread : {0, kFanSpread, -kFanSpread}) TSkull_4::Create(game, x, y, aim + spread);
      Time = 0;
    }
  }
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

void TBigSkelet::Collide(Game& game) { Wreck(game, *this, kSkeletonDead, kSkeletonWreck, kBigSkelet.death); }

void TRockJaw::Create(Game& game, Int, Int) { SpawnEnemy<TRockJaw>(game, kRockJaw, game.Rnd(256, 0), -16); }

void TRockJaw::UpdateState(Game& game) {
  if (Functions == kJawRiding) {
    GroundScroll(game, *this);
    if (Y > kJawOpensAt) Functions = kJawOpening;
  }
  if (Functions == kJawOpening) {
    GroundScroll(game, *this);
    Time += 1;
    if (Time > kJawSteps) {
      Time = 0;
      Image += 1;
      if (Image > kJawOpen) {
        Image = kJawLeapingSprite;
        Functions = kJawLeaping;
        Time = 0;
        dy = kJawHop;
        dx = static_cast<Float>((X - game.X_Player) / -kJawLeapSteps);
        order = 3;
      }
    }
  }
  if (Functions == kJawLeaping) {
    Time += 1;
    Y = Y + dy;
    X = X + dx;
    dy += kJawPull;
    if (Time > kJawSteps) Image = kJawFallingSprite;
  }
  if (Y > 192) RemoveObject(game, *this);
}

void TRockJaw::Collide(Game& game) { EnemyDeath(game, *this, kRockJaw); }

void RegisterBones(ClassRegistry& registry) {
  // The falling skull takes its position as reals.
  registry.Add(class_name::TSkull_1, [](Game& game, const CreateArgs& a) {
    TSkull_1::Create(game, static_cast<Float>(a.x), static_cast<Float>(a.y));
  });
  registry.AddAt<TRockJaw>(class_name::TRockJaw);
  registry.AddAt<TSkullRhinoceros>(class_name::TSkullRhinoceros);
  registry.AddAt<TSkullRhinoceros_Red>(class_name::TSkullRhinoceros_Red);
  registry.AddAt<TBigSkelet>(class_name::TBigSkelet);
}

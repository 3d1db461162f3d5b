#include "enemies/crystal_stone_volcano.h"

#include "enemies/enemy_kit.h"
#include "frame/class_names.h"
#include "frame/factory.h"
#include "frame/game.h"

namespace {

// The crystal's and the stone's phases in Functions.
constexpr Int kBlinking = 0;
constexpr Int kActive = 1;
constexpr Int kActivation = 90;  // the Time of the frame it starts to attack

constexpr Int kCrystalFirst = 1245;
constexpr Int kCrystalLast = 1248;
constexpr Float kCrystalSpeed = 3.75f;
constexpr Int kStoneSprite = 1241;
constexpr Float kStoneSpeed = 1.4f;
constexpr Int kStoneAimsAfter = 23;  // re-aims when its Time passes this

constexpr EnemyRow kSmallCrystal{kCrystalFirst, 1, PerLevel(1), PerLevel(0.5f), {Explosion::kBoom1, 0, 0, 170}};
constexpr EnemyRow kStone{kStoneSprite, 1, PerLevel(4.5f), PerLevel(2), {Explosion::kBoom3, 0, 0, 1000}};

// The volcano's objects in Functions: an erupting cone, a cold cone, and the
// hit box, which never erupts.
constexpr Int kErupting = 0;
constexpr Int kCold = 2;
constexpr Int kHitBox = 2;
constexpr Int kColdCone = 1294;

constexpr Death kVolcanoDeath{Explosion::kBoom3, -7, -8, 500};
constexpr EnemyRow kVolcanoCone{1291, 1, Fixed(1), Fixed(0), kVolcanoDeath};
constexpr EnemyRow kVolcanoHitBox{2, 2, PerLevel(2), Fixed(1), kVolcanoDeath};

// The cone's sprite by its eruption counter; at the last step it spits.
struct EruptionStep {
  Int time;
  Int sprite;
};
constexpr EruptionStep kEruption[] = {{4, 1292}, {8, 1293}, {12, 1292}, {16, 1291}};
constexpr Int kEruptionPeriod = 16;

constexpr Int kParticleFirst = 1265;
constexpr Int kParticleLast = 1268;
constexpr Int kParticleHold = 7;  // a sprite step when Time passes it: every 8th frame
constexpr Float kParticleSteer = 0.1f;
constexpr EnemyRow kVolcanoParticle{kParticleFirst, 3, PerLevel(0.5f), PerLevel(3), {Explosion::kBoom1, 0, 0, 100}};

void Erupt(Game& game, TVolcano& cone) {
  cone.Time += 1;
  for (const EruptionStep& step : kEruption) {
    if (cone.Time == step.time) cone.Image = step.sprite;
  }
  if (cone.Time == kEruptionPeriod) {
    cone.Time = 0;
    TVolcanoParticle::Create(game, Trunc(cone.X + 36), Trunc(cone.Y + 4), Trunc(game.Rnd(0, 180)));
  }
}

}  // namespace

void TSmallCrystal::Create(Game& game, Int, Int) {
  const double x = game.Rnd(240, 0);
  const double y = game.Rnd(176, 0);
  SpawnEnemy<TSmallCrystal>(game, kSmallCrystal, x, y);
}

void TSmallCrystal::UpdateState(Game& game) {
  Time += 1;
  if (Time == kActivation) {
    Functions = kActive;
    angle = static_cast<Float>(ShiftedAim(game, *this));
    angle = static_cast<Float>(Snap22_5(angle));
    speed = kCrystalSpeed;
    order = 3;
  }
  if (Functions == kBlinking) Blink(*this, kCrystalFirst);
  if (Functions == kActive) Image = Trunc(game.Rnd(kCrystalFirst, kCrystalLast + 1));
  AngleMotion(*this, speed);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TSmallCrystal::Collide(Game& game) { EnemyDeath(game, *this, kSmallCrystal); }

void TStone::Create(Game& game, Int, Int) {
  const double x = game.Rnd(256, 0);
  const double y = game.Rnd(192, 0);
  SpawnEnemy<TStone>(game, kStone, x, y);
}

void TStone::UpdateState(Game& game) {
  Time += 1;
  if (Time == kActivation) {
    Functions = kActive;
    Image = kStoneSprite;
  }
  if (Functions == kBlinking) Blink(*this, kStoneSprite);
  // The activation frame's Time of 90 has passed the limit, so it aims at once.
  if (Functions == kActive && Time > kStoneAimsAfter) {
    Time = 0;
    angle = static_cast<Float>(ShipCentreAim(game, *this));
    angle = static_cast<Float>(Snap22_5(angle));
    speed = kStoneSpeed;
    order = 3;
  }
  AngleMotion(*this, speed);
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TStone::Collide(Game& game) { EnemyDeath(game, *this, kStone); }

// Not the ground scroll's placement: the scroll comes after the eruption and
// nothing is taken off here, so both lie one frame's scroll below their cell
// offsets.
void TVolcano::Create(Game& game, Int, Int) {
  TVolcano* cone = SpawnEnemy<TVolcano>(game, kVolcanoCone, game.X_bg, game.Y_bg - 32);
  cone->Functions = kErupting;
  cone->bg_function = TakeGroupNumber(game);
  TVolcano* hit_box = SpawnEnemy<TVolcano>(game, kVolcanoHitBox, game.X_bg + 32, game.Y_bg - 24);
  hit_box->Functions = kHitBox;
  hit_box->bg_function = game.monster;
}

void TVolcano::UpdateState(Game& game) {
  // A particle leaves from where the cone stood before this frame's scroll.
  if (Functions == kErupting) Erupt(game, *this);
  GroundScroll(game, *this);
  if (Y > 192) RemoveObject(game, *this);
}

void TVolcano::Collide(Game& game) {
  if (Life > 0) return;
  // Only a cone of this group goes cold: tiles carry their map id in the same
  // field, and other classes may hold the same number.
  const Int group = bg_function;
  game.GameObjectList.ForEachOf<TVolcano>([group](TVolcano& cone) {
    if (cone.bg_function == group && cone.Functions == kErupting) {
      cone.Image = kColdCone;
      cone.Functions = kCold;
    }
  });
  // It stays on the ground as it is, beside the cold cone.
  Wreck(game, *this, Functions, Image, kVolcanoDeath);
}

void TVolcanoParticle::Create(Game& game, Int xstart, Int ystart, Int anglestart) {
  TVolcanoParticle* particle = SpawnEnemy<TVolcanoParticle>(game, kVolcanoParticle, xstart, ystart);
  particle->angle = static_cast<Float>(anglestart);
  particle->speed = 1;
  particle->dx = static_cast<Float>(game.Rnd(-1, 1));
  particle->dy = -1;
}

void TVolcanoParticle::UpdateState(Game& game) {
  AnimateLoop(*this, kParticleHold, kParticleFirst, kParticleLast);
  SteerToShipQuadrant(game, *this, kParticleSteer, kParticleSteer);
  X = X + dx;
  Y = Y + dy;
  if (OffWideBox(*this)) RemoveObject(game, *this);
}

void TVolcanoParticle::Collide(Game& game) { EnemyDeath(game, *this, kVolcanoParticle); }

void RegisterCrystalStoneVolcano(ClassRegistry& registry) {
  registry.AddAt<TSmallCrystal>(class_name::TSmallCrystal);
  registry.AddAt<TStone>(class_name::TStone);
  registry.AddAt<TVolcano>(class_name::TVolcano);
}

#include "enemies/enemy_kit.h"

#include "enemies/explosions.h"

void CreateExplosion(Game& game, Explosion kind, Int x, Int y, Int state) {
  switch (kind) {
    case Explosion::kBoom1: TBoom1::Create(game, x, y, state); break;
    case Explosion::kBoom3: TBoom3::Create(game, x, y, state); break;
    case Explosion::kBoom4: TBoom4::Create(game, x, y, state); break;
  }
}

bool EnemyDeath(Game& game, TGameObject& object, Explosion kind, double ox, double oy, Int points) {
  if (object.Life > 0) return false;
  RemoveObject(game, object);
  CreateExplosion(game, kind, Trunc(object.X + ox), Trunc(object.Y + oy), 0);
  game.score += points;
  return true;
}

bool Wreck(Game& game, TGameObject& object, Int dead_state, Int dead_sprite, Explosion kind, double ox, double oy,
           Int points) {
  if (object.Life > 0) return false;
  object.Life = 1;
  object.Functions = dead_state;
  object.Image = dead_sprite;
  object.order = 1;
  CreateExplosion(game, kind, Trunc(object.X + ox), Trunc(object.Y + oy), 0);
  game.score += points;
  return true;
}

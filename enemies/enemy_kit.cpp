/*
 * Shared enemy helpers: StartEnemy fills a new enemy's sprite, layer, Life and damage from its
 * row, and the two death helpers act only once Life is spent, either removing the enemy or leaving
 * it as a wreck, each placing an explosion and adding points.
 */
#include "enemies/enemy_kit.h"

#include "enemies/explosions.h"

// A kind outside these three creates no explosion.
void CreateExplosion(Game& game, Explosion kind, Int x, Int y, Int state) {
  switch (kind) {
    case Explosion::kBoom1: TBoom1::Create(game, x, y, state); break;
    case Explosion::kBoom3: TBoom3::Create(game, x, y, state); break;
    case Explosion::kBoom4: TBoom4::Create(game, x, y, state); break;
  }
}

void StartEnemy(const Game& game, TGameObject& object, const EnemyRow& row) {
  object.Image = row.image;
  object.order = row.order;
  object.Life = Value(game, row.life);
  object.dmg = Value(game, row.dmg);
}

void LeaveDeath(Game& game, const TGameObject& object, const Death& death) {
  CreateExplosion(game, death.kind, Trunc(object.X + death.ox), Trunc(object.Y + death.oy), 0);
  game.score += death.points;
}

bool EnemyDeath(Game& game, TGameObject& object, const Death& death) {
  if (object.Life > 0) return false;
  RemoveObject(game, object);
  LeaveDeath(game, object, death);
  return true;
}

bool Wreck(Game& game, TGameObject& object, Int dead_state, Int dead_sprite, const Death& death) {
  if (object.Life > 0) return false;
  // A Life of 1 keeps later hits from dying again, so the wreck's explosion and points come once.
  object.Life = 1;
  object.Functions = dead_state;
  object.Image = dead_sprite;
  object.order = 1;
  LeaveDeath(game, object, death);
  return true;
}

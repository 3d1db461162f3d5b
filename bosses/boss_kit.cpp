/*
 * Sets bosses up and takes them down. StartBody, StartPart and StartHitArea place an object, give
 * it a sprite and a layer, and tie it to a group through bg_function, while StartSingleBoss only
 * counts a one-object boss. BossDeath takes the boss out of the list, then BossDeathAftermath
 * leaves the explosion, points and flash, and lowers the count for a counted boss.
 */
#include "bosses/boss_kit.h"

#include "enemies/enemy_kit.h"
#include "enemies/explosions.h"
#include "frame/factory.h"

void LeadGroup(Game& game, TGameObject& body, BossCount count) {
  body.bg_function = TakeGroupNumber(game);
  if (count == BossCount::kCounted) CountBoss(game);
}

void StartBody(Game& game, TGameObject& body, double x, double y, Int sprite, BossCount count, Int layer) {
  body.X = x;
  body.Y = y;
  body.Image = sprite;
  body.order = layer;
  LeadGroup(game, body, count);
}

void StartSingleBoss(Game& game, TGameObject& body, double x, double y, Int sprite, Int layer) {
  body.X = x;
  body.Y = y;
  body.Image = sprite;
  body.order = layer;
  CountBoss(game);
}

void StartPart(const Game& game, TGameObject& part, double x, double y, Int sprite) {
  part.X = x;
  part.Y = y;
  part.Image = sprite;
  part.order = kBossLayer;
  JoinGroup(game, part);
}

void StartHitArea(const Game& game, TGameObject& area, double x, double y, Int sprite, Float life, Float dmg,
                  Int time, Int layer) {
  StartPart(game, area, x, y, sprite);
  // The layer is set after StartPart, which puts every part on layer 3, so that a hit area can
  // start on the waiting layer 1.
  area.order = layer;
  area.Life = life;
  area.dmg = dmg;
  area.Time = time;
}

void RemoveGroup(Game& game, Int group) {
  for (TGameObject* object : game.GameObjectList) {
    if (object->bg_function == group && object->order > 0) RemoveObject(game, *object);
  }
}

void BossDeathAftermath(Game& game, const TGameObject& dying, double ox, double oy, Int points, BossCount count) {
  const Int x = Trunc(dying.X + ox);
  const Int y = Trunc(dying.Y + oy);
  TBoom4::Create(game, x, y, 0);
  game.score += points;
  TBoom_Boss::Create(game, x, y);
  if (count == BossCount::kCounted) UncountBoss(game);
}

void BossDeath(Game& game, TGameObject& dying, double ox, double oy, Int points, BossCount count,
               BossRemoval removal) {
  // Group 0 is everything that belongs to no group.
  if (removal == BossRemoval::kGroup && dying.bg_function != 0) {
    // A group of 0 would match every ungrouped object above layer 0, so a boss with no group
    // number removes only itself even when kGroup is asked for.
    RemoveGroup(game, dying.bg_function);
  } else {
    RemoveObject(game, dying);
  }
  BossDeathAftermath(game, dying, ox, oy, points, count);
}

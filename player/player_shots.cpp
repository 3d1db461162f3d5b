/*
 * Steps the player's shots share: frame counting, straight flight, screen bounds, the hit chain
 * and death. CountShotFrames keeps a per-shot damage-frame counter that SpecialHit reads, so a
 * target with Time below 0 is hurt only on frames where that counter is 0. The player controllers
 * count their shots alive in angle (main gun) and dmg (specials). ShotDeath removes a dead shot
 * and ReturnSlot lowers that count, which frees a slot for the next shot.
 */
#include "player/player_shots.h"

#include "enemies/explosions.h"
#include "frame/sound.h"
#include "player/ship.h"

namespace {

constexpr Int kEffectHit = 17;
constexpr Int kEffectAbsorbed = 18;

}  // namespace

void PlayFiringSound(Game& game, Int effect) { PlayEffect(game, effect); }

void CountShotFrames(TGameObject& shot, Byte& boss_dmg_time, Byte limit) {
  shot.Time += 1;
  // Wraps past the limit: with limit 7 the counter runs 0..7, so it is 0 once every 8 frames.
  boss_dmg_time = static_cast<Byte>(boss_dmg_time + 1);
  if (boss_dmg_time > limit) boss_dmg_time = 0;
}

void FlyStraight(TGameObject& shot) {
  shot.dx = static_cast<Float>(Cos(shot.angle));
  shot.dy = static_cast<Float>(Sin(shot.angle));
  shot.X = shot.X + shot.dx * shot.speed;
  shot.Y = shot.Y + shot.dy * shot.speed;
}

void EndOffScreen(TGameObject& shot) {
  if (shot.Y > 192 || shot.Y < -32 || shot.X < -32 || shot.X > 240) shot.Life = 0;
}

void CreateHitSpark(Game& game, const TGameObject& shot) {
  const Int half_w = SpriteWidth(game, shot.Image) / 2, half_h = SpriteHeight(game, shot.Image) / 2;
  TBoom1b::Create(game, Trunc(shot.X + half_w - 8), Trunc(shot.Y + half_h - 8), 0);
}

void SpecialHit(Game& game, TGameObject& shot, TGameObject& a, const ShotRules& rules, Byte boss_dmg_time) {
  const Float damage = shot.dmg * static_cast<Float>(game.attack);
  // Damage is shot.dmg times attack, so 2 and 3 give 6. A target at Life 0 with Time 0 or more
  // matches no branch and is left alone.
  if (a.Life < 0) {
    PlayEffect(game, kEffectAbsorbed);
    if (rules.loses_life_on_absorb) shot.Life -= 1;
  } else if (a.Life > 0 && a.Time >= 0) {
    a.Life -= damage;
    PlayEffect(game, kEffectHit);
    if (rules.loses_life_on_hit) shot.Life -= 1;
  } else if (a.Time < 0 && boss_dmg_time == 0) {
    a.Life -= damage;
    CreateHitSpark(game, shot);
    if (rules.loses_life_on_hit) shot.Life -= 1;
  }
}

void SpecialHitScan(Game& game, TGameObject& shot, const ShotRules& rules, Byte boss_dmg_time) {
  ScanHits(game, shot, rules.low_layer, rules.high_layer,
           [&](TGameObject& a) { SpecialHit(game, shot, a, rules, boss_dmg_time); });
}

void ReturnSlot(Game& game, Slot slot) {
  for (TGameObject* object : game.GameObjectList) {
    if (!IsPlayerController(*object)) continue;
    if (slot == Slot::kMainGun) {
      object->angle -= 1;
    } else {
      object->dmg -= 1;
    }
  }
}

bool ShotDeath(Game& game, TGameObject& shot, Slot slot) {
  if (shot.Life > 0) return false;
  game.GameObjectList.Remove(&shot);
  ReturnSlot(game, slot);
  return true;
}

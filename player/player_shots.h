// What every shot the player fires shares: the firing sound, the frame
// counters that ration damage to bosses, straight flight and the screen
// bounds, the hit scan and the hit chains, and the death that gives the
// shot's slot back to the controllers.
#pragma once

#include "frame/game.h"
#include "frame/game_object.h"

// How a special shot meets its targets.
struct ShotRules {
  Int low_layer, high_layer;  // the layers it reaches, inclusive
  bool loses_life_on_absorb;  // against a target with Life below 0
  bool loses_life_on_hit;
  Byte damage_period_limit;   // 7: a damage frame every 8 frames, 15: every 16
};

// The firing sound, once per Create, after the shot is in the list.
void PlayFiringSound(Game& game, Int effect);

// Time + 1, and the damage-frame counter + 1, back to 0 past its limit.
void CountShotFrames(TGameObject& shot, Byte& boss_dmg_time, Byte limit);

// dx, dy from the angle, then a step of `speed` along them.
void FlyStraight(TGameObject& shot);

// The special shots' screen bounds: their Life ends past them.
void EndOffScreen(TGameObject& shot);

// Calls hit(a) for every object a of layers low..high whose image rectangle
// overlaps the shot's, moved down by the shot's own speed; touching edges do
// not overlap, and the scan goes on after a hit.
template <class Fn>
void ScanHits(Game& game, TGameObject& shot, Int low, Int high, Fn hit) {
  const double w = SpriteWidth(game, shot.Image), h = SpriteHeight(game, shot.Image);
  for (TGameObject* a : game.GameObjectList) {
    if (a->order < low || a->order > high) continue;
    if (shot.X + w > a->X && shot.X < a->X + SpriteWidth(game, a->Image) && shot.Y + h + shot.speed > a->Y &&
        shot.Y + shot.speed < a->Y + SpriteHeight(game, a->Image)) {
      hit(*a);
    }
  }
}

// The spark at the shot's centre less 8 in each direction.
void CreateHitSpark(Game& game, const TGameObject& shot);

// The chain of a special shot against one target.
void SpecialHit(Game& game, TGameObject& shot, TGameObject& target, const ShotRules& rules, Byte boss_dmg_time);

// The scan and chain of a special shot.
void SpecialHitScan(Game& game, TGameObject& shot, const ShotRules& rules, Byte boss_dmg_time);

// Which count a dying shot gives back.
enum class Slot { kMainGun, kSpecial };

// At Life 0 or below: the shot leaves the list and every player controller
// in it gets one slot back. Returns whether the shot died.
bool ShotDeath(Game& game, TGameObject& shot, Slot slot);

// Gives one slot of the given kind back to every player controller in the list.
void ReturnSlot(Game& game, Slot slot);

// The power a weapon fires with: powers above 3, which the reward room can
// give, fire as 3.
inline int FiringPower(const Game& game, int weapon) {
  const int power = game.WeaponPower(weapon);
  return power > 3 ? 3 : power;
}

// The protocol every boss follows: a body leads a group that its parts and
// hit area join, the body publishes where it stands and the parts follow,
// the boss flickers in, the object that carries the fight waits where no
// shot reaches it, and the boss death takes the whole group with it. A
// counted boss holds the stage end from its Create to its death.
#pragma once

#include "frame/game.h"
#include "frame/game_object.h"

// Whether a boss takes part in the boss count (every boss but the shrimp).
enum class BossCount { kCounted, kNotCounted };

// Bodies, parts and hit areas in the fight stand on layer 3; a hit area that
// is not to be hit yet waits on layer 1, which no shot and no contact reaches.
constexpr Int kBossLayer = 3;
constexpr Int kWaitingLayer = 1;

// Images that show nothing: a hit area is as big as its sprite.
constexpr Int kHitAreaSprites[] = {1884, 1885, 1886, 1887};

// The body takes the next group number and, when counted, holds the stage end.
void LeadGroup(Game& game, TGameObject& body, BossCount count);

// A part belongs to the body created last.
inline void JoinGroup(const Game& game, TGameObject& part) { part.bg_function = game.monster; }

// The boss count wraps as a Byte.
inline void CountBoss(Game& game) { game.boss = static_cast<Byte>(game.boss + 1); }
inline void UncountBoss(Game& game) { game.boss = static_cast<Byte>(game.boss - 1); }

// Start values shared by every body and part: position, sprite, layer (3
// unless the boss says otherwise). A body leads its group.
void StartBody(Game& game, TGameObject& body, double x, double y, Int sprite, BossCount count,
               Int layer = kBossLayer);
void StartPart(const Game& game, TGameObject& part, double x, double y, Int sprite);

// A boss of one object takes no group number (it has no parts to tie to it)
// and only counts in the boss count.
void StartSingleBoss(Game& game, TGameObject& body, double x, double y, Int sprite, Int layer = kBossLayer);

// A hit area carries the fighting Life and the contact damage. Most wait on
// layer 1 until ReadyHitArea; a few start on layer 3, where the list's sort
// decides which frame's published body they read.
void StartHitArea(const Game& game, TGameObject& area, double x, double y, Int sprite, Float life, Float dmg,
                  Int time, Int layer = kWaitingLayer);
inline void ReadyHitArea(TGameObject& area) { area.order = kBossLayer; }

// At the end of every update the body tells its parts where it stands, and a
// third value (a speed, a phase or a counter) they animate from.
inline void Publish(Game& game, const TGameObject& body, Float z) {
  game.X_monster = body.X;
  game.Y_monster = body.Y;
  game.Z_monster = z;
}
// A body may publish other values than its own position.
inline void Publish(Game& game, double x, double y, Float z) {
  game.X_monster = x;
  game.Y_monster = y;
  game.Z_monster = z;
}
inline void PublishPosition(Game& game, const TGameObject& body) {
  game.X_monster = body.X;
  game.Y_monster = body.Y;
}

// A part stands at a fixed offset from what the last body published: this
// frame's position when it runs after its body, last frame's when before.
inline void FollowBody(const Game& game, TGameObject& part, double ox, double oy) {
  part.X = game.X_monster + ox;
  part.Y = game.Y_monster + oy;
}

// A part that follows its body and reads the body's published clock (Z) as
// its Time, holding no Life past its update: the parts that never die.
inline void FollowBodyClock(const Game& game, TGameObject& part, double ox, double oy) {
  FollowBody(game, part, ox, oy);
  part.Time = Trunc(game.Z_monster);
  part.Life = 0;
}

// A pull toward (cx, cy) by a constant step, never damped: the body swings
// about the point for ever.
inline void SwingAbout(TGameObject& body, double cx, double cy, Float pull) {
  body.dx = body.X > cx ? body.dx - pull : body.dx + pull;
  body.dy = body.Y > cy ? body.dy - pull : body.dy + pull;
  body.Y = body.Y + body.dy;
  body.X = body.X + body.dx;
}

// Entry flicker by position: a body lower on the screen than `threshold`
// (Y above it, or at it for kAtOrPast) goes off the screen to `off_y`, any
// other comes back to `on_y`.
enum class Threshold { kPast, kAtOrPast };
inline void FlickerY(TGameObject& body, double threshold, double off_y, double on_y,
                     Threshold test = Threshold::kPast) {
  const bool past = test == Threshold::kPast ? body.Y > threshold : body.Y >= threshold;
  body.Y = past ? off_y : on_y;
}
// Entry flicker by sprite: between `sprite` and the blank sprite 1.
inline void FlickerImage(TGameObject& body, Int sprite) { body.Image = body.Image == 1 ? sprite : 1; }

// Removes every object of `group` above layer 0. Tiles keep their map id in
// bg_function and stand on layer 0, so a tile whose id equals the group stays.
void RemoveGroup(Game& game, Int group);

// What a boss death leaves once the boss is out of the list: the sixteen-part
// explosion at Int(X + ox), Int(Y + oy), the points, the flash at the same
// point, and one counted boss fewer.
void BossDeathAftermath(Game& game, const TGameObject& dying, double ox, double oy, Int points, BossCount count);

// What a boss death takes out of the list: the whole group, or only the
// dying object (a single-object boss, or a body that fights on alone after
// its parts broke off). A boss that keeps some of its group (webs that share
// the group number) removes what it must itself and runs BossDeathAftermath.
enum class BossRemoval { kGroup, kSelf };

// The boss death of `dying`, the object that carries the fight: its group
// leaves the list (a boss without a group only itself), then the aftermath.
void BossDeath(Game& game, TGameObject& dying, double ox, double oy, Int points, BossCount count,
               BossRemoval removal = BossRemoval::kGroup);

// The rules every enemy, enemy shot, effect and boss is written with:
// angle motion, the ground scroll and placement on a map cell, the four aims
// at the ship and their angle snaps, the sprite loops and the blink, the
// steering and the arc that several families share, the enemy death, the
// wreck and the off-screen tests. Sounds follow the channel rule of
// frame/sound.h.
#pragma once

#include "frame/game.h"
#include "frame/game_object.h"
#include "frame/numeric.h"

// The explosions a death leaves.
enum class Explosion { kBoom1, kBoom3, kBoom4 };

// Creates explosion `kind` at (x, y) with state argument `state`.
void CreateExplosion(Game& game, Explosion kind, Int x, Int y, Int state);

// dx, dy = the heading's cosine and sine, then the position moves by them
// times `speed`.
inline void AngleMotion(TGameObject& object, Float speed) {
  object.dx = static_cast<Float>(Cos(object.angle));
  object.dy = static_cast<Float>(Sin(object.angle));
  object.X = object.X + object.dx * speed;
  object.Y = object.Y + object.dy * speed;
}

// Steers toward the ship's quadrant, top-left against top-left: `side` on
// dx and `down` on dy, each toward the ship. Level with the ship, or in its
// column, the object is not steered at all.
inline void SteerToShipQuadrant(const Game& game, TGameObject& object, Float side, Float down) {
  const bool left = object.X < game.X_Player;
  const bool right = object.X > game.X_Player;
  const bool above = object.Y < game.Y_Player;
  const bool below = object.Y > game.Y_Player;
  if (left && above) {
    object.dx += side;
    object.dy += down;
  }
  if (left && below) {
    object.dx += side;
    object.dy -= down;
  }
  if (right && above) {
    object.dx -= side;
    object.dy += down;
  }
  if (right && below) {
    object.dx -= side;
    object.dy -= down;
  }
}

// The rhombus's arc, which the red skull rhinoceros flies as well: it drops
// at 3 a frame, slows by 0.028 a frame until it climbs back out at the top,
// and drifts a pixel a frame toward the ship's side all the way.
constexpr Float kArcFall = 3;
constexpr Float kArcLift = 0.028f;

// The arc's sideways step, fixed at the start: toward the ship's side,
// top-left against top-left, and to the right on a tie.
inline Float RombikDrift(double x, Float x_player) { return x_player >= x ? 1.0f : -1.0f; }

inline void StartArc(const Game& game, TGameObject& object) {
  object.dy = kArcFall;
  object.dx = RombikDrift(object.X, game.X_Player);
}

inline void ArcMotion(TGameObject& object) {
  object.X = object.X + object.dx;
  object.Y = object.Y + object.dy;
  object.dy -= kArcLift;
}

// An object on the ground moves down with the tiles.
inline void GroundScroll(const Game& game, TGameObject& object) { object.Y = object.Y + game.bg_speed; }

// Places an object that a map cell creates at (ox, oy) from the cell. The
// cell's tile has just moved to the top row and the object runs its first
// ground scroll in this same frame, hence the scroll taken off here.
inline void PlaceOnCell(const Game& game, TGameObject& object, Float ox, Float oy) {
  object.X = game.X_bg + ox;
  object.Y = game.Y_bg + oy - game.bg_speed;
}

// The aim angle toward the ship from the differences dX, dY: 0 right, -90
// up, -180 left, -270 down; -90 when the object stands on its target.
inline double AimAngle(double dX, double dY) { return -ATan2(dX, dY) - 90; }

// From the object's top-left toward the ship's top-left.
inline double DirectAim(const Game& game, const TGameObject& object) {
  return AimAngle(object.X - game.X_Player, object.Y - game.Y_Player);
}
// From the object's point (X + ox, Y + oy) toward the ship's centre.
inline double ShipCentreAim(const Game& game, const TGameObject& object, double ox = 0, double oy = 0) {
  return AimAngle((object.X + ox) - (game.X_Player + 12), (object.Y + oy) - (game.Y_Player + 14));
}
inline double CentreToCentreAim(const Game& game, const TGameObject& object) {
  return ShipCentreAim(game, object, 8, 8);
}
// Toward a point 12 left of and 14 above the ship's top-left.
inline double ShiftedAim(const Game& game, const TGameObject& object) {
  return AimAngle((object.X - game.X_Player) + 12, (object.Y - game.Y_Player) + 14);
}

// Angle snaps; all truncate toward zero, so negative angles snap toward 0.
inline double Snap15(double a) { return Trunc(a / 15) * 15; }
inline double Snap16(double a) { return Trunc(a / 16) * 16; }
inline double Snap22_5(double a) { return Trunc(a / 22.5) * 22.5; }
inline double Snap180(double a) { return Trunc(a) / 180 * 180; }

// The blank sprite: nothing is drawn.
constexpr Int kBlankSprite = 1;

// Blinking: the blank sprite and `sprite` by turns, a frame each.
inline void Blink(TGameObject& object, Int sprite) { object.Image = object.Image == sprite ? kBlankSprite : sprite; }

// Sprites first to last in a loop, a step each time Time passes `hold`.
inline void AnimateLoop(TGameObject& object, Int hold, Int first, Int last) {
  object.Time += 1;
  if (object.Time > hold) {
    object.Time = 0;
    object.Image += 1;
    if (object.Image > last) object.Image = first;
  }
}

// The meteors' turn through four sprites, which the blue star shares: the
// first change after 6 frames, then after 5, 5 and 6.
inline void AnimateMeteor(TGameObject& object, Int first) {
  object.Time += 1;
  if (object.Time == 6 || object.Time == 11) object.Image += 1;
  if (object.Time == 16) {
    object.Image += 1;
    object.Time = 0;
  }
  if (object.Image > first + 3) object.Image = first;
}

// A start value scaled by the corridor's difficulty.
inline Float Scaled(const Game& game, Float k) { return k * static_cast<Float>(game.level_multiplier); }

// A start value of Life or dmg: a fixed number, or a factor of the
// corridor's difficulty, computed once in Create.
struct StartValue {
  Float k = 0;
  bool per_level = false;
};
constexpr StartValue Fixed(Float value) { return {value, false}; }
constexpr StartValue PerLevel(Float k) { return {k, true}; }
inline Float Value(const Game& game, StartValue v) { return v.per_level ? Scaled(game, v.k) : v.k; }

// What an enemy's death leaves: explosion `kind` at Int(X + ox), Int(Y + oy),
// and `points` for the score.
struct Death {
  Explosion kind = Explosion::kBoom1;
  double ox = 0;
  double oy = 0;
  Int points = 0;
};

// A class's start values, as its family lists them: first sprite, layer,
// Life, dmg and its death.
struct EnemyRow {
  Int image = 0;
  Int order = 3;
  StartValue life;
  StartValue dmg;
  Death death;
};

// Sets Image, order, Life and dmg from the row.
void StartEnemy(const Game& game, TGameObject& object, const EnemyRow& row);

// Appends a new enemy of class T, started from its row at (x, y).
template <class T>
T* SpawnEnemy(Game& game, const EnemyRow& row, double x, double y) {
  T* object = Spawn<T>(game);
  object->X = x;
  object->Y = y;
  StartEnemy(game, *object, row);
  return object;
}

// A killed enemy dies in this frame's Collide, which runs after its
// UpdateState: until then it must not turn, launch or release anything.
inline bool Alive(const TGameObject& object) { return object.Life > 0; }

// What a death leaves: its explosion at Int(X + ox), Int(Y + oy) and its
// points on the score.
void LeaveDeath(Game& game, const TGameObject& object, const Death& death);

// The enemy death: when Life is 0 or below, the object leaves the list,
// leaves its explosion and adds its points to the score. Returns whether it
// died.
bool EnemyDeath(Game& game, TGameObject& object, const Death& death);
inline bool EnemyDeath(Game& game, TGameObject& object, const EnemyRow& row) {
  return EnemyDeath(game, object, row.death);
}

// A wreck: as the enemy death, but the object stays on layer 1 with Life 1,
// in its dead state and with its dead sprite.
bool Wreck(Game& game, TGameObject& object, Int dead_state, Int dead_sprite, const Death& death);

// The standard box: off the play area by more than a sprite.
inline bool OffStandardBox(const TGameObject& object) {
  return object.Y > 192 || object.Y < -16 || object.X < -16 || object.X > 240;
}
// Off any box: strictly left of `left`, above `top`, right of `right`, below `bottom`.
inline bool OffBox(const TGameObject& object, double left, double top, double right, double bottom) {
  return object.Y > bottom || object.Y < top || object.X < left || object.X > right;
}
// The standard box widened to the right edge of the play area.
inline bool OffWideBox(const TGameObject& object) { return OffBox(object, -16, -16, 256, 192); }

inline void RemoveObject(Game& game, TGameObject& object) { game.GameObjectList.Remove(&object); }

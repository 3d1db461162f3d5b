#include "player/weapons_laser.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kLaserEffect = 1;
constexpr int kLaserWeapon = 8;
constexpr Int kCarrierFrames = 16;
constexpr Float kSegmentHeight = 16;
constexpr Byte kDamagePeriodLimit = 7;

// The hit area pierces and reaches the enemy shots of layer 4.
constexpr ShotRules kHitAreaRules{2, 4, false, false, kDamagePeriodLimit};

enum class Kind { kSegment, kHitArea };

// What a firing builds, in this order, by power.
struct ColumnRow {
  int power;
  Kind kind;
  Float dx;       // X = player's x + dx
  Float start_y;  // Y = player's y + start_y
  Int image;
  Int functions;  // growth steps, negative
  Float speed;
  Float stop_y;  // the stop line, player's y + stop_y
};
constexpr ColumnRow kColumnRows[] = {
    {1, Kind::kSegment, 4, 6, 1851, -4, 4, -10},  {1, Kind::kHitArea, 10, 6, 1900, -4, 4, -10},
    {2, Kind::kSegment, 0, 6, 1852, -6, 10, -10}, {2, Kind::kSegment, 9, 6, 1852, -6, 10, -10},
    {2, Kind::kHitArea, 5, 6, 1905, -6, 10, -10}, {3, Kind::kSegment, -12, 18, 1853, -11, 8, 0},
    {3, Kind::kSegment, 20, 18, 1853, -11, 8, 0}, {3, Kind::kHitArea, -12, 18, 1912, -11, 8, 0},
};

void CountDamageFrames(Byte& boss_dmg_time) {
  boss_dmg_time = static_cast<Byte>(boss_dmg_time + 1);
  if (boss_dmg_time > kDamagePeriodLimit) boss_dmg_time = 0;
}

template <class T>
T* StartColumnObject(Game& game, Float xstart, Float ystart, Int imagestart, Int functionsstart, Float speedstart,
                     Float dxstart, Float dystart) {
  T* part = Spawn<T>(game);
  part->X = xstart;
  part->Y = ystart;
  part->Image = imagestart;
  part->Functions = functionsstart;
  part->speed = speedstart;
  part->dx = dxstart;
  part->dy = dystart;
  return part;
}

// The head of any column has left the screen: no column and no hit area of
// the firing grows any further.
void StopAllGrowth(Game& game) {
  for (TGameObject* object : game.GameObjectList) {
    if (IsA<TWeapon8b>(*object) || IsA<TWeapon8HA>(*object)) {
      if (object->Functions < 0) object->Functions = 0;
    }
  }
}

}  // namespace

// ------------------------------------------------------------- TWeapon8

void TWeapon8::Create(Game& game, Int, Int) {
  TWeapon8* carrier = Spawn<TWeapon8>(game);
  carrier->X = game.X_Player + 20;
  carrier->Y = game.Y_Player + 11;
  carrier->Image = 1;
  carrier->order = 5;
  carrier->Time = kCarrierFrames;
  carrier->Functions = FiringPower(game, kLaserWeapon);
  PlayFiringSound(game, kLaserEffect);
}

void TWeapon8::UpdateState(Game& game) {
  if (Time == kCarrierFrames) {
    const Float xp = game.X_Player, yp = game.Y_Player;
    bool built = false;
    for (const ColumnRow& row : kColumnRows) {
      if (row.power != Functions) continue;
      auto create = row.kind == Kind::kSegment ? &TWeapon8b::Create : &TWeapon8HA::Create;
      create(game, xp + row.dx, yp + row.start_y, row.image, row.functions, row.speed, row.dx, yp + row.stop_y);
      built = true;
    }
    // A firing without a power builds no column that could give the slot back.
    if (!built) ReturnSlot(game, Slot::kSpecial);
  }
  if (Time > 0) Time -= 1;
  if (Time == 0) game.GameObjectList.Remove(this);
}

// ------------------------------------------------------------- TWeapon8b

void TWeapon8b::Create(Game& game, Float xstart, Float ystart, Int imagestart, Int functionsstart, Float speedstart,
                       Float dxstart, Float dystart) {
  TWeapon8b* segment =
      StartColumnObject<TWeapon8b>(game, xstart, ystart, imagestart, functionsstart, speedstart, dxstart, dystart);
  segment->order = 6;
  segment->Life = 0;
  segment->dmg = 0;
}

void TWeapon8b::UpdateState(Game& game) {
  CountDamageFrames(boss_dmg_time);
  X = game.X_Player + dx;
  Y -= speed;
  if (Y < dy && Functions < 0) {
    Functions += 1;
    // Made 16 below this one plus a step, it rises by that step in this same
    // pass and so stands right under this segment.
    TWeapon8b::Create(game, static_cast<Float>(X), static_cast<Float>(Y + kSegmentHeight + speed), Image, Functions,
                      speed, dx, dy);
    Functions = 0;
  }
  if (Y < 0) {
    StopAllGrowth(game);
    game.GameObjectList.Remove(this);
    if (game.GameObjectList.CountOf<TWeapon8b>() == 0) ReturnSlot(game, Slot::kSpecial);
  }
}

// ------------------------------------------------------------- TWeapon8HA

void TWeapon8HA::Create(Game& game, Float xstart, Float ystart, Int imagestart, Int functionsstart, Float speedstart,
                        Float dxstart, Float dystart) {
  TWeapon8HA* area =
      StartColumnObject<TWeapon8HA>(game, xstart, ystart, imagestart, functionsstart, speedstart, dxstart, dystart);
  area->order = 5;
  area->Life = 1;
  area->dmg = 0.25f * static_cast<Float>(FiringPower(game, kLaserWeapon));
}

void TWeapon8HA::UpdateState(Game& game) {
  CountDamageFrames(boss_dmg_time);
  X = game.X_Player + dx;
  Y -= speed;
  Life = 1;
  // The stop line climbs a segment per step, so the area changes image in
  // the frames in which its column gains a segment.
  if (Y < dy && Functions < 0) {
    dy -= kSegmentHeight;
    Functions += 1;
    Image += 1;
  }
  if (Y < -SpriteHeight(game, Image)) game.GameObjectList.Remove(this);
}

void TWeapon8HA::Collide(Game& game) { SpecialHitScan(game, *this, kHitAreaRules, boss_dmg_time); }

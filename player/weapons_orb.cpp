#include "player/weapons_orb.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kCircleEffect = 21;
constexpr Byte kOrbWeapon = 4;
constexpr Byte kPayEveryLimit = 63;  // pays on every 64th frame

// Both pierce: they never lose Life, so they hit an ordinary target on
// every frame of overlap.
constexpr ShotRules kOrbRules{3, 4, false, false, 7};
constexpr ShotRules kCorkscrewRules{2, 3, false, false, 7};

// One row per power, 1 to 3. The corkscrew starts where the orb's offset
// starts, moved by (-10, +4).
struct CircleRow {
  Int first_image;  // the two frames are first_image and first_image + 1
  Float speed;
  Float start_angle;
  Float x_offset, y_offset;
  Float turn;
};
constexpr CircleRow kOrbRows[3] = {
    {1834, 8, 77.5f, 44, -8, 11.25f},
    {1834, 16, 55, 42, -16, 22.5f},
    {1836, 16, 55, 34, -24, 22.5f},
};
constexpr CircleRow kCorkscrewRows[3] = {
    {1838, 6, 77.5f, 34, -4, 11.5f},
    {1838, 12, 55, 32, -12, 22.5f},
    {1840, 12, 55, 24, -20, 22.5f},
};

const CircleRow* RowFor(const CircleRow (&rows)[3], int power) {
  return power >= 1 && power <= 3 ? &rows[power - 1] : nullptr;
}

// Every second frame the next image of the pair.
void Animate(TGameObject& shot, const CircleRow* row) {
  if (shot.Time > 1) {
    shot.Image += 1;
    shot.Time = 0;
  }
  if (row && shot.Image > row->first_image + 1) shot.Image = row->first_image;
}

void Turn(TGameObject& shot, const CircleRow* row) {
  if (row) shot.angle += row->turn;
  shot.dx = static_cast<Float>(Cos(shot.angle));
  shot.dy = static_cast<Float>(Sin(shot.angle));
}

}  // namespace

// ------------------------------------------------------------- TWeapon4

void TWeapon4::Create(Game& game, Int, Int) {
  TWeapon4* orb = Spawn<TWeapon4>(game);
  orb->Image = 1;
  orb->order = 5;
  const int power = FiringPower(game, kOrbWeapon);
  if (const CircleRow* row = RowFor(kOrbRows, power)) {
    orb->Image = row->first_image;
    orb->dmg = static_cast<Float>(power);
    orb->speed = row->speed;
    orb->angle = row->start_angle;
    orb->X_YellowOrb = row->x_offset;
    orb->Y_YellowOrb = row->y_offset;
  }
  PlayFiringSound(game, kCircleEffect);
}

void TWeapon4::UpdateState(Game& game) {
  CountShotFrames(*this, boss_dmg_time, kOrbRules.damage_period_limit);
  shot_time = static_cast<Byte>(shot_time + 1);
  if (shot_time > kPayEveryLimit) {
    shot_time = 0;
    if (game.chip >= game.use_chip) game.chip -= game.use_chip;
  }
  // The power is read anew every frame, not kept from the firing.
  const CircleRow* row = RowFor(kOrbRows, FiringPower(game, kOrbWeapon));
  Turn(*this, row);
  Animate(*this, row);
  X_YellowOrb += dx * speed;
  X = game.X_Player + X_YellowOrb;
  Y_YellowOrb += dy * speed;
  Y = game.Y_Player + Y_YellowOrb;
  if (game.weapon != kOrbWeapon || game.shot <= 0) {
    // Its Collide still runs in this frame, at this last position.
    game.GameObjectList.Remove(this);
    ReturnSlot(game, Slot::kSpecial);
  }
}

void TWeapon4::Collide(Game& game) { SpecialHitScan(game, *this, kOrbRules, boss_dmg_time); }

// ------------------------------------------------------------- TWeapon5

void TWeapon5::Create(Game& game, Int, Int) {
  TWeapon5* shot = Spawn<TWeapon5>(game);
  shot->Image = 1;
  shot->Life = 32;
  shot->order = 5;
  const int power = FiringPower(game, 5);
  if (const CircleRow* row = RowFor(kCorkscrewRows, power)) {
    shot->Functions = power;
    shot->Image = row->first_image;
    shot->dmg = static_cast<Float>(power);
    shot->speed = row->speed;
    shot->angle = row->start_angle;
    shot->X = game.X_Player + row->x_offset;
    shot->Y = game.Y_Player + row->y_offset;
  }
  PlayFiringSound(game, kCircleEffect);
}

void TWeapon5::UpdateState(Game&) {
  CountShotFrames(*this, boss_dmg_time, kCorkscrewRules.damage_period_limit);
  const CircleRow* row = RowFor(kCorkscrewRows, Functions);
  Turn(*this, row);
  Animate(*this, row);
  X = X + dx * speed;
  // The circle's centre climbs half a pixel a frame.
  Y = Y + (dy * speed - 0.5f);
  EndOffScreen(*this);
}

void TWeapon5::Collide(Game& game) {
  SpecialHitScan(game, *this, kCorkscrewRules, boss_dmg_time);
  ShotDeath(game, *this, Slot::kSpecial);
}

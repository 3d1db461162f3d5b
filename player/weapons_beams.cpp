#include "player/weapons_beams.h"

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kBeamEffect = 19;
constexpr Byte kPayEveryLimit = 63;  // pays on every 64th frame
constexpr Int kFlickerShift = 16;

// A beam pierces: it never loses Life.
constexpr ShotRules kBeamRules{2, 3, false, false, 7};

constexpr Float kRightBeamX = 20, kLeftBeamX = -29, kPairY = 11;

void StartBeam(Game& game, TGameObject& beam, Int image, int weapon) {
  beam.Image = image;
  beam.order = 5;
  beam.dmg = static_cast<Float>(game.WeaponPower(weapon));
  beam.Life = 32;
  beam.speed = 0;
}

// The counters, the payment and the flicker phase that every beam keeps.
// Returns whether the beam flickers out this frame.
bool StepBeam(Game& game, TGameObject& beam, Byte& boss_dmg_time, Byte& shot_time) {
  CountShotFrames(beam, boss_dmg_time, kBeamRules.damage_period_limit);
  shot_time = static_cast<Byte>(shot_time + 1);
  if (shot_time > kPayEveryLimit) {
    shot_time = 0;
    // The price of what is selected now, paid whether or not the chips last.
    game.chip -= game.use_chip;
  }
  if (beam.Time == 2) {
    beam.Time = 0;
    return true;
  }
  return false;
}

// A beam lasts while the key is held and a shot is affordable; its Collide
// still runs in the frame it ends.
void EndUnlessHeld(Game& game, TGameObject& beam) {
  if (game.platform.KeyDown(platform::kKeyLeftControl) && game.shot > 0) return;
  game.GameObjectList.Remove(&beam);
  ReturnSlot(game, Slot::kSpecial);
}

}  // namespace

// ------------------------------------------------------------- TWeapon6

void TWeapon6::Create(Game& game, Int, Int) {
  TWeapon6* beam = Spawn<TWeapon6>(game);
  StartBeam(game, *beam, 1820, 6);
  beam->X = game.X_Player + 4;
  beam->Y = game.Y_Player - 32;
  PlayFiringSound(game, kBeamEffect);
}

void TWeapon6::UpdateState(Game& game) {
  const bool shifted = StepBeam(game, *this, boss_dmg_time, shot_time);
  X = game.X_Player + 4;
  Y = game.Y_Player - 32;
  if (shifted) Y += kFlickerShift;
  EndUnlessHeld(game, *this);
}

void TWeapon6::Collide(Game& game) { SpecialHitScan(game, *this, kBeamRules, boss_dmg_time); }

// ------------------------------------------------------------- TWeapon7

void TWeapon7::Create(Game& game, Int, Int) {
  TWeapon7* right = Spawn<TWeapon7>(game);
  StartBeam(game, *right, 1810, 7);
  right->X = game.X_Player + kRightBeamX;
  right->Y = game.Y_Player + kPairY;
  TWeapon7* left = Spawn<TWeapon7>(game);
  StartBeam(game, *left, 1810, 7);
  left->Functions = 1;
  left->Time = 1;
  left->X = game.X_Player + kLeftBeamX;
  left->Y = game.Y_Player + kPairY;
  PlayFiringSound(game, kBeamEffect);
}

void TWeapon7::UpdateState(Game& game) {
  const bool shifted = StepBeam(game, *this, boss_dmg_time, shot_time);
  X = game.X_Player + (Functions == 1 ? kLeftBeamX : kRightBeamX);
  Y = game.Y_Player + kPairY;
  if (shifted) X += kFlickerShift;
  EndUnlessHeld(game, *this);
}

void TWeapon7::Collide(Game& game) { SpecialHitScan(game, *this, kBeamRules, boss_dmg_time); }

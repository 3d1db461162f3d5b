// The eye corridors' ground pieces and their blob. The immortal blob drifts
// down from the top edge toward the ship, switches off every player shot it
// overlaps and vanishes when it touches the ship; nothing can destroy it. The
// hole sprays bullets in a turning sweep. Three eye turrets ride the ground,
// fire at the ship and stay behind as wrecks: the transparent eye releases
// homing blue eyes, the big eyes fire aimed red eyes; the big eye that the
// maps place under a boss id is only a very hard one, no boss.
#pragma once

#include "enemies/enemy_kit.h"
#include "frame/class_registry.h"
#include "frame/game_object.h"

// Falls straight down for 63 frames, then every 64 frames turns toward the
// ship's centre at a multiple of 22.5 degrees. It leaves only below the
// screen; at a side or the top it stays and can come back. Time is its
// animation counter, Functions its re-aim counter; Life is held at 1.
class TGreenImmortality : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Fires a turret bullet every 8 frames, each 22.5 degrees further round,
// from where it stood before the frame's scroll. angle is its animation
// counter, dx the sweep's direction, Time its firing counter.
class THole : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the three eye turrets apart.
struct EyeTurretKind {
  Int sprite;
  Int wreck_sprite;
  StartValue life;
  double cell_oy;         // its top from its cell's top, once it has scrolled
  bool lies_a_step_low;   // placed without taking off the first scroll step
  Int count;              // the firing counter's step: up, or down below 0
  Int fire_at;            // the counter's value on a firing frame
  bool aimed_red_eye;     // an aimed TRedEye, else a TBlueEye that starts down
  double centre;          // its shots and its explosion leave from X, Y + this
  Int points;
};
inline constexpr EyeTurretKind kTransparentEyeKind{1295, 342, PerLevel(1.25f), 0, false, 1, 80, false, 0, 300};
inline constexpr EyeTurretKind kBigEyeKind{1296, 1297, PerLevel(1.25f), -16, false, 1, 64, true, 8, 400};
// Its counter runs below 0, so on 63 frames of every 64 it is a tough target.
inline constexpr EyeTurretKind kBossBigEyeKind{1296, 1297, Fixed(348), 0, true, -1, -64, true, 8, 400};

// Scrolls with the ground on layer 2, fires once a counter lap, and when
// destroyed stays on layer 1 as a silent wreck (Functions 1) until it leaves
// below the screen.
template <const EyeTurretKind& Kind>
class TEyeTurret : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TTransparentEye = TEyeTurret<kTransparentEyeKind>;
using TBigEye = TEyeTurret<kBigEyeKind>;
using TBOSS_BigEye = TEyeTurret<kBossBigEyeKind>;

void RegisterEyeTurrets(ClassRegistry& registry);

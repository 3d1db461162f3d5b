// The plants of the corridors. Two grow on the scrolling ground: the tulip
// lobs shots, the dandelion seed waits and then launches itself once at the
// ship. Two flyers come in from the top and turn back: the lacusovagus in one
// of three lanes, the red one firing all the while as it brakes. The grenade
// flowers fall to a fixed height and burst into seventeen particles that
// swing toward the ship's quarter of the screen.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Sits on its map cell and lobs two thrown shots in every 32 frames; Time is
// the cycle counter.
class TFlowerTulip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Waits on its map cell (Functions 0, layer 2) for the frames held in dx,
// counting them in speed, then launches straight at where the ship is
// (Functions 1, layer 3) and never turns again.
class TFlowerDandelion : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Enters from the top in lane Functions (0 left, 1 middle, 2 right), the side
// lanes curving inward, and turns back up once it is halfway down the
// screen; Time counts its frames for the sprite changes.
class TLacusovagus : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Drops in at the middle, brakes, comes to rest and climbs out ever faster,
// throwing a shot every 8 frames (Functions counts them); Time counts the
// climbing frames.
class TLacusovagusRed : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two kinds of grenade particle apart.
struct GrenadeParticleColour {
  Int first_sprite;  // of four in a loop
  double death_offset;  // the explosion's offset right and down
};
inline constexpr GrenadeParticleColour kGrenadeParticle{1009, 8};
inline constexpr GrenadeParticleColour kGrenadeParticleBlue{1013, 0};

// Flies from (xstart, ystart) at 1.5 times the unit direction (dxstart,
// dystart), pulled every frame toward the ship's side and height, twice as
// hard sideways, with no limit: it swings to and fro across the ship.
template <const GrenadeParticleColour& Colour>
class TFlowerGrenadeParticleOf : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float dxstart, Float dystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TFlowerGrenadeParticle = TFlowerGrenadeParticleOf<kGrenadeParticle>;
using TFlowerGrenadeParticleBlue = TFlowerGrenadeParticleOf<kGrenadeParticleBlue>;

// What tells the two grenades apart. One falls at the speed its map cell
// gives it; the other at a speed of its own.
struct GrenadeColour {
  Int first_sprite;
  bool speed_from_cell;
  Float speed;  // when not from the cell
  void (*particle)(Game& game, Int xstart, Int ystart, Float dxstart, Float dystart);
};
inline constexpr GrenadeColour kFlowerGrenade{692, true, 0, &TFlowerGrenadeParticle::Create};
inline constexpr GrenadeColour kFlowerGrenadeBlue{693, false, 1.5f, &TFlowerGrenadeParticleBlue::Create};

// Falls from a random column of the top edge at `speed` and bursts into a
// ring of particles below Y 56. It has no other way out: one that does not
// fall stays until it is shot.
template <const GrenadeColour& Colour>
class TFlowerGrenadeOf : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float speedstart)
    requires(Colour.speed_from_cell);
  static void Create(Game& game, Int xstart, Int ystart)
    requires(!Colour.speed_from_cell);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TFlowerGrenade = TFlowerGrenadeOf<kFlowerGrenade>;
using TFlowerGrenadeBlue = TFlowerGrenadeOf<kFlowerGrenadeBlue>;

void RegisterFlowers(ClassRegistry& registry);

// The other enemies of the space corridors. Five enter along the top edge:
// the red alien ship flies straight at the ship, the blue one swings in from
// a side firing aimed circular shots, the armoured star sinks slowly, and the
// rhombi drop in an arc toward the ship's side and climb out again. Two are
// ground turrets on a map cell that open, fire while open, close again and
// stay on the ground as wrecks; the big one holds the stage end like a boss.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Flies at speed 2 at a multiple of 15 degrees toward where the ship was.
class TAlienShipRed : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Swings out from one side and back across the screen on a curve (speed is
// the side's sign, +1 left, -1 right), firing every 30 frames.
class TAlienShipBlue : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Sinks at one of three speeds; hard to shoot down.
class TStarBlue : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two rhombi apart: their four sprites and their Life (a
// factor of the corridor's difficulty).
struct RombikColour {
  Int first_sprite;
  Float life;
};
inline constexpr RombikColour kRombikYellow{808, 1};
inline constexpr RombikColour kRombikRed{812, 4};

// Drops in an arc that drifts one pixel a frame toward the ship's side and
// climbs out at the top; the sides do not remove it.
template <const RombikColour& Colour>
class TRombik : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TRombikYellow = TRombik<kRombikYellow>;
using TRombikRed = TRombik<kRombikRed>;

// The ground turret: closed on layer 1, it opens onto layer 2, fires at the
// ship while open and closes again; Functions is its state, Time its timer
// and dmg its fire counter. Destroyed, it stays as a wreck.
class TPushka : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The big turret, one cell higher, on the same cycle with its own timers. It
// counts as a boss from its creation to its death; the death that leaves no
// boss alive sets off the boss-death flash and lets the scroll start again.
class TPushkaBig : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterAlienShips(ClassRegistry& registry);

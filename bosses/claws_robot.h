// The claws robot ship: a counted boss of four objects under one group
// number. The body hangs near the top of the screen, follows the ship's
// column and fires rockets to both sides; below it two claws slide apart and
// together again every 243 frames, and the open left claw drops a falling
// laser curtain. First only the invisible hit area at the body's top-left
// can be worn down; when it falls the claws break off, leave the group and
// sink as ordinary targets, and the body fights on alone, dropping a curtain
// of its own every 17 frames, until its death ends the boss.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// What tells the two colours apart: the sprites of body and claws, and what
// the hit area adds to a claw's sprite to show it damaged (both colours
// share the damaged sprites).
struct ClawsRobotColour {
  Int body_sprite;
  Int left_claw_sprite;
  Int right_claw_sprite;
  Int damage_step;
};
inline constexpr ClawsRobotColour kClawsRobotShip{1478, 1482, 1487, 3};
inline constexpr ClawsRobotColour kClawsRobotShipGreen{1480, 1483, 1488, 2};

// Time the phase clock counting down: the entry to -128, phase 1 looping
// from -191 to -382, phase 2 from -383 to -400. Functions times the rockets.
// Life is held at 0 until the hit area hands the fight over in phase 2.
// Publishes its position and Time.
template <const ClawsRobotColour& Colour>
class TClawsRobotShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_ClawsRobotShip = TClawsRobotShip<kClawsRobotShip>;
using TBOSS_ClawsRobotShip_Green = TClawsRobotShip<kClawsRobotShipGreen>;

// A claw: dx its slide from the closed place, dy its state (0 closed, 2
// opening, 3 closing, 4 broken off), Time its cycle clock, Functions 1 once
// broken off, when it has left the group, takes shots and sinks.
template <const ClawsRobotColour& Colour>
class TClawsRobotShipLClaw : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_ClawsRobotShip_LClaw = TClawsRobotShipLClaw<kClawsRobotShip>;
using TBOSS_ClawsRobotShip_LClaw_Green = TClawsRobotShipLClaw<kClawsRobotShipGreen>;

template <const ClawsRobotColour& Colour>
class TClawsRobotShipRClaw : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_ClawsRobotShip_RClaw = TClawsRobotShipRClaw<kClawsRobotShip>;
using TBOSS_ClawsRobotShip_RClaw_Green = TClawsRobotShipRClaw<kClawsRobotShipGreen>;

// The hit area at the body's top-left, a boss target from the start: Time
// counts down to -128, where it gets its Life, and rests at -129. Its fall
// breaks the claws off and starts the body's phase 2.
template <const ClawsRobotColour& Colour>
class TClawsRobotShipHitArea : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_ClawsRobotShip_Claws_HitArea = TClawsRobotShipHitArea<kClawsRobotShip>;
using TBOSS_ClawsRobotShip_Claws_HitArea_Green = TClawsRobotShipHitArea<kClawsRobotShipGreen>;

// One segment of a laser curtain (both colours): waits -Functions frames,
// then falls 16 a frame. Its Life returns to 1 every frame and it has no
// death, so it always hurts the ship and no weapon destroys it.
class TBOSS_ClawsRobotShip_LaserParticle : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

void RegisterClawsRobot(ClassRegistry& registry);

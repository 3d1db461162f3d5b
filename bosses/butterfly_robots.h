// The butterfly ship and the invisible robot ships: bosses of one object
// each, counted in the boss count. The butterfly blinks in, then swings
// around a point of the screen, shot-proof, and stops at intervals to hover
// with its wings beating and blue rockets leaving; only a hovering butterfly
// can be destroyed. A robot ship waits unseen, blinks in at a random place,
// turns solid and fires a ring of sixteen rockets, blinks out and vanishes,
// over and over; it can be hit only while solid.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Time the phase clock counting down from 0; Functions 0 entry, 1 orbit,
// 2 hover; dx, dy the orbit's velocity; speed the wing and fire counter of
// the hover; angle the next rocket's start direction off straight up, in
// sixteenths of a turn (0, -4, 4).
// Velocity and counters carry over from phase to phase. Life is negative
// (shot-proof) in the orbit and turned positive for each hover.
class TBOSS_ButterflyShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two robot ships apart.
struct RobotShipKind {
  Float life;
  Float dmg;
  Int sprite;  // while shown
  void (*fire)(Game& game, Int x, Int y, Int direction);  // one rocket of the ring
  Int points;
};
void FireRocket(Game& game, Int x, Int y, Int direction);
void FireRocketBlue(Game& game, Int x, Int y, Int direction);
inline constexpr RobotShipKind kInvisibleRobotShip{80, 24, 1494, &FireRocket, 4000};
inline constexpr RobotShipKind kInvisibleRobotShipRed{120, 96, 1493, &FireRocketBlue, 8000};

// Time the cycle clock; Functions 0 hidden, 1 blinking (on layer 1), 2 solid
// (on layer 3, a boss target).
template <const RobotShipKind& Kind>
class TInvisibleRobotShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};
using TBOSS_InvisibleRobotShip = TInvisibleRobotShip<kInvisibleRobotShip>;
using TBOSS_InvisibleRobotShipRed = TInvisibleRobotShip<kInvisibleRobotShipRed>;

void RegisterButterflyRobots(ClassRegistry& registry);

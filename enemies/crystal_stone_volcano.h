// The crystal family. A small crystal and a stone appear at a random point,
// blink there untouchable and attack from their 90th frame: the crystal flies
// one aimed line fast, the stone drifts slowly and aims anew every 24 frames.
// A volcano stands on the scrolling ground as two objects of one class, a
// cone that spits a particle every 16 frames and a hit box that carries its
// Life; when the hit box is destroyed the cone goes cold and both stay on the
// ground. Its particles steer toward the ship's quadrant.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Blinks on layer 1 until its 90th frame, then flies at 3.75 toward the
// ship's upper left, at a multiple of 22.5 degrees, sparkling.
class TSmallCrystal : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Blinks on layer 1 until its 90th frame, then drifts at 1.4 toward the
// ship's centre, aiming anew every 24 frames.
class TStone : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Both objects of a volcano, told apart by Functions: the cone erupts at 0
// and is cold at 2; the hit box is always 2. Both carry the volcano's group
// number in bg_function.
class TVolcano : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// Starts upward and speeds up toward the ship's quadrant, without limit.
class TVolcanoParticle : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterCrystalStoneVolcano(ClassRegistry& registry);

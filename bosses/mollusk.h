// The mollusk boss: a body that flickers in, then jumps on the spot where it
// landed, drifting toward the ship and firing three rockets at the top of
// every jump; feet whose sprite follows its vertical speed; and an
// invisible hit area that carries the fight.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// The body: Functions 0 entry, 1 rising, 2 falling after the volley.
// Publishes its position and dy.
class TBOSS_Mollusk : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The feet, 80 below the body: Time counts the fall, Functions the rise.
class TBOSS_Mollusk_foots : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The hit area, 16 below the body: on layer 1 through the entry, a boss
// target from then on; its death is the boss's.
class TBOSS_Mollusk_HitArea : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterMollusk(ClassRegistry& registry);

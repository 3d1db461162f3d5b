// Before a boss: the trigger clears the screen of enemies and shots, fades
// the corridor's music out, sounds the warning and later starts the boss
// music. The red light pulses the clear colour red.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// X the music variant (0 none, 1..3 tracks 3..5), Time frames lived, angle
// the fading volume, Functions 1 once the fade is over.
class TBeforeTheBoss : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// dx the red level, Functions the direction (0 rising, 1 falling).
class TRedLight : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

void RegisterBossTrigger(ClassRegistry& registry);

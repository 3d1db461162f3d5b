// The wave script: (delay, id) pairs beside the map file that bring enemies
// and bosses in by time. An invisible timer loads it on its first update and
// hands each id to the factory when its delay has run out.
#pragma once

#include <vector>

#include "frame/game_object.h"

class TTimer : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  std::vector<Int> CallingArray;
  Int monster_loaded = 0;
  Int time2 = -1;
  Int monster = 0;  // the id to create next, not the group counter
};

// Reads the wave file of MapDirectory into every timer in the list.
void LoadMonsterArray(Game& game);

// The reward room after a cleared corridor: the corridor's reward list is
// handed out one item every 77 frames, each leaving its icon in a grid, and
// then the room leaves for the planet choice. Both classes lie on layer 0.
#pragma once

#include <vector>

#include "frame/game_object.h"

// The room's controller. dmg is the index of the next entry (the items handed
// out so far), dx and dy the place of the next icon, Time the frames since the
// room began or since the last item, Functions 1 once the exit was requested.
class TBonus : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  // The reward list in file order; entries the file does not fill stay 0.
  std::vector<Int> bonusA;
};

// An icon of an item handed out: Image is the item number. `scorestart` is its
// place in the list counted from 1 and has no further use.
class TBonusItem : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int imagestart, Int scorestart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// Room for this many entries: a longer reward file keeps its first ones, and
// the list ends there at the latest.
constexpr Int kBonusEntries = 123;

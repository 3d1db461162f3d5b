// The strip along the bottom of the play area in flight and in the
// transformation scene: two background strips, the heart, the energy bar with
// its cells, and the icon of the selected special weapon. All lie on layer 9,
// so they go on acting while the inventory is open, and they move to the top
// of the screen while it is (text 5) and back down when it closes (text 1).
#pragma once

#include "frame/game_object.h"

// The background strip under the bar's left end; the bomb flashes it.
class TBlackLine1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The background strip that covers the empty part of the bar.
class TBlackLine2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

class THeart : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The bar: one pixel to the right per unit of energy. It also refills the
// energy from an empty bar, one unit per frame up to max_energy, caps energy
// at the bar level new_energy and keeps hp (whole cells) for the texts.
class TEnergyLine : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A cell of a bar that fills up: placed by max_hp (the cells made so far).
// While the bar passes 9, 17, ..., 257 a cell adds the next cell and one
// extra unit of energy.
class TEnergy1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A cell of a bar that starts full, xstart pixels right of the first cell.
class TEnergy0 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The selected weapon's icon at the power it fires with (its own power, 3 for
// any above 3); a weapon not owned leaves the icon shown before.
class TShotIMG : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

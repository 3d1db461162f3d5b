// The inventory overlay over a frozen corridor: key icons, attack and shield
// pips, the icons of the owned weapons on their grid, and the cursor that
// picks the special weapon. All of it lives on layer 10, which the main loop
// keeps running while `inv` is set.
#pragma once

#include "frame/game.h"
#include "frame/game_object.h"
#include "player/weapon_tables.h"

constexpr Int kInventoryLayer = 10;

// One icon per key held, in a row under "KEY ".
class TKeys : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// One pip per point of attack, right of "ATTACK ".
class TAttack : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// One pip per point of shield, right of "SHIELD ".
class TShield : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The icons of the owned weapons, each on its grid cell.
class TWeapon_IMG : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The grid cursor. dx and dy count how long the horizontal and vertical
// arrows have been held, for the key repeat; every frame the cell under it
// becomes the selected weapon, and Tab closes the overlay.
class TObruch : public TGameObject {
 public:
  Byte weapons_array[kGridColumns][kGridRows] = {};  // [column][row]: power owned on that cell
  Int xo = 0;  // column 0..4
  Int yo = 0;  // row 0..2

  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

 private:
  enum class Walk { kRowForward, kRowBackward, kColumnForward, kColumnBackward };
  void StepOnce(Walk walk);
  void Move(Game& game, Walk walk);
  void Place();
  void Close(Game& game);
  void SelectCellUnder(Game& game);
};

// The laser: columns of 16-pixel segments that grow upward from the ship and
// slide sideways with it, and one hit area that rises with the column's head
// and strikes everything it overlaps, enemy shots included.
#pragma once

#include "frame/game_object.h"

// The invisible carrier of a firing: it builds the columns and the hit area
// in its first frame and lives 16 frames. Time the frames left, Functions the
// power.
class TWeapon8 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// One segment of a column. dx the offset from the player's x, dy the stop
// line whose passing grows the column, Functions the growth steps still to
// come (negative, up to 0). The last segment to leave the screen gives the
// firing's slot back.
class TWeapon8b : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int imagestart, Int functionsstart, Float speedstart,
                     Float dxstart, Float dystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Byte boss_dmg_time = 0;
};

// The column's hit area: one image further per growth step. Fields as
// TWeapon8b; dmg the damage factor, Life held at 1 and never read.
class TWeapon8HA : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int imagestart, Int functionsstart, Float speedstart,
                     Float dxstart, Float dystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;

  Byte boss_dmg_time = 0;
};

// The walking stage: the heroine on foot in a square grid of rooms, each a
// screen of 16 x 13 tiles read from a map of the corridor's form. Leaving the
// screen builds the next room just beyond that edge and slides it in; doors
// open when shot. While walk tiles are on screen the mouse paints the map in
// memory, for the map editor to save.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Set-up of mode 6.
void walk(Game& game);

// The side of the square grid of rooms in the loaded map, or 0 when the map
// is not a whole square of rooms (or holds none): then no room changes.
Int WalkGridSide(const Game& game);
// The first map value of room (level_X, level_Y) of a grid of side `side`.
Int WalkRoomStart(Int side, Int level_X, Int level_Y);

// One tile of a room. bg_function the cell's map id, Functions and Time the
// map indices of its sprite value and its id; dx the slide (0 still, -1 left,
// -2 right, -3 up, -4 down), dy the slide's progress in pixels.
class TBackGroundWalk : public TGameObject {
 public:
  // Loads the map when its file exists and builds the room at bg_loaded on
  // the screen.
  static void CreateAll(Game& game);
  // Builds the room at bg_loaded with its bottom row at y = row_origin and its
  // left column at x = column_origin.
  static void CreateAll2(Game& game, Int row_origin, Int column_origin);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

 private:
  void Slide(Game& game);
  void EditWithMouse(Game& game);
};

// A door: closed (657, layer 2, Life 4) until shot down, then open for good
// (649 + kind, layer 1). Functions the kind.
class TPortal : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A room manager that builds the first room off to the right of the screen.
class TBGW_Management : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}

  Int level_X = 0;
  Int level_Y = 0;
  bool room_built = false;  // a second build would stack 208 more tiles
};

void RegisterWalkMap(ClassRegistry& registry);

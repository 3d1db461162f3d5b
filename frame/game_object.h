// The base of every object on screen or acting over time. Each class derives
// directly from TGameObject, reuses its fields as its own counters and flags,
// and has a class operation Create(game, xstart, ystart, ...) that makes its
// objects and appends them to the game's list.
#pragma once

#include <memory>

#include "frame/numeric.h"
#include "platform/object_list.h"

struct Game;

class TGameObject : public platform::Listed {
 public:
  TGameObject() = default;
  TGameObject(const TGameObject&) = delete;
  TGameObject& operator=(const TGameObject&) = delete;
  virtual ~TGameObject() = default;

  Double X = 0;
  Double Y = 0;
  Float dx = 0;
  Float dy = 0;
  Float angle = 0;
  Float speed = 0;
  Int Image = 0;
  Int bg_function = 0;
  Float Life = 0;
  Int Time = 0;
  Int Functions = 0;
  Int order = 0;
  Float dmg = 0;

  // Draws sprite Image with its top-left corner at the floor of (X, Y), in
  // screen pixels at the display scale. No class draws itself otherwise.
  virtual void DrawSelf(Game& game);
  virtual void DrawFigures(Game& game);
  virtual void UpdateState(Game& game) = 0;
  virtual void Collide(Game& game) = 0;

  // Empties the game's object list.
  static void fnClear(Game& game);
};

// Whether `object` is of class T (the exact class: every class of the game
// derives directly from TGameObject). Cheaper than dynamic_cast for the
// scans over the whole list.
using platform::IsA;

// 1 when o1 belongs after o2 in draw order (a higher layer), 0 otherwise.
int CompareOrder(const TGameObject& o1, const TGameObject& o2);

// Sorts the object list by layer, keeping the list order within a layer.
void SortSprites(Game& game);

// Appends a new object of class T to the game's list and returns it, for the
// Create operations.
template <class T>
T* Spawn(Game& game);

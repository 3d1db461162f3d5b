// The planet choice: the title's star field, an icon per planet and a cursor
// ship that picks the next corridor. Everything lies on layer 0.
#pragma once

#include "frame/game_object.h"

// Builds the screen; no object of this class is ever made.
class TChoicePlanet : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The icons. The class numbers run opposite to the choices: TPlanet1 shows
// planet 3, TPlanet4 planet 0; each shows its cleared sprite if its planet
// was cleared when the screen was built. TPlanet5, the last planet, is made
// only once the other four are cleared.
class TPlanet1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

class TPlanet2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

class TPlanet3 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

class TPlanet4 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

class TPlanet5 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The cursor. Functions is the current choice (0 to 4), Life the highest
// one, Time the frames since creation, dmg 1 once a planet was chosen.
class TPlanetShip : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Whether planets 0 to 3 are all cleared, which opens the fifth.
bool FirstFourPlanetsCleared(const Game& game);

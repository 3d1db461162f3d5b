// The title screen: a still star field with two pictures, and the menu
// cursor beside "NEW GAME" and "PASSWORD CONTINUE".
#pragma once

#include "frame/game.h"
#include "frame/game_object.h"

// The star field of the title and the screens that reuse it: 24 pairs of
// stars of sprites 1711 and 1712, each star's X then Y drawn at random.
template <class T>
void CreateStarField(Game& game) {
  constexpr Int kStarSprites[] = {1711, 1712};
  for (int pair = 0; pair < 24; ++pair) {
    for (Int sprite : kStarSprites) {
      T* star = Spawn<T>(game);
      star->Image = sprite;
      star->X = game.Rnd(0, 240);
      star->Y = game.Rnd(0, 192);
    }
  }
}

// The title's decoration: stars and pictures that never change.
class TStartMenu : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game&) override {}
  void Collide(Game&) override {}
};

// The menu cursor: Y 144 on the new-game line, 160 on the continue line;
// Functions 1 once Enter was pressed.
class TStartMenuSerdce : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// What a new game resets, in the frame of its Enter.
void NewGameReset(Game& game);

// The one game context: the program-wide variables, the object list, the
// random generator, the assets and the platform. Tests build a fresh one.
#pragma once

#include "frame/assets.h"
#include "frame/class_registry.h"
#include "frame/game_object.h"
#include "frame/game_state.h"
#include "platform/object_list.h"
#include "platform/platform.h"
#include "platform/random.h"

struct Game : GameState {
  explicit Game(platform::Platform& platform_in) : platform(platform_in) { RegisterGameClasses(classes); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;
  platform::ObjectList<TGameObject> GameObjectList;
  platform::Random random;
  AssetTable assets;
  ClassRegistry classes;  // what the object factory can create
  bool quit = false;      // the program ends after this frame

  double Rnd(double a, double b) { return random.Rnd(a, b); }

  // Back to the state at program start: every variable at its start value,
  // the list empty, the generator at the start of its sequence.
  void ResetState();
};

// Size in logical pixels of sprite `image`; 0 for a number that is no sprite.
inline int SpriteWidth(const Game& game, Int image) { return game.platform.ImageWidth(game.assets.Image(image)); }
inline int SpriteHeight(const Game& game, Int image) { return game.platform.ImageHeight(game.assets.Image(image)); }

template <class T>
T* Spawn(Game& game) {
  return game.GameObjectList.Add(std::make_unique<T>());
}

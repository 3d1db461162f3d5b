/*
 * Resets state, the object list and the random generator in place; the registry, assets and
 * platform are left untouched.
 */
#include "frame/game.h"

void Game::ResetState() {
  static_cast<GameState&>(*this) = GameState{};
  GameObjectList.Clear();
  random = platform::Random{};
}

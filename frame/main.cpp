/*
 * Builds the SDL platform and the game over it, runs the start-up, then runs frames until the loop
 * ends.
 */
#include <memory>

#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/startup.h"
#include "platform/sdl_platform.h"

int main() {
  std::unique_ptr<platform::Platform> machine = platform::CreateSdlPlatform();
  auto game = std::make_unique<Game>(*machine);
  StartUp(*game);
  return RunMainLoop(*game);
}

#include "frame/planet_choice.h"

#include <iterator>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "frame/title.h"

namespace {

constexpr Int kCursorFirst = 1716;
constexpr Int kCursorEnd = 1718;  // one past the cursor's second sprite
constexpr Int kEffectCursorMove = 27;
constexpr Int kStartChoice = 3;

// One row per choice. The fifth planet looks the same cleared or not, and
// Enter takes it whatever its flag says.
struct Planet {
  Byte GameState::*cleared;
  const char* map;
  Int icon_x, icon_y;
  Int icon, icon_cleared;
  Int cursor_x, cursor_y;
};
constexpr Planet kPlanets[] = {
    {&GameState::planet0, "map\\planet0", 48, 86, 1879, 1883, 67, 86},
    {&GameState::planet1, "map\\planet1", 76, 134, 1878, 1882, 112, 142},
    {&GameState::planet2, "map\\planet2", 148, 134, 1877, 1881, 174, 138},
    {&GameState::planet3, "map\\planet3", 186, 94, 1876, 1880, 205, 94},
    {&GameState::planet4, "map\\planet4", 114, 58, 1715, 1715, 150, 65},
};
constexpr Int kLastPlanet = static_cast<Int>(std::size(kPlanets)) - 1;

const Planet* PlanetOf(Int choice) {
  if (choice < 0 || choice > kLastPlanet) return nullptr;
  return &kPlanets[choice];
}

template <class T>
void CreateIcon(Game& game, Int choice) {
  const Planet& planet = kPlanets[choice];
  T* icon = Spawn<T>(game);
  icon->X = planet.icon_x;
  icon->Y = planet.icon_y;
  icon->Image = game.*planet.cleared == 1 ? planet.icon_cleared : planet.icon;
}

}  // namespace

bool FirstFourPlanetsCleared(const Game& game) {
  return game.planet0 == 1 && game.planet1 == 1 && game.planet2 == 1 && game.planet3 == 1;
}

void TChoicePlanet::Create(Game& game, Int xstart, Int ystart) {
  CreateStarField<TStartMenu>(game);
  TPlanet1::Create(game, xstart, ystart);
  TPlanet2::Create(game, xstart, ystart);
  TPlanet3::Create(game, xstart, ystart);
  TPlanet4::Create(game, xstart, ystart);
  if (FirstFourPlanetsCleared(game)) TPlanet5::Create(game, xstart, ystart);
  TPlanetShip::Create(game, xstart, ystart);
}

void TPlanet1::Create(Game& game, Int, Int) { CreateIcon<TPlanet1>(game, 3); }
void TPlanet2::Create(Game& game, Int, Int) { CreateIcon<TPlanet2>(game, 2); }
void TPlanet3::Create(Game& game, Int, Int) { CreateIcon<TPlanet3>(game, 1); }
void TPlanet4::Create(Game& game, Int, Int) { CreateIcon<TPlanet4>(game, 0); }

void TPlanet5::Create(Game& game, Int, Int) { CreateIcon<TPlanet5>(game, 4); }

void TPlanetShip::Create(Game& game, Int, Int) {
  TPlanetShip* cursor = Spawn<TPlanetShip>(game);
  cursor->X = 200;
  cursor->Y = 100;  // the first frame moves it onto its planet
  cursor->Image = kCursorFirst;
  cursor->Functions = kStartChoice;
  cursor->Life = FirstFourPlanetsCleared(game) ? 4.0f : 3.0f;
}

void TPlanetShip::UpdateState(Game& game) {
  ++Time;
  if (Time >= 4) {
    ++Image;
    if (Image == kCursorEnd) Image = kCursorFirst;
  }
  if (dmg != 0) return;

  platform::Platform& keys = game.platform;
  // Left is asked for only when Down did not count, so a Left pressed with
  // Down stays counted for the next frame; the same for Right under Up.
  if (keys.KeyHit(platform::kKeyDown) == 1 || keys.KeyHit(platform::kKeyLeft) == 1) {
    ++Functions;
    PlayEffect(game, kEffectCursorMove);
    if (static_cast<Float>(Functions) > Life) Functions = 0;
  }
  if (keys.KeyHit(platform::kKeyUp) == 1 || keys.KeyHit(platform::kKeyRight) == 1) {
    --Functions;
    PlayEffect(game, kEffectCursorMove);
    if (Functions < 0) Functions = Trunc(Life);
  }

  const Planet* planet = PlanetOf(Functions);
  if (planet == nullptr) return;
  X = planet->cursor_x;
  Y = planet->cursor_y;

  if (keys.KeyHit(platform::kKeyEnter) != 1) return;
  // A cleared planet cannot be flown again; the last one is never refused.
  const bool open = Functions == kLastPlanet || game.*planet->cleared == 0;
  if (!open) return;
  dmg = 1;
  TLightOFF::Create(game, kModeGoToFly, 0);
  game.MapDirectory2 = planet->map;
}

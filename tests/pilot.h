// A test pilot for the default corridors: it holds the main gun and keeps
// under the nearest target, or under a boss's published place. It does not
// dodge, so a test that flies with it keeps the ship's energy up. Beside it,
// the default corridors and the set-up that puts a game straight into one.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/planet_choice.h"
#include "frame/screen_texts.h"
#include "frame/startup.h"
#include "platform/headless_platform.h"

namespace pilot {

inline constexpr double kShipHalfWidth = 12;
inline constexpr double kCruiseY = 150;  // low on the screen, under most of what comes

// A default corridor and the frames a flight through it may take: the map at
// its scroll speeds, its boss fights, and room to spare.
struct Corridor {
  const char* map;
  int limit;
};

// The default corridors in the order the road flies them.
inline constexpr Corridor kDefaultCorridors[] = {
    {"map\\planet_start", 12000}, {"map\\planet0", 40000}, {"map\\planet1", 40000},
    {"map\\planet2", 60000},      {"map\\planet3", 40000}, {"map\\planet4", 40000},
};

// Puts a started game straight into the flight of `map`, with a full bar as
// after the opening corridor.
inline void EnterFlight(Game& game, const std::string& map) {
  game.MapDirectory = map;
  game.new_energy = game.max_energy;
  SwitchMode(game, kModeFly);
}

// Starts a headless game on the default data and puts it into the flight of
// `map`. The images stay undecoded: their sizes are all a flight needs.
inline void StartFlight(platform::HeadlessPlatform& machine, Game& game, const std::string& map) {
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  StartUp(game);
  EnterFlight(game, map);
}

// A target: something the main gun can hurt, on the layers it reaches. While
// the map holds the scroll for a ground target, that target comes first,
// also while it is closed (layer 1; a wreck there keeps a Life of 1).
inline bool IsTarget(const Game& game, const TGameObject& object) {
  if (game.bg_speed_change == 0 && object.order == 1 && object.Life > 1) return true;
  return (object.order == 2 || object.order == 3) && object.Life > 0;
}

class Pilot {
 public:
  explicit Pilot(platform::HeadlessPlatform& machine) : machine_(machine) {}

  void Step(Game& game) {
    Hold(platform::kKeyLeftShift, true);
    // The nearest target first (a boss's hit area is one); with none in
    // sight, under the boss body's published place while a boss lives.
    double goal_x = game.boss > 0 ? game.X_monster + 16 - kShipHalfWidth : game.X_Player;
    double nearest = std::numeric_limits<double>::max();
    for (TGameObject* object : game.GameObjectList) {
      if (!IsTarget(game, *object) || object->Y > kCruiseY) continue;
      const double centre = object->X + SpriteWidth(game, object->Image) / 2.0;
      double distance = std::abs(centre - (game.X_Player + kShipHalfWidth)) + (kCruiseY - object->Y) / 4;
      // What holds the scroll is the toughest ground piece: it goes first.
      if (game.bg_speed_change == 0 && object->order <= 2) distance -= object->Life * 100;
      if (distance < nearest) {
        nearest = distance;
        goal_x = centre - kShipHalfWidth;
      }
    }
    Hold(platform::kKeyLeft, goal_x < game.X_Player - 2);
    Hold(platform::kKeyRight, goal_x > game.X_Player + 2);
    Hold(platform::kKeyUp, game.Y_Player > kCruiseY + 2);
    Hold(platform::kKeyDown, game.Y_Player < kCruiseY - 2);
  }

  // Lets go of every key, so that the screen after a corridor sees none held.
  void LetGo() {
    for (int key = 0; key < platform::kKeyCount; ++key) Hold(key, false);
  }

 private:
  // Asks the platform what is held rather than remembering it: a mode switch
  // lets go of every key behind the pilot's back.
  void Hold(int key, bool down) {
    if (machine_.KeyDown(key) == down) return;
    if (down) {
      machine_.PressKeyNow(key);
    } else {
      machine_.ReleaseKeyNow(key);
    }
  }

  platform::HeadlessPlatform& machine_;
};

// Plays the whole road with the pilot: every corridor flown with the energy
// kept up (in the test, not in the game), the planets chosen in the order the
// choice lists them, Enter on every screen that waits for it. Call Step
// before each frame; the game ends on the final score screen.
class RoadPlayer {
 public:
  explicit RoadPlayer(platform::HeadlessPlatform& machine) : machine_(machine), pilot_(machine) {}

  // Whether the ship is in a corridor (the transformation's short flight is none).
  static bool Flying(const Game& game) {
    return game.text == kTextFlight && game.MapDirectory != std::string_view("map\\gotofly");
  }

  void Step(Game& game) {
    const bool flying = Flying(game);
    if (was_flying_ && !flying && game.text != kTextInventory) pilot_.LetGo();
    was_flying_ = flying;
    ++frame_;
    if (flying) {
      game.energy = game.max_energy;
      pilot_.Step(game);
      return;
    }
    if (frame_ % kTapPeriod != 0) return;
    if (game.text == kTextChoicePlanet) {
      ChoosePlanet(game);
    } else if (game.text == kTextTitle || game.text == kTextBonusDone || game.text == kTextFlight) {
      Tap(platform::kKeyEnter);  // the title's new game, the reward room's exit, the transformation
    }
  }

 private:
  static constexpr int kTapPeriod = 20;  // frames between two taps on a screen that waits for one

  // The next planet a player clears, in the order the choice lists them.
  static Int NextPlanet(const Game& game) {
    const Byte cleared[] = {game.planet0, game.planet1, game.planet2, game.planet3};
    for (Int planet = 0; planet < 4; ++planet) {
      if (cleared[planet] == 0) return planet;
    }
    return 4;
  }

  void ChoosePlanet(Game& game) {
    TPlanetShip* cursor = nullptr;
    game.GameObjectList.ForEachOf<TPlanetShip>([&](TPlanetShip& ship) {
      if (cursor == nullptr) cursor = &ship;
    });
    if (cursor == nullptr) return;
    const Int wanted = NextPlanet(game);
    if (cursor->Functions != wanted) {
      Tap(cursor->Functions < wanted ? platform::kKeyDown : platform::kKeyUp);
    } else {
      Tap(platform::kKeyEnter);
    }
  }

  void Tap(int key) { machine_.TapKey(key, machine_.Flips()); }

  platform::HeadlessPlatform& machine_;
  Pilot pilot_;
  bool was_flying_ = false;
  int64_t frame_ = -1;
};

}  // namespace pilot

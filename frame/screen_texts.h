// Every text of the game, chosen by the screen id `text`.
#pragma once

#include <string>

#include "frame/numeric.h"

struct Game;

// Screen ids.
enum ScreenText : Byte {
  kTextNone = 0,
  kTextFlight = 1,
  kTextTitle = 2,
  kTextGameOver = 3,
  kTextChoicePlanet = 4,
  kTextInventory = 5,
  kTextBonus = 6,
  kTextBonusDone = 7,
  kTextEnding = 8,
};

// Draws the texts of the current screen id; on the flight and inventory
// screens it first recomputes `shot`, the special shots the chips pay for.
void textfunction(Game& game);

// A real as the screens write it: nine significant digits, the point and the
// trailing zeros always there ("112.000000").
std::string FormatReal(double value);

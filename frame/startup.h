// From the program's start to the first frame of the title screen.
#pragma once

#include <string>

#include "frame/numeric.h"

struct Game;

// The eight lines of "config.txt", after the repairs of ReadConfig.
struct Config {
  Int width = 0;
  Int height = 0;
  Int depth = 0;     // 0 opens a window
  Int hertz = 0;
  Float scale_x = 0;
  Float scale_y = 0;
  Int driver = 0;    // drawing back end
  Int filtering = 0; // image filtering
};

// Reads "config.txt". A missing file reads as eight lines of 0; values the
// display cannot use are replaced (scale 2.0, the play field at that scale,
// 60 Hz), each named in one warning line.
Config ReadConfig(Game& game);

// Window, display, scale, object list, energy.
void OpenDisplay(Game& game, const Config& config);

// The three loading runs behind the progress pages.
void LoadAssets(Game& game);

// Steps one to nine: everything before the main loop.
void StartUp(Game& game);

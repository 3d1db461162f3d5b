// The developer's keys: one handler, called once per frame, that turns keys
// into debugging and map-editing actions. It switches the display, empties
// the object list, runs a mode's set-up directly, turns on the map editor
// (the corridor's tile map with preview icons in place of its enemies),
// pages through the map, grows, shrinks and saves it, changes the scroll
// speed and the frame pace, raises the weapon powers and puts an enemy or a
// boss on the screen per key. Nothing in play calls it.
#pragma once

struct Game;

void CallingButtons(Game& game);

// The display key: switches between the window and the desktop's full
// screen and scales the game to whatever it now draws on.
void SetFullScreen(Game& game);

#pragma once

struct Game;

// One frame of the main loop. Returns false when the program is to end
// (Esc held or the window's close requested).
bool RunFrame(Game& game);

// Runs frames until one returns false; the program's exit status.
int RunMainLoop(Game& game);

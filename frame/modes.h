// The set-up of each game mode: it runs in an empty object list, flushes the
// keyboard, starts the mode's music, sets the screen-text id and creates the
// fade-in and the mode's objects. Inventary opens the inventory over a
// running corridor.
#pragma once

#include "frame/numeric.h"

struct Game;

void StartMenu(Game& game);        // 0 title
void fly(Game& game);              // 1 corridor flight
void ChoicePlanet(Game& game);     // 2 planet choice
void GameOver(Game& game);         // 3 game over
void Ending_Explosion(Game& game); // 4 explosion sequence
void Ending(Game& game);           // 5 final score
void GoToFly(Game& game);          // 7 transformation scene
void Bonus(Game& game);            // 8 reward room
void Inventary(Game& game);

// Calls the set-up of `mode`; a mode without one gets the title's.
void SetUpMode(Game& game, Int mode);

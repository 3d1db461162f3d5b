// The object factory: turns the map id in CreateObject into objects or into a
// change of the corridor's state. Mode 0 is a cell of the tile map, mode 1 a
// wave-script entry or a walk-map cell.
#pragma once

#include "frame/numeric.h"

struct Game;

void CreateGameObject(Game& game, Byte mode);

// The next group number for a group leader (ring spawners, volcanoes, boss
// bodies): `monster` + 1, wrapping past 255 to 1. Group 0 is every object
// that belongs to no group, so it is never handed out: a group death must not
// take the ship and the HUD with it.
Int TakeGroupNumber(Game& game);

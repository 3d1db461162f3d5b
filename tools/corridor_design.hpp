// The default corridors as a table of sections: how many rows, which
// ground, how the two grounds of that ground share the rows, the scroll
// speed, and which map ids stand where. make_maps turns it into the files.
#pragma once

#include <string>
#include <vector>

namespace corridor {

// A run of tile sprites as the sprite manifest lists it. The painter gives
// the first half of a run to the main ground and the second half to the
// other one, each half starting with a few plain tiles.
struct TileRun {
  int first, last;
};

struct Bank {
  const char* name;
  std::vector<TileRun> runs;
};

// How the other ground lies on the main one. Every shape but Grating fades
// out toward both ends of its section, so sections meet on main ground.
enum class Shape {
  Plain,    // main ground only
  Path,     // a winding band of the other ground, `size` cells wide
  Banks,    // the other ground along both edges, `size` cells deep
  Pools,    // `size` round patches of the other ground
  Grating,  // rails at both edges and a full row every `size` rows
};

struct Look {
  Shape shape;
  int size;
};

// Map ids spread evenly over a section: `count` of them, taking `ids` in
// turn. On the map they go to the rows, in the wave script to the frames
// the section is estimated to take.
struct Spread {
  int count;
  std::vector<int> ids;
};

// A set piece: an id at a fixed row (counted within the section) and column.
struct Cell {
  int row, column, id;
};

struct Section {
  int rows;
  const Bank* bank;
  Look look;
  int speed;  // speed id written at the section's first row; 0 writes none
  Spread placed;
  Spread waves;
  std::vector<Cell> cells;
};

struct Corridor {
  std::string path;  // relative to the data folder, without ".txt"
  bool flight;       // flight corridors also get a wave script and a reward list
  std::vector<Section> sections;
  std::vector<int> rewards;  // reward list lines, in file order
  // Rows [loop_first, loop_end) are repeated by the main loop while the
  // boss fight lasts; -1 when the corridor has no loop.
  int loop_first = -1;
  int loop_end = -1;
};

const std::vector<Corridor>& Corridors();

// Pixels per frame of a speed id (-25..-1); 0 for any other id.
float SpeedOf(int id);

// Ids whose class places itself at the map cell being filled: in a wave
// script they would stand wherever the map was last filled.
bool PlacedAtCell(int id);

}  // namespace corridor

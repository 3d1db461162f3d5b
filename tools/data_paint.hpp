// Painters of the sprites: the manifest's look column names one and gives
// its arguments; the frame index within a run lets animation frames of one
// object be drawn as steps of the same drawing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data_canvas.hpp"
#include "data_manifest.hpp"

namespace data_gen {

struct Job {
  int number = 0;  // sprite number, also the seed of its details
  int frame = 0;   // index within its manifest run
  int frames = 1;  // length of the run
  std::vector<std::string> args;

  const std::string& Arg(size_t i) const;  // "" when absent
  float Phase() const { return frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames - 1) : 0.0f; }
  uint32_t Seed() const { return static_cast<uint32_t>(number) * 2654435761u; }
};

using Painter = std::function<void(Canvas&, const Job&)>;
using PainterTable = std::map<std::string, Painter>;

// A colour by name (red, blue, green, ...); unknown names give grey.
Rgb Named(const std::string& name);

// Helpers shared by the painters.
uint32_t NameSeed(const std::string& name);  // the same on every machine
void Eye(Canvas& c, float cx, float cy, float r, Rgb iris, float look_x = 0, float look_y = 0);
void Sparkle(Canvas& c, float cx, float cy, float r, Rgb colour);

void AddWorldPainters(PainterTable& table);    // tiles, doors, screens, HUD, icons, pickups
void AddEnemyPainters(PainterTable& table);    // enemies, enemy shots, effects
void AddBossPainters(PainterTable& table);     // bosses and their parts
void AddPlayerPainters(PainterTable& table);   // ship, heroine, player shots

// Paints sprite `number` of `row` onto a canvas of its size.
bool PaintSprite(const ManifestRow& row, int number, Canvas& canvas, std::string& error);

}  // namespace data_gen

/*
 * Turns one manifest row and one sprite number into painted pixels. On first use PaintSprite
 * builds a single name-to-painter table from the four painter groups plus a do-nothing 'none'. It
 * splits the row's look into a painter name and its arguments, and passes the painter a Job
 * holding the sprite number and its frame within the run. Named, NameSeed, Eye and Sparkle are
 * helpers the painters share.
 */
#include "data_paint.hpp"

#include <cmath>
#include <exception>

namespace data_gen {

const std::string& Job::Arg(size_t i) const {
  static const std::string kNone;
  // An out-of-range index gets a reference to one static empty string, so painters can compare
  // Arg(i) without checking the argument count.
  return i < args.size() ? args[i] : kNone;
}

Rgb Named(const std::string& name) {
  static const std::map<std::string, uint32_t> kColours = {
      {"red", 0xD8382E},    {"blue", 0x3A6AE8},  {"green", 0x3CB838},  {"yellow", 0xF0C828},
      {"purple", 0x9A48D8}, {"cyan", 0x40D8F0},  {"orange", 0xF08828}, {"pink", 0xF070B0},
      {"grey", 0x8C94A0},   {"brown", 0x8A5A34}, {"white", 0xF0F0F0},  {"teal", 0x2AA89A},
      {"plain", 0xC87838},  {"dead", 0x6A625A},  {"rage", 0xFF3018},
  };
  const auto it = kColours.find(name);
  return Hex(it == kColours.end() ? 0x8C94A0 : it->second);
}

uint32_t NameSeed(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  // Each char is cast to uint8_t so that signed and unsigned char builds give the same hash; only
  // the low 16 bits are kept.
  for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  return h & 0xFFFFu;
}

void Eye(Canvas& c, float cx, float cy, float r, Rgb iris, float look_x, float look_y) {
  c.Circle(cx, cy, r, Hex(0xF4F0E8), 0.5f);
  const float ir = r * 0.6f;
  // A look of 1 moves the iris by 0.8 of the gap between the two radii: for r 7 the iris radius is
  // 4.2, so the shift is 2.24.
  const float ix = cx + look_x * (r - ir) * 0.8f, iy = cy + look_y * (r - ir) * 0.8f;
  c.Circle(ix, iy, ir, iris, 0.4f);
  c.Circle(ix, iy, ir * 0.5f, Hex(0x100810), 0.0f);
  c.Dot(ix - ir * 0.4f, iy - ir * 0.45f, Hex(0xFFFFFF));
}

void Sparkle(Canvas& c, float cx, float cy, float r, Rgb colour) {
  c.Line(cx - r, cy, cx + r, cy, 1.0f, colour);
  c.Line(cx, cy - r, cx, cy + r, 1.0f, colour);
  c.Dot(cx, cy, Hex(0xFFFFFF));
}

bool PaintSprite(const ManifestRow& row, int number, Canvas& canvas, std::string& error) {
  static const PainterTable table = [] {
    PainterTable t;
    t["none"] = [](Canvas&, const Job&) {};
    AddWorldPainters(t);
    AddEnemyPainters(t);
    AddBossPainters(t);
    AddPlayerPainters(t);
    return t;
  }();
  Job job;
  job.number = number;
  job.frame = number - row.first;
  job.frames = row.Frames();
  // 'claw:left,dead' gives the name 'claw' and the arguments left and dead. A trailing comma adds
  // an empty last argument, and a look with no colon has no arguments.
  const size_t colon = row.look.find(':');
  const std::string name = row.look.substr(0, colon);
  if (colon != std::string::npos) {
    std::string rest = row.look.substr(colon + 1);
    size_t start = 0;
    while (start <= rest.size()) {
      const size_t comma = rest.find(',', start);
      job.args.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  const auto it = table.find(name);
  // The name is checked before the Invisible test, so invisible rows still need a known painter
  // name.
  if (it == table.end()) {
    error = "manifest line " + std::to_string(row.line) + ": no painter '" + name + "'";
    return false;
  }
  try {
    if (!row.Invisible()) it->second(canvas, job);
  } catch (const std::exception& e) {  // a look argument that is not a number
    error = "manifest line " + std::to_string(row.line) + ": bad look '" + row.look + "' (" + e.what() + ")";
    return false;
  }
  canvas.ResetFrame();
  return true;
}

}  // namespace data_gen

// make_maps OUTDIR: writes the default corridors of corridor_design.cpp into
// OUTDIR/map/: the tile map of each, and for the flight corridors the wave
// script and the reward list. The numbers come from a seeded generator of
// our own, so two runs write the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "corridor_design.hpp"

namespace {

namespace fs = std::filesystem;
using namespace corridor;

constexpr int kColumns = 16;
constexpr int kScreenRows = 13;
constexpr double kRowPixels = 16;
constexpr double kTau = 6.283185307179586;
// How long a turret stand is guessed to hold the corridor, for the wave timing.
constexpr double kStandFrames = 600;

// splitmix64: the same sequence on every compiler and library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  double Between(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;  // 53 bits in [0, 1)
  }

 private:
  uint64_t state_;
};

uint64_t Seed(const std::string& text, int salt) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (const char c : text) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
  return h ^ (static_cast<uint64_t>(salt) * 0x9E3779B97F4A7C15ull);
}

struct Ground {
  std::vector<int> plain, detail;
};

// The painter's split of a theme run: first half main ground, second half
// the other ground, each half opening with its plain tiles.
void Split(const Bank& bank, Ground& main, Ground& other) {
  for (const TileRun& run : bank.runs) {
    const int frames = run.last - run.first + 1;
    const int half = frames >= 10 ? (frames + 1) / 2 : frames;
    const int plain = frames >= 40 ? 6 : (frames >= 20 ? 2 : 0);
    for (int i = 0; i < frames; ++i) {
      Ground& ground = i < half ? main : other;
      const int index = i < half ? i : i - half;
      (index < plain ? ground.plain : ground.detail).push_back(run.first + i);
    }
  }
}

struct MapCell {
  int image = 0;
  int id = 0;
  bool other = false;
};
using Row = std::array<MapCell, kColumns>;

// 0 at both ends of a section, 1 a few rows in: shapes grow out of the
// main ground and sink back into it, so sections join without a seam.
double Reach(int r, int rows) {
  const double ramp = std::min(4.0, rows / 4.0);
  return std::clamp(std::min(r, rows - 1 - r) / ramp, 0.0, 1.0);
}

// Marks the cells of one section that take the other ground.
void Lay(const Look& look, std::vector<Row>& rows, int first, int count, Rng& rng) {
  const double p1 = rng.Between(22, 40), f1 = rng.Between(0, kTau);
  const double p2 = rng.Between(7, 12), f2 = rng.Between(0, kTau);
  struct Pool {
    double row, column, rx, ry;
  };
  std::vector<Pool> pools;
  if (look.shape == Shape::Pools) {
    for (int k = 0; k < look.size; ++k) {
      const double band = std::max(count - 8, 1) / static_cast<double>(look.size);
      pools.push_back({4 + band * (k + rng.Between(0.25, 0.75)), rng.Between(2, 14), rng.Between(1.6, 3.2),
                       rng.Between(1.6, 3.6)});
    }
  }
  for (int r = 0; r < count; ++r) {
    const double reach = Reach(r, count);
    const double wave1 = std::sin(kTau * r / p1 + f1), wave2 = std::sin(kTau * r / p2 + f2);
    for (int c = 0; c < kColumns; ++c) {
      const double x = c + 0.5;
      bool other = false;
      switch (look.shape) {
        case Shape::Plain:
          break;
        case Shape::Path: {
          const double half = look.size * reach / 2;
          const double swing = (kColumns - look.size) * 0.3 * wave1 + 0.8 * wave2;
          const double centre = std::clamp(8 + swing, half + 0.5, kColumns - half - 0.5);
          other = std::fabs(x - centre) < half;
          break;
        }
        case Shape::Banks: {
          const double left = (look.size + 1.2 * wave1) * reach, right = (look.size + 1.2 * wave2) * reach;
          other = x < left || kColumns - x < right;
          break;
        }
        case Shape::Pools:
          for (const Pool& p : pools) {
            const double dx = (x - p.column) / p.rx, dy = (r + 0.5 - p.row) / p.ry;
            other = other || dx * dx + dy * dy < reach;
          }
          break;
        case Shape::Grating:
          other = c < 2 || c >= kColumns - 2 || r % look.size == look.size - 1;
          break;
      }
      rows[static_cast<size_t>(first + r)][static_cast<size_t>(c)].other = other;
    }
  }
}

void Paint(const Bank& bank, std::vector<Row>& rows, int first, int count, Rng& rng) {
  Ground main, other;
  Split(bank, main, other);
  for (int r = first; r < first + count; ++r) {
    for (MapCell& cell : rows[static_cast<size_t>(r)]) {
      const Ground& g = cell.other ? other : main;
      // Mostly plain ground, with a detail tile now and then.
      const std::vector<int>& pick = rng.Below(5) == 0 || g.plain.empty() ? g.detail : g.plain;
      cell.image = pick[static_cast<size_t>(rng.Below(static_cast<int>(pick.size())))];
    }
  }
}

bool Put(std::vector<Row>& rows, int row, int column, int id, std::string& error) {
  MapCell& cell = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
  if (cell.id != 0) {
    error = "two ids in row " + std::to_string(row) + ", column " + std::to_string(column);
    return false;
  }
  cell.id = id;
  return true;
}

// Enemies keep off the two columns at each edge, where the speed cells and
// the wide sprites' overhang go; classes that sit in their cell take the
// main ground.
bool Place(const Spread& spread, std::vector<Row>& rows, int first, int count, Rng& rng, std::string& error) {
  for (int k = 0; k < spread.count; ++k) {
    const int id = spread.ids[static_cast<size_t>(k) % spread.ids.size()];
    bool placed = false;
    for (int r = first + (2 * k + 1) * count / (2 * spread.count); !placed && r < first + count; ++r) {
      for (int attempt = 0; attempt < 24 && !placed; ++attempt) {
        MapCell& cell = rows[static_cast<size_t>(r)][static_cast<size_t>(2 + rng.Below(kColumns - 4))];
        if (cell.id == 0 && !(PlacedAtCell(id) && cell.other)) {
          cell.id = id;
          placed = true;
        }
      }
    }
    if (!placed) {
      error = "no room for id " + std::to_string(id) + " in the section from row " + std::to_string(first);
      return false;
    }
  }
  return true;
}

// Frame at which each row enters at the top, from the speed cells read so
// far; rows of the first screen are there from the start.
std::vector<double> EntryFrames(const std::vector<Row>& rows) {
  std::vector<double> entry(rows.size() + 1, 0.0);
  double speed = 1;
  for (size_t r = 0; r < rows.size(); ++r) {
    double extra = 0;
    for (const MapCell& cell : rows[r]) {
      if (cell.id == -25) {
        extra = kStandFrames;
        speed = 0.25;  // the stand's last turret restarts the scroll at 0.25
      } else if (SpeedOf(cell.id) > 0) {
        speed = SpeedOf(cell.id);
      }
    }
    entry[r + 1] = r + 1 < kScreenRows ? 0 : entry[r] + extra + kRowPixels / speed;
  }
  return entry;
}

struct Built {
  std::vector<Row> rows;
  std::vector<int> waves;  // delay, id, delay, id, ...
  int enemies = 0;
  double boss_frame = -1;
};

bool Build(const Corridor& corridor, Built& out, std::string& error) {
  std::vector<int> firsts;
  int total = 0;
  for (const Section& s : corridor.sections) firsts.push_back(total), total += s.rows;
  out.rows.assign(static_cast<size_t>(total), Row{});
  if (corridor.loop_end >= 0 &&
      (total != corridor.loop_end || std::find(firsts.begin(), firsts.end(), corridor.loop_first) == firsts.end())) {
    error = corridor.path + ": sections do not end on the loop (" + std::to_string(total) + " rows)";
    return false;
  }

  for (size_t i = 0; i < corridor.sections.size(); ++i) {
    const Section& s = corridor.sections[i];
    const int first = firsts[i];
    Rng rng(Seed(corridor.path, static_cast<int>(i)));
    Lay(s.look, out.rows, first, s.rows, rng);
    Paint(*s.bank, out.rows, first, s.rows, rng);
    if (s.speed != 0 && !Put(out.rows, first, 0, s.speed, error)) return false;
    for (const Cell& c : s.cells) {
      if (!Put(out.rows, first + c.row, c.column, c.id, error)) return false;
    }
    if (!Place(s.placed, out.rows, first, s.rows, rng, error)) return false;
  }

  // The waves of a section come while its rows scroll by.
  const std::vector<double> entry = EntryFrames(out.rows);
  std::vector<std::pair<double, int>> timed;
  for (size_t i = 0; i < corridor.sections.size(); ++i) {
    const Section& s = corridor.sections[i];
    const double from = entry[static_cast<size_t>(firsts[i])], to = entry[static_cast<size_t>(firsts[i] + s.rows)];
    for (int k = 0; k < s.waves.count; ++k)
      timed.emplace_back(from + (to - from) * (k + 1) / (s.waves.count + 1),
                         s.waves.ids[static_cast<size_t>(k) % s.waves.ids.size()]);
  }
  double last = 0;
  for (const auto& [frame, id] : timed) {
    out.waves.push_back(std::max(1, static_cast<int>(std::lround(frame - last))));
    out.waves.push_back(id);
    last = frame;
  }

  for (size_t r = 0; r < out.rows.size(); ++r) {
    for (const MapCell& cell : out.rows[r]) {
      if (cell.id >= 1 && cell.id <= 81) ++out.enemies;
      if (cell.id >= 100 && cell.id <= 118 && out.boss_frame < 0) out.boss_frame = entry[r];
    }
  }
  // At speeds above 16 a second row can be read past the loop before the
  // main loop rewinds; it shows the loop's first row again.
  if (corridor.loop_end >= 0) out.rows.push_back(out.rows[static_cast<size_t>(corridor.loop_first)]);
  return true;
}

bool WriteLines(const fs::path& path, const std::vector<int>& values, std::string& error) {
  std::string text;
  for (const int v : values) text += std::to_string(v) + '\n';
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) error = "cannot write " + path.string();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_maps OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out / "map", ec);
  if (ec) {
    std::fprintf(stderr, "make_maps: cannot create %s: %s\n", (out / "map").string().c_str(), ec.message().c_str());
    return 1;
  }
  for (const Corridor& corridor : Corridors()) {
    std::string error;
    Built built;
    if (!Build(corridor, built, error)) {
      std::fprintf(stderr, "make_maps: %s\n", error.c_str());
      return 1;
    }
    std::vector<int> values;
    for (const Row& row : built.rows) {
      for (const MapCell& cell : row) values.push_back(cell.image), values.push_back(cell.id);
    }
    const fs::path base = out / corridor.path;
    bool ok = WriteLines(base.string() + ".txt", values, error);
    if (corridor.flight) {
      ok = ok && WriteLines(base.string() + "_monster.txt", built.waves, error) &&
           WriteLines(base.string() + "_bonus.txt", corridor.rewards, error);
    }
    if (!ok) {
      std::fprintf(stderr, "make_maps: %s\n", error.c_str());
      return 1;
    }
    std::printf("make_maps: %-16s %4zu rows, %3d enemies on the map, %2zu waves", corridor.path.c_str(),
                built.rows.size(), built.enemies, built.waves.size() / 2);
    if (built.boss_frame >= 0) std::printf(", boss after about %.0f s", built.boss_frame / 60);
    std::printf("\n");
  }
  return 0;
}

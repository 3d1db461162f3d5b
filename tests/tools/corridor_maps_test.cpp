// The generated corridors against the rules that the main loop, the object
// factory, the wave timer and the reward room put on their files.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kData = VORKANTH_DATA_DIR;
constexpr int kRowValues = 32;
constexpr int kScreenValues = 416;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One decimal integer per line, LF line ends.
std::vector<int> Values(const fs::path& path) {
  const std::string text = Slurp(path);
  EXPECT_FALSE(text.empty()) << path;
  EXPECT_EQ(text.find('\r'), std::string::npos) << path;
  EXPECT_EQ(text.back(), '\n') << path;
  std::vector<int> values;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    int v = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, v);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + end) << path << " line " << values.size() + 1;
    values.push_back(v);
    at = end + 1;
  }
  return values;
}

bool IsSpeed(int id) { return id >= -25 && id <= -1; }
bool IsEnd(int id) { return id == -26 || id == 200; }
bool IsTrigger(int id) { return id >= 96 && id <= 99; }
// Bosses that hold the stage end (not the shrimp, not 110, which makes nothing).
bool IsBoss(int id) { return id >= 100 && id <= 118 && id != 106 && id != 110; }
// Ids that the factory acts on in a tile map.
bool IsKnown(int id) {
  return (id >= -26 && id <= 81) || (id >= 96 && id <= 119 && id != 110) || id == 200 || id == 201;
}
// Classes that take the map cell being filled as their place.
bool PlacedAtCell(int id) {
  static const std::set<int> cell{16, 17, 40, 41, 42, 43, 44, 45, 61, 64, 74, 75, 76, 79, 81, 119};
  return cell.count(id) != 0;
}

struct Range {
  int first, last;
};

struct MapRules {
  const char* name;
  std::vector<Range> tiles;
  // Value indexes [loop_first, loop_end) that the main loop repeats.
  int loop_first, loop_end;
  bool explodes;  // ends through id 201 rather than the end marker
  std::vector<int> required;
};

const Range kDeck1{59, 98}, kDeck2{423, 447}, kSpace{99, 138}, kSea1{139, 178}, kSea2{448, 472};
const Range kFungus1{179, 218}, kFungus2{473, 497}, kJungle1{219, 258}, kJungle2{498, 522};
const Range kLava1{259, 298}, kLava2{523, 547}, kFlesh1{299, 341}, kFlesh2{548, 572};
const Range kBone1{343, 382}, kBone2{573, 597};

const MapRules kCorridors[] = {
    {"planet_start", {kDeck1, kDeck2, kSpace}, -1, -1, false, {1, 2, 3, 4, 5, 113}},
    {"planet0", {kSea1, kSea2}, 16224, 17504, false, {}},
    {"planet1", {kFungus1, kFungus2, kJungle1, kJungle2}, 22048, 24992, false, {}},
    {"planet2", {kLava1, kLava2}, 21728, 23232, true, {}},
    {"planet3", {kFlesh1, kFlesh2}, 23232, 29952, false, {}},
    {"planet4", {kBone1, kBone2}, -1, -1, false, {}},
};

// Reward items the reward room gives an effect or a known icon.
const std::set<int> kItemKinds{598, 599, 600, 601, 610, 611, 612, 615, 618, 621,
                               624, 627, 630, 633, 636, 639, 642, 645, 648};

TEST(CorridorMaps, FollowTheRulesOfTheMainLoopAndTheFactory) {
  for (const MapRules& c : kCorridors) {
    SCOPED_TRACE(c.name);
    const std::vector<int> v = Values(kData / "map" / (std::string(c.name) + ".txt"));
    ASSERT_GE(v.size(), static_cast<size_t>(kScreenValues));
    ASSERT_EQ(v.size() % 2, 0u);

    // Value indexes of the ids that matter, in reading order.
    std::vector<int> speeds, triggers, bosses, ends, explosions, stops, big_turrets;
    std::set<int> ids;
    for (int k = 0; k < static_cast<int>(v.size()); k += 2) {
      const int image = v[static_cast<size_t>(k)], id = v[static_cast<size_t>(k) + 1];
      EXPECT_TRUE(std::any_of(c.tiles.begin(), c.tiles.end(),
                              [&](const Range& r) { return image >= r.first && image <= r.last; }))
          << "image " << image << " at " << k;
      EXPECT_TRUE(IsKnown(id)) << "id " << id << " at " << k + 1;
      ids.insert(id);
      if (IsSpeed(id)) speeds.push_back(k);
      if (IsTrigger(id)) triggers.push_back(k);
      if (IsBoss(id)) bosses.push_back(k);
      if (IsEnd(id)) ends.push_back(k);
      if (id == 201) explosions.push_back(k);
      if (id == -25) stops.push_back(k);
      if (id == 17) big_turrets.push_back(k);
    }
    for (const int id : c.required) EXPECT_TRUE(ids.count(id)) << "id " << id << " missing";

    ASSERT_FALSE(speeds.empty());
    EXPECT_LT(speeds.front(), kScreenValues) << "no speed in the first screen";

    ASSERT_FALSE(triggers.empty());
    ASSERT_FALSE(bosses.empty());
    // The boss at the corridor's end comes after its warning. Bosses on the
    // way come unannounced: a warning there would sweep the screen and hand
    // the rest of the corridor the boss music.
    EXPECT_LT(triggers.back() / kRowValues, bosses.back() / kRowValues) << "end boss before its warning";
    if (c.explodes) {
      // 201 ends the corridor whatever bosses live: it comes after the fight.
      EXPECT_TRUE(ends.empty());
      ASSERT_FALSE(explosions.empty());
      EXPECT_GT(explosions.front() / kRowValues, bosses.back() / kRowValues);
    } else {
      EXPECT_TRUE(explosions.empty());
      ASSERT_FALSE(ends.empty());
      EXPECT_LT(bosses.front(), ends.front()) << "the end marker would end the corridor before any boss";
    }

    if (c.loop_first >= 0) {
      // The map must reach the loop point; past it nothing is ever read, and
      // inside the repeated stretch a trigger, boss or end would come again.
      EXPECT_GE(v.size(), static_cast<size_t>(c.loop_end));
      for (const auto* list : {&triggers, &bosses, &ends, &explosions}) {
        for (const int k : *list) EXPECT_LT(k, c.loop_first) << "id " << v[static_cast<size_t>(k) + 1] << " at " << k;
      }
    }

    // The scroll stops only while a big turret is on screen to be shot.
    for (const int stop : stops) {
      EXPECT_TRUE(std::any_of(big_turrets.begin(), big_turrets.end(),
                              [&](int t) { return std::abs(t / kRowValues - stop / kRowValues) < 13; }))
          << "speed 0 at " << stop + 1 << " with no big turret";
    }
  }
}

// Every enemy and boss is met in some corridor, on its map or in its waves.
TEST(CorridorMaps, EveryEnemyAndBossIsMet) {
  std::set<int> required;
  for (int id = 1; id <= 81; ++id) required.insert(id);     // every enemy
  for (int id = 100; id <= 119; ++id) required.insert(id);  // every boss and the big eye stand
  required.erase(110);                                      // no class at all
  std::set<int> met;
  for (const MapRules& c : kCorridors) {
    for (const char* file : {".txt", "_monster.txt"}) {
      const std::vector<int> v = Values(kData / "map" / (std::string(c.name) + file));
      for (size_t k = 1; k < v.size(); k += 2) met.insert(v[k]);
    }
  }
  for (const int id : required) EXPECT_TRUE(met.count(id)) << "id " << id << " is met in no corridor";
}

TEST(CorridorMaps, TransformationSceneIsCloudsOnly) {
  const std::vector<int> v = Values(kData / "map" / "gotofly.txt");
  ASSERT_GE(v.size(), static_cast<size_t>(kScreenValues));
  ASSERT_EQ(v.size() % 2, 0u);
  for (size_t k = 0; k < v.size(); k += 2) {
    EXPECT_TRUE(v[k] >= 383 && v[k] <= 422) << "image " << v[k] << " at " << k;
    EXPECT_EQ(v[k + 1], 0) << "id at " << k + 1;
  }
}

TEST(CorridorMaps, WaveScriptsBringOnlyFreeFlyingEnemies) {
  for (const MapRules& c : kCorridors) {
    SCOPED_TRACE(c.name);
    const std::vector<int> v = Values(kData / "map" / (std::string(c.name) + "_monster.txt"));
    ASSERT_EQ(v.size() % 2, 0u);
    for (size_t k = 0; k < v.size(); k += 2) {
      EXPECT_GE(v[k], 1) << "delay at " << k + 1;
      // Bosses, warnings and ends belong to map rows; a cell-placed class
      // would stand wherever the map was last filled.
      EXPECT_TRUE(v[k + 1] >= 1 && v[k + 1] <= 81 && !PlacedAtCell(v[k + 1])) << "id " << v[k + 1] << " at " << k + 2;
    }
  }
}

TEST(RewardLists, HandOutEveryItemKind) {
  std::set<int> handed_out;
  int unknown = 0;
  bool spare_lines = false;
  for (const MapRules& c : kCorridors) {
    SCOPED_TRACE(c.name);
    const std::vector<int> v = Values(kData / "map" / (std::string(c.name) + "_bonus.txt"));
    const auto stop = std::find_if(v.begin(), v.end(), [](int item) { return item <= 0; });
    const std::vector<int> list(v.begin(), stop);
    spare_lines = spare_lines || (stop != v.end() && stop + 1 != v.end());
    EXPECT_LE(std::count_if(v.begin(), v.end(), [](int item) { return item > 0; }), 122);
    EXPECT_LE(list.size(), 25u) << "icons past the right edge";
    // After the fifth planet the game shows the final score, not the room.
    if (std::string(c.name) == "planet4") continue;
    for (const int item : list) {
      if (kItemKinds.count(item)) handed_out.insert(item);
      else ++unknown;
    }
  }
  for (const int kind : kItemKinds) EXPECT_TRUE(handed_out.count(kind)) << "item " << kind << " never handed out";
  EXPECT_EQ(unknown, 1);
  EXPECT_TRUE(spare_lines) << "no list stops at a 0 with lines after it";
}

TEST(CorridorMaps, SecondRunGivesTheSameBytes) {
  const fs::path again = kData.string() + ".maps-again";
  fs::remove_all(again);
  const std::string command = std::string("\"") + VORKANTH_MAKE_MAPS + "\" \"" + again.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(again / "map")) {
    ++files;
    EXPECT_TRUE(Slurp(entry.path()) == Slurp(kData / "map" / entry.path().filename())) << entry.path().filename();
  }
  EXPECT_EQ(files, 19);
  fs::remove_all(again);
}

}  // namespace

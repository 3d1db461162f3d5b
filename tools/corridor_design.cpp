// The default corridors. Row 0 is the bottom row of the first screen; rows
// enter at the top in table order. Speeds are map speed ids (the comment
// beside each constant gives pixels per frame); a corridor on a planet
// starts standing still, so its first row sets the speed.
#include "corridor_design.hpp"

namespace corridor {

namespace {

// Tile banks, as the sprite manifest lists them.
const Bank kDeck{"station deck", {{59, 98}, {423, 447}}};      // plates, then gratings
const Bank kSpace{"open space", {{99, 138}}};                   // stars, then nebula
const Bank kSea{"sea floor", {{139, 178}, {448, 472}}};         // sand, then deep water
const Bank kFungus{"fungus", {{179, 218}, {473, 497}}};         // moss, then spore mud
const Bank kJungle{"jungle", {{219, 258}, {498, 522}}};         // grass, then pond
const Bank kLava{"volcanic rock", {{259, 298}, {523, 547}}};    // crystal rock, then lava
const Bank kFlesh{"flesh", {{299, 341}, {548, 572}}};           // flesh, then veins
const Bank kBone{"bone fields", {{343, 382}, {573, 597}}};      // ash, then bone piles
const Bank kClouds{"clouds", {{383, 422}}};                     // clouds, then the sea below

// Speed ids.
constexpr int kStop = -25;      // 0, only while a big turret holds the corridor
constexpr int kCrawl = -2;      // 0.25
constexpr int kSlow = -5;       // 0.5
constexpr int kApproach = -6;   // 0.65
constexpr int kCruise = -8;     // 1
constexpr int kBrisk = -9;      // 1.2
constexpr int kQuick = -10;     // 1.5
constexpr int kFast = -11;      // 2
constexpr int kEnd = -26;       // end marker: the stage ends once no boss lives
constexpr int kExplode = 201;   // the stage ends at once, through the planet's explosion

// Set pieces.
constexpr int kBigTurret = 17;  // counts as a boss; its death restarts the scroll
constexpr int kEyeTurret = 119;

constexpr Look kPlain{Shape::Plain, 0};
Look Path(int width) { return {Shape::Path, width}; }
Look Banks(int depth) { return {Shape::Banks, depth}; }
Look Pools(int count) { return {Shape::Pools, count}; }

// Each section reads: rows, ground, look, speed, {count, ids} on the map,
// {count, ids} in the wave script, set pieces {row, column, id}.
// The last section before a loop (or the map's end) is the boss's: the
// trigger in its second row, the boss about 400 frames later, when the
// boss music starts, then the end.
//
// GCC 12 at -O3 takes the clean-up of a section's wave list, on the path
// where allocating its set pieces fails, for a read of uninitialised memory.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<Corridor> Design() {
  std::vector<Corridor> all;

  // Opening corridor: off the station deck into a meteor field; mollusk boss.
  // The last 13 rows keep cycling once the map is read to its end, so the
  // corridor ends on plain space.
  all.push_back({"map/planet_start", true,
                 {
                     {13, &kDeck, {Shape::Grating, 4}, kFast, {}, {}, {}},
                     {14, &kDeck, Banks(3), kQuick, {3, {16}}, {2, {1}}, {}},
                     {24, &kSpace, Pools(4), kBrisk, {6, {1, 2, 1, 6, 3, 1}}, {4, {1, 8, 1, 2}}, {}},
                     {20, &kSpace, Path(3), kBrisk, {5, {4, 1, 5, 10, 1}}, {4, {12, 1, 14, 1}}, {}},
                     {29, &kSpace, kPlain, kApproach, {}, {}, {{1, 8, 97}, {17, 8, 113}, {21, 0, kEnd}}},
                 },
                 {598, 610, 633, 600}});

  // Planet 0, the sea: sand and deep water; swimmers and shooters; a red and
  // a green fish on the way, the fish boss at the end.
  all.push_back({"map/planet0", true,
                 {
                     {13, &kSea, kPlain, kCruise, {}, {}, {}},
                     {39, &kSea, Path(3), kCruise, {6, {20, 22, 26, 40}}, {3, {18, 19, 23}}, {}},
                     {52, &kSea, Banks(4), kBrisk, {9, {24, 30, 40, 27, 31, 32}}, {3, {20, 34, 35}}, {{10, 8, 101}}},
                     {45, &kSea, Path(11), kQuick, {7, {38, 21, 23, 39, 33}}, {2, {24, 36}}, {}},
                     {13, &kSea, kPlain, kCruise, {1, {40}}, {1, {26}}, {}},
                     {60, &kSea, Pools(6), kBrisk, {10, {40, 22, 28, 37, 20, 29, 32}}, {3, {18, 25, 38}}, {}},
                     {52, &kSea, Banks(3), kQuick, {9, {31, 24, 40, 30, 33, 21, 36}}, {2, {23, 39}}, {}},
                     {65, &kSea, Path(4), kBrisk, {11, {26, 40, 22, 27, 34, 38, 25, 32}}, {4, {19, 21, 24, 37}}, {{10, 8, 102}}},
                     {52, &kSea, Pools(5), kCruise, {9, {40, 23, 29, 35, 20, 39}}, {3, {22, 33, 36}}, {}},
                     {39, &kSea, Path(2), kFast, {6, {18, 19, 24, 25}}, {1, {20}}, {}},
                     {45, &kSea, Banks(5), kBrisk, {7, {40, 21, 30, 31, 22}}, {3, {23, 34, 35}}, {}},
                     {32, &kSea, Banks(2), kSlow, {}, {}, {{1, 8, 98}, {14, 8, 100}, {18, 0, kEnd}}},
                     {40, &kSea, Path(3), 0, {}, {}, {}},  // repeated during the fight
                 },
                 {598, 611, 636, 639, 601},
                 507, 547});

  // Planet 1: a jungle of flowers with a shrimp, then the fungus forest with
  // a butterfly ship; pangolin boss.
  // The list stops at its 0; the two lines after it are spares.
  all.push_back({"map/planet1", true,
                 {
                     {13, &kJungle, kPlain, kCruise, {}, {}, {}},
                     {52, &kJungle, Path(3), kCruise, {9, {44, 46, 45, 50, 47}}, {3, {46, 49, 47}}, {}},
                     {65, &kJungle, Pools(6), kBrisk, {11, {45, 44, 48, 51, 44, 52}}, {4, {47, 50, 53, 46}}, {{20, 8, 106}}},
                     {52, &kJungle, Banks(4), kQuick, {9, {44, 46, 45, 53, 47}}, {2, {48, 49}}, {}},
                     {39, &kJungle, Path(10), kFast, {6, {46, 47, 50, 51}}, {1, {52}}, {}},
                     {26, &kJungle, kPlain, kCruise, {4, {44, 45}}, {2, {49}}, {}},
                     {65, &kFungus, Path(3), kCruise, {11, {61, 54, 58, 55, 61, 59}}, {4, {56, 57, 60, 54}}, {}},
                     {78, &kFungus, Pools(7), kBrisk, {13, {61, 54, 55, 58, 57, 61, 60}}, {4, {56, 59, 54, 55}}, {}},
                     {52, &kFungus, Banks(3), kQuick, {9, {61, 55, 59, 58, 56}}, {2, {60, 57}}, {{10, 8, 114}}},
                     {65, &kFungus, Path(4), kBrisk, {11, {54, 61, 58, 60, 57}}, {4, {55, 56, 59, 58}}, {}},
                     {52, &kFungus, Pools(5), kCruise, {9, {61, 56, 59, 54, 58}}, {3, {57, 60, 55}}, {}},
                     {39, &kFungus, Banks(5), kFast, {6, {55, 58, 54}}, {1, {59}}, {}},
                     {56, &kFungus, Path(2), kBrisk, {10, {61, 54, 60, 58}}, {3, {56, 57, 59}}, {}},
                     {35, &kFungus, Banks(2), kSlow, {}, {}, {{1, 8, 97}, {14, 8, 112}, {18, 0, kEnd}}},
                     {92, &kFungus, Pools(4), 0, {}, {}, {}},  // repeated during the fight
                 },
                 {599, 612, 642, 624, 0, 600, 601},
                 689, 781});

  // Planet 2: crystal rock and lava; volcanoes, crystals, jumping machines,
  // raiders from space and two turret stands that hold the corridor; past
  // them (a boss alive when the last big turret falls would keep the scroll
  // stopped) the green claws robot ship and an invisible robot ship; the
  // claws robot ship at the end. The planet
  // blows up: the corridor ends through its explosion about 40 seconds after
  // the boss has come in, whatever is left of it. Its list ends on 605, a
  // pickup's icon that the reward room shows without an effect.
  all.push_back({"map/planet2", true,
                 {
                     {13, &kLava, kPlain, kCruise, {}, {}, {}},
                     {52, &kLava, Path(3), kCruise, {9, {62, 64, 63, 16, 62}}, {3, {63, 62, 65}}, {}},
                     {65, &kLava, Banks(4), kBrisk, {11, {64, 65, 62, 66, 16, 63}}, {4, {66, 62, 67, 63}}, {}},
                     {26, &kLava, kPlain, kApproach, {}, {},  // a big turret holds the corridor
                      {{6, 3, 16}, {6, 12, 16}, {8, 7, kBigTurret}, {9, 0, kStop}, {11, 0, kCruise}}},
                     {52, &kLava, Pools(6), kBrisk, {9, {64, 67, 63, 68, 62, 64}}, {3, {65, 68, 62}}, {}},
                     {65, &kLava, Path(10), kQuick, {11, {65, 66, 62, 64, 63, 67}}, {4, {66, 7, 68, 13}}, {}},
                     {39, &kLava, Banks(3), kFast, {6, {16, 64, 62}}, {1, {63}}, {}},
                     {26, &kLava, kPlain, kApproach, {}, {},  // two of them
                      {{4, 7, 16}, {7, 4, kBigTurret}, {7, 11, kBigTurret}, {8, 0, kStop}, {10, 0, kBrisk}}},
                     {65, &kLava, Pools(5), kBrisk, {11, {64, 62, 65, 63, 68, 16}}, {4, {66, 63, 67, 62}}, {}},
                     {52, &kLava, Path(4), kQuick, {9, {67, 64, 62, 66, 63}}, {3, {65, 9, 68}}, {{10, 8, 111}}},
                     {52, &kLava, Banks(5), kBrisk, {9, {64, 16, 63, 68, 62}}, {3, {62, 67, 66}}, {}},
                     {52, &kLava, Pools(4), kCruise, {9, {64, 62, 66, 63, 65}}, {3, {63, 68, 62}}, {{10, 8, 107}}},
                     {52, &kLava, Path(3), kBrisk, {9, {62, 64, 67, 16, 63}}, {3, {65, 62, 66}}, {}},
                     {68, &kLava, Banks(2), kSlow, {}, {},
                      {{1, 8, 99}, {14, 8, 109}, {16, 0, kCrawl}, {54, 0, kExplode}}},
                     {47, &kLava, Path(3), 0, {}, {}, {}},  // repeated while the planet goes
                 },
                 {598, 610, 627, 630, 615, 605},
                 679, 726});

  // Planet 3: living flesh and veins; eyes in the ground, eye turrets, blobs,
  // diving ships, spinners, a star and rhombi; two big eye stands; a blue
  // and a red eye on the way; eye boss.
  all.push_back({"map/planet3", true,
                 {
                     {13, &kFlesh, kPlain, kCruise, {}, {}, {}},
                     {52, &kFlesh, Path(3), kCruise, {9, {41, 75, 42, 41, 76}}, {3, {73, 71, 69}}, {}},
                     {65, &kFlesh, Pools(6), kBrisk, {11, {43, 41, 74, 75, 42, 76}}, {4, {70, 73, 72, 69}}, {{20, 8, 104}}},
                     {52, &kFlesh, Banks(4), kQuick, {9, {41, 76, 42, 75, 74}}, {3, {69, 11, 71}}, {}},
                     {39, &kFlesh, kPlain, kApproach, {2, {41}}, {2, {73}}, {{10, 7, kEyeTurret}}},
                     {65, &kFlesh, Path(10), kQuick, {11, {42, 43, 75, 41, 76, 74}}, {3, {73, 70, 72}}, {}},
                     {52, &kFlesh, Pools(5), kBrisk, {9, {41, 74, 43, 76, 75}}, {3, {69, 71, 73}}, {}},
                     {65, &kFlesh, Banks(3), kQuick, {11, {75, 42, 41, 76, 43}}, {3, {70, 72, 73}}, {}},
                     {52, &kFlesh, Path(4), kBrisk, {9, {41, 74, 76, 42, 75}}, {3, {69, 71, 73}}, {{10, 8, 105}}},
                     {65, &kFlesh, Pools(6), kCruise, {11, {43, 76, 41, 75, 74, 42}}, {4, {73, 70, 72, 69}}, {}},
                     {52, &kFlesh, Banks(5), kFast, {9, {41, 75, 76}}, {1, {71}}, {}},
                     {52, &kFlesh, Path(3), kBrisk, {9, {42, 76, 41, 74, 75}}, {3, {72, 73, 70}}, {}},
                     {39, &kFlesh, Pools(4), kCruise, {7, {41, 75, 43, 76}}, {3, {70, 15, 73}}, {}},
                     {26, &kFlesh, kPlain, kApproach, {}, {1, {73}}, {{10, 4, kEyeTurret}, {10, 11, kEyeTurret}}},
                     {37, &kFlesh, Banks(2), kSlow, {}, {}, {{1, 8, 98}, {14, 8, 103}, {18, 0, kEnd}}},
                     {210, &kFlesh, Path(3), 0, {}, {}, {}},  // repeated during the fight
                 },
                 {611, 618, 621, 645, 648, 598},
                 726, 936});

  // Planet 4, the last: ash and bone piles; skulls and skeletons; the blue
  // and the red hell head, the red necro head and the red invisible robot
  // ship on the way; necro head.
  // After it the game shows the final score, so its list is never handed
  // out; every item kind is also on the lists before it.
  all.push_back({"map/planet4", true,
                 {
                     {13, &kBone, kPlain, kCruise, {}, {}, {}},
                     {26, &kBone, Path(3), kCruise, {5, {79, 77, 81, 78, 77}}, {2, {77, 80}}, {}},
                     {26, &kBone, Pools(5), kBrisk, {5, {81, 78, 79, 77, 80}}, {2, {77, 78}}, {}},
                     {52, &kBone, Path(3), kCruise, {9, {79, 77, 81, 78, 80}}, {3, {77, 80, 77}}, {{10, 8, 115}}},
                     {52, &kBone, Pools(4), kBrisk, {9, {81, 78, 79, 77, 80}}, {3, {77, 78, 80}}, {{30, 8, 108}}},
                     {52, &kBone, Banks(3), kCruise, {9, {77, 80, 79, 81, 78}}, {3, {78, 77, 80}}, {{10, 8, 116}}},
                     {52, &kBone, Path(4), kBrisk, {9, {79, 81, 77, 78, 80}}, {3, {80, 77, 78}}, {{30, 8, 118}}},
                     {35, &kBone, kPlain, kSlow, {}, {}, {{1, 8, 99}, {14, 8, 117}, {18, 0, kEnd}}},
                 },
                 {598, 599, 610, 611}});

  // The transformation scene scrolls at 4 pixels per frame for about 320
  // frames: clouds with the sea showing through, nothing but scenery.
  all.push_back({"map/gotofly", false,
                 {
                     {13, &kClouds, kPlain, 0, {}, {}, {}},
                     {39, &kClouds, Pools(6), 0, {}, {}, {}},
                     {35, &kClouds, Path(5), 0, {}, {}, {}},
                     {13, &kClouds, kPlain, 0, {}, {}, {}},
                 },
                 {}});
  return all;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

const std::vector<Corridor>& Corridors() {
  static const std::vector<Corridor> all = Design();
  return all;
}

float SpeedOf(int id) {
  static constexpr float kSpeeds[] = {0.0f, 32, 25, 20, 18, 14.5f, 11.5f, 9.5f, 7.5f, 6, 5, 4, 3,
                                      2.5f, 2,  1.5f, 1.2f, 1, 0.8f, 0.65f, 0.5f, 0.4f, 0.33f, 0.25f, 0.2f};
  return id >= -25 && id <= -1 ? kSpeeds[id + 25] : 0.0f;
}

bool PlacedAtCell(int id) {
  switch (id) {
    case 16: case 17: case 40: case 41: case 42: case 43: case 44: case 45:
    case 61: case 64: case 74: case 75: case 76: case 79: case 81: case 119:
      return true;
    default:
      return false;
  }
}

}  // namespace corridor

/*
 * Puts the walk mode together in memory with walk(game) and tests its two main objects:
 * TKestraManagement, which moves the heroine, fires weapons and changes rooms across a square grid
 * that wraps at its edges, and TKestra, the figure that animates, takes contact damage and
 * collects pickups. OnFoot builds each world with weapon and explosion classes that only record
 * their names, so a test can see what fired. Keys are held through the headless platform, and room
 * changes queue a delay on it that the tests read back. Most tests call UpdateState or Collide
 * directly, and some run whole frames with RunFrame.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/main_loop.h"
#include "frame/walk_map.h"
#include "player/heroine.h"
#include "player/player_shots.h"
#include "sprite_world.h"

namespace {

using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyLeftControl;
using platform::kKeyLeftShift;
using platform::kKeyRight;
using platform::kKeyUp;

// Room r of a walk map: every cell shows sprite 100 + r and creates nothing.
std::vector<Int> RoomsMap(int rooms) {
  // Each room is 208 cells of two values each, 416 Ints, so room r starts at index r * 416.
  std::vector<Int> map;
  for (int r = 0; r < rooms; ++r) {
    for (int cell = 0; cell < 208; ++cell) {
      map.push_back(100 + r);
      map.push_back(0);
    }
  }
  return map;
}

// The walk mode on a side x side map held in memory, with weapons that only
// count their firings.
struct OnFoot : SpriteWorld {
  DataFolder data;  // no map file: the rooms come from memory
  std::vector<std::string> fired;
  // Both pointers refer to objects in GameObjectList and are looked up after walk has created
  // them.
  TKestraManagement* controller = nullptr;
  TKestra* figure = nullptr;

  explicit OnFoot(int side = 4) {
    platform.SetDataFolder(data.Path());
    for (int n = 1; n <= 13; ++n) {
      const std::string name = "TWeapon" + std::to_string(n);
      // Each weapon class only records its name, so a test sees which weapon fired and how many
      // times.
      game.classes.Add(name, [this, name](Game&, const CreateArgs&) { fired.push_back(name); });
    }
    game.classes.Add("TSpaceShipExplosion", [this](Game&, const CreateArgs&) { fired.push_back("explosion"); });
    // The map is put in place before walk runs, and MapLentgh is set from it afterwards.
    game.MapArea = RoomsMap(side * side);
    walk(game);
    game.MapLentgh = static_cast<Int>(game.MapArea.size());
    game.GameObjectList.ForEachOf<TKestraManagement>([&](TKestraManagement& c) { controller = &c; });
    game.GameObjectList.ForEachOf<TKestra>([&](TKestra& k) { figure = &k; });
  }
  void Hold(int key) { platform.PressKeyNow(key); }
  // Moves the controller and the published player position together.
  void Place(double x, double y) {
    controller->X = x;
    controller->Y = y;
    game.X_Player = static_cast<Float>(x);
    game.Y_Player = static_cast<Float>(y);
  }
  std::vector<TBackGroundWalk*> Tiles() {
    std::vector<TBackGroundWalk*> tiles;
    game.GameObjectList.ForEachOf<TBackGroundWalk>([&](TBackGroundWalk& t) { tiles.push_back(&t); });
    return tiles;
  }
};

TEST(HeroineRoomChange, RoomsWrapAroundTheSquare) {
  // A 4 x 4 map; the new room is built just beyond the edge she crossed.
  const struct {
    Float x, y;
    Int from_x, from_y, to_x, to_y;
    Int start;
    Float code;
    double first_x, first_y;  // its bottom-left tile
  } cases[] = {
      {-1, 50, 0, 2, 3, 2, 4576, -2, -256, 192},  // 4 x 2 x 416 + 3 x 416
      {241, 50, 3, 0, 0, 0, 0, -1, 256, 192},
      {100, 177, 1, 3, 1, 0, 416, -3, 0, 400},
      {100, -1, 2, 0, 2, 3, 5824, -4, 0, -16},
      {241, 177, 0, 0, 1, 0, 416, -1, 256, 192},  // one change a frame, right first
  };
  for (const auto& c : cases) {
    OnFoot w;
    w.Place(c.x, c.y);
    w.controller->level_X = c.from_x;
    w.controller->level_Y = c.from_y;
    w.controller->UpdateState(w.game);
    EXPECT_EQ(w.controller->dx, c.code) << c.start;
    EXPECT_EQ(w.controller->level_X, c.to_x) << c.start;
    EXPECT_EQ(w.controller->level_Y, c.to_y) << c.start;
    EXPECT_EQ(w.game.bg_loaded, c.start + 416);
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 416u);
    // tiles[208] is the first tile of the new room, built after the 208 tiles of the old one.
    EXPECT_EQ(tiles[208]->Functions, c.start);
    EXPECT_EQ(tiles[208]->Image, 100 + c.start / 416);
    EXPECT_EQ(tiles[208]->X, c.first_x);
    EXPECT_EQ(tiles[208]->Y, c.first_y);
    for (TBackGroundWalk* tile : tiles) EXPECT_EQ(tile->dx, c.code);
    EXPECT_EQ(w.figure->dx, c.code);
    EXPECT_EQ(w.platform.Delays(), std::deque<int>{200});
  }
}

TEST(HeroineRoomChange, SlidesCarryHerAcrossWhileTheTilesScroll) {
  // Rightward: 64 frames, she crosses 224 px while the tiles move 256; down
  // and up: 52 frames, 52 x 2.7 while the tiles move 208.
  const struct {
    double x, y;
    int frames;
    double moved_x, moved_y;
  } cases[] = {
      {240.5, 50, 64, -224, 0},
      {-0.5, 50, 64, 224, 0},
      {100, 176.5, 52, 0, -52 * double{2.7f}},
      {100, -0.5, 52, 0, 52 * double{2.7f}},
  };
  for (const auto& c : cases) {
    OnFoot w;
    w.Place(c.x, c.y);
    int frames = 0;
    do {
      RunFrame(w.game);
      ++frames;
    } while (w.controller->dx != 0 && frames < 200);
    EXPECT_EQ(frames, c.frames) << c.x << "," << c.y;
    EXPECT_NEAR(w.controller->X, c.x + c.moved_x, 1e-9);
    EXPECT_NEAR(w.controller->Y, c.y + c.moved_y, 1e-9);
    EXPECT_EQ(w.figure->dx, 0);
    EXPECT_EQ(w.figure->dy, 0);
    // The old room has slid off; the new one stands where the old one stood.
    const auto tiles = w.Tiles();
    ASSERT_EQ(tiles.size(), 208u);
    for (TBackGroundWalk* tile : tiles) {
      EXPECT_EQ(tile->dx, 0);
      EXPECT_EQ(tile->dy, 0);
      // Functions holds the tile's offset in MapArea, which here is Functions - bg_loaded + 416;
      // the cell is offset / 2, X is cell % 16 * 16 and Y is 192 - cell / 16 * 16, so offset 34
      // gives cell 17 at (16, 176).
      EXPECT_EQ(tile->X, (tile->Functions - w.game.bg_loaded + 416) / 2 % 16 * 16);
      EXPECT_EQ(tile->Y, 192 - (tile->Functions - w.game.bg_loaded + 416) / 32 * 16);
    }
    EXPECT_EQ(w.platform.Delays().size(), 1u);
  }
}

// A change needs MapLentgh to be a whole number of rooms that forms a square grid and MapArea to
// hold that many values: 416 is a 1 by 1 grid and 6656 a 4 by 4, while 832 is two rooms, 6657 is
// no whole count, and 6656 is too long when only 416 values are held. When the change is refused,
// bg_loaded and the tiles stay as they were and no delay is queued.
TEST(HeroineRoomChange, NoRoomChangeWithoutAWholeSquareOfRooms) {
  const struct {
    Int length;      // MapLentgh
    size_t held;     // values really in MapArea
    bool changes;
  } cases[] = {
      {0, 0, false},     {415, 415, false},     {832, 832, false},   // two rooms: no square
      {6657, 6657, false}, {6656, 416, false},  // a length the map does not hold
      {416, 416, true},  {6656, 6656, true},    // one room leads back to itself
  };
  for (const auto& c : cases) {
    OnFoot w(1);
    // Only the length of MapArea matters here, so it is filled with zeros.
    w.game.MapArea.assign(c.held, 0);
    w.game.MapLentgh = c.length;
    w.Place(-1, 50);
    const Int loaded = w.game.bg_loaded;
    w.controller->UpdateState(w.game);
    EXPECT_EQ(w.controller->dx != 0, c.changes) << c.length;
    EXPECT_EQ(w.controller->level_X, c.changes ? WalkGridSide(w.game) - 1 : 0) << c.length;
    EXPECT_EQ(w.Tiles().size(), c.changes ? 416u : 208u) << c.length;
    if (!c.changes) {
      EXPECT_EQ(w.game.bg_loaded, loaded);
    }
    EXPECT_EQ(w.platform.Delays().size(), c.changes ? 1u : 0u);
  }
}

// The speed is 1.4 per axis, and a diagonal moves the full 1.4 on both axes; napr numbers the
// directions 1 to 8 clockwise from left, and she starts at (112, 64).
TEST(HeroineController, Walking) {
  const Float s = 1.4f;
  const struct {
    std::vector<int> held;
    double dx, dy;
    Byte napr;  // from 0
  } cases[] = {
      {{}, 0, 0, 0},
      {{kKeyLeft}, -s, 0, 1},
      {{kKeyRight}, s, 0, 5},
      {{kKeyUp}, 0, -s, 3},
      {{kKeyDown}, 0, s, 7},
      {{kKeyLeft, kKeyUp}, -s, -s, 2},
      {{kKeyUp, kKeyRight}, s, -s, 4},
      {{kKeyDown, kKeyRight}, s, s, 6},
      {{kKeyLeft, kKeyDown}, -s, s, 8},
      {{kKeyLeft, kKeyRight}, 0, 0, 0},  // opposite keys: she stands
      {{kKeyUp, kKeyDown}, 0, 0, 0},
      {{kKeyLeft, kKeyRight, kKeyDown}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    OnFoot w;
    for (int key : c.held) w.Hold(key);
    w.controller->UpdateState(w.game);
    EXPECT_DOUBLE_EQ(w.controller->X, 112 + c.dx);
    EXPECT_DOUBLE_EQ(w.controller->Y, 64 + c.dy);
    EXPECT_EQ(w.game.napr, c.napr);
    EXPECT_EQ(w.controller->dx, 0);
    // Y_Player follows the controller's Y, converted to Float.
    EXPECT_EQ(w.game.Y_Player, static_cast<Float>(w.controller->Y));
  }
}

// With opposite keys held she stays put for twenty frames, napr keeps its old 5, and the figure
// stays on 1752 with Time 0.
TEST(HeroineController, OppositeKeysFreezeHerForAsLongAsTheyAreHeld) {
  OnFoot w;
  w.game.napr = 5;
  w.Hold(kKeyLeft);
  w.Hold(kKeyRight);
  w.Hold(kKeyDown);
  for (int i = 0; i < 20; ++i) RunFrame(w.game);
  EXPECT_EQ(w.controller->X, 112);
  EXPECT_EQ(w.controller->Y, 64);
  EXPECT_EQ(w.game.napr, 5);
  EXPECT_EQ(w.figure->Image, 1752);
  EXPECT_EQ(w.figure->Time, 0);
}

TEST(HeroineController, WallsPushByDirection) {
  // A wall tile at (64, 64); her foot point (X + 7, Y + 23) = (67, 73) inside.
  const struct {
    Byte napr;
    double x, y;
  } cases[] = {
      {1, 73, 50}, {2, 73, 57}, {3, 60, 57}, {4, 55, 57},
      {5, 55, 50}, {6, 55, 40}, {7, 60, 40}, {8, 73, 40},
  };
  // bg_function -1 marks the tile as a wall; no key is held, so napr alone decides the push: left
  // (1) moves the foot to x 80, the tile's right edge, right (5) to x 62, up (3) to y 80 and down
  // (7) to y 63, and the diagonals apply both.
  for (const auto& c : cases) {
    OnFoot w;
    TBackGroundWalk* wall = Spawn<TBackGroundWalk>(w.game);
    wall->X = 64;
    wall->Y = 64;
    wall->bg_function = -1;
    w.Place(60, 50);
    w.game.napr = c.napr;
    w.controller->UpdateState(w.game);
    EXPECT_EQ(w.controller->X, c.x) << int(c.napr);
    EXPECT_EQ(w.controller->Y, c.y) << int(c.napr);
  }
  // Up-left into the bottom-right corner: the foot point ends just below and
  // just right of the tile.
  OnFoot w;
  TBackGroundWalk* wall = Spawn<TBackGroundWalk>(w.game);
  wall->X = 64;
  wall->Y = 64;
  wall->bg_function = -1;
  w.Place(72, 56.5);  // foot at (79, 79.5)
  w.Hold(kKeyLeft);
  w.Hold(kKeyUp);
  // Left and Up move her 1.4 each, which puts the foot at (77.6, 78.1) inside the tile, and both
  // axes are then pushed out to 80.
  w.controller->UpdateState(w.game);
  EXPECT_EQ(w.controller->X + 7, 80);
  EXPECT_EQ(w.controller->Y + 23, 80);
}

TEST(HeroineController, WeaponsFireOnAPressAndPayAtFiring) {
  const struct {
    Byte weapon;
    Float dmg;
    Int shot;
    const char* fires;
    Float dmg_after;
    Int chip_after;  // from 100, price 7
    bool changing_room;
  } cases[] = {
      {2, 0, 5, "TWeapon2", 1, 93, false},   {2, 1, 5, "", 1, 100, false},
      {2, 0, 0, "", 0, 100, false},          {4, 0, 5, "TWeapon4", 1, 93, false},
      {6, 0, 5, "TWeapon6", 1, 93, false},   {7, 0, 5, "TWeapon7", 2, 93, false},
      {10, 1, 5, "TWeapon10", 3, 93, false}, {10, 2, 5, "", 2, 100, false},
      {12, 0, 5, "TWeapon12", 2, 93, false}, {1, 0, 5, "", 0, 100, false},
      {2, 0, 5, "", 0, 100, true},  // nothing fires while the rooms slide
  };
  // The special weapon fires on Left Control only when shot is nonzero and dmg, the slots in use,
  // leaves room: weapons 2, 4 and 6 take one slot, 7, 10 and 12 take two, and 10 still fires with
  // one slot taken. The price comes out of chip only when a shot fires, and weapon 1 fires nothing
  // here.
  for (const auto& c : cases) {
    OnFoot w;
    w.game.weapon = c.weapon;
    w.game.chip = 100;
    w.game.use_chip = 7;
    w.game.shot = c.shot;
    w.controller->dmg = c.dmg;
    // A nonzero dx on the controller marks a room change in progress.
    if (c.changing_room) w.controller->dx = -1;
    w.Hold(kKeyLeftControl);
    w.controller->UpdateState(w.game);
    const std::vector<std::string> expected = *c.fires ? std::vector<std::string>{c.fires} : std::vector<std::string>{};
    EXPECT_EQ(w.fired, expected) << int(c.weapon) << " at " << c.dmg;
    EXPECT_EQ(w.controller->dmg, c.dmg_after) << int(c.weapon);
    EXPECT_EQ(w.game.chip, c.chip_after) << int(c.weapon);
  }
}

TEST(HeroineController, HoldingTheKeysFiresOnce) {
  OnFoot w;
  w.game.weapon = 2;
  w.game.chip = 100;
  w.game.use_chip = 1;
  w.game.shot = 5;
  w.Hold(kKeyLeftControl);
  w.Hold(kKeyLeftShift);
  // Freeing the slots after every update leaves only the need for a fresh press to stop repeat
  // fire: forty updates give one TWeapon2 from Control and one TWeapon1 from Shift.
  for (int i = 0; i < 40; ++i) {
    w.controller->UpdateState(w.game);
    w.controller->dmg = 0;  // every shot ends at once
    w.controller->angle = 0;
  }
  EXPECT_EQ(w.fired, (std::vector<std::string>{"TWeapon2", "TWeapon1"}));

  OnFoot bomb;
  bomb.game.weapon = 13;
  // Weapon 13 spends EE instead of chip, fires once in two updates and takes no slot.
  bomb.game.EE = 2;
  bomb.Hold(kKeyLeftControl);
  bomb.controller->UpdateState(bomb.game);
  bomb.controller->UpdateState(bomb.game);
  EXPECT_EQ(bomb.fired, std::vector<std::string>{"TWeapon13"});
  EXPECT_EQ(bomb.game.EE, 1);
  EXPECT_EQ(bomb.controller->dmg, 0);

  // A pair of weapon 7 leaves the main gun two slots.
  OnFoot pair;
  pair.controller->dmg = 2;
  pair.controller->angle = 2;
  pair.platform.PressKeyNow(kKeyLeftShift);
  pair.controller->UpdateState(pair.game);
  EXPECT_TRUE(pair.fired.empty());
}

TEST(HeroineController, ShotsGiveTheirSlotsBack) {
  OnFoot w;
  w.controller->angle = 2;
  w.controller->dmg = 2;
  // ReturnSlot gives one slot back: to angle for the main gun and to dmg for the special weapon.
  ReturnSlot(w.game, Slot::kMainGun);
  ReturnSlot(w.game, Slot::kSpecial);
  EXPECT_EQ(w.controller->angle, 1);
  EXPECT_EQ(w.controller->dmg, 1);
}

TEST(HeroineFigure, WalkCycleShowsEachPictureEightFramesAndTheLastNine) {
  const struct {
    std::vector<int> held;
    Byte napr;
    Int a, b, c, d;
  } cases[] = {
      {{kKeyLeft}, 1, 1732, 1733, 1734, 1733},          {{kKeyLeft, kKeyUp}, 2, 1738, 1739, 1740, 1739},
      {{kKeyUp}, 3, 1754, 1755, 1756, 1757},            {{kKeyUp, kKeyRight}, 4, 1741, 1742, 1743, 1742},
      {{kKeyRight}, 5, 1735, 1736, 1737, 1736},         {{kKeyDown, kKeyRight}, 6, 1744, 1745, 1746, 1745},
      {{kKeyDown}, 7, 1750, 1751, 1752, 1753},          {{kKeyLeft, kKeyDown}, 8, 1747, 1748, 1749, 1748},
  };
  // The standing picture, 1752, shows for the first 8 frames; then each of the four walk pictures
  // lasts 8 frames, the fourth 9, before the cycle starts again.
  for (const auto& c : cases) {
    OnFoot w;
    for (int key : c.held) w.Hold(key);
    std::vector<Int> shown;
    for (int i = 0; i < 42; ++i) {
      w.figure->UpdateState(w.game);
      shown.push_back(w.figure->Image);
    }
    std::vector<Int> expected;
    for (auto [image, frames] : {std::pair{1752, 8}, {c.a, 8}, {c.b, 8}, {c.c, 8}, {c.d, 9}, {c.a, 1}}) {
      expected.insert(expected.end(), static_cast<size_t>(frames), image);
    }
    EXPECT_EQ(shown, expected) << int(c.napr);
    EXPECT_EQ(w.game.napr, c.napr);
    EXPECT_EQ(w.figure->dx, 0);
  }
  // Left, Up and Right together: nothing changes in that frame.
  OnFoot w;
  // Three direction keys at once leave the picture, Time and napr unchanged in that frame.
  w.game.napr = 6;
  w.figure->Time = 12;
  w.Hold(kKeyLeft);
  w.Hold(kKeyUp);
  w.Hold(kKeyRight);
  w.figure->UpdateState(w.game);
  EXPECT_EQ(w.figure->Image, 1752);
  EXPECT_EQ(w.figure->Time, 12);
  EXPECT_EQ(w.game.napr, 6);
}

TEST(HeroineFigure, SpinTurnsOnceAndGivesTheImageBack) {
  OnFoot w;
  w.figure->Image = 1741;
  w.game.ship_damage = 1;
  std::vector<Int> shown;
  // With damage_time running from 1 to 24, the figure shows seven pictures for three frames each,
  // then returns to the picture it started with, 1741, and leaves dy at 0.
  for (Int t = 1; t <= 24; ++t) {
    w.game.damage_time = t;
    w.figure->UpdateState(w.game);
    shown.push_back(w.figure->Image);
  }
  std::vector<Int> expected;
  for (Int image : {1736, 1745, 1750, 1748, 1733, 1739, 1755}) expected.insert(expected.end(), 3, image);
  expected.insert(expected.end(), {1742, 1742, 1741});
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(w.figure->dy, 0);

  // A spin inside a room change: the change still ends with the controller's.
  OnFoot slide;
  slide.game.ship_damage = 1;
  slide.figure->dx = -1;
  // The dx left from a room change is still cleared within 64 updates, even during a spin.
  for (int i = 0; i < 64; ++i) {
    slide.game.damage_time = i % 24 + 1;
    slide.figure->UpdateState(slide.game);
  }
  EXPECT_EQ(slide.figure->dx, 0);
  EXPECT_EQ(slide.figure->dy, 0);
}

TEST(HeroineFigure, ContactDamage) {
  const struct {
    Float dmg;
    Byte shield;
    Int energy;
    Byte min_energy;
    std::vector<Int> energies;  // in the frames after the contact
    Float life_after;
    Byte min_energy_after;
  } cases[] = {
      {3, 2, 10, 0, {9, 8, 8}, 0.5f, 0},    // 1.5, not made whole: half a unit left over
      {3, 0, 10, 0, {9, 8, 7, 7}, 0, 0},    // a shield wrapped to 0 divides by 1
      {2, 1, 0, 0, {0, 0}, 0, 1},           // the first fall below 0 is caught
      {2, 1, 1, 1, {0, -1}, 0, 1},          // the next one stays
  };
  for (const auto& c : cases) {
    OnFoot w;
    w.game.energy = c.energy;
    w.game.min_energy = c.min_energy;
    w.game.shield = c.shield;
    w.figure->X = 100;
    w.figure->Y = 100;
    TProbe* enemy = TProbe::Create(w.game, "enemy", 3);
    enemy->Image = 100;
    enemy->X = 100;
    enemy->Y = 100;
    enemy->Life = 5;
    enemy->dmg = c.dmg;
    // The first Collide takes one Life from the enemy and starts the hit; the following calls,
    // with the enemy's Life at 0, lower energy by one unit each until the damage is paid, and Life
    // is then checked for what remains.
    w.figure->Collide(w.game);
    EXPECT_EQ(enemy->Life, 4);
    EXPECT_EQ(w.game.ship_damage, 1);
    enemy->Life = 0;
    std::vector<Int> energies;
    for (size_t i = 0; i < c.energies.size(); ++i) {
      w.figure->Collide(w.game);
      energies.push_back(w.game.energy);
    }
    EXPECT_EQ(energies, c.energies) << c.dmg << "/" << int(c.shield);
    EXPECT_EQ(w.figure->Life, c.life_after) << c.dmg;
    EXPECT_EQ(w.game.min_energy, c.min_energy_after) << c.dmg;
    EXPECT_EQ(w.LastEffect(), 0);  // no sound on foot
  }
}

TEST(HeroineFigure, PickupsOnFoot) {
  const struct {
    std::vector<Int> images;
    double x;  // against the heroine at 100
    Int chip, energy;
    Int chip_after, energy_after;
    bool collected;
  } cases[] = {
      {{604}, 100, 1000, 0, 0, 0, true},                    // 2020 taken, held at 0
      {{606, 606}, 100, 0, 60, 0, 100, true},               // past max_energy 64, at once
      {{607}, 100, 0, 0, 0, 20, true},
      {{602}, 100, 50, 0, 1170, 0, true},                   // no cap at max_chip
      {{603}, 100, 50, 0, 70, 0, true},
      {{605}, 100, 40, 0, 80, 0, true},
      {{605, 605}, 100, 999999999, 0, 999999999, 0, true},  // twice before the cap, no overflow
      {{605, 605}, 100, 300000000, 0, 999999999, 0, true},
      {{605, 604}, 100, 600000000, 0, 999999999, 0, true},  // the cap comes after both
      {{602}, 119.5, 0, 0, 1120, 0, true},                  // her contact box, wider than the ship's
      {{602}, 88.5, 0, 0, 1120, 0, true},
      {{602}, 120, 0, 0, 0, 0, false},
      {{602}, 88, 0, 0, 0, 0, false},
  };
  // Each pickup that is taken has its Image turned to 609; against the heroine at 100 the contact
  // box takes x 88.5 and 119.5 but misses 88 and 120.
  for (const auto& c : cases) {
    OnFoot w;
    w.game.chip = c.chip;
    w.game.max_chip = 50;
    w.game.energy = c.energy;
    w.game.max_energy = 64;
    w.figure->X = 100;
    w.figure->Y = 100;
    std::vector<TProbe*> pickups;
    for (Int image : c.images) {
      TProbe* pickup = TProbe::Create(w.game, "pickup", 1);
      pickup->X = c.x;
      pickup->Y = 100;
      pickup->Image = image;
      pickups.push_back(pickup);
    }
    w.figure->Collide(w.game);
    EXPECT_EQ(w.game.chip, c.chip_after) << c.images[0] << " at " << c.x;
    EXPECT_EQ(w.game.energy, c.energy_after) << c.images[0];
    for (TProbe* pickup : pickups) EXPECT_EQ(pickup->Image == 609, c.collected) << c.images[0] << " at " << c.x;
    EXPECT_EQ(w.LastEffect(), 0);
  }
}

TEST(HeroineFigure, DeathEndsTheControllerAndTheFigure) {
  // Energy below zero with min_energy already 1 makes the next frame remove both the controller
  // and the figure and create TSpaceShipExplosion once.
  OnFoot w;
  w.game.energy = -1;
  w.game.min_energy = 1;
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TKestraManagement>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TKestra>(), 0u);
  EXPECT_EQ(w.fired, std::vector<std::string>{"explosion"});
}

}  // namespace

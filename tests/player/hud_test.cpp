/*
 * Drives the HUD strip objects (the black lines, energy bar, heart, energy cells and weapon icon)
 * through RunFrame and checks what they change in Game and where they stand. CreateFlightStrip
 * builds the strip in creation order, and StartFillUp sets up an empty bar before the strip is
 * built. Each test then runs frames and reads energy, new_energy, hp and max_hp, plus the X, Y and
 * Image of the objects in GameObjectList. The cases cover refilling, capping, placement by screen
 * id, the weapon icon and how the strip and the ship's flame interact within one frame.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "frame/main_loop.h"
#include "player/exhaust.h"
#include "player/hud.h"
#include "player/weapon_tables.h"
#include "test_world.h"

namespace {

// The strip in the order the corridor flight creates it.
void CreateFlightStrip(Game& game) {
  TBlackLine1::Create(game, 112, 144);
  TEnergyLine::Create(game, 112, 144);
  TBlackLine2::Create(game, 112, 144);
  THeart::Create(game, 112, 144);
  // With new_energy 0, the strip starts with one TEnergy1 cell that grows during the refill.
  // Otherwise it gets one TEnergy0 per 8 units of max_energy: with 16, x takes 0 and 8, and those
  // cells end up at X 24 and 32.
  if (game.new_energy == 0) {
    TEnergy1::Create(game, 112, 144);
  } else {
    for (Int x = 0; x <= game.max_energy - 8; x += 8) TEnergy0::Create(game, x, 144);
  }
  TShotIMG::Create(game, 112, 144);
}

// A corridor that starts with an empty bar.
void StartFillUp(Game& game) {
  // Screen id 1 is one of the ids that keep the strip at the bottom. With max_hp 0 there are no
  // cells yet.
  game.text = 1;
  game.max_energy = 64;
  game.max_hp = 0;
  game.new_energy = 0;
  game.min_energy = 0;
  game.energy = 0;
}

// Collects X values in GameObjectList order, which is creation order, so the vector also checks
// the order the cells were added in.
template <class T>
std::vector<Double> XsOf(Game& game) {
  std::vector<Double> xs;
  game.GameObjectList.ForEachOf<T>([&](T& object) { xs.push_back(object.X); });
  return xs;
}

// Energy rises one unit a frame, plus one extra unit in each frame that adds a cell. At frame 9 it
// is 8 + 1 + 1 = 10. The bar X is energy - 232 but lags one frame after a new cell: energy 10
// gives -223 (that is, 9 - 232), and energy 11 at frame 10 gives -221. The hp value is energy / 8.
// The cell count is hp + 1 until it reaches 8, that is 64 / 8.
TEST(Hud, RefillFromEmptyAddsOneUnitAFrameAndOneMoreWithEachCell) {
  World w;
  StartFillUp(w.game);
  CreateFlightStrip(w.game);
  const struct {
    int frame;
    Int energy, bar_x, hp, cells;
  } cases[] = {
      {1, 1, -231, 0, 1},   {8, 8, -224, 1, 1},   {9, 10, -223, 1, 2},  // the extra unit shows a frame later
      {10, 11, -221, 1, 2}, {16, 18, -215, 2, 3}, {51, 58, -175, 7, 8},
      {56, 63, -169, 7, 8}, {57, 64, -168, 8, 8}, {80, 64, -168, 8, 8},
  };
  int frame = 0;
  for (const auto& c : cases) {
    while (frame < c.frame) {
      RunFrame(w.game);
      ++frame;
    }
    EXPECT_EQ(w.game.energy, c.energy) << "frame " << frame;
    EXPECT_EQ(w.game.new_energy, c.energy) << "frame " << frame;
    EXPECT_EQ(w.game.hp, c.hp) << "frame " << frame;
    EXPECT_EQ(w.game.max_hp, c.cells) << "frame " << frame;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TEnergy1>(), static_cast<size_t>(c.cells)) << "frame " << frame;
    w.game.GameObjectList.ForEachOf<TEnergyLine>(
        [&](TEnergyLine& bar) { EXPECT_EQ(bar.X, c.bar_x) << "frame " << frame; });
  }
  // The same row of cells as a bar that starts full.
  EXPECT_EQ(XsOf<TEnergy1>(w.game), (std::vector<Double>{24, 32, 40, 48, 56, 64, 72, 80}));
}

// With max_energy 300, energy still reaches 300 within 300 frames, but the cell count stops at 33.
TEST(Hud, ARefillStopsGrowingCellsAtTheLastThreshold) {
  World w;
  StartFillUp(w.game);
  w.game.max_energy = 300;
  CreateFlightStrip(w.game);
  for (int frame = 0; frame < 300; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.energy, 300);
  EXPECT_EQ(w.game.max_hp, 33);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TEnergy1>(), 33u);
}

// With new_energy already at max_energy, a frame only clamps energy to 64 and derives the bar and
// hp. Bar X is energy - 232 (-8 gives -240), and hp is energy / 8 truncated toward zero, so -7
// gives 0 while -8 gives -1.
TEST(Hud, FullBarOnlyCapsEnergyAndCountsWholeCells) {
  const struct {
    Int energy;
    Int after, bar_x, hp;
  } cases[] = {
      {-8, -8, -240, -1}, {-7, -7, -239, 0}, {-1, -1, -233, 0}, {0, 0, -232, 0}, {7, 7, -225, 0},
      {8, 8, -224, 1},    {30, 30, -202, 3}, {64, 64, -168, 8}, {70, 64, -168, 8},
  };
  for (const auto& c : cases) {
    World w;
    w.game.text = 1;
    w.game.max_energy = 64;
    w.game.new_energy = 64;
    w.game.energy = c.energy;
    // The bar is the only object here, so no cell, heart or icon influences these results.
    TEnergyLine::Create(w.game, 0, 0);
    RunFrame(w.game);
    EXPECT_EQ(w.game.energy, c.after) << c.energy;
    EXPECT_EQ(w.game.new_energy, 64) << c.energy;
    EXPECT_EQ(w.game.hp, c.hp) << c.energy;
    w.game.GameObjectList.ForEachOf<TEnergyLine>([&](TEnergyLine& bar) { EXPECT_EQ(bar.X, c.bar_x) << c.energy; });
  }
}

// Screen ids 5, 3 and 0 lift the whole strip to the top, while 1 puts it back at the bottom. Id 4
// leaves the strip wherever the previous frame put it. No object changes X, Image or order across
// these steps.
TEST(Hud, StripStandsAtTheBottomInFlightAndAtTheTopWithTheInventoryOpen) {
  World w;
  w.game.text = 1;
  w.game.max_energy = 16;
  w.game.new_energy = 16;
  w.game.energy = 16;
  CreateFlightStrip(w.game);
  struct Place {
    const std::type_info& type;
    Int image;
    Double x, bottom, top;
  };
  // For every object, the top Y is the bottom Y minus 186, e.g. 196 to 10 and 189 to 3. The two
  // TEnergy0 cells come from max_energy 16.
  const Place strip[] = {
      {typeid(TBlackLine1), 1719, 0, 188, 2}, {typeid(TEnergyLine), 1718, -216, 196, 10},
      {typeid(TBlackLine2), 1719, -232, 188, 2}, {typeid(THeart), 1729, 4, 196, 10},
      {typeid(TEnergy0), 1731, 24, 196, 10},   {typeid(TEnergy0), 1731, 32, 196, 10},
      {typeid(TShotIMG), 1, 239, 189, 3},
  };
  // Other screen ids leave the strip where it stands.
  const struct {
    Byte text;
    bool top;
  } steps[] = {{1, false}, {5, true}, {3, true}, {0, true}, {1, false}, {4, false}};
  // Weapon 1 keeps the icon at image 1 throughout.
  w.game.weapon = 1;
  for (const auto& step : steps) {
    w.game.text = step.text;
    RunFrame(w.game);
    size_t i = 0;
    // The list is walked in creation order, so strip[i] must follow the sequence in
    // CreateFlightStrip.
    for (TGameObject* object : w.game.GameObjectList) {
      ASSERT_LT(i, std::size(strip));
      const Place& p = strip[i++];
      EXPECT_EQ(typeid(*object), p.type) << i;
      EXPECT_EQ(object->Image, p.image) << i;
      EXPECT_EQ(object->order, 9) << i;
      EXPECT_EQ(object->X, p.x) << i;
      EXPECT_EQ(object->Y, step.top ? p.top : p.bottom) << "object " << i << ", text " << int(step.text);
    }
    EXPECT_EQ(i, std::size(strip));
  }
}

// The refill runs on the inventory screen (id 5) exactly as in flight: 9 frames give energy 10 and
// two cells. Each cell is placed at the top, at X 24 and 32.
TEST(Hud, RefillGoesOnWithTheInventoryOpenAndNewCellsStartAtTheTop) {
  World w;
  StartFillUp(w.game);
  CreateFlightStrip(w.game);
  w.game.inv = 1;
  w.game.text = 5;
  for (int frame = 0; frame < 9; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.energy, 10);
  std::vector<Double> ys;
  w.game.GameObjectList.ForEachOf<TEnergy1>([&](TEnergy1& cell) { ys.push_back(cell.Y); });
  EXPECT_EQ(ys, (std::vector<Double>{10, 10}));
  EXPECT_EQ(XsOf<TEnergy1>(w.game), (std::vector<Double>{24, 32}));

  // A new cell takes X = 24 + 8 * max_hp (here 40) and raises max_hp by one. Its Y is 10 only on
  // screen 5; ids 1 and 3 both give 196.
  for (Byte text : {Byte{5}, Byte{1}, Byte{3}}) {
    World v;
    v.game.text = text;
    v.game.max_hp = 2;
    TEnergy1::Create(v.game, 0, 0);
    v.game.GameObjectList.ForEachOf<TEnergy1>([&](TEnergy1& cell) {
      EXPECT_EQ(cell.Y, text == 5 ? 10 : 196) << int(text);
      EXPECT_EQ(cell.X, 40);
    });
    EXPECT_EQ(v.game.max_hp, 3);
  }
}

// In these steps, weapons 1, 14 and 15 set image 1. Weapon numbers 0 and 16 keep the previous
// icon, as do weapons with power 0.
TEST(Hud, WeaponIconFollowsTheWeaponsOwnPower) {
  World w;
  w.game.text = 1;
  TShotIMG::Create(w.game, 0, 0);
  // Applied in turn: a weapon not owned keeps the icon shown before; a power
  // above 3 shows as 3, the power it fires with. weapon_power is never read.
  const struct {
    Byte weapon, power;
    Int image;
  } steps[] = {
      {3, 0, 1},    {4, 3, 638},  {4, 0, 638},   {2, 1, 633},  {13, 2, 648}, {2, 2, 634}, {13, 0, 634},
      {13, 4, 648}, {6, 4, 626},  {7, 255, 629}, {6, 0, 629},  {1, 1, 1},    {12, 3, 647}, {16, 1, 647},
      {0, 0, 647},  {14, 0, 1},   {11, 1, 615},  {15, 0, 1},
  };
  for (const auto& s : steps) {
    w.game.weapon = s.weapon;
    w.game.SetWeaponPower(s.weapon, s.power);
    // Setting weapon_power to 3 every frame shows that the icon does not depend on this value.
    w.game.weapon_power = 3;
    RunFrame(w.game);
    w.game.GameObjectList.ForEachOf<TShotIMG>([&](TShotIMG& icon) {
      EXPECT_EQ(icon.Image, s.image) << "weapon " << int(s.weapon) << " power " << int(s.power);
    });
  }
}

// Compares the two icon tables for weapons 2 to 12 at powers 1 to 3.
TEST(Hud, StripIconsAreTheGridIconsOfWeaponsWithPowers) {
  for (int n = 2; n <= 12; ++n) {
    for (int power = 1; power <= 3; ++power) EXPECT_EQ(HudIcon(n, power), GridIcon(n, power)) << n << "/" << power;
  }
}

// In the opening corridor the bar gives back, in the same frame, the unit
// that took the energy below 0 for good: the ship lives on, while its flame,
// which runs before the strip, is already out. A full bar gives nothing back.
TEST(Hud, FillUpGivesBackTheFatalUnitAfterTheFlameHasGone) {
  // When refilling (new_energy 10), the fatal unit is returned and energy ends at 0. With a full
  // bar it stays at -1. The flame is gone in both cases.
  const struct {
    Int new_energy;
    Int energy_after;
  } cases[] = {{10, 0}, {64, -1}};
  for (const auto& c : cases) {
    World w;
    w.game.text = 1;
    w.game.max_energy = 64;
    w.game.new_energy = c.new_energy;
    w.game.energy = 0;
    w.game.min_energy = 1;
    // Stands in for the ship, whose Collide takes the last unit.
    TProbe* ship = TProbe::Create(w.game, "ship", 6);
    ship->on_collide = [](TProbe&, Game& game) { game.energy -= 1; };
    // The flame is created after the probe and before the strip, so the probe's order 6 runs
    // first, then the flame, then the strip at order 9.
    TSpaceShipFuel::Create(w.game, 0, 0);
    CreateFlightStrip(w.game);
    RunFrame(w.game);
    EXPECT_EQ(w.game.energy, c.energy_after) << c.new_energy;
    EXPECT_EQ(w.game.GameObjectList.CountOf<TSpaceShipFuel>(), 0u) << c.new_energy;
  }
}

}  // namespace

/*
 * Tests the inventory overlay, in which a TObruch cursor moves over a five-by-three grid of weapon
 * cells. Arrow keys move it and skip cells whose weapon has no power. Each move plays the step
 * effect, and a held arrow repeats the move. InventoryWorld opens the overlay on screen 5,
 * registers 34 sounds, places the cursor and runs frames while counting step sounds from the
 * platform audio log. The tests check cursor cells and pixels, timing of key repeats, power and
 * price, icon sprites, the objects Inventary creates and closing with Tab.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <typeindex>
#include <vector>

#include "frame/main_loop.h"
#include "frame/modes.h"
#include "player/inventory.h"
#include "test_world.h"

namespace {

using platform::AudioEvent;
using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeyTab;
using platform::kKeyUp;

// Sound ids. Since InventoryWorld adds assets 1 to 34 as handles 1 to 34, these values match the
// sounds recorded in the audio log.
constexpr int kEffectStep = 27;
constexpr int kEffectInventory = 26;

// An open inventory over nothing. Effect k is asset k, played as sound
// handle k, so the audio log names the effects by number.
struct InventoryWorld : World {
  // With max_img 0 no images are registered. inv 1 with screen id 5 is the open-inventory state
  // that the cursor checks for.
  InventoryWorld() {
    for (Int k = 1; k <= 34; ++k) game.assets.AddSound(k);
    game.max_img = 0;
    game.inv = 1;
    game.text = 5;
  }

  // Ownership here means a nonzero power for the weapon. Power 0 leaves the cell empty, so the
  // cursor skips it.
  void Own(std::initializer_list<int> weapons, Byte power = 1) {
    for (int n : weapons) game.SetWeaponPower(n, power);
  }
  void OwnAll() {
    for (int n = 1; n <= 15; ++n) game.SetWeaponPower(n, 1);
  }
  // The cursor picks its starting cell from game.weapon when it is created, so game.weapon has to
  // be set before this call.
  TObruch* OpenCursor() {
    TObruch::Create(game, 0, 0);
    return Cursor();
  }
  TObruch* Cursor() {
    TObruch* found = nullptr;
    game.GameObjectList.ForEachOf<TObruch>([&](TObruch& cursor) { found = &cursor; });
    return found;
  }
  // Presses the keys for the next frame only, runs it, and tells how many
  // steps it sounded.
  int TapAndRun(std::initializer_list<int> keys) {
    // Stamping each tap with the current flip count makes it a press seen by the next frame only.
    for (int key : keys) platform.TapKey(key, platform.Flips());
    return RunCountingSteps();
  }
  // Clears the audio log first, so only effects from this frame are counted.
  int RunCountingSteps() {
    platform.ClearAudioLog();
    RunFrame(game);
    int steps = 0;
    for (const AudioEvent& event : platform.AudioLog()) {
      if (event.kind == AudioEvent::kPlay && event.sound == kEffectStep) ++steps;
    }
    return steps;
  }
};

// Lets a whole list of sprites be compared in a single EXPECT_EQ through the defaulted ==.
struct Sprite {
  Int image;
  Double x, y;
  bool operator==(const Sprite&) const = default;
};

// Also checks that every object of type T is drawn at overlay order 10.
template <class T>
std::vector<Sprite> SpritesOf(Game& game) {
  std::vector<Sprite> sprites;
  game.GameObjectList.ForEachOf<T>([&](T& object) {
    EXPECT_EQ(object.order, 10);
    sprites.push_back({object.Image, object.X, object.Y});
  });
  return sprites;
}

// Cell (xo, yo) is at X = 16 + 48 * xo and Y = 136 + 16 * yo, e.g. weapon 5 at (3, 1) gives 160
// and 152. From the main gun cell, each arrow lands on the first owned cell in its own search
// order.
TEST(Inventory, CursorStepsFromTheMainGunToTheFirstOwnedCell) {
  const struct {
    std::initializer_list<int> owned;
    int key;
    Byte weapon;
    Double x, y;
  } cases[] = {
      // Left walks the rows backward: 15, 14, 13, 7, 6, 8, 5, ...
      {{7}, kKeyLeft, 7, 64, 168},
      {{6, 5}, kKeyLeft, 6, 16, 168},
      {{5, 12}, kKeyLeft, 5, 160, 152},
      // Up walks the columns backward: 15, 8, 4, 14, 5, 9, 13, ...
      {{4, 5}, kKeyUp, 4, 208, 136},
      {{9, 13}, kKeyUp, 9, 160, 136},
      {{13, 12}, kKeyUp, 13, 112, 168},
      // Right and down walk forward: 2, 10, 9, ... and 11, 6, 2, 3, ...
      {{10, 11}, kKeyRight, 10, 112, 136},
      {{11}, kKeyRight, 11, 16, 152},
      {{3, 7}, kKeyDown, 3, 64, 152},
      {{6}, kKeyDown, 6, 16, 168},
  };
  for (const auto& c : cases) {
    InventoryWorld w;
    w.Own(c.owned);
    w.game.weapon = 1;
    TObruch* cursor = w.OpenCursor();
    // Each case expects exactly one step sound, however many empty cells the search passes.
    EXPECT_EQ(w.TapAndRun({c.key}), 1) << c.key << " to " << int(c.weapon);
    EXPECT_EQ(w.game.weapon, c.weapon) << c.key;
    EXPECT_EQ(cursor->X, c.x) << c.key << " to " << int(c.weapon);
    EXPECT_EQ(cursor->Y, c.y) << c.key << " to " << int(c.weapon);
  }
}

// With no other cell owned, the search comes back to (0, 0). The move still sounds once.
TEST(Inventory, WithOnlyTheMainGunEveryArrowStaysAndStillSounds) {
  for (int key : {kKeyRight, kKeyLeft, kKeyUp, kKeyDown}) {
    InventoryWorld w;
    w.game.weapon = 1;
    TObruch* cursor = w.OpenCursor();
    EXPECT_EQ(w.TapAndRun({key}), 1) << key;
    EXPECT_EQ(cursor->xo, 0) << key;
    EXPECT_EQ(cursor->yo, 0) << key;
    EXPECT_EQ(w.game.weapon, 1) << key;
  }
}

// With weapon1_power 0, not even the main gun cell is owned. The search starting at weapon 12's
// cell (2, 1) still stops there.
TEST(Inventory, EvenAnEmptyGridEndsTheSearchWhereItStarted) {
  InventoryWorld w;
  w.game.weapon1_power = 0;
  w.game.weapon = 12;
  TObruch* cursor = w.OpenCursor();
  EXPECT_EQ(w.TapAndRun({kKeyUp}), 1);
  EXPECT_EQ(cursor->xo, 2);
  EXPECT_EQ(cursor->yo, 1);
}

// A held arrow steps on the first frame, waits until frame 30, then steps every 6 frames.
TEST(Inventory, HeldArrowStepsOnFrames1_30_36_42) {
  for (int key : {kKeyRight, kKeyLeft, kKeyUp, kKeyDown}) {
    InventoryWorld w;
    w.OwnAll();
    w.game.weapon = 1;
    w.OpenCursor();
    w.platform.PressKeyNow(key);
    std::vector<int> step_frames;
    for (int frame = 1; frame <= 45; ++frame) {
      if (w.RunCountingSteps() == 1) step_frames.push_back(frame);
    }
    EXPECT_EQ(step_frames, (std::vector<int>{1, 30, 36, 42})) << key;
  }
}

// Arrows pressed in the same frame are always handled as right, left, up, down, whatever order
// they were pressed in.
TEST(Inventory, ArrowsOfOneFrameStepRightLeftUpDown) {
  // Every cell owned, from the main gun's cell.
  const struct {
    std::initializer_list<int> keys;
    Int xo, yo;
  } cases[] = {
      {{kKeyUp, kKeyRight}, 0, 2},    // right to (1, 0), then up wraps to (0, 2)
      {{kKeyDown, kKeyLeft}, 0, 0},   // left to (4, 2), then down wraps home
      {{kKeyUp, kKeyLeft}, 4, 1},     // left to (4, 2), then up
      {{kKeyDown, kKeyUp, kKeyLeft, kKeyRight}, 0, 0},
  };
  for (const auto& c : cases) {
    InventoryWorld w;
    w.OwnAll();
    w.game.weapon = 1;
    TObruch* cursor = w.OpenCursor();
    // Each arrow handled sounds its own step.
    EXPECT_EQ(w.TapAndRun(c.keys), static_cast<int>(c.keys.size()));
    EXPECT_EQ(cursor->xo, c.xo) << c.keys.size();
    EXPECT_EQ(cursor->yo, c.yo) << c.keys.size();
  }
}

// While both are held, dx stays at 10 and no repeat fires through frame 80. The cursor is back at
// xo 0 after one step right and one step left.
TEST(Inventory, LeftAndRightHeldTogetherKeepTheCounter) {
  InventoryWorld w;
  w.OwnAll();
  w.game.weapon = 1;
  TObruch* cursor = w.OpenCursor();
  w.platform.PressKeyNow(kKeyRight);
  w.platform.PressKey(kKeyLeft, 10);  // held from frame 11 on
  std::vector<int> step_frames;
  for (int frame = 1; frame <= 80; ++frame) {
    if (w.RunCountingSteps() == 1) step_frames.push_back(frame);
  }
  EXPECT_EQ(step_frames, (std::vector<int>{1, 11}));  // the two presses only
  EXPECT_EQ(cursor->dx, 10.0f);
  EXPECT_EQ(cursor->xo, 0);
}

// A press and release in the same frame, done twice, is neither a step in that frame nor a press
// left over for the next one.
TEST(Inventory, OnlyASinglePressSteps) {
  InventoryWorld w;
  w.OwnAll();
  w.game.weapon = 1;
  w.OpenCursor();
  // Two presses within one frame are no new press, and are used up.
  const int64_t next = w.platform.Flips();
  w.platform.PressKey(kKeyRight, next);
  w.platform.ReleaseKey(kKeyRight, next);
  w.platform.PressKey(kKeyRight, next);
  w.platform.ReleaseKey(kKeyRight, next);
  EXPECT_EQ(w.RunCountingSteps(), 0);
  EXPECT_EQ(w.RunCountingSteps(), 0);
}

// Weapon 5 is not owned, but the cursor still starts on its cell. For three frames, weapon,
// weapon_power and use_chip stay as they were.
TEST(Inventory, OpeningOnAnUnownedWeaponKeepsItsPowerAndPriceUntilItMoves) {
  InventoryWorld w;
  w.Own({8}, 3);
  w.game.weapon = 5;  // not owned
  w.game.weapon_power = 2;
  w.game.use_chip = 7;
  TObruch* cursor = w.OpenCursor();
  EXPECT_EQ(cursor->X, 160);
  EXPECT_EQ(cursor->Y, 152);
  for (int frame = 0; frame < 3; ++frame) w.RunCountingSteps();
  EXPECT_EQ(w.game.weapon, 5);
  EXPECT_EQ(w.game.weapon_power, 2);
  EXPECT_EQ(w.game.use_chip, 7);
  // Right from (3, 1) reaches weapon 8 at (4, 1). Only then are its power 3 and price 30 written.
  w.TapAndRun({kKeyRight});
  EXPECT_EQ(w.game.weapon, 8);
  EXPECT_EQ(w.game.weapon_power, 3);
  EXPECT_EQ(w.game.use_chip, 30);
}

// While the cursor rests on an owned cell, each frame writes that cell's power and price over
// whatever weapon_power and use_chip hold. Weapon 13 always shows power 1 and price 0. The main
// gun and the unowned weapon 15 show 0 and 0.
TEST(Inventory, CellUnderTheCursorSetsPowerAndPriceEveryFrame) {
  const struct {
    Byte weapon, power;
    Byte shown_power;
    Int price;
  } cases[] = {
      {13, 1, 1, 0}, {13, 3, 1, 0}, {13, 0, 1, 0},  // the bomb counts its own shots
      {12, 3, 3, 120}, {12, 1, 1, 1}, {5, 2, 2, 6}, {2, 3, 3, 10},
      {1, 1, 0, 0},  {15, 0, 0, 0},
  };
  for (const auto& c : cases) {
    InventoryWorld w;
    w.game.SetWeaponPower(c.weapon, c.power);
    w.game.weapon = c.weapon;
    w.OpenCursor();
    // Values that the frame has to overwrite.
    w.game.weapon_power = 9;
    w.game.use_chip = 99;
    w.RunCountingSteps();
    EXPECT_EQ(w.game.weapon, c.weapon);
    EXPECT_EQ(w.game.weapon_power, c.shown_power) << int(c.weapon) << "@" << int(c.power);
    EXPECT_EQ(w.game.use_chip, c.price) << int(c.weapon) << "@" << int(c.power);
    w.game.weapon_power = 9;  // and again in the next frame, without a move
    w.RunCountingSteps();
    EXPECT_EQ(w.game.weapon_power, c.shown_power) << int(c.weapon) << "@" << int(c.power);
  }
}

// Key k (from 0) uses image 650 + k at X 138 + 16 * k. Attack and shield pips step 8 pixels from X
// 172, at Y 67 and 75. A count of 0 creates no pips.
TEST(Inventory, KeyIconsAndPips) {
  InventoryWorld w;
  w.game.keys = 7;
  w.game.attack = 3;
  w.game.shield = 2;
  TKeys::Create(w.game, 0, 0);
  TAttack::Create(w.game, 0, 0);
  TShield::Create(w.game, 0, 0);
  EXPECT_EQ(SpritesOf<TKeys>(w.game), (std::vector<Sprite>{{650, 138, 38},
                                                           {651, 154, 38},
                                                           {652, 170, 38},
                                                           {653, 186, 38},
                                                           {654, 202, 38},
                                                           {655, 218, 38},
                                                           {656, 234, 38}}));
  EXPECT_EQ(SpritesOf<TAttack>(w.game), (std::vector<Sprite>{{1728, 172, 67}, {1728, 180, 67}, {1728, 188, 67}}));
  EXPECT_EQ(SpritesOf<TShield>(w.game), (std::vector<Sprite>{{1730, 172, 75}, {1730, 180, 75}}));

  InventoryWorld few;
  few.game.keys = 2;
  few.game.attack = 0;
  TKeys::Create(few.game, 0, 0);
  TAttack::Create(few.game, 0, 0);
  EXPECT_EQ(SpritesOf<TKeys>(few.game), (std::vector<Sprite>{{650, 138, 38}, {651, 154, 38}}));
  EXPECT_TRUE(SpritesOf<TAttack>(few.game).empty());
}

// Only owned cells get an icon, and the main gun counts as owned. Besides the icons, the list
// shows one image-614 sprite next to the main gun and two next to weapon 13 (power 2), while
// weapons 4 and 9 get none.
TEST(Inventory, WeaponIconsOfTheOwnedWeaponsOnly) {
  InventoryWorld w;
  w.Own({4}, 3);
  w.Own({9}, 5);  // beyond the table: the power-1 icon
  w.Own({13}, 2);
  TWeapon_IMG::Create(w.game, 0, 0);
  EXPECT_EQ(SpritesOf<TWeapon_IMG>(w.game), (std::vector<Sprite>{{613, 16, 136},
                                                                  {614, 32, 143},
                                                                  {638, 208, 136},
                                                                  {618, 160, 136},
                                                                  {648, 112, 168},
                                                                  {614, 128, 167},
                                                                  {614, 136, 167}}));
}

// weapons_array is indexed [xo][yo] and holds the cell's power, so weapon 7 with power 2 appears
// at [1][2]. The cursor image steps through 1724 to 1727 and then wraps.
TEST(Inventory, CursorStartsOnTheSelectedCellAndCycles) {
  InventoryWorld w;
  w.Own({7}, 2);
  w.game.weapon = 7;
  TObruch* cursor = w.OpenCursor();
  EXPECT_EQ(cursor->weapons_array[1][2], 2);
  EXPECT_EQ(cursor->weapons_array[0][0], 1);
  EXPECT_EQ(cursor->weapons_array[1][0], 0);
  EXPECT_EQ(cursor->order, 10);
  std::vector<Int> images{cursor->Image};
  for (int frame = 0; frame < 4; ++frame) {
    w.RunCountingSteps();
    images.push_back(cursor->Image);
  }
  EXPECT_EQ(images, (std::vector<Int>{1724, 1725, 1726, 1727, 1724}));
  EXPECT_EQ(cursor->X, 64);
  EXPECT_EQ(cursor->Y, 168);

  InventoryWorld nowhere;  // a weapon number off the grid starts in the corner
  nowhere.game.weapon = 0;
  TObruch* corner = nowhere.OpenCursor();
  EXPECT_EQ(corner->X, 16);
  EXPECT_EQ(corner->Y, 136);
}

// Starting from inv 0, Inventary creates keys, pips, weapon icons and finally the cursor. Here the
// two TWeapon_IMG objects are the main gun icon and its one small sprite.
TEST(Inventory, OpeningCreatesTheOverlayInDrawingOrder) {
  InventoryWorld w;
  w.game.inv = 0;
  w.game.keys = 2;
  w.game.attack = 1;
  w.game.shield = 1;
  Inventary(w.game);
  std::vector<std::type_index> classes;
  for (TGameObject* object : w.game.GameObjectList) {
    classes.emplace_back(typeid(*object));
    EXPECT_EQ(object->order, 10);
  }
  using T = std::type_index;
  EXPECT_EQ(classes, (std::vector<T>{typeid(TKeys), typeid(TKeys), typeid(TAttack), typeid(TShield),
                                     typeid(TWeapon_IMG), typeid(TWeapon_IMG), typeid(TObruch)}));
}

// The probe named corridor (order 0) and the two named hud (order 9) must survive closing. The one
// made after Inventary shows that even objects added later stay.
TEST(Inventory, TabClosesTheOverlayAndTheHudStays) {
  InventoryWorld w;
  w.Own({2}, 1);
  w.game.weapon = 1;
  w.game.Mchannel = w.platform.PlaySound(30);
  w.platform.PauseChannel(w.game.Mchannel);
  TProbe::Create(w.game, "corridor", 0);
  TProbe::Create(w.game, "hud", 9);
  Inventary(w.game);
  TProbe::Create(w.game, "hud, later", 9);
  const size_t delays_before = w.platform.Delays().size();

  // The move of the closing frame still selects its cell.
  w.TapAndRun({kKeyRight, kKeyTab});
  // Closing sets the screen id back to 1.
  EXPECT_EQ(w.game.inv, 0);
  EXPECT_EQ(w.game.text, 1);
  EXPECT_EQ(w.game.weapon, 2);
  std::vector<Int> orders;
  for (TGameObject* object : w.game.GameObjectList) orders.push_back(object->order);
  // Every overlay object, all at order 10, is gone. The corridor probe and both hud probes remain,
  // in creation order.
  EXPECT_EQ(orders, (std::vector<Int>{0, 9, 9}));
  // Closing waits 320 once, plays the inventory effect on game.channel and resumes the paused
  // music channel.
  ASSERT_EQ(w.platform.Delays().size(), delays_before + 1);
  EXPECT_EQ(w.platform.Delays().back(), 320);
  EXPECT_EQ(w.platform.ChannelSound(w.game.channel), kEffectInventory);
  EXPECT_TRUE(w.platform.ChannelPlaying(w.game.Mchannel));
  EXPECT_FALSE(w.platform.ChannelPaused(w.game.Mchannel));
}

// While inv is 0, UpdateState does not read Tab. The hit stays counted, and the screen id keeps 5.
TEST(Inventory, TabIsAskedForOnlyWhileOpen) {
  InventoryWorld w;
  w.game.inv = 0;
  w.OpenCursor();
  w.platform.PressKeyNow(kKeyTab);
  w.Cursor()->UpdateState(w.game);
  EXPECT_EQ(w.platform.KeyHit(kKeyTab), 1);  // still counted for whoever asks next
  EXPECT_EQ(w.game.text, 5);
}

}  // namespace

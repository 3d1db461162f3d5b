/*
 * Tests CallingButtons, which reads the keys hit since the last pass and acts on them: debug keys
 * that create objects, change weapon power, scroll speed and delay, set up modes or switch the
 * display, and map editor keys that page, resize and save the map. KeyWorld writes a corridor map
 * file into a data folder and points MapDirectory at it. It also replaces the class registry's
 * recorder, so a key that creates an object only appends a Made entry. Pass taps the given keys
 * and then runs one CallingButtons. Some tests also call RunFrame to see what a pass changed once
 * a frame has scrolled.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/editor_preview.h"
#include "frame/main_loop.h"
#include "frame/map_editor.h"
#include "frame/tile_map.h"
#include "sprite_world.h"

namespace {

using namespace platform;

// These helpers assume the letter, digit and function key codes are consecutive from kKeyA, kKey0
// and kKeyF1. FKey counts from 1.
constexpr int Letter(char c) { return kKeyA + (c - 'A'); }
constexpr int Digit(int n) { return kKey0 + n; }
constexpr int FKey(int n) { return kKeyF1 + n - 1; }

// A Made records one creation request. The defaulted == compares every field, so whole vectors can
// be compared, and operator<< prints an entry when a check fails.
struct Made {
  std::string name;
  double x = 0, y = 0;
  Int functions = 0, image = 0;
  bool operator==(const Made&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Made& m) {
  return out << m.name << "(" << m.x << ", " << m.y << ", f" << m.functions << ", i" << m.image << ")";
}

// A world whose registry records what the keys ask for, with a corridor map
// file of `rows` rows whose cell ids are 0.
struct KeyWorld : SpriteWorld {
  DataFolder data;
  std::vector<Made> made;

  // The default of 13 rows of 32 values writes 416 zeros, one per line.
  explicit KeyWorld(int rows = 13) {
    platform.SetDataFolder(data.Path());
    WriteMap(std::vector<Int>(static_cast<size_t>(rows) * 32, 0));
    game.MapDirectory = "map\\test";
    // The recorder captures the name, position, functions and image of each request.
    game.classes.recorder = [this](const std::string& name, const CreateArgs& a) {
      made.push_back({name, a.x, a.y, a.functions, a.image});
    };
  }
  void WriteMap(const std::vector<Int>& map) {
    std::string text;
    for (Int v : map) text += std::to_string(v) + "\n";
    data.WriteText("map/test.txt", text);
  }
  // Each key pressed and released once before the next pass.
  void Tap(std::initializer_list<int> keys) {
    for (int key : keys) {
      platform.PressKeyNow(key);
      platform.ReleaseKeyNow(key);
    }
  }
  void Pass(std::initializer_list<int> keys = {}) {
    Tap(keys);
    CallingButtons(game);
  }
};

// Each case taps its keys and then runs one pass. Digit 8 sets a functions value of 1 that later
// keys in the same pass use. O and P both make TCancer, in the order of the key table. W makes the
// green fish at (0, 0) followed by its parts at fixed offsets.
TEST(DebugKeys, ObjectKeysCreateTheirClassesWithThePassesStartValues) {
  using M = std::vector<Made>;
  const M green_parts = {{"TBOSS_GreenFishEye", 25, 62},      {"TBOSS_GreenFishJaw", 9, 78},
                         {"TBOSS_GreenFishTail", 17, -10},    {"TBOSS_GreenFishFinsLeft", 1, 22},
                         {"TBOSS_GreenFishFinsRight", 49, 22}};
  M green_alone = {{"TBOSS_GreenFish", 0, 0}};
  green_alone.insert(green_alone.end(), green_parts.begin(), green_parts.end());
  struct Case {
    std::vector<int> keys;
    M made;
  };
  const Case cases[] = {
      {{Digit(3)}, {{"TAlienShipBlue"}}},
      {{Digit(7), Digit(9)}, {{"TStarfish_1"}, {"TTheSeaFad"}}},
      {{Digit(8), Digit(9)}, {{"TStarfish_1", 0, 0, 1}, {"TTheSeaFad", 0, 0, 1}}},
      {{Digit(8), Digit(0)}, {{"TStarfish_1", 0, 0, 1}, {"TSeaWorm", 0, 0, 1}}},
      {{Letter('W')}, green_alone},
      {{Letter('R')}, {{"TBOSS_Eye"}}},  // its second row never sees the press
      {{Letter('O'), Letter('P')}, {{"TCancer"}, {"TCancer", 0, 0, 2}}},  // table order, not press order
      {{Letter('F')}, {{"TNewAlienShip", 0, 0, 0, 1330}}},
      {{Digit(8), Letter('U')}, {{"TStarfish_1", 0, 0, 1}, {"TFlowerGrenadeBlue"}}},  // no extra value
      {{kKeyQuote, kKeyComma, kKeySlash, kKeyFullStop},
       {{"TSkull_1"}, {"TSkullRhinoceros_Red"}, {"TSkullRhinoceros"}, {"TBoom_Boss"}}},
      {{FKey(6)}, {{"TFlyEnd", 1, 0}}},
  };
  for (const Case& c : cases) {
    KeyWorld w;
    for (int key : c.keys) w.Tap({key});
    CallingButtons(w.game);
    EXPECT_EQ(w.made, c.made) << "first key " << c.keys[0];
  }
}

// Q makes 6 entries: TBOSS_Fish at a random x in [0, 176) with y 56, then its parts. The green
// fish from W takes the position of the last of those parts, (49, 22). A new pass starts again
// from (0, 0).
TEST(DebugKeys, GreenFishTakesThePlaceOfTheLastPartBeforeItInThePass) {
  KeyWorld w;
  w.Pass({Letter('Q'), Letter('W')});
  ASSERT_EQ(w.made.size(), 12u);
  EXPECT_EQ(w.made[0].name, "TBOSS_Fish");
  EXPECT_GE(w.made[0].x, 0);
  EXPECT_LT(w.made[0].x, 176);
  EXPECT_EQ(w.made[0].y, 56);
  EXPECT_EQ(w.made[6], (Made{"TBOSS_GreenFish", 49, 22}));

  // A later pass starts from zero again.
  w.made.clear();
  w.Pass({Letter('W')});
  ASSERT_FALSE(w.made.empty());
  EXPECT_EQ(w.made[0], (Made{"TBOSS_GreenFish", 0, 0}));
}

// A held key acts on every pass: 10 passes make 10 entries. A key hit twice within one pass makes
// nothing.
TEST(DebugKeys, HeldKeysActEveryPassAndADoubleHitDoesNothing) {
  KeyWorld w;
  w.platform.PressKeyNow(Digit(2));
  for (int pass = 0; pass < 10; ++pass) w.Pass();
  EXPECT_EQ(w.made.size(), 10u);
  w.platform.ReleaseKeyNow(Digit(2));

  w.made.clear();
  w.Tap({Digit(3), Digit(3)});
  w.Pass();
  EXPECT_TRUE(w.made.empty());
}

// Each pass raises powers 2 to 12 by one and caps them at 3. Weapon 7 starts at 0, so it reaches 3
// one pass later. Powers 1 and 13 are never touched.
TEST(DebugKeys, LeftAltRaisesEveryWeaponFromTwoToTwelveUpToThree) {
  KeyWorld w;
  for (int n = 2; n <= 12; ++n) w.game.SetWeaponPower(n, 1);
  w.game.weapon7_power = 0;
  const Byte expected_power_of_2[] = {2, 3, 3, 3};
  const Byte expected_power_of_7[] = {1, 2, 3, 3};
  for (int pass = 0; pass < 4; ++pass) {
    w.Pass({kKeyLeftAlt});
    EXPECT_EQ(w.game.weapon2_power, expected_power_of_2[pass]) << "pass " << pass;
    EXPECT_EQ(w.game.weapon12_power, expected_power_of_2[pass]);
    EXPECT_EQ(w.game.weapon7_power, expected_power_of_7[pass]);
  }
  EXPECT_EQ(w.game.weapon1_power, 1);
  EXPECT_EQ(w.game.weapon13_power, 0);
}

// With no display open, the key only prints and changes nothing. With a 1920x1080 desktop, the
// zoom is 1920/256, which truncates to 7, and 1080/224, which truncates to 4. The viewport is then
// 7*256 = 1792 by 4*224 = 896.
TEST(DebugKeys, RightAltSwitchesTheDisplayAndLowersNoPower) {
  KeyWorld w;
  w.game.weapon2_power = 3;
  w.Pass({kKeyRightAlt});
  EXPECT_EQ(w.platform.Printed(), (std::vector<std::string>{"0 0 0 0 0"}));
  EXPECT_EQ(w.platform.FullScreenSwitches(), 0);  // no display open: nothing to switch
  EXPECT_EQ(w.game.zoomX, 2);
  EXPECT_EQ(w.game.weapon2_power, 3);

  w.platform.Graphics(512, 448, 0, 60);
  w.platform.SetDesktopSize(1920, 1080);
  w.Pass({kKeyRightAlt});
  EXPECT_TRUE(w.platform.FullScreen());
  EXPECT_EQ(w.game.zoomX, 7);  // 1920 / 256
  EXPECT_EQ(w.game.zoomY, 4);  // 1080 / 224
  EXPECT_EQ(w.platform.Viewport(), (std::array<int, 4>{0, 0, 1792, 896}));

  w.Pass({kKeyRightAlt});
  EXPECT_FALSE(w.platform.FullScreen());
  EXPECT_EQ(w.game.zoomX, 2);
  EXPECT_EQ(w.game.zoomY, 2);
  EXPECT_EQ(w.platform.Printed().size(), 3u);

  // A desktop smaller than the game still draws it at scale 1.
  w.platform.SetDesktopSize(200, 600);
  w.Pass({kKeyRightAlt});
  EXPECT_EQ(w.game.zoomX, 1);
  EXPECT_EQ(w.game.zoomY, 2);
}

// F9 and F10 change the target speed. F12 sets a 350 ms delay that the next frame waits after its
// flip, F11 clears it, and F7 sets end_fly.
TEST(DebugKeys, SpeedPaceAndEndKeys) {
  KeyWorld w;
  w.game.bg_speed = 1;
  w.Pass({FKey(9)});
  EXPECT_EQ(w.game.bg_speed_change, 1.25f);
  w.Pass({FKey(10)});
  EXPECT_EQ(w.game.bg_speed_change, 0.75f);
  w.Pass({FKey(12)});
  EXPECT_EQ(w.game.delay1, 350);
  RunFrame(w.game);
  ASSERT_FALSE(w.platform.Delays().empty());
  EXPECT_EQ(w.platform.Delays().back(), 350);
  w.Pass({FKey(11)});
  EXPECT_EQ(w.game.delay1, 0);
  w.Pass({FKey(7)});
  EXPECT_EQ(w.game.end_fly, 1);
}

// Space removes every object and zeroes the scroll speeds, all four map counters, text, boss and
// monster.
TEST(DebugKeys, SpaceEmptiesTheWorld) {
  KeyWorld w;
  TImageMonster::Create(w.game, 0, 0, 784);
  w.game.bg_speed = w.game.bg_speed_change = 3;
  w.game.bg_loaded = w.game.bg_saved = w.game.MapLentgh = w.game.LoadStroka = 900;
  w.game.text = 1;
  w.game.boss = w.game.monster = 2;
  w.Pass({kKeySpace});
  EXPECT_EQ(w.game.GameObjectList.Count(), 0u);
  EXPECT_EQ(w.game.bg_speed, 0);
  EXPECT_EQ(w.game.bg_speed_change, 0);
  for (Int value : {w.game.bg_loaded, w.game.bg_saved, w.game.MapLentgh, w.game.LoadStroka}) EXPECT_EQ(value, 0);
  EXPECT_EQ(w.game.text, 0);
  EXPECT_EQ(w.game.boss, 0);
  EXPECT_EQ(w.game.monster, 0);
}

// F2 sets up the title, which gives text 2 and turns the editor off. Digit 3, tapped after F2 in
// the same pass, makes nothing.
TEST(DebugKeys, ASetUpKeyFlushesTheKeysAfterItInThePass) {
  KeyWorld w;
  w.game.Global_editor = 1;
  w.Pass({FKey(2), Digit(3)});
  EXPECT_EQ(w.game.text, 2);  // the title's
  EXPECT_EQ(w.game.Global_editor, 0);
  EXPECT_TRUE(w.made.empty());
}

// F1 sets up the corridor. Its 208 tiles carry editor 1 even though Global_editor is 0 afterwards.
TEST(DebugKeys, FlightKeyTilesKeepTheEditorFlagOfBeforeTheKey) {
  KeyWorld w;
  w.game.Global_editor = 1;
  w.Pass({FKey(1)});
  EXPECT_EQ(w.game.Global_editor, 0);
  ASSERT_EQ(w.game.GameObjectList.CountOf<TBackGround>(), 208u);
  w.game.GameObjectList.ForEachOf<TBackGround>([](TBackGround& tile) { EXPECT_EQ(tile.editor, 1); });
}

// ------------------------------------------------------------ the map editor

// A map whose screens each hold one enemy (id 1) at a different cell: screen
// s has it in its bottom row, at x = 16 * s.
std::vector<Int> OneEnemyPerScreen(int screens) {
  std::vector<Int> map(static_cast<size_t>(screens * kMapScreenValues), 0);
  for (int s = 0; s < screens; ++s) map[static_cast<size_t>(s * kMapScreenValues + 2 * s + 1)] = 1;
  return map;
}

// Returns the positions of the icons in list order.
std::vector<std::pair<Double, Double>> IconPlaces(Game& game) {
  std::vector<std::pair<Double, Double>> places;
  game.GameObjectList.ForEachOf<TImageMonster>([&](TImageMonster& icon) { places.push_back({icon.X, icon.Y}); });
  return places;
}

using Places = std::vector<std::pair<Double, Double>>;

// F4 turns on the editor with text 1 and shows one icon per map enemy, with no enemy created.
// Screen 0's enemy appears at (0, 194).
TEST(MapEditor, F4ShowsTheMapWithIconsAndPageUpShowsTheNextScreen) {
  KeyWorld w;
  w.WriteMap(OneEnemyPerScreen(3));
  w.Pass({FKey(4)});
  EXPECT_EQ(w.game.Global_editor, 1);
  EXPECT_EQ(w.game.text, 1);
  EXPECT_TRUE(w.made.empty());  // no enemy, only its icon
  EXPECT_EQ(IconPlaces(w.game), (Places{{0, 194}}));

  // PageUp sets a 208-pixel jump and removes the icons. The next frame scrolls one screen, leaves
  // bg_loaded at two screens' worth of values and shows screen 1's icon at x 16.
  w.Pass({kKeyPageUp});
  EXPECT_EQ(w.game.bg_speed, 208);
  EXPECT_TRUE(IconPlaces(w.game).empty());
  RunFrame(w.game);  // every tile passes the bottom once and takes the next screen
  EXPECT_EQ(w.game.bg_loaded, 2 * kMapScreenValues);
  EXPECT_EQ(w.game.bg_speed, 0);  // the editor puts the target speed back at once
  EXPECT_EQ(IconPlaces(w.game), (Places{{16, 194}}));

  // PageDown steps back two screens to load index 0. The next frame's refill shows screen 0's icon
  // again.
  w.Pass({kKeyPageDown});  // two screens back: the refill shows the first again
  EXPECT_EQ(w.game.bg_loaded, 0);
  RunFrame(w.game);
  EXPECT_EQ(IconPlaces(w.game), (Places{{0, 194}}));
}

// In these cases, PageUp at 5000 does not move the index, and PageDown takes 832 from it but never
// goes below 0. Insert scrolls 16 and moves icons down 16. Delete takes 480 from the index and
// moves icons up 16. Home resets the index to 0 and moves the icon from y 100 to -100.
TEST(MapEditor, PagingKeysMoveTheLoadIndexAndTheIcons) {
  struct Case {
    int key;
    Int bg_loaded_before, bg_loaded_after;
    Float bg_speed;
    Places icons;  // the icon made at (0, 100)
  };
  const Case cases[] = {
      {kKeyPageUp, 5000, 5000, 208, {}},
      {kKeyPageDown, 500, 0, 208, {}},
      {kKeyPageDown, 1000, 168, 208, {}},
      {kKeyInsert, 500, 500, 16, {{0, 116}}},
      {kKeyDelete, 500, 20, 208, {{0, 84}}},
      {kKeyDelete, 400, 0, 208, {{0, 84}}},
      {kKeyHome, 5000, 0, 208, {{0, -100}}},
  };
  for (const Case& c : cases) {
    KeyWorld w;
    w.game.bg_loaded = c.bg_loaded_before;
    TImageMonster::Create(w.game, 0, 100, 784);
    w.Pass({c.key});
    EXPECT_EQ(w.game.bg_loaded, c.bg_loaded_after) << "key " << c.key << " at " << c.bg_loaded_before;
    EXPECT_EQ(w.game.bg_speed, c.bg_speed) << "key " << c.key;
    EXPECT_EQ(IconPlaces(w.game), c.icons) << "key " << c.key;
  }
}

// A jump of plus or minus 208 is reset to 0 by the next pass, while an ordinary speed of 16 is
// kept.
TEST(MapEditor, AJumpLastsOnePass) {
  KeyWorld w;
  w.game.bg_speed = 208;
  w.Pass();
  EXPECT_EQ(w.game.bg_speed, 0);
  w.game.bg_speed = -208;
  w.Pass();
  EXPECT_EQ(w.game.bg_speed, 0);
  w.game.bg_speed = 16;
  w.Pass();
  EXPECT_EQ(w.game.bg_speed, 16);
}

// Add grows the map by 6656 values, for example from 416 to 7072. Numpad0 sets the length to
// 26624, which cuts a 30000-value map down. Subtract takes 6656 but stops at 0. The map is filled
// with i + 1, so the kept prefix can be counted, and every new value must be 0.
TEST(MapEditor, ResizeKeysKeepTheOldValuesAndPadWithZeros) {
  struct Case {
    Int length_before;
    std::vector<int> keys;  // one pass each
    Int length_after;
    Int kept;  // old values still in place; zeros after them
  };
  const Case cases[] = {
      {416, {kKeyAdd}, 7072, 416},
      {416, {kKeyAdd, kKeyNumpad0}, 26624, 416},  // all 17 screens kept
      {30000, {kKeyNumpad0}, 26624, 26624},
      {7488, {kKeySubtract}, 832, 832},
      {416, {kKeySubtract}, 0, 0},  // never below 0
      {416, {kKeySubtract, kKeyAdd}, 6656, 0},
  };
  for (const Case& c : cases) {
    KeyWorld w;
    w.game.MapArea.resize(static_cast<size_t>(c.length_before));
    for (size_t i = 0; i < w.game.MapArea.size(); ++i) w.game.MapArea[i] = static_cast<Int>(i) + 1;
    w.game.MapLentgh = c.length_before;
    w.game.bg_loaded = 300;
    for (int key : c.keys) w.Pass({key});
    EXPECT_EQ(w.game.MapLentgh, c.length_after) << "from " << c.length_before;
    ASSERT_EQ(w.game.MapArea.size(), static_cast<size_t>(c.length_after));
    Int kept = 0;
    while (kept < c.length_after && w.game.MapArea[static_cast<size_t>(kept)] == kept + 1) ++kept;
    EXPECT_EQ(kept, c.kept) << "from " << c.length_before;
    for (Int i = kept; i < c.length_after; ++i) ASSERT_EQ(w.game.MapArea[static_cast<size_t>(i)], 0) << i;
    // Resizing never moves the load index.
    EXPECT_EQ(w.game.bg_loaded, 300);
  }
}

// The saved file holds one value per line with CRLF endings. It contains the edited 77, screen 0's
// enemy, and zeros for the rest of the grown map.
TEST(MapEditor, F5WritesTheMapBackToItsFile) {
  KeyWorld w;
  w.WriteMap(OneEnemyPerScreen(1));
  w.Pass({FKey(4)});
  w.game.MapArea[0] = 77;
  w.Pass({kKeyAdd});
  w.Pass({FKey(5)});
  ASSERT_EQ(w.platform.Printed(), (std::vector<std::string>{"save: map\\test"}));
  std::ifstream file(w.data.Path() + "/map/test.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string expected = "77\r\n1\r\n";
  for (Int i = 2; i < kMapScreenValues + 6656; ++i) expected += "0\r\n";
  EXPECT_EQ(text.str(), expected);
}

}  // namespace

/*
 * Checks textfunction, which draws the texts of the screen chosen by game.text onto the platform
 * and, on some screens, works out game.shot and changes game.chip. Each test sets fields on a
 * fresh World, calls textfunction once and reads back the recorded draw calls, either from the
 * finished frame through Texts or from the open frame through CurrentCalls. The cases cover each
 * screen's wording and placement, the fit within the 512-pixel-wide surface, the bomb count line,
 * the shot arithmetic and the diagnostic lines added for each controller object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/screen_texts.h"
#include "frame/wave_script.h"
#include "player/heroine.h"
#include "player/ship.h"
#include "test_world.h"

namespace {

using platform::DrawCall;

// "text@x,y*scale" for each text drawn, in logical pixels.
std::vector<std::string> Texts(World& w) {
  // Flipping ends the frame, so LastFrame holds the calls textfunction just made.
  w.platform.Flip(1);
  std::vector<std::string> texts;
  for (const DrawCall& call : w.platform.LastFrame().calls) {
    if (call.kind != DrawCall::kText) continue;
    char where[64];
    // Halving undoes the scale of 2 that ByScreenId checks, so a score drawn at y 376 reads as "SC
    // 1234@0,188*0.6" with a logical scale of 0.6.
    std::snprintf(where, sizeof where, "@%g,%g*%g", call.x / 2, call.y / 2, call.scale_x / 2);
    texts.push_back(call.text + where);
  }
  return texts;
}

TEST(ScreenTexts, ByScreenId) {
  using V = std::vector<std::string>;
  const struct {
    Byte text;
    V texts;
  } cases[] = {
      {0, {}},
      {1, {"SC 1234@0,188*0.6", "CHIP 90@96,188*0.6", "SHOT 9@192,188*0.6", "5@12,196*0.6"}},
      {2, {"GAME SELECT @80,128*0.8", "NEW GAME @64,144*0.8", "PASSWORD CONTINUE @64,160*0.8",
           "MUSIC AND SOUNDS: THE REMAKE TEAM@8,192*0.8"}},
      {3, {"    GAME OVER @60,48*0.8", "CONTINUE  PUSH START @60,64*0.8"}},
      {4, {"CHOICE PLANET @84,32*0.8"}},
      {5, {"SC 1234@0,2*0.6", "CHIP 90@96,2*0.6", "SHOT 9@192,2*0.6", "5@12,9*0.6", "AREA 0@12,17*0.6",
           "X 112.000000@96,17*0.6", "Y -0.500000000@124,17*0.6", "KEY @138,30*0.6", "CHIP MAX 100@138,56*0.6",
           "ATTACK @138,66*0.6", "SHIELD @138,76*0.6", "WEAPON POWER 2@138,96*0.6",
           "CHIP USE     10@138,106*0.6", "20@128,176*0.6"}},
      {6, {"YOU GOT ITEM     @64,16*0.8"}},
      {7, {"YOU GOT ITEM     @64,16*0.8", "GOTO NEXT SPACE     @64,176*0.8"}},
      {8, {"YOUR FINAL SCORE@64,16*0.8", "1234@96,32*0.8", "THANKS FOR PLAYING@112,112*0.8",
           "WWW.VORKANTH-REMAKE.INVALID@32,192*0.8"}},
      {9, {}},
      {10, {}},
  };
  // A fresh World per case keeps one screen's objects and state out of the next, and the fixed
  // field values make every number in the expected strings known, such as chip 90 in "CHIP 90".
  for (const auto& c : cases) {
    World w;
    w.game.text = c.text;
    w.game.score = 1234;
    w.game.chip = 90;
    w.game.use_chip = 10;
    w.game.hp = 5;
    w.game.max_chip = 100;
    w.game.weapon_power = 2;
    w.game.weapon13_power = 1;
    w.game.EE = 20;
    w.game.X_Player = 112;
    w.game.Y_Player = -0.5f;
    textfunction(w.game);
    EXPECT_EQ(Texts(w), c.texts) << int(c.text);
    float sx = 0, sy = 0;
    w.platform.GetScale(sx, sy);
    EXPECT_EQ(sx, 2.0f);
  }
}

TEST(ScreenTexts, TheTextsFitTheScreen) {
  for (Byte text = 1; text <= 8; ++text) {
    World w;
    w.game.text = text;
    textfunction(w.game);
    for (const DrawCall& call : w.platform.CurrentCalls()) {
      if (call.kind == DrawCall::kText) {
        // Each character counts as 8 pixels at scale 1. For example, the credits line has 33
        // characters at x 16 with scale 1.6, so it ends at 16 + 33 × 8 × 1.6 = 438.4.
        EXPECT_LE(call.x + static_cast<float>(call.text.size()) * 8 * call.scale_x, 512.0f) << call.text;
      }
    }
  }
}

TEST(ScreenTexts, InventoryBombCountOnlyWithTheBomb) {
  World w;
  w.game.text = 5;
  textfunction(w.game);
  // A new game has no bomb, so unlike the screen 5 case in ByScreenId, no line should appear at
  // logical y 176.
  for (const DrawCall& call : w.platform.CurrentCalls()) EXPECT_NE(call.y, 176 * 2) << call.text;
}

TEST(ScreenTexts, AffordableShots) {
  const struct {
    Byte text;
    Int use_chip, chip;
    Byte weapon, EE;
    Int shot_before;
    Int shot, chip_after;
  } cases[] = {
      {1, 4, 10, 2, 0, 0, 2, 10},     {1, 4, -5, 2, 0, 7, -1, -5},  // truncating: no clamp with use_chip
      {1, 0, -5, 1, 0, 7, 7, 0},      {5, 0, -5, 1, 0, 7, 7, -5},   // the inventory leaves chips alone
      {1, 0, 30, 13, 12, 0, 12, 30},  {5, 0, 30, 13, 12, 0, 12, 30},
      {1, 0, 30, 1, 12, 3, 3, 30},    {2, 4, 10, 2, 0, 6, 6, 10},   // other screens leave shot alone
      {1, 3, -2, 2, 0, 5, 0, -2},
  };
  for (const auto& c : cases) {
    World w;
    w.game.text = c.text;
    w.game.use_chip = c.use_chip;
    w.game.chip = c.chip;
    w.game.weapon = c.weapon;
    w.game.EE = c.EE;
    w.game.shot = c.shot_before;
    textfunction(w.game);
    // On screen 1 with use_chip 4, the cases expect chip divided by use_chip and truncated: chip
    // 10 gives 2 and chip -5 gives -1. With use_chip 0, only a negative chip changes: it is set to
    // 0 on screen 1 but left at -5 on screen 5.
    EXPECT_EQ(w.game.shot, c.shot) << int(c.text) << " " << c.use_chip << " " << c.chip;
    EXPECT_EQ(w.game.chip, c.chip_after) << int(c.text) << " " << c.use_chip << " " << c.chip;
  }
}

TEST(ScreenTexts, DiagnosticOverlay) {
  World w;
  w.game.text = 11;
  w.game.X_Player = 112;
  w.game.bg_speed = 4;
  w.game.napr = 3;
  w.game.MapDirectory = "map\\planet0";
  w.game.MapLentgh = 4160;
  w.game.bg_loaded = 900;
  TProbe::Create(w.game, "a");
  textfunction(w.game);
  const auto& calls = w.platform.CurrentCalls();
  // Screen 11 with one probe object draws five lines, and the fifth, " Objects 1", is checked
  // below.
  ASSERT_EQ(calls.size(), 5u);
  // The wave timer and each controller add a line, in list order.
  World v;
  v.game.text = 200;
  TSpaceShipManagement::Create(v.game, 112, 144);
  v.game.GameObjectList.ForEachOf<TSpaceShipManagement>([](TSpaceShipManagement& c) { c.dmg = 2; });
  TTimer::Create(v.game, 0, 0);
  v.game.GameObjectList.ForEachOf<TTimer>([](TTimer& t) { t.CallingArray = {10, 1, 20, 2}; });
  TKestraManagement::Create(v.game, 0, 0);
  v.game.GameObjectList.ForEachOf<TKestraManagement>([](TKestraManagement& c) {
    c.level_X = 2;
    c.level_Y = -1;
  });
  textfunction(v.game);
  const auto& lines = v.platform.CurrentCalls();
  const struct {
    const char* text;
    float y;
  } added[] = {
      {"SpaceShipManagement: dmg=2.00000000", 60},
      {"Timer -2/-1 04", 40},
      {"level_X=2 level_Y=-1", 50},
  };
  // The list holds four fixed lines, then one line per object in creation order, then one closing
  // line: 4 + 3 + 1 = 8.
  ASSERT_EQ(lines.size(), 4u + std::size(added) + 1u);
  for (size_t i = 0; i < std::size(added); ++i) {
    EXPECT_EQ(lines[4 + i].text, added[i].text);
    EXPECT_EQ(lines[4 + i].x, 0.0f) << added[i].text;
    EXPECT_EQ(lines[4 + i].y, added[i].y) << added[i].text;
    EXPECT_EQ(lines[4 + i].scale_x, 1.0f) << added[i].text;
  }
  // These read w's calls, which building and drawing v, a separate World, leaves untouched.
  EXPECT_EQ(calls[0].text, "DrawImages: 0 0 X 112.000000 Y 0.00000000 Speed 4.00000000 napr 3");
  EXPECT_EQ(calls[0].scale_x, 1.0f);
  EXPECT_EQ(calls[1].text.rfind("mem1 = ", 0), 0u);
  EXPECT_NE(calls[1].text.find(" Objects 1 bg_loaded 900 bg_saved 0img_max 0"), std::string::npos);
  EXPECT_EQ(calls[2].text, "map\\planet0 MapLentgh 4160  ikranow 10/2 zoomY 2.00000000");
  EXPECT_EQ(calls[3].text, "weapon_power 1boss0 monster 0 end_fly=0");
  EXPECT_EQ(calls[4].text, " Objects 1");
  EXPECT_EQ(calls[4].y, 1700.0f);
  EXPECT_EQ(calls[4].scale_x, 2.0f);
}

}  // namespace

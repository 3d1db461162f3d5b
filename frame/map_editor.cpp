#include "frame/map_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/fish.h"
#include "frame/class_names.h"
#include "frame/editor_preview.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/sound.h"
#include "frame/tile_map.h"

namespace {

constexpr Int kLogicalWidth = 256;
constexpr Int kLogicalHeight = 224;

constexpr Float kSpeedStep = 0.25f;
constexpr Int kSlowPace = 350;  // milliseconds after every frame

// Map keys. A jump of 208 pixels takes every tile of the ring past the
// bottom once, so one update shows the next 13 rows of the map.
constexpr Float kJump = 208;
constexpr Float kRowStep = 16;
constexpr Int kPageBack = 2 * kMapScreenValues;  // two screens: the refill shows the one before
// Fifteen rows back: once the jump has refilled thirteen, the screen starts
// two rows earlier.
constexpr Int kRowsBack = 480;
constexpr Int kResizeStep = 16 * kMapScreenValues;
constexpr Int kEditorMapLength = 64 * kMapScreenValues;
constexpr Double kIconGone = -100;  // above the screen for any icon under 100 pixels high

constexpr Byte kTopPower = 3;

constexpr int Digit(int n) { return platform::kKey0 + n; }
constexpr int Letter(char c) { return platform::kKeyA + (c - 'A'); }
constexpr int FKey(int n) { return platform::kKeyF1 + n - 1; }

// The start values one pass hands to the objects it creates. Every pass
// starts them at 0; a key that sets one changes it for the later keys of
// the same pass.
struct Pass {
  Int xstart = 0;
  Int ystart = 0;
  Int functionsstart = 0;
  Int imagestart = 0;
  Int x = 0;  // base of the fish bosses' places; nothing moves it
  Int y = 0;
  Int volume = 0;  // the music volume of key 1; nothing changes it
};

enum class Test { kHit, kHeld };

// A key counts as hit only when it was pressed exactly once since it was
// last asked for.
bool Pressed(Game& game, int key, Test test) {
  if (test == Test::kHeld) return game.platform.KeyDown(key);
  return game.platform.KeyHit(key) == 1;
}

// ------------------------------------------------ mode, display and debug keys

struct KeyAction {
  int key;
  Test test;
  void (*act)(Game&, Pass&);
};

void EmptyWorld(Game& game, Pass&) {
  TGameObject::fnClear(game);
  game.bg_speed = 0;
  game.bg_speed_change = 0;
  game.bg_loaded = 0;
  game.bg_saved = 0;
  game.text = 0;
  game.MapLentgh = 0;
  game.LoadStroka = 0;
  game.boss = 0;
  game.monster = 0;
}

// The set-ups run without a fade and without emptying the list, so the
// mode's objects join whatever is there; the corridor's tiles copy the editor
// flag as it stood before the key.
void RunFly(Game& game, Pass&) {
  fly(game);
  game.Global_editor = 0;
}

void RunTitle(Game& game, Pass&) {
  StartMenu(game);
  game.Global_editor = 0;
}

void RunPlanetChoice(Game& game, Pass&) {
  game.Global_editor = 0;
  ChoicePlanet(game);
  game.Global_editor = 0;
}

void OpenEditor(Game& game, Pass&) {
  game.Global_editor = 1;
  TBackGround::CreateAll(game);
  game.text = 1;
}

void SaveMap(Game& game, Pass&) { SaveMapArea(game); }

// The stage end of map id 201, through the home-planet explosion.
void EndStageNow(Game& game, Pass& pass) {
  CreateArgs args;
  args.x = 1;
  args.y = pass.ystart;
  game.classes.Create(game, class_name::TFlyEnd, args);
}

void MarkEnd(Game& game, Pass&) { game.end_fly = 1; }

void RunEnding(Game& game, Pass&) { Ending(game); }

void FlipTileEditors(Game& game, Pass&) {
  game.GameObjectList.ForEachOf<TBackGround>([](TBackGround& tile) { tile.editor = tile.editor == 0 ? 1 : 0; });
}

void Faster(Game& game, Pass&) { game.bg_speed_change = game.bg_speed + kSpeedStep; }
void Slower(Game& game, Pass&) { game.bg_speed_change = game.bg_speed - kSpeedStep; }
void NormalPace(Game& game, Pass&) { game.delay1 = 0; }
void SlowPace(Game& game, Pass&) { game.delay1 = kSlowPace; }

// Silences the music: the track stays quiet until its channel's volume is set
// again or the next track starts on a new channel.
void MusicVolume(Game& game, Pass& pass) { SetMusicVolume(game, static_cast<Float>(pass.volume)); }

void RaisePowers(Game& game, Pass&) {
  for (int n = 2; n <= 12; ++n) {
    const Byte power = game.WeaponPower(n);
    if (power < kTopPower) game.SetWeaponPower(n, static_cast<Byte>(power + 1));
  }
}

void LowerPowers(Game& game, Pass&) {
  for (int n = 2; n <= 12; ++n) {
    const Byte power = game.WeaponPower(n);
    if (power > 1) game.SetWeaponPower(n, static_cast<Byte>(power - 1));
  }
}

void FullScreenKey(Game& game, Pass&) { SetFullScreen(game); }

// In this order. A set-up flushes the keyboard, so the keys after it in the
// same pass see nothing. Three rows ask again for a key that an earlier row
// of the pass has already asked for; the first query has taken the press, so
// they never act.
const KeyAction kModeKeys[] = {
    {platform::kKeyRightAlt, Test::kHit, FullScreenKey},
    {platform::kKeySpace, Test::kHit, EmptyWorld},
    {FKey(1), Test::kHit, RunFly},
    {FKey(2), Test::kHit, RunTitle},
    {FKey(3), Test::kHit, RunPlanetChoice},
    {FKey(4), Test::kHit, OpenEditor},
    {FKey(5), Test::kHit, SaveMap},
    {FKey(6), Test::kHit, EndStageNow},
    {FKey(7), Test::kHit, MarkEnd},
    {FKey(8), Test::kHit, RunEnding},
    {FKey(8), Test::kHit, FlipTileEditors},  // never acts: F8 was asked for above
    {FKey(9), Test::kHit, Faster},
    {FKey(10), Test::kHit, Slower},
    {FKey(11), Test::kHit, NormalPace},
    {FKey(12), Test::kHit, SlowPace},
    {Digit(1), Test::kHeld, MusicVolume},
    {platform::kKeyLeftAlt, Test::kHit, RaisePowers},
    {platform::kKeyRightAlt, Test::kHit, LowerPowers},  // never acts: right Alt was asked for above
};

// ------------------------------------------------------------- object keys

// Which of the pass's extra start values a class is handed besides its
// position.
enum class Extra { kNone, kFunctions, kImage };

struct Creation {
  std::string_view name;
  Extra extra = Extra::kNone;
  // A part first sets xstart, ystart to its place, relative to (x, y).
  bool placed = false;
  Int dx = 0;
  Int dy = 0;
};

struct ObjectKey {
  int key;
  Test test;
  void (*prepare)(Game&, Pass&);
  std::vector<Creation> creates;
};

template <Int F>
void SetFunctions(Game&, Pass& pass) {
  pass.functionsstart = F;
}

template <Int I>
void SetImage(Game&, Pass& pass) {
  pass.imagestart = I;
}

// A fish boss's body at a random x.
template <Int Y>
void FishBody(Game& game, Pass& pass) {
  pass.xstart = Trunc(game.Rnd(0, 176));
  pass.ystart = pass.y + Y;
}

void MushroomPlace(Game& game, Pass& pass) {
  pass.xstart = Trunc(game.Rnd(0, 224));
  pass.ystart = 0;
}

// The body at the running start position, then its five parts, each of
// which leaves its place in xstart, ystart for the keys after it.
std::vector<Creation> FishBoss(const FishBossClasses& fish) {
  std::vector<Creation> creations = {{fish.body}};
  for (size_t i = 0; i < fish.parts.size(); ++i) {
    creations.push_back({fish.parts[i], Extra::kNone, true, kFishPartPlaces[i].x, kFishPartPlaces[i].y});
  }
  return creations;
}

const std::vector<ObjectKey>& ObjectKeys() {
  static const std::vector<ObjectKey> keys = {
      {Digit(1), Test::kHeld, nullptr, {{class_name::TMeteoritCircle4}}},
      {Digit(2), Test::kHeld, nullptr, {{class_name::TMeteorit}}},
      {Digit(3), Test::kHit, nullptr, {{class_name::TAlienShipBlue}}},
      {Digit(4), Test::kHit, nullptr, {{class_name::TStarBlue}}},
      {Digit(5), Test::kHit, nullptr, {{class_name::TRombikRed}}},
      {Digit(6), Test::kHit, nullptr, {{class_name::TFish_1}}},
      {Digit(7), Test::kHit, SetFunctions<0>, {{class_name::TStarfish_1, Extra::kFunctions}}},
      {Digit(8), Test::kHit, SetFunctions<1>, {{class_name::TStarfish_1, Extra::kFunctions}}},
      {Digit(9), Test::kHit, nullptr, {{class_name::TTheSeaFad, Extra::kFunctions}}},
      {Digit(0), Test::kHit, nullptr, {{class_name::TSeaWorm, Extra::kFunctions}}},
      {Letter('Q'), Test::kHit, FishBody<56>, FishBoss(kFish)},
      {Letter('E'), Test::kHit, FishBody<40>, FishBoss(kRedFish)},
      {Letter('W'), Test::kHit, nullptr, FishBoss(kGreenFish)},
      {Letter('R'), Test::kHit, nullptr, {{class_name::TBOSS_Eye}}},
      {Letter('R'), Test::kHit, nullptr, {{class_name::TBOSS_EyeBlue}}},  // never acts: R was asked for above
      {Letter('T'), Test::kHit, nullptr, {{class_name::TBOSS_Shrimp}}},
      {Letter('Y'), Test::kHit, nullptr, {{class_name::TLacusovagusRed}}},
      {Letter('U'), Test::kHit, nullptr, {{class_name::TFlowerGrenadeBlue}}},
      {Letter('I'), Test::kHit, MushroomPlace, {{class_name::TMushroomBlue}}},
      {Letter('P'), Test::kHit, SetFunctions<0>, {{class_name::TCancer, Extra::kFunctions}}},
      {Letter('O'), Test::kHit, SetFunctions<2>, {{class_name::TCancer, Extra::kFunctions}}},
      {Letter('A'), Test::kHit, nullptr, {{class_name::TSmallCrystal}}},
      {Letter('S'), Test::kHit, nullptr, {{class_name::TStone}}},
      {Letter('D'), Test::kHit, nullptr, {{class_name::TJumpingTransformerRed}}},
      {Letter('F'), Test::kHit, SetImage<1330>, {{class_name::TNewAlienShip, Extra::kImage}}},
      {Letter('G'), Test::kHit, SetFunctions<0>, {{class_name::TTheTurning, Extra::kFunctions}}},
      {Letter('H'), Test::kHit, nullptr, {{class_name::TGreenImmortality}}},
      {Letter('J'), Test::kHit, nullptr, {{class_name::TSkull_1}}},  // takes its position as reals
      {Letter('K'), Test::kHit, nullptr, {{class_name::TRockJaw}}},
      {Letter('L'), Test::kHit, nullptr, {{class_name::TBOSS_InvisibleRobotShipRed}}},
      {platform::kKeyQuote, Test::kHit, nullptr, {{class_name::TSkull_1}}},
      {platform::kKeyComma, Test::kHit, nullptr, {{class_name::TSkullRhinoceros_Red}}},
      {platform::kKeySlash, Test::kHit, nullptr, {{class_name::TSkullRhinoceros}}},
      {platform::kKeyFullStop, Test::kHit, nullptr, {{class_name::TBoom_Boss}}},
  };
  return keys;
}

void CreateFromKey(Game& game, Pass& pass, const Creation& made) {
  if (made.placed) {
    pass.xstart = pass.x + made.dx;
    pass.ystart = pass.y + made.dy;
  }
  CreateArgs args;
  args.x = pass.xstart;
  args.y = pass.ystart;
  if (made.extra == Extra::kFunctions) args.functions = pass.functionsstart;
  if (made.extra == Extra::kImage) args.image = pass.imagestart;
  game.classes.Create(game, made.name, args);
}

// ---------------------------------------------------------------- map keys

void RemoveIcons(Game& game) {
  game.GameObjectList.ForEachOf<TImageMonster>([&](TImageMonster& icon) { game.GameObjectList.Remove(&icon); });
}

void MoveIcons(Game& game, Double dy) {
  game.GameObjectList.ForEachOf<TImageMonster>([&](TImageMonster& icon) { icon.Y += dy; });
}

void PageBack(Game& game, Int values) { game.bg_loaded = std::max(0, game.bg_loaded - values); }

// The old values first, zeros after them; a map never gets a negative length.
void ResizeMap(Game& game, Int length) {
  length = std::max(0, length);
  game.MapArea.resize(static_cast<size_t>(length), 0);
  game.MapLentgh = length;
}

void NextPage(Game& game, Pass&) {
  game.bg_speed = kJump;
  RemoveIcons(game);
}

void PreviousPage(Game& game, Pass&) {
  game.bg_speed = kJump;
  PageBack(game, kPageBack);
  RemoveIcons(game);
}

void RowDown(Game& game, Pass&) {
  game.bg_speed = kRowStep;
  MoveIcons(game, kRowStep);
}

void RowsBack(Game& game, Pass&) {
  game.bg_speed = kJump;
  PageBack(game, kRowsBack);
  MoveIcons(game, -kRowStep);
}

void MapStart(Game& game, Pass&) {
  game.bg_speed = kJump;
  game.bg_loaded = 0;
  game.GameObjectList.ForEachOf<TImageMonster>([](TImageMonster& icon) { icon.Y = kIconGone; });
}

void GrowMap(Game& game, Pass&) { ResizeMap(game, game.MapLentgh + kResizeStep); }
void ShrinkMap(Game& game, Pass&) { ResizeMap(game, game.MapLentgh - kResizeStep); }
void EditorLength(Game& game, Pass&) { ResizeMap(game, kEditorMapLength); }

// Paging and resizing never write the file; F5 does. Resizing leaves
// bg_loaded where it is.
const KeyAction kMapKeys[] = {
    {platform::kKeyPageUp, Test::kHit, NextPage},   {platform::kKeyPageDown, Test::kHit, PreviousPage},
    {platform::kKeyInsert, Test::kHit, RowDown},    {platform::kKeyDelete, Test::kHit, RowsBack},
    {platform::kKeyHome, Test::kHit, MapStart},     {platform::kKeyAdd, Test::kHit, GrowMap},
    {platform::kKeySubtract, Test::kHit, ShrinkMap}, {platform::kKeyNumpad0, Test::kHit, EditorLength},
};

}  // namespace

void CallingButtons(Game& game) {
  Pass pass;
  for (const KeyAction& row : kModeKeys) {
    if (Pressed(game, row.key, row.test)) row.act(game, pass);
  }
  for (const ObjectKey& row : ObjectKeys()) {
    if (!Pressed(game, row.key, row.test)) continue;
    if (row.prepare) row.prepare(game, pass);
    for (const Creation& made : row.creates) CreateFromKey(game, pass, made);
  }
  // Ends the one-update jump of the paging keys.
  if (game.bg_speed == kJump || game.bg_speed == -kJump) game.bg_speed = 0;
  for (const KeyAction& row : kMapKeys) {
    if (Pressed(game, row.key, row.test)) row.act(game, pass);
  }
}

void SetFullScreen(Game& game) {
  // The display mode the switch would ask for; nothing ever fills it in, so
  // the line reads all zeros.
  const Int index = 0, width = 0, height = 0, depth = 0, hertz = 0;
  game.platform.Print(std::to_string(index) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                      std::to_string(depth) + " " + std::to_string(hertz));
  // A display mode of zeros names nothing to open, so the switch goes between
  // the window and the desktop's own full screen.
  if (!game.platform.ToggleFullScreen()) return;
  int output_width = 0, output_height = 0;
  game.platform.OutputSize(output_width, output_height);
  game.zoomX = static_cast<Float>(std::max(1, output_width / kLogicalWidth));
  game.zoomY = static_cast<Float>(std::max(1, output_height / kLogicalHeight));
  game.platform.SetViewport(0, 0, Trunc(static_cast<Float>(kLogicalWidth) * game.zoomX),
                            Trunc(static_cast<Float>(kLogicalHeight) * game.zoomY));
  game.platform.SetScale(game.zoomX, game.zoomY);
}

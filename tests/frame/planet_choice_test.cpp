/*
 * Tests the planet choice screen that TChoicePlanet creates. ChoiceWorld sets the five cleared
 * flags, creates the screen and finds its TPlanetShip cursor. The cursor's Functions holds the
 * current choice. Frame taps keys and runs one frame. The TLightOFF fade made on Enter carries the
 * requested mode in its X.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/planet_choice.h"
#include "frame/title.h"
#include "sprite_world.h"

namespace {

constexpr int kDown = platform::kKeyDown, kUp = platform::kKeyUp, kLeft = platform::kKeyLeft,
              kRight = platform::kKeyRight, kEnter = platform::kKeyEnter;

// Flags are set from planet0 onward for as many values as are given. MapDirectory2 starts as
// "unchanged" so a test can see whether a choice wrote it. The cursor is the last TPlanetShip in
// the list.
struct ChoiceWorld : SpriteWorld {
  explicit ChoiceWorld(const std::vector<Byte>& cleared = {}) {
    Byte* flags[] = {&game.planet0, &game.planet1, &game.planet2, &game.planet3, &game.planet4};
    for (size_t i = 0; i < cleared.size(); ++i) *flags[i] = cleared[i];
    game.MapDirectory2 = "unchanged";
    TChoicePlanet::Create(game, 0, 0);
    game.GameObjectList.ForEachOf<TPlanetShip>([&](TPlanetShip& c) { cursor = &c; });
  }
  TPlanetShip* cursor = nullptr;

  void Tap(int key) {
    platform.PressKeyNow(key);
    platform.ReleaseKeyNow(key);
  }
  // One frame with these keys pressed at its start.
  void Frame(const std::vector<int>& keys = {}) {
    for (int key : keys) Tap(key);
    RunFrame(game);
  }
  size_t Fades() { return game.GameObjectList.CountOf<TLightOFF>(); }
  Int RequestedMode() {
    Int mode = -1;
    // Returns -1 when no fade exists, and otherwise the truncated X of the last fade.
    game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& fade) { mode = Trunc(fade.X); });
    return mode;
  }
};

const std::vector<Byte> kNoneCleared{0, 0, 0, 0, 0};
const std::vector<Byte> kFourCleared{1, 1, 1, 1, 0};

struct Place {
  Int x, y;
  bool operator==(const Place&) const = default;
};
// Cursor positions indexed by choice 0 to 4.
const Place kCursorAt[] = {{67, 86}, {112, 142}, {174, 138}, {205, 94}, {150, 65}};

// Each icon picture is one of two numbers 4 apart, depending on which planets are cleared.
// TPlanet5 appears only when planets 0 to 3 are all cleared, and the cursor's Life then rises from
// 3 to 4. The cursor starts on choice 3 at (200, 100). Every object is on layer 0.
TEST(PlanetChoice, ScreenShowsClearedPlanetsAndTheFifthOnlyAfterFour) {
  using T = std::type_index;
  const struct {
    std::vector<Byte> cleared;
    std::vector<Int> icons;  // TPlanet1 to TPlanet4, then TPlanet5 if there
    Float highest;
  } cases[] = {
      {kNoneCleared, {1876, 1877, 1878, 1879}, 3},
      {{0, 1, 0, 1, 0}, {1880, 1877, 1882, 1879}, 3},
      {{1, 1, 1, 0, 1}, {1876, 1881, 1882, 1883}, 3},
      {kFourCleared, {1880, 1881, 1882, 1883, 1715}, 4},
      {{1, 1, 1, 1, 1}, {1880, 1881, 1882, 1883, 1715}, 4},
  };
  for (const auto& c : cases) {
    ChoiceWorld w(c.cleared);
    const T icon_classes[] = {typeid(TPlanet1), typeid(TPlanet2), typeid(TPlanet3), typeid(TPlanet4),
                              typeid(TPlanet5)};
    std::vector<T> expected(48, typeid(TStartMenu));  // the title's stars, without its pictures
    for (size_t i = 0; i < c.icons.size(); ++i) expected.push_back(icon_classes[i]);
    expected.emplace_back(typeid(TPlanetShip));
    std::vector<T> classes;
    std::vector<Int> icons;
    for (TGameObject* object : w.game.GameObjectList) {
      classes.emplace_back(typeid(*object));
      EXPECT_EQ(object->order, 0);
      // Icons are the entries after the 48 stars.
      if (classes.size() > 48 && classes.size() <= 48 + c.icons.size()) icons.push_back(object->Image);
    }
    EXPECT_EQ(classes, expected);
    EXPECT_EQ(icons, c.icons);
    ASSERT_NE(w.cursor, nullptr);
    EXPECT_EQ(w.cursor->Life, c.highest);
    EXPECT_EQ(w.cursor->Functions, 3);
    EXPECT_EQ(w.cursor->X, 200);
    EXPECT_EQ(w.cursor->Y, 100);
  }
}

TEST(PlanetChoice, IconPlaces) {
  ChoiceWorld w(kFourCleared);
  std::vector<Place> places;
  w.game.GameObjectList.ForEachOf<TGameObject>([&](TGameObject& o) {
    if (dynamic_cast<TStartMenu*>(&o) == nullptr && dynamic_cast<TPlanetShip*>(&o) == nullptr)
      places.push_back({Trunc(o.X), Trunc(o.Y)});
  });
  EXPECT_EQ(places, (std::vector<Place>{{186, 94}, {148, 134}, {76, 134}, {48, 86}, {114, 58}}));
}

// From choice 3, Down and Left add one and Up and Right subtract one, wrapping over 4 choices or 5
// when the fifth is shown. For example, 3 plus Down gives 0. After each frame the cursor sits at
// kCursorAt for its choice.
TEST(PlanetChoice, ArrowsStepAndWrap) {
  const struct {
    std::vector<Byte> cleared;
    std::vector<std::vector<int>> frames;  // keys pressed at the start of each frame
    std::vector<Int> choices;              // the choice after each frame
  } cases[] = {
      // The first frame moves the cursor onto planet 3.
      {kNoneCleared, {{}, {kDown}, {kUp}, {kUp}, {kLeft}, {kRight}, {kRight}}, {3, 0, 3, 2, 3, 2, 1}},
      {kNoneCleared, {{kUp}, {kUp}, {kUp}, {kUp}}, {2, 1, 0, 3}},
      {kFourCleared, {{kDown}, {kDown}, {kUp}, {kLeft}}, {4, 0, 4, 0}},
      {kFourCleared, {{kRight}, {kRight}, {kDown}, {kDown}}, {2, 1, 2, 3}},
      // Two presses of one key in a frame are not exactly one: no move.
      {kNoneCleared, {{kDown, kDown}, {kUp, kUp}}, {3, 3}},
  };
  for (const auto& c : cases) {
    ChoiceWorld w(c.cleared);
    std::vector<Int> choices;
    for (const auto& keys : c.frames) {
      w.Frame(keys);
      choices.push_back(w.cursor->Functions);
      const Place at{Trunc(w.cursor->X), Trunc(w.cursor->Y)};
      EXPECT_EQ(at, kCursorAt[w.cursor->Functions]);
    }
    EXPECT_EQ(choices, c.choices);
  }
}

// A frame without a move plays no effect. A move plays effect 27.
TEST(PlanetChoice, EachMovePlaysTheCursorSound) {
  ChoiceWorld w;
  w.Frame();
  EXPECT_EQ(w.LastEffect(), 0);
  w.Frame({kDown});
  EXPECT_EQ(w.LastEffect(), 27);
}

// Down is asked for first; Left, pressed with it, stays counted and moves the
// cursor once more in the next frame. The same for Up and Right.
TEST(PlanetChoice, TwoArrowsInOneFrameMoveOnceEach) {
  const struct {
    int first, second;
    std::vector<Int> choices;
  } cases[] = {
      {kDown, kLeft, {0, 1, 1}},
      {kUp, kRight, {2, 1, 1}},
  };
  for (const auto& c : cases) {
    ChoiceWorld w;
    std::vector<Int> choices;
    w.Frame({c.first, c.second});
    choices.push_back(w.cursor->Functions);
    for (int i = 0; i < 2; ++i) {
      w.Frame();
      choices.push_back(w.cursor->Functions);
    }
    EXPECT_EQ(choices, c.choices);
  }
}

// The audio log is cleared just before Enter, so only Enter's frame is checked. An uncleared
// planet, or choice 4, makes one fade requesting kModeGoToFly, sets dmg to 1 and writes the map
// name. Choice 3 maps to planet3, 0 to planet0, 1 to planet1 and 4 to planet4. A cleared planet is
// refused and nothing changes.
TEST(PlanetChoice, EnterTakesOnlyPlanetsNotYetCleared) {
  const struct {
    std::vector<Byte> cleared;
    std::vector<int> moves;  // frames with one key each, before the Enter frame
    bool taken;
    const char* map;
  } cases[] = {
      {kNoneCleared, {}, true, "map\\planet3"},
      {kNoneCleared, {kDown}, true, "map\\planet0"},
      {kNoneCleared, {kUp, kUp}, true, "map\\planet1"},
      {{0, 0, 0, 1, 0}, {}, false, ""},
      {{0, 0, 1, 0, 0}, {kUp}, false, ""},
      {kFourCleared, {kDown}, true, "map\\planet4"},
      {{1, 1, 1, 1, 1}, {kDown}, true, "map\\planet4"},  // the last planet is never refused
      {{1, 1, 1, 1, 1}, {kDown, kDown}, false, ""},
  };
  for (const auto& c : cases) {
    ChoiceWorld w(c.cleared);
    for (int key : c.moves) w.Frame({key});
    w.platform.ClearAudioLog();
    w.Frame({kEnter});
    EXPECT_EQ(w.Fades(), c.taken ? 1u : 0u) << c.map;
    EXPECT_EQ(w.cursor->dmg, c.taken ? 1 : 0) << c.map;
    EXPECT_EQ(w.game.MapDirectory2, c.taken ? c.map : "unchanged");
    EXPECT_EQ(w.RequestedMode(), c.taken ? kModeGoToFly : -1);
    EXPECT_TRUE(w.platform.AudioLog().empty()) << c.map;  // Enter makes no sound
  }
}

// After a refused Enter, the cursor still moves, and Enter on the next planet is taken.
TEST(PlanetChoice, RefusedPlanetLeavesTheCursorFree) {
  ChoiceWorld w({0, 0, 0, 1, 0});
  w.Frame({kEnter});
  w.Frame({kUp});
  EXPECT_EQ(w.cursor->Functions, 2);
  w.Frame({kEnter});
  EXPECT_EQ(w.game.MapDirectory2, "map\\planet2");
}

// After a taken choice, later Down and Enter presses move nothing and make no second fade. The
// cursor image keeps switching between 1716 and 1717.
TEST(PlanetChoice, AfterTheChoiceTheCursorStaysAndKeepsBlinking) {
  ChoiceWorld w;
  std::vector<Int> images;
  w.Frame({kEnter});
  images.push_back(w.cursor->Image);
  for (int frame = 2; frame <= 6; ++frame) {
    w.Frame({kDown, kEnter});
    images.push_back(w.cursor->Image);
  }
  EXPECT_EQ(images, (std::vector<Int>{1716, 1716, 1716, 1717, 1716, 1717}));
  EXPECT_EQ(w.cursor->Functions, 3);
  EXPECT_EQ(w.Fades(), 1u);
  EXPECT_EQ(w.game.MapDirectory2, "map\\planet3");
}

}  // namespace

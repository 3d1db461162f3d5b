#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/fades.h"
#include "frame/main_loop.h"
#include "frame/modes.h"
#include "frame/planet_choice.h"
#include "frame/reward_room.h"
#include "frame/title.h"
#include "sprite_world.h"

namespace {

constexpr int kEnter = platform::kKeyEnter;

// A room after the corridor "map\planet2", with its reward file if given. The
// room is stepped by hand, so that what it creates is seen as created.
struct RoomWorld : SpriteWorld {
  DataFolder data;
  TBonus* room = nullptr;
  int frame = 0;

  explicit RoomWorld(std::optional<std::string> file, bool enter_pending = false) {
    platform.SetDataFolder(data.Path());
    NewGameReset(game);
    game.MapDirectory = "map\\planet2";
    game.text = 6;
    if (file) data.WriteText("map/planet2_bonus.txt", *file);
    if (enter_pending) Tap(kEnter);
    TBonus::Create(game, 0, 0);
    game.GameObjectList.ForEachOf<TBonus>([&](TBonus& b) { room = &b; });
  }
  void Tap(int key) {
    platform.PressKeyNow(key);
    platform.ReleaseKeyNow(key);
  }
  void Step(int enter_at = -1) {
    ++frame;
    if (frame == enter_at) Tap(kEnter);
    room->UpdateState(game);
  }
  void StepTo(int last, int enter_at = -1) {
    while (frame < last) Step(enter_at);
  }
  std::vector<TBonusItem*> Icons() {
    std::vector<TBonusItem*> icons;
    game.GameObjectList.ForEachOf<TBonusItem>([&](TBonusItem& i) { icons.push_back(&i); });
    return icons;
  }
  std::vector<TLightOFF*> Fades() {
    std::vector<TLightOFF*> fades;
    game.GameObjectList.ForEachOf<TLightOFF>([&](TLightOFF& f) { fades.push_back(&f); });
    return fades;
  }
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Frame by frame what the room did: the frames of its items, of its first
// "done" text and of its exit request.
struct Course {
  std::vector<int> items;
  int done = 0;
  int request = 0;
  Int delay = -1;
  bool operator==(const Course&) const = default;
};

Course RunRoom(RoomWorld& w, int frames, int enter_at = -1) {
  Course course;
  while (w.frame < frames) {
    const size_t icons = w.Icons().size();
    const size_t fades = w.Fades().size();
    w.Step(enter_at);
    if (w.Icons().size() != icons) course.items.push_back(w.frame);
    if (course.done == 0 && w.game.text == 7) course.done = w.frame;
    if (w.Fades().size() != fades) {
      EXPECT_EQ(course.request, 0) << "a second request in frame " << w.frame;
      course.request = w.frame;
      course.delay = Trunc(w.Fades().back()->Y);
      EXPECT_EQ(w.Fades().back()->X, kModeChoicePlanet);
    }
  }
  return course;
}

TEST(RewardRoom, StartsBlankWithAnEmptyList) {
  RoomWorld w(std::nullopt);
  EXPECT_EQ(w.room->Image, 1);
  EXPECT_EQ(w.room->dy, 16);
  EXPECT_EQ(w.room->order, 0);
  EXPECT_EQ(w.room->bonusA, std::vector<Int>(123, 0));
  EXPECT_TRUE(w.platform.Warnings().empty());
}

// Items 77 frames apart until the first entry not above 0; the "done" text
// 77 frames after the last one, and the exit 20 frames after that.
TEST(RewardRoom, ListsAndTheirTiming) {
  const struct {
    std::optional<std::string> file;
    std::vector<Int> items;
  } cases[] = {
      {std::nullopt, {}},  // no reward file: an empty room, nothing reported
      {"", {}},
      {Lines({"598", "612", "0", "648"}), {598, 612}},
      {Lines({"600", "abc", "600"}), {600}},  // not a number: reads 0, ends the list
      {Lines({"-5", "600"}), {}},
      {Lines({" +601", "$25A", "%1001011010", "601x"}), {601, 602, 602, 601}},
      {"599\r\n611", {599, 611}},
      {Lines({"700", "700"}), {700, 700}},  // unknown items show their icons all the same
  };
  for (const auto& c : cases) {
    RoomWorld w(c.file);
    const int n = static_cast<int>(c.items.size());
    Course expected;
    for (int k = 1; k <= n; ++k) expected.items.push_back(77 * k);
    expected.done = 77 * n + 77;
    expected.request = 77 * n + 97;
    expected.delay = 32;
    EXPECT_EQ(RunRoom(w, expected.request + 40), expected) << c.file.value_or("(none)");
    std::vector<Int> images;
    for (TBonusItem* icon : w.Icons()) images.push_back(icon->Image);
    EXPECT_EQ(images, c.items);
    EXPECT_EQ(w.room->Functions, 1);
    EXPECT_TRUE(w.platform.Warnings().empty());
  }
}

TEST(RewardRoom, WorkedExample) {
  RoomWorld w(Lines({"598", "612", "0", "648"}));
  w.StepTo(76);
  EXPECT_TRUE(w.Icons().empty());
  w.StepTo(77);
  ASSERT_EQ(w.Icons().size(), 1u);
  EXPECT_EQ(w.Icons()[0]->X, 112);
  EXPECT_EQ(w.Icons()[0]->Y, 32);
  EXPECT_EQ(w.LastEffect(), 23);
  EXPECT_EQ(w.game.max_energy, 72);
  EXPECT_EQ(w.game.energy, 64 + 255);
  w.StepTo(154);
  ASSERT_EQ(w.Icons().size(), 2u);
  EXPECT_EQ(w.Icons()[1]->X, 112);
  EXPECT_EQ(w.Icons()[1]->Y, 64);
  EXPECT_EQ(w.LastEffect(), 25);
  EXPECT_EQ(w.game.shotspeed, 14);
  w.StepTo(230);
  EXPECT_EQ(w.game.text, 6);
  w.StepTo(231);
  EXPECT_EQ(w.game.text, 7);
  w.StepTo(250);
  EXPECT_TRUE(w.Fades().empty());
  w.StepTo(251);
  ASSERT_EQ(w.Fades().size(), 1u);
  EXPECT_EQ(w.Fades()[0]->Y, 32);
  EXPECT_EQ(w.game.weapon13_power, 0);  // 648 lies after the end of the list
}

// What each item does, from the state of a new game.
TEST(RewardRoom, ItemTable) {
  using Changes = std::map<std::string, long long>;
  const auto snapshot = [](const Game& g) {
    Changes s{{"max_energy", g.max_energy}, {"energy", g.energy}, {"max_chip", g.max_chip},
              {"chip", g.chip},             {"attack", g.attack}, {"shield", g.shield},
              {"shotspeed", g.shotspeed},   {"EE", g.EE}};
    for (int n = 1; n <= 15; ++n) s["weapon" + std::to_string(n)] = g.WeaponPower(n);
    return s;
  };
  const struct {
    Int item;
    Changes changes;
    Int sound;
  } cases[] = {
      {598, {{"max_energy", 72}, {"energy", 319}}, 23},
      {599, {{"max_chip", 100}, {"chip", 100}}, 23},
      {600, {}, 23},
      {601, {}, 23},
      {610, {{"attack", 2}}, 25},
      {611, {{"shield", 2}}, 25},
      {612, {{"shotspeed", 14}}, 25},
      {615, {{"weapon11", 1}}, 25},
      {618, {{"weapon9", 1}}, 25},
      {621, {{"weapon10", 1}}, 25},
      {624, {{"weapon6", 1}}, 25},
      {627, {{"weapon7", 1}}, 25},
      {630, {{"weapon8", 1}}, 25},
      {633, {{"weapon2", 1}}, 25},
      {636, {{"weapon4", 1}}, 25},
      {639, {{"weapon3", 1}}, 25},
      {642, {{"weapon5", 1}}, 25},
      {645, {{"weapon12", 1}}, 25},
      {648, {{"weapon13", 1}, {"EE", 20}}, 25},
      {1, {}, 23},
      {602, {}, 25},
      {613, {}, 25},
      {5000, {}, 25},
  };
  for (const auto& c : cases) {
    RoomWorld w(std::to_string(c.item));
    w.game.chip = 30;  // a chip item refills the chips
    Changes expected = snapshot(w.game);
    for (const auto& [name, value] : c.changes) expected[name] = value;
    w.StepTo(77);
    EXPECT_EQ(snapshot(w.game), expected) << c.item;
    EXPECT_EQ(w.LastEffect(), c.sound) << c.item;
    ASSERT_EQ(w.Icons().size(), 1u);
    EXPECT_EQ(w.Icons()[0]->Image, c.item);
  }
}

TEST(RewardRoom, BytesWrapAndSumsSaturate) {
  const struct {
    const char* name;
    std::function<void(Game&)> before;
    std::vector<Int> items;
    std::function<void(const Game&)> check;
  } cases[] = {
      {"shotspeed 0 wraps to 255", [](Game& g) { g.shotspeed = 0; }, {612},
       [](const Game& g) { EXPECT_EQ(g.shotspeed, 255); }},
      {"attack and shield wrap", [](Game& g) { g.attack = g.shield = 255; }, {610, 611},
       [](const Game& g) { EXPECT_EQ(g.attack + g.shield, 0); }},
      {"EE and the power wrap", [](Game& g) { g.EE = 250, g.weapon13_power = 255; }, {648},
       [](const Game& g) {
         EXPECT_EQ(g.EE, 14);
         EXPECT_EQ(g.weapon13_power, 0);
       }},
      {"the same item twice counts twice", [](Game&) {}, {639, 639},
       [](const Game& g) { EXPECT_EQ(g.weapon3_power, 2); }},
      {"energy rises by 255 whatever it was", [](Game& g) { g.energy = -5; }, {598},
       [](const Game& g) { EXPECT_EQ(g.energy, 250); }},
      {"energy saturates", [](Game& g) { g.energy = INT_MAX - 100, g.max_energy = INT_MAX - 3; }, {598},
       [](const Game& g) {
         EXPECT_EQ(g.energy, INT_MAX);
         EXPECT_EQ(g.max_energy, INT_MAX);
       }},
      {"chip capacity saturates", [](Game& g) { g.max_chip = 1 << 29; }, {599, 599, 599},
       [](const Game& g) {
         EXPECT_EQ(g.max_chip, INT_MAX);
         EXPECT_EQ(g.chip, INT_MAX);
       }},
  };
  for (const auto& c : cases) {
    std::string file;
    for (Int item : c.items) file += std::to_string(item) + "\n";
    RoomWorld w(file);
    c.before(w.game);
    w.StepTo(77 * static_cast<int>(c.items.size()));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.Icons().size(), c.items.size());
    c.check(w.game);
  }
}

// Columns of five from y 32 to 160, 32 pixels apart; the sixth column, from
// the 26th item on, lies beyond the right edge of the screen.
TEST(RewardRoom, IconGrid) {
  RoomWorld w(Lines(std::vector<std::string>(27, "600")));
  w.StepTo(77 * 27);
  const auto icons = w.Icons();
  ASSERT_EQ(icons.size(), 27u);
  for (size_t k = 0; k < icons.size(); ++k) {
    EXPECT_EQ(icons[k]->X, 112 + 32 * static_cast<int>(k / 5)) << k;
    EXPECT_EQ(icons[k]->Y, 32 + 32 * static_cast<int>(k % 5)) << k;
    EXPECT_EQ(icons[k]->order, 0);
  }
  EXPECT_EQ(icons[25]->X, 272);
  EXPECT_EQ(icons[25]->Y, 32);
}

// The list has room for 123 entries: later lines are read and ignored, and a
// list of 123 positive entries ends after its last slot.
TEST(RewardRoom, LongFilesKeepTheirFirst123Entries) {
  for (int lines : {123, 124, 1000}) {
    std::vector<std::string> file(static_cast<size_t>(lines), "633");
    RoomWorld w(Lines(file));
    const Course course = RunRoom(w, 123 * 77 + 120);
    EXPECT_EQ(course.items.size(), 123u) << lines;
    EXPECT_EQ(course.done, 124 * 77) << lines;
    EXPECT_EQ(course.request, 123 * 77 + 97) << lines;
    EXPECT_EQ(w.room->dmg, 123) << lines;
    EXPECT_EQ(w.game.weapon2_power, 123) << lines;
    EXPECT_EQ(w.room->bonusA.size(), 123u) << lines;
  }
}

// Enter is asked for only once the list is done and the 77 frames after the
// last item are over: an earlier press, even one made in flight, waits for
// that frame. In the frame of the room's own request Enter adds nothing.
TEST(RewardRoom, EnterRules) {
  const struct {
    int items;     // the file holds this many items of 600
    bool pending;  // pressed in flight, before the room was made
    int enter;     // frame of a press in the room, -1 none
    int request;
    Int delay;
  } cases[] = {
      {0, false, -1, 97, 32}, {0, true, -1, 77, 0},  {0, false, 50, 77, 0},
      {0, false, 80, 80, 0},  {0, false, 96, 96, 0}, {0, false, 97, 97, 32},
      {2, true, -1, 231, 0},  {2, false, 100, 231, 0}, {2, false, -1, 251, 32},
  };
  for (const auto& c : cases) {
    RoomWorld w(Lines(std::vector<std::string>(static_cast<size_t>(c.items), "600")), c.pending);
    const Course course = RunRoom(w, 300, c.enter);
    SCOPED_TRACE(testing::Message() << c.items << " items, pending " << c.pending << ", Enter " << c.enter);
    EXPECT_EQ(course.items.size(), static_cast<size_t>(c.items));
    EXPECT_EQ(course.done, 77 * (c.items + 1));
    EXPECT_EQ(course.request, c.request);
    EXPECT_EQ(course.delay, c.delay);
    EXPECT_EQ(w.game.text, 7);
  }
}

// The whole road: the room's set-up keeps the Enter pressed in flight, the
// room leaves at once when its list is done, and the planet choice follows.
TEST(RewardRoom, PendingEnterFromTheFlightLeadsToThePlanetChoice) {
  RoomWorld w(Lines({"611"}));
  TGameObject::fnClear(w.game);
  w.Tap(kEnter);
  SetUpMode(w.game, kModeBonus);
  ASSERT_EQ(w.game.GameObjectList.CountOf<TBonus>(), 1u);
  for (int frame = 1; frame <= 154 + 24; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TPlanetShip>(), 0u);
  EXPECT_EQ(w.game.shield, 2);
  RunFrame(w.game);  // the 26th frame of the fade switches
  EXPECT_EQ(w.game.GameObjectList.CountOf<TPlanetShip>(), 1u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBonusItem>(), 0u);
  EXPECT_EQ(w.game.text, 4);
}

}  // namespace

/*
 * Tests RunFrame and RunMainLoop on a World that pairs a Game with a headless platform. Each test
 * creates TProbe objects with a name and a layer, and sometimes a log and update or collide hooks.
 * It then runs one or more frames and checks several results: the order of the logged calls, the
 * order of the object list, the draw calls in the platform's last frame, or game fields such as
 * bg_speed, bg_loaded and end_fly. The inventory flag inv, the editor flag and the zoom values are
 * set directly on the game to pick which path a frame takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "test_world.h"

namespace {

using platform::DrawCall;

// Keeps only the image-kind calls, in drawing order, so text and other calls in the frame are
// skipped.
std::vector<int> DrawnImages(const platform::HeadlessPlatform& machine) {
  std::vector<int> images;
  for (const DrawCall& call : machine.LastFrame().calls) {
    if (call.kind == DrawCall::kImage) images.push_back(call.image);
  }
  return images;
}

// Layers 3, 1, 3 give the order b, a, c. Objects are sorted by layer in ascending order, and
// objects on one layer keep their creation order. Both the list and the drawing follow that order.
TEST(MainLoop, ObjectsOfOneLayerDrawInCreationOrderLayersAscending) {
  World w;
  const int img_a = w.platform.AddImage(16, 16), img_b = w.platform.AddImage(16, 16),
            img_c = w.platform.AddImage(16, 16);
  const Int a = w.game.assets.AddImage(img_a), b = w.game.assets.AddImage(img_b), c = w.game.assets.AddImage(img_c);
  TProbe::Create(w.game, "a", 3)->Image = a;
  TProbe::Create(w.game, "b", 1)->Image = b;
  TProbe::Create(w.game, "c", 3)->Image = c;
  RunFrame(w.game);
  EXPECT_EQ(ListNames(w.game), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(DrawnImages(w.platform), (std::vector<int>{img_b, img_a, img_c}));
}

// The log shows that each object gets its update and then its collide before the next object
// starts. So "a" still gets its collide after removing itself, and only "b" is left once the frame
// ends.
TEST(MainLoop, CollideRunsAfterUpdateEvenWhenTheObjectRemovedItself) {
  World w;
  std::vector<std::string> log;
  TProbe* a = TProbe::Create(w.game, "a", 0, &log);
  a->on_update = [](TProbe& self, Game& game) { game.GameObjectList.Remove(&self); };
  a->on_collide = [](TProbe& self, Game&) { self.Time = 7; };  // must still be valid here
  TProbe::Create(w.game, "b", 0, &log);
  RunFrame(w.game);
  EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.collide", "b.update", "b.collide"}));
  EXPECT_EQ(ListNames(w.game), std::vector<std::string>{"b"});
}

// The Time++ check means only the first update spawns a child. The child is added to the running
// pass and visited after the spawner in that pass, and two image calls are drawn.
TEST(MainLoop, CreatedDuringUpdateActsAndIsDrawnInTheSameFrame) {
  World w;
  std::vector<std::string> log;
  const Int sprite = w.game.assets.AddImage(w.platform.AddImage(8, 8));
  TProbe* spawner = TProbe::Create(w.game, "spawner", 0, &log);
  spawner->on_update = [&](TProbe& self, Game& game) {
    if (self.Time++ == 0) TProbe::Create(game, "child", 5, &log)->Image = sprite;
  };
  RunFrame(w.game);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner.update", "spawner.collide", "child.update", "child.collide"}));
  EXPECT_EQ(DrawnImages(w.platform).size(), 2u);
}

// After fnClear, the pass ends with fade's collide. "old" is never updated, and "new" waits for
// the next frame.
TEST(MainLoop, ModeSwitchInsideTheUpdatePassStopsIt) {
  World w;
  std::vector<std::string> log;
  TProbe* fade = TProbe::Create(w.game, "fade", 0, &log);
  fade->on_update = [&](TProbe&, Game& game) {
    TGameObject::fnClear(game);
    TProbe::Create(game, "new", 0, &log);
  };
  TProbe::Create(w.game, "old", 0, &log);
  RunFrame(w.game);
  // The new screen's object is first updated in the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"fade.update", "fade.collide"}));
  RunFrame(w.game);
  EXPECT_EQ(log.back(), "new.collide");
}

// The first pass shows that objects before the opener have already run. Objects after it on a
// layer below 9 ("ship") are skipped, while layers 9 and 10 still run.
TEST(MainLoop, InventoryFilterIsReadAfreshForEveryObject) {
  World w;
  std::vector<std::string> log;
  // "opener" opens the inventory: objects after it below layer 9 stand still.
  TProbe::Create(w.game, "before", 1, &log);
  TProbe* opener = TProbe::Create(w.game, "opener", 1, &log);
  opener->on_update = [](TProbe&, Game& game) { game.inv = 1; };
  TProbe::Create(w.game, "ship", 1, &log);
  TProbe::Create(w.game, "hud", 9, &log);
  TProbe::Create(w.game, "cursor", 10, &log);
  RunFrame(w.game);
  EXPECT_EQ(log, (std::vector<std::string>{"before.update", "before.collide", "opener.update", "opener.collide",
                                           "hud.update", "hud.collide", "cursor.update", "cursor.collide"}));
  // The filter is read before both calls: an object that closes the inventory
  // in its update still gets its Collide.
  log.clear();
  // The second scene clears the list and starts with the inventory already open.
  TGameObject::fnClear(w.game);
  w.game.inv = 1;
  TProbe* closer = TProbe::Create(w.game, "closer", 10, &log);
  closer->on_update = [](TProbe& self, Game& game) {
    game.inv = 0;
    // Dropping its own layer to 0 after its update still leaves closer its collide, because the
    // layer was checked before the update ran.
    self.order = 0;
  };
  TProbe::Create(w.game, "ship", 1, &log);
  RunFrame(w.game);
  EXPECT_EQ(log, (std::vector<std::string>{"closer.update", "closer.collide", "ship.update", "ship.collide"}));
}

// With inv set, only the layer-9 object draws its sprite, and the scroll speed does not ease
// toward bg_speed_change.
TEST(MainLoop, InventoryOpenDrawsOnlyTheOverlayLayers) {
  World w;
  const Int tile = w.game.assets.AddImage(w.platform.AddImage(16, 16));
  const Int hud = w.game.assets.AddImage(w.platform.AddImage(16, 16));
  TProbe::Create(w.game, "tile", 0)->Image = tile;
  TProbe::Create(w.game, "hud", 9)->Image = hud;
  w.game.inv = 1;
  w.game.bg_speed = 1.0f;
  w.game.bg_speed_change = 2.0f;
  RunFrame(w.game);
  EXPECT_EQ(DrawnImages(w.platform), std::vector<int>{w.game.assets.Image(hud)});
  EXPECT_EQ(w.game.bg_speed, 1.0f);  // no easing while the inventory is open
}

// Each position is floored and then multiplied by the zoom. For x, -0.5 becomes -1 and then -2 at
// zoom 2, and 10.99 becomes 20. For y, 0.5 becomes 0, and -1.0 at zoom 3 becomes -3. The zoom is
// also passed as the draw scale.
TEST(MainLoop, DrawSelfFloorsThePositionAndScalesIt) {
  World w;
  w.game.zoomX = 2.0f;
  w.game.zoomY = 3.0f;
  const Int sprite = w.game.assets.AddImage(w.platform.AddImage(16, 16));
  TProbe* p = TProbe::Create(w.game, "p", 0);
  p->Image = sprite;
  const struct {
    double x, y;
    float screen_x, screen_y;
  } cases[] = {{-0.5, 0.5, -2.0f, 0.0f}, {10.99, -1.0, 20.0f, -3.0f}, {64, 200, 128, 600}};
  for (const auto& c : cases) {
    p->X = c.x;
    p->Y = c.y;
    RunFrame(w.game);
    // Index 1 is the probe's sprite. The frame's first call is something else.
    const DrawCall& call = w.platform.LastFrame().calls.at(1);
    EXPECT_EQ(call.x, c.screen_x) << c.x;
    EXPECT_EQ(call.y, c.screen_y) << c.y;
    EXPECT_EQ(call.scale_x, 2.0f);
    EXPECT_EQ(call.scale_y, 3.0f);
  }
}

// The speed moves by 0.01 per frame. From 4 to 0.25 is 3.75 / 0.01, which is about 375 frames, and
// 0 to 16 is about 1600. The one-frame tolerance allows for float rounding. Equal values take zero
// frames.
TEST(MainLoop, ScrollEasingLandsExactlyOnTheTarget) {
  const struct {
    float from, to;
    int min_frames, max_frames;
  } cases[] = {{4.0f, 0.25f, 374, 376}, {0.0f, 16.0f, 1599, 1601}, {2.0f, 2.0f, 0, 0}};
  for (const auto& c : cases) {
    World w;
    w.game.bg_speed = c.from;
    w.game.bg_speed_change = c.to;
    int frames = 0;
    // The 5000-frame cap ends the loop if the speed never lands exactly on the target.
    while (w.game.bg_speed != c.to && frames < 5000) {
      const float before = w.game.bg_speed;
      RunFrame(w.game);
      ++frames;
      const float step = std::abs(w.game.bg_speed - before);
      EXPECT_LT(step, 0.0101f) << frames;  // one float step of 0.01, rounded at that magnitude
    }
    EXPECT_EQ(w.game.bg_speed, c.to);
    EXPECT_GE(frames, c.min_frames);
    EXPECT_LE(frames, c.max_frames);
  }
}

// While a boss is alive, end_fly holds the scroll and makes no TFlyEnd. Once boss is 0, two frames
// make exactly one TFlyEnd at X 0 and clear end_fly, even with the inventory open.
TEST(MainLoop, ScrollHoldsWhileTheEndWaitsForABoss) {
  World w;
  w.game.end_fly = 1;
  w.game.boss = 1;
  w.game.bg_speed = 1.0f;
  w.game.bg_speed_change = 3.0f;
  RunFrame(w.game);
  EXPECT_EQ(w.game.bg_speed, 1.0f);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TFlyEnd>(), 0u);
  w.game.boss = 0;
  w.game.inv = 1;  // the stage end comes even with the inventory open
  RunFrame(w.game);
  RunFrame(w.game);
  std::vector<Double> variants;
  w.game.GameObjectList.ForEachOf<TFlyEnd>([&](TFlyEnd& end) { variants.push_back(end.X); });
  EXPECT_EQ(variants, std::vector<Double>{0});  // the ordinary end, made once
  EXPECT_EQ(w.game.end_fly, 0);
}

// In the editor the speed jumps to the target in one frame instead of easing.
TEST(MainLoop, EditorSetsTheScrollSpeedAtOnce) {
  World w;
  w.game.Global_editor = 1;
  w.game.bg_speed_change = 7.5f;
  RunFrame(w.game);
  EXPECT_EQ(w.game.bg_speed, 7.5f);
}

// Each listed map jumps bg_loaded back once it passes a threshold. For example, planet3 at 29952
// falls to 23232 while 29920 stays. planet4 has no loop. The name is matched as written, so a
// forward slash does not match.
TEST(MainLoop, MapLoopThresholds) {
  const struct {
    const char* map;
    Int loaded;
    Int after;
  } cases[] = {
      {"map\\planet3", 29920, 29920}, {"map\\planet3", 29952, 23232}, {"map\\planet0", 17472, 17472},
      {"map\\planet0", 17504, 16224}, {"map\\planet2", 23216, 23216}, {"map\\planet2", 23232, 21728},
      {"map\\planet1", 24960, 24960}, {"map\\planet1", 24992, 22048}, {"map\\planet4", 99999, 99999},
      {"map/planet0", 17504, 17504},  // compared as written
  };
  for (const auto& c : cases) {
    World w;
    w.game.MapDirectory = c.map;
    w.game.bg_loaded = c.loaded;
    w.game.inv = 1;  // the loops apply with the inventory open too
    RunFrame(w.game);
    EXPECT_EQ(w.game.bg_loaded, c.after) << c.map << " " << c.loaded;
  }
}

// Text 4 adds a text call after the objects' image call. The platform scale is left at 0.4, which
// is zoom 2 divided by 5, and the frame is flipped with sync 1.
TEST(MainLoop, TextPassAfterTheObjectsAndFigurePassAtAFifthOfTheScale) {
  World w;
  w.game.zoomX = 2.0f;
  w.game.zoomY = 2.0f;
  w.game.text = 4;
  TProbe::Create(w.game, "p")->Image = w.game.assets.AddImage(w.platform.AddImage(8, 8));
  RunFrame(w.game);
  const auto& calls = w.platform.LastFrame().calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].kind, DrawCall::kImage);
  EXPECT_EQ(calls[2].kind, DrawCall::kText);
  float sx = 0, sy = 0;
  w.platform.GetScale(sx, sy);
  EXPECT_EQ(sx, 0.4f);
  EXPECT_EQ(w.platform.LastFrame().sync, 1);
}

TEST(MainLoop, EscOrCloseEndsTheProgram) {
  World w;
  EXPECT_TRUE(RunFrame(w.game));
  // The Escape press is timed to arrive with the next flip. So the first frame returns true and
  // the one after it returns false.
  w.platform.PressKey(platform::kKeyEscape, w.platform.Flips() + 1);
  EXPECT_FALSE(RunFrame(w.game));  // held once the frame's flip has taken the event
  World v;
  // A close request makes the loop return 0.
  v.platform.RequestClose();
  EXPECT_EQ(RunMainLoop(v.game), 0);
}

// Setting quit inside an update makes RunFrame return false. The flip still happens, so Flips is
// 1.
TEST(MainLoop, QuitEndsTheProgramAfterTheFrame) {
  World w;
  TProbe::Create(w.game, "p")->on_update = [](TProbe&, Game& game) { game.quit = true; };
  EXPECT_FALSE(RunFrame(w.game));
  EXPECT_EQ(w.platform.Flips(), 1);  // the frame is still shown
  EXPECT_EQ(RunMainLoop(w.game), 0);
}

// delay1 is waited after each flip: two frames of 40 ms give 80 ms on the platform's clock.
TEST(MainLoop, DebugDelayAfterEveryFlip) {
  World w;
  w.game.delay1 = 40;
  RunFrame(w.game);
  RunFrame(w.game);
  EXPECT_EQ(w.platform.Millisecs(), 80);
}

}  // namespace

/*
 * Checks the editor preview. ImageCreateGameObject turns an enemy id at the background cell
 * X_bg/Y_bg into a still TImageMonster icon, and other ids make nothing. Icons sit on layer three,
 * never move, and are removed once off screen. Icons() reads every icon's image and position, so
 * each test compares the whole list in order. The last test loads a two-screen map with
 * Global_editor set and checks that scrolling brings in icons, while the factory records no class
 * and boss, end and speed state stay untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder.h"
#include "frame/editor_preview.h"
#include "frame/game.h"
#include "frame/main_loop.h"
#include "frame/tile_map.h"
#include "sprite_world.h"

namespace {

// Defaulted equality lets EXPECT_EQ compare whole icon lists, image and both coordinates at once.
struct Icon {
  Int image;
  Double x, y;
  bool operator==(const Icon&) const = default;
};

// Collects in list order, so an expected vector must follow the order in which the icons were
// created.
std::vector<Icon> Icons(Game& game) {
  std::vector<Icon> icons;
  game.GameObjectList.ForEachOf<TImageMonster>([&](TImageMonster& icon) {
    icons.push_back({icon.Image, icon.X, icon.Y});
  });
  return icons;
}

TEST(EditorPreview, EachEnemyIdGivesItsIconAtItsCell) {
  struct Case {
    Int id;
    Float cell_x, cell_y;
    std::vector<Icon> icons;
  };
  // The expected y is the cell y plus an offset that depends on the enemy: id 1 at 176 gives 178,
  // id 40 at 176 gives 130. Ids outside 1 to 81 give an empty list.
  const Case cases[] = {
      {1, 32, 176, {{784, 32, 178}}},
      {7, 32, 176, {{844, 32, 178}}},    // 6 and 7 make the same enemy
      {40, 32, 176, {{1066, 32, 130}}},  // tall enemies get a raised icon
      {61, 0, 0, {{1191, 0, -46}}},
      {44, 16, 176, {{685, 16, 146}}},
      {41, 16, 176, {{1148, 16, 162}}},
      {79, 16, 176, {{1394, 16, 162}}},
      {81, 240, 0, {{1404, 240, 2}}},
      {1, 32, -12.5f, {{784, 32, -10}}},  // Int(-10.5) truncates toward zero
      {0, 32, 176, {}},
      {82, 32, 176, {}},
      {100, 32, 176, {}},  // a boss
      {200, 32, 176, {}},  // the end marker
      {-5, 32, 176, {}},   // a scroll-speed target
  };
  // Each case gets a fresh world, so no icon from an earlier id is counted.
  for (const Case& c : cases) {
    SpriteWorld w;
    w.game.CreateObject = c.id;
    w.game.X_bg = c.cell_x;
    w.game.Y_bg = c.cell_y;
    ImageCreateGameObject(w.game);
    EXPECT_EQ(Icons(w.game), c.icons) << "id " << c.id;
  }
}

TEST(EditorPreview, AnIconIsAStillPictureOnLayerThree) {
  SpriteWorld w;
  TImageMonster::Create(w.game, 32, 100, 784);
  TGameObject* icon = *w.game.GameObjectList.begin();
  EXPECT_EQ(icon->order, 3);
  EXPECT_EQ(icon->Life, 0);
  // Ten frames with the icon unchanged show that it has no motion of its own.
  for (int frame = 0; frame < 10; ++frame) RunFrame(w.game);
  EXPECT_EQ(Icons(w.game), (std::vector<Icon>{{784, 32, 100}}));
}

TEST(PreviewIcon, LeavesOnceBelowTheScreenOrWhollyAboveIt) {
  struct Case {
    Int y;
    bool stays;
  };
  // Sprite 784 is 16 pixels high here.
  const Case cases[] = {{224, true}, {225, false}, {-16, true}, {-17, false}, {-100, false}};
  // The bounds are inclusive: y 224 and y -16 stay, and one pixel further either way removes the
  // icon on the first frame.
  for (const Case& c : cases) {
    SpriteWorld w;
    TImageMonster::Create(w.game, 0, c.y, 784);
    RunFrame(w.game);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TImageMonster>(), c.stays ? 1u : 0u) << "y " << c.y;
  }
}

TEST(PreviewIcon, ATallSpriteStaysWhileAnyOfItIsOnScreen) {
  // Sprite 1066 is given a height of 120 here, so at y -100 its lowest 20 rows are still on screen
  // and it stays, where a 16-high sprite would leave.
  SpriteWorld w({{1066, {32, 120}}});
  TImageMonster::Create(w.game, 0, -100, 1066);
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TImageMonster>(), 1u);
}

// A map shown in the editor: enemies become icons, and bosses, speed cells
// and end markers do nothing at all.
TEST(EditorPreview, AMapInTheEditorShowsIconsInPlaceOfItsObjects) {
  SpriteWorld w({{1066, {32, 64}}});
  DataFolder data;
  w.platform.SetDataFolder(data.Path());
  // Two screens of kMapScreenValues values are written one per line, the text form the loader
  // reads for MapDirectory.
  std::vector<Int> map(2 * kMapScreenValues, 0);
  map[1] = 1;    // bottom row, x 0
  map[3] = 100;  // a boss
  map[5] = -5;   // a scroll-speed target
  map[7] = -26;  // the end marker
  map[kMapScreenValues + 5] = 40;  // the first row to enter (at y 0), x 32
  std::string text;
  for (Int v : map) text += std::to_string(v) + "\n";
  data.WriteText("map/test.txt", text);
  w.game.MapDirectory = "map\\test";
  std::vector<std::string> created;
  w.game.classes.recorder = [&](const std::string& name, const CreateArgs&) { created.push_back(name); };
  // A target other than the default, so a speed cell that was acted on would show.
  w.game.bg_speed_change = 1.5f;
  w.game.Global_editor = 1;

  TBackGround::CreateAll(w.game);
  // Only the id-1 cell gives an icon on the first screen; the boss, speed and end cells make
  // nothing.
  EXPECT_EQ(Icons(w.game), (std::vector<Icon>{{784, 0, 194}}));

  // A scroll of 16 in one frame brings the next row in. The later check that bg_speed_change is
  // still 16 shows that no speed cell replaced it.
  w.game.bg_speed = 16;
  w.game.bg_speed_change = 16;
  RunFrame(w.game);
  EXPECT_EQ(Icons(w.game), (std::vector<Icon>{{784, 0, 194}, {1066, 32, -46}}));
  // The recorder would catch any class the factory named, so an empty list means no real object
  // was made in editor mode.
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(w.game.boss, 0);
  EXPECT_EQ(w.game.end_fly, 0);
  EXPECT_EQ(w.game.bg_speed_change, 16);
}

}  // namespace

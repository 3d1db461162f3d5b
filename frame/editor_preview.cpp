#include "frame/editor_preview.h"

#include <array>

#include "frame/game.h"

namespace {

constexpr Int kFirstEnemyId = 1;
constexpr Int kLastEnemyId = 81;
constexpr Int kIconLayer = 3;
constexpr Double kScreenBottom = 224;

// The preview sprite of each enemy id, ten ids to a row. Ids that make the
// same enemy with other start values share a picture.
constexpr std::array<Int, kLastEnemyId> kPreviewSprites = {
    784,  792,  793,  794,  795,  844,  844,  833,  833,  818,   // 1-10
    818,  811,  811,  813,  813,  858,  863,  1089, 1089, 1098,  // 11-20
    1098, 1105, 1105, 1115, 1115, 1081, 1081, 1083, 1083, 1054,  // 21-30
    1054, 676,  676,  941,  941,  947,  947,  1073, 1073, 1066,  // 31-40
    1148, 1049, 1052, 685,  1160, 998,  998,  1001, 692,  692,   // 41-50
    692,  693,  693,  1183, 1183, 1185, 1185, 1175, 1217, 1217,  // 51-60
    1191, 1245, 1241, 1291, 1422, 1422, 1420, 1420, 1335, 1330,  // 61-70
    1258, 1261, 1350, 1040, 1295, 1296, 1384, 1365, 1394, 1402,  // 71-80
    1404,                                                        // 81
};

// Icons sit 2 pixels into their cell; the tall enemies that grow up out of
// their cell get an icon raised to match.
struct Raised {
  Int id;
  Float dy;
};
constexpr Raised kRaisedIcons[] = {{40, -46}, {61, -46}, {44, -30}, {41, -14}, {76, -14}, {79, -14}};
constexpr Float kIconDy = 2;

Float IconDy(Int id) {
  for (const Raised& raised : kRaisedIcons) {
    if (raised.id == id) return raised.dy;
  }
  return kIconDy;
}

}  // namespace

void ImageCreateGameObject(Game& game) {
  const Int id = game.CreateObject;
  if (id < kFirstEnemyId || id > kLastEnemyId) return;
  const Float y = game.Y_bg + IconDy(id);
  TImageMonster::Create(game, Trunc(game.X_bg), Trunc(y), kPreviewSprites[static_cast<size_t>(id - kFirstEnemyId)]);
}

void TImageMonster::Create(Game& game, Int xstart, Int ystart, Int imagestart) {
  TImageMonster* icon = Spawn<TImageMonster>(game);
  icon->X = xstart;
  icon->Y = ystart;
  icon->Image = imagestart;
  icon->order = kIconLayer;
  icon->Life = 0;
}

void TImageMonster::UpdateState(Game& game) {
  if (Y > kScreenBottom || Y < -SpriteHeight(game, Image)) game.GameObjectList.Remove(this);
}

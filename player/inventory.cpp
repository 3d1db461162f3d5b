#include "player/inventory.h"

#include "frame/sound.h"

namespace {

constexpr Int kMaxKeys = 7;
constexpr Int kFirstKeyIcon = 649;  // key k shows 649 + k
constexpr Int kAttackPip = 1728;
constexpr Int kShieldPip = 1730;
constexpr Int kCursorFirst = 1724;
constexpr Int kCursorLast = 1727;
constexpr Int kEffectStep = 27;
constexpr Int kEffectInventory = 26;
constexpr int kClosePauseMs = 320;
constexpr Byte kFlightTexts = 1;
constexpr Int kHudLayer = 9;

// A held arrow steps again on its 30th frame and then every 6 frames.
constexpr Float kRepeatAt = 30.0f;
constexpr Float kRepeatBack = 24.0f;

// Never more steps than cells, so an empty grid cannot hold the cursor.
constexpr int kMaxSearchSteps = kGridColumns * kGridRows;

// The small sprites that complete the icons of the main gun and the bomb.
struct IconExtra {
  int weapon;
  Int image;
  Int x, y;
};
constexpr IconExtra kIconExtras[] = {
    {kWeaponMainGun, 614, 32, 143},
    {kWeaponBomb, 614, 128, 167},
    {kWeaponBomb, 614, 136, 167},
};

template <class T>
void SpawnIcon(Game& game, Int image, Int x, Int y) {
  T* icon = Spawn<T>(game);
  icon->Image = image;
  icon->X = x;
  icon->Y = y;
  icon->order = kInventoryLayer;
}

// A row of `count` pips, the k-th at x 164 + 8 k.
template <class T>
void SpawnPips(Game& game, Int count, Int image, Int y) {
  for (Int k = 1; k <= count; ++k) SpawnIcon<T>(game, image, 164 + 8 * k, y);
}

}  // namespace

void TKeys::Create(Game& game, Int, Int) {
  for (Int k = 1; k <= kMaxKeys; ++k) {
    if (game.keys >= k) SpawnIcon<TKeys>(game, kFirstKeyIcon + k, 138 + 16 * (k - 1), 38);
  }
}

void TAttack::Create(Game& game, Int, Int) { SpawnPips<TAttack>(game, game.attack, kAttackPip, 67); }

void TShield::Create(Game& game, Int, Int) { SpawnPips<TShield>(game, game.shield, kShieldPip, 75); }

void TWeapon_IMG::Create(Game& game, Int, Int) {
  for (int n = 1; n <= kWeaponCount; ++n) {
    const int power = game.WeaponPower(n);
    if (power <= 0) continue;
    const GridCell cell = CellOfWeapon(n);
    SpawnIcon<TWeapon_IMG>(game, GridIcon(n, power), CellX(cell.column), CellY(cell.row));
    for (const IconExtra& extra : kIconExtras) {
      if (extra.weapon == n) SpawnIcon<TWeapon_IMG>(game, extra.image, extra.x, extra.y);
    }
  }
}

void TObruch::Create(Game& game, Int, Int) {
  TObruch* cursor = Spawn<TObruch>(game);
  // The powers cannot change while the overlay is open.
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      cursor->weapons_array[column][row] = game.WeaponPower(WeaponAtCell(column, row));
    }
  }
  // It starts on the selected weapon's cell even when that weapon is not owned.
  const GridCell cell = CellOfWeapon(game.weapon);
  cursor->xo = cell.column;
  cursor->yo = cell.row;
  cursor->Place();
  cursor->Image = kCursorFirst;
  cursor->order = kInventoryLayer;
}

void TObruch::UpdateState(Game& game) {
  using platform::kKeyDown;
  using platform::kKeyLeft;
  using platform::kKeyRight;
  using platform::kKeyUp;
  platform::Platform& keys = game.platform;

  if (++Image > kCursorLast) Image = kCursorFirst;

  if (!keys.KeyDown(kKeyRight) && !keys.KeyDown(kKeyLeft) && !keys.KeyDown(kKeyUp) && !keys.KeyDown(kKeyDown)) {
    dx = 0;
    dy = 0;
  }

  // The hit count comes first in each test, so every arrow's count is asked
  // each frame, even in a frame where its counter alone would step.
  if (keys.KeyDown(kKeyRight)) dx += 1;
  if (keys.KeyHit(kKeyRight) == 1 || dx == kRepeatAt) {
    if (dx == kRepeatAt) dx = kRepeatBack;
    Move(game, Walk::kRowForward);
  }
  if (keys.KeyDown(kKeyLeft)) dx -= 1;
  if (keys.KeyHit(kKeyLeft) == 1 || dx == -kRepeatAt) {
    if (dx == -kRepeatAt) dx = -kRepeatBack;
    Move(game, Walk::kRowBackward);
  }
  if (keys.KeyDown(kKeyUp)) dy -= 1;
  if (keys.KeyHit(kKeyUp) == 1 || dy == -kRepeatAt) {
    if (dy == -kRepeatAt) dy = -kRepeatBack;
    Move(game, Walk::kColumnBackward);
  }
  if (keys.KeyDown(kKeyDown)) dy += 1;
  if (keys.KeyHit(kKeyDown) == 1 || dy == kRepeatAt) {
    if (dy == kRepeatAt) dy = kRepeatBack;
    Move(game, Walk::kColumnForward);
  }

  if (game.inv > 0 && keys.KeyHit(platform::kKeyTab) == 1) Close(game);

  SelectCellUnder(game);
}

void TObruch::StepOnce(Walk walk) {
  switch (walk) {
    case Walk::kRowForward:
      if (++xo > kGridColumns - 1) {
        xo = 0;
        if (++yo > kGridRows - 1) yo = 0;
      }
      break;
    case Walk::kRowBackward:
      if (--xo < 0) {
        xo = kGridColumns - 1;
        if (--yo < 0) yo = kGridRows - 1;
      }
      break;
    case Walk::kColumnForward:
      if (++yo > kGridRows - 1) {
        yo = 0;
        if (++xo > kGridColumns - 1) xo = 0;
      }
      break;
    case Walk::kColumnBackward:
      if (--yo < 0) {
        yo = kGridRows - 1;
        if (--xo < 0) xo = kGridColumns - 1;
      }
      break;
  }
}

void TObruch::Move(Game& game, Walk walk) {
  // Empty cells are passed over; a full lap brings the cursor back where it
  // started, which with only the main gun owned is its own cell.
  for (int steps = 0; steps < kMaxSearchSteps; ++steps) {
    StepOnce(walk);
    if (weapons_array[xo][yo] != 0) break;
  }
  Place();
  PlayEffect(game, kEffectStep);
}

void TObruch::Place() {
  X = CellX(xo);
  Y = CellY(yo);
}

void TObruch::Close(Game& game) {
  game.inv = 0;
  PlayEffect(game, kEffectInventory);
  // The whole overlay goes, the cursor with it; the HUD strip below stays.
  for (TGameObject* object : game.GameObjectList) {
    if (object->order > kHudLayer) game.GameObjectList.Remove(object);
  }
  game.platform.Delay(kClosePauseMs);
  game.text = kFlightTexts;
  ResumeMusic(game);
}

void TObruch::SelectCellUnder(Game& game) {
  // The cell is found from where the cursor stands on screen.
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      if (X == CellX(column) && Y == CellY(row)) SelectWeapon(game, WeaponAtCell(column, row));
    }
  }
}

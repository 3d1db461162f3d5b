/*
 * Plays the heroine on foot in the walk rooms. TKestraManagement is the controller: it reads the
 * arrow keys, fires the weapons, starts a room change when the published position crosses an edge,
 * pushes her out of walls and publishes X_Player and Y_Player. TKestra is the figure: it copies
 * that position, picks walking images by game.napr, spins while hit, and collects pickups and
 * contact damage. Both keep the same dx states: 0 free walking, 1 or 2 a one-frame block by keys
 * (cleared the same frame), and -1 to -4 a room change in progress, whose slid pixels dy counts.
 */
#include "player/heroine.h"

#include <algorithm>
#include <cstdint>

#include "frame/class_names.h"
#include "frame/game.h"
#include "frame/walk_map.h"
#include "player/ship.h"
#include "player/weapon_firing.h"
#include "player/weapon_tables.h"

namespace {

using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyLeftControl;
using platform::kKeyLeftShift;
using platform::kKeyRight;
using platform::kKeyUp;

constexpr Double kStartX = 112;
constexpr Double kStartY = 64;
constexpr Float kWalkStep = 1.4f;
// While the tiles slide 256 (or 208) pixels, she crosses 224 (or 140.4) of
// them, from just past one edge to just inside the other.
constexpr Float kCarryAcross = 3.5f;
constexpr Float kCarryUpDown = 2.7f;
constexpr Float kChangeStep = 4;
constexpr Float kChangeAcross = 256;
constexpr Float kChangeUpDown = 208;
constexpr int kRoomChangePauseMs = 200;
constexpr Int kPickupCollected = 609;

// A room change by the edge she crossed: where the new room is built, and
// which way the room index moves.
struct RoomChange {
  Float code;
  Int step_x, step_y;
  Int row_origin, column_origin;
};
constexpr RoomChange kRightEdge = {-1, 1, 0, 192, 256};
constexpr RoomChange kLeftEdge = {-2, -1, 0, 192, -256};
constexpr RoomChange kBottomEdge = {-3, 0, 1, 400, 0};
constexpr RoomChange kTopEdge = {-4, 0, -1, -16, 0};

// Only single steps wrap: with side 3, index 3 gives 0 and -1 gives 2.
Int Wrap(Int index, Int side) {
  if (index > side - 1) return 0;
  if (index < 0) return side - 1;
  return index;
}

// The walk sets a, b, c, d by direction code 1 to 8.
constexpr Int kWalkSets[8][4] = {
    {1732, 1733, 1734, 1733}, {1738, 1739, 1740, 1739}, {1754, 1755, 1756, 1757}, {1741, 1742, 1743, 1742},
    {1735, 1736, 1737, 1736}, {1744, 1745, 1746, 1745}, {1750, 1751, 1752, 1753}, {1747, 1748, 1749, 1748},
};

// One clockwise turn, three values of damage_time to a picture, from the
// right; at 24 the interrupted image comes back.
constexpr Int kSpinImages[8] = {1736, 1745, 1750, 1748, 1733, 1739, 1755, 1742};
constexpr Int kSpinEnd = 24;

struct Pickup {
  Int image;
  Int chips;  // added; -1 doubles
  Int energy;
};
constexpr Pickup kPickups[] = {{602, 1120, 0}, {603, 20, 0}, {604, -2020, 0}, {605, -1, 0}, {606, 0, 20}, {607, 0, 20}};

}  // namespace

// ------------------------------------------------------------- controller

void TKestraManagement::Create(Game& game, Int, Int) {
  TKestraManagement* controller = Spawn<TKestraManagement>(game);
  controller->X = kStartX;
  controller->Y = kStartY;
  controller->Image = 1;
  controller->speed = kWalkStep;
  controller->order = 0;
}

void TKestraManagement::UpdateState(Game& game) {
  // A change starts only from a free frame; the new dx makes MoveBetweenRooms move her in this
  // very frame and skips firing and walking below.
  if (dx == 0) StartRoomChange(game);
  MoveBetweenRooms();
  if (dx >= 0) {
    FireSpecial(game);
    FireMainGun(game);
    platform::Platform& keys = game.platform;
    // Opposite keys held together make dx 1, which skips Walk; it is cleared to 0 again below.
    if (keys.KeyDown(kKeyLeft) && keys.KeyDown(kKeyRight)) dx = 1;
    if (keys.KeyDown(kKeyUp) && keys.KeyDown(kKeyDown)) dx = 1;
  }
  if (dx == 0) Walk(game);
  if (dx > 0) dx = 0;
  PushOutOfWalls(game);
  game.X_Player = static_cast<Float>(X);
  game.Y_Player = static_cast<Float>(Y);
  if (PlayerLost(game)) game.GameObjectList.Remove(this);
}

void TKestraManagement::StartRoomChange(Game& game) {
  const RoomChange* change = nullptr;
  // The edges are tested in this order on the position published last frame, so each change takes
  // just one edge.
  if (game.X_Player > 240) {
    change = &kRightEdge;
  } else if (game.X_Player < 0) {
    change = &kLeftEdge;
  } else if (game.Y_Player > 176) {
    change = &kBottomEdge;
  } else if (game.Y_Player < 0) {
    change = &kTopEdge;
  }
  // A map that is no whole square of rooms has no neighbours to go to.
  const Int side = WalkGridSide(game);
  if (change == nullptr || side == 0) return;
  dx = change->code;
  level_X = Wrap(level_X + change->step_x, side);
  level_Y = Wrap(level_Y + change->step_y, side);
  game.bg_loaded = WalkRoomStart(side, level_X, level_Y);
  TBackGroundWalk::CreateAll2(game, change->row_origin, change->column_origin);
  for (TGameObject* object : game.GameObjectList) {
    // Every walk tile and the figure take the same negative code, so they count the slide in step
    // with the controller.
    if (IsA<TBackGroundWalk>(*object) || IsA<TKestra>(*object)) object->dx = dx;
  }
  game.platform.Delay(kRoomChangePauseMs);
}

void TKestraManagement::MoveBetweenRooms() {
  if (dx >= 0) return;
  // She is carried away from the edge she crossed: after the right edge (code -1) she moves 3.5
  // pixels left per frame.
  if (dx == -1) X -= kCarryAcross;
  if (dx == -2) X += kCarryAcross;
  if (dx == -3) Y -= kCarryUpDown;
  if (dx == -4) Y += kCarryUpDown;
  dy += kChangeStep;
  // dy counts the slid pixels, 4 per frame: an across change ends after 64 frames (256), an up or
  // down change after 52 (208); resetting both ends the change.
  if (dy >= (dx >= -2 ? kChangeAcross : kChangeUpDown)) dx = dy = 0;
}

void TKestraManagement::FireSpecial(Game& game) {
  // A fresh press for every firing: holding the key fires nothing more.
  if (game.platform.KeyHit(kKeyLeftControl) != 1 || game.energy < 0) return;
  // On foot every weapon pays as it fires, the held ones too.
  FireSpecialWeapon(game, *this, *this, true);
  // A bomb also creates TWeapon13 while EE lasts, using up one EE per press.
  if (game.weapon == kWeaponBomb && game.EE > 0) {
    game.classes.Create(game, class_name::TWeapon13, CreateArgs{});
    game.EE = static_cast<Byte>(game.EE - 1);
  }
}

void TKestraManagement::FireMainGun(Game& game) {
  if (game.platform.KeyHit(kKeyLeftShift) != 1 || game.energy < 0) return;
  // angle counts main-gun shots; one is created only while that count stays below
  // weapon1_shots_max minus dmg, so with a maximum of 3 and a dmg of 1 the third press fires
  // nothing.
  if (!(angle < static_cast<Float>(weapon1_shots_max) - dmg)) return;
  game.classes.Create(game, class_name::TWeapon1, CreateArgs{});
  angle += 1;
}

void TKestraManagement::Walk(Game& game) {
  platform::Platform& keys = game.platform;
  const bool left = keys.KeyDown(kKeyLeft), right = keys.KeyDown(kKeyRight);
  const bool up = keys.KeyDown(kKeyUp), down = keys.KeyDown(kKeyDown);
  if (left) {
    X -= speed;
    game.napr = 1;
  }
  if (right) {
    X += speed;
    game.napr = 5;
  }
  if (up) {
    Y -= speed;
    game.napr = 3;
  }
  if (down) {
    Y += speed;
    game.napr = 7;
  }
  // Direction codes run clockwise from 1 left to 8 down-left, and a diagonal overrides the
  // straight code set above.
  if (left && up) game.napr = 2;
  if (up && right) game.napr = 4;
  if (down && right) game.napr = 6;
  if (left && down) game.napr = 8;
}

void TKestraManagement::PushOutOfWalls(Game& game) {
  for (TGameObject* e : game.GameObjectList) {
    if (e->order != 0 || e->bg_function != -1) continue;
    // Her foot point, a pixel at (X + 7, Y + 23), inside the wall's 16-pixel square.
    if (!(X + 8 > e->X && X + 7 < e->X + 16 && Y + 24 > e->Y && Y + 23 < e->Y + 16)) continue;
    const Byte napr = game.napr;
    // She is set back against the way she walked: walking up, Y becomes the wall's Y minus 7,
    // which puts her foot point on the wall's Y plus 16, just below the square; the other sides
    // work alike, and diagonals push on both axes.
    if (napr == 2 || napr == 3 || napr == 4) Y = e->Y - 7;
    if (napr == 6 || napr == 7 || napr == 8) Y = e->Y - 24;
    if (napr == 4 || napr == 5 || napr == 6) X = e->X - 9;
    if (napr == 8 || napr == 1 || napr == 2) X = e->X + 9;
  }
}

// ------------------------------------------------------------- figure

void TKestra::Create(Game& game, Int, Int) {
  TKestra* figure = Spawn<TKestra>(game);
  figure->X = game.X_Player;
  figure->Y = game.Y_Player;
  figure->Image = 1752;
  figure->order = 6;
}

void TKestra::StepWalkCycle(Byte direction) {
  if (direction < 1 || direction > 8) return;  // no direction yet: she stands
  const Int* set = kWalkSets[direction - 1];
  Time += 1;
  // Each image holds 8 frames; the fourth appears at Time 33 and stays through Time 1 to 8 after
  // the reset, so one cycle takes 33 frames.
  if (Time > 8) {
    Image = set[0];
    if (Time > 16) {
      Image = set[1];
      if (Time > 24) {
        Image = set[2];
        if (Time > 32) {
          Image = set[3];
          Time = 0;
        }
      }
    }
  }
}

void TKestra::UpdateState(Game& game) {
  X = game.X_Player;
  Y = game.Y_Player;
  // The figure counts the slide with the controller's step and limits, so both leave the change in
  // the same frame.
  if (dx == -1 || dx == -2 || dx == -3 || dx == -4) {
    dy += kChangeStep;
    if (dy >= (dx >= -2 ? kChangeAcross : kChangeUpDown)) dx = dy = 0;
  }
  platform::Platform& keys = game.platform;
  const bool left = keys.KeyDown(kKeyLeft), right = keys.KeyDown(kKeyRight);
  const bool up = keys.KeyDown(kKeyUp), down = keys.KeyDown(kKeyDown);
  if (dx >= 0 && ((left && right) || (up && down))) dx = 2;

  struct Held {
    bool held;
    Byte napr;
  };
  const Held diagonals[] = {{left && up, 2}, {up && right, 4}, {down && right, 6}, {left && down, 8}};
  for (const Held& pair : diagonals) {
    // Because dx 1 is accepted here and set here, any held diagonal also shuts out the straight
    // keys below.
    if ((dx == 0 || dx == 1) && pair.held) {
      dx = 1;
      game.napr = pair.napr;
      StepWalkCycle(pair.napr);
    }
  }
  const Held straights[] = {{left, 1}, {right, 5}, {up, 3}, {down, 7}};
  for (const Held& key : straights) {
    if (dx == 0 && key.held) {
      game.napr = key.napr;
      StepWalkCycle(key.napr);
    }
  }
  if (dx < 0) StepWalkCycle(game.napr);  // she walks on while the rooms scroll
  // Block codes 1 and 2 last one frame; the next frame starts free.
  if (dx > 0) dx = 0;

  if (game.ship_damage == 1) {
    const Int t = game.damage_time;
    if (t == 1) spin_saved_image = Image;
    // damage_time 1 to 3 shows 1736, 4 to 6 shows 1745, and so on round the turn; 24 restores the
    // image saved at 1.
    if (t >= 1 && t < kSpinEnd) Image = kSpinImages[(t - 1) / 3];
    if (t == kSpinEnd) Image = spin_saved_image;
  }
  if (PlayerLost(game)) {
    game.GameObjectList.Remove(this);
    game.classes.Create(game, class_name::TSpaceShipExplosion, CreateArgs{});
  }
}

void TKestra::Collide(Game& game) {
  TakeQueuedDamage(game, *this);
  TakeContact(game);
  for (TGameObject* b : game.GameObjectList) {
    if (b->order != 1) continue;
    if (!(X + 20 > b->X && X + 4 < b->X + 16 && Y + 16 > b->Y && Y + 4 < b->Y + 16)) continue;
    for (const Pickup& pickup : kPickups) {
      if (b->Image != pickup.image) continue;
      // Saturating: two doublings in one frame come to the cap, not round it.
      game.chip = ClampToInt(pickup.chips == -1 ? int64_t{game.chip} * 2 : int64_t{game.chip} + pickup.chips);
      game.energy += pickup.energy;
      // The new image matches no pickup, so the object pays out only once, both in the rest of
      // this loop and in later frames.
      b->Image = kPickupCollected;
    }
  }
  game.chip = std::clamp(game.chip, 0, kMaxChips);
}

void TKestra::TakeContact(Game& game) {
  // Life drops only when TouchEnemy gives a damage value.
  if (const auto damage = TouchEnemy(game, *this)) Life -= *damage;
}

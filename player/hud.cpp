#include "player/hud.h"

#include "frame/game.h"
#include "player/player_shots.h"
#include "player/weapon_tables.h"

namespace {

constexpr Int kOrderHud = 9;
constexpr Byte kTextFlight = 1;
constexpr Byte kTextInventory = 5;

constexpr Int kSpriteStrip = 1719;
constexpr Int kSpriteHeart = 1729;
constexpr Int kSpriteBar = 1718;
constexpr Int kSpriteCell = 1731;
constexpr Int kSpriteBlank = 1;

// The bar sprite's left edge at energy 0, under the second strip.
constexpr Int kBarLeft = -232;
constexpr Int kFirstCellX = 24;
constexpr Int kCellWidth = 8;
// The bar levels at which a filling bar grows a cell: 9, 17, ..., 257.
constexpr Int kFirstThreshold = 9;
constexpr Int kLastThreshold = 257;

// Where a strip object stands with the inventory closed and open.
struct Heights {
  Int bottom, top;
};
constexpr Heights kStripHeights{188, 2};
constexpr Heights kRowHeights{196, 10};  // heart, bar and cells
constexpr Heights kIconHeights{189, 3};

// Any other screen id leaves the strip where it stands.
void FollowInventory(const Game& game, TGameObject& object, Heights heights) {
  if (game.text == kTextInventory) object.Y = heights.top;
  if (game.text == kTextFlight) object.Y = heights.bottom;
}

template <class T>
T* Place(Game& game, Int x, Int y, Int image) {
  T* object = Spawn<T>(game);
  object->X = x;
  object->Y = y;
  object->Image = image;
  object->order = kOrderHud;
  return object;
}

}  // namespace

void TBlackLine1::Create(Game& game, Int, Int) { Place<TBlackLine1>(game, 0, kStripHeights.bottom, kSpriteStrip); }
void TBlackLine1::UpdateState(Game& game) { FollowInventory(game, *this, kStripHeights); }

void TBlackLine2::Create(Game& game, Int, Int) {
  Place<TBlackLine2>(game, kBarLeft, kStripHeights.bottom, kSpriteStrip);
}
void TBlackLine2::UpdateState(Game& game) { FollowInventory(game, *this, kStripHeights); }

void THeart::Create(Game& game, Int, Int) { Place<THeart>(game, 4, kRowHeights.bottom, kSpriteHeart); }
void THeart::UpdateState(Game& game) { FollowInventory(game, *this, kRowHeights); }

void TEnergyLine::Create(Game& game, Int, Int) {
  Place<TEnergyLine>(game, game.energy + kBarLeft, kRowHeights.bottom, kSpriteBar);
}

void TEnergyLine::UpdateState(Game& game) {
  if (game.new_energy < game.max_energy) {
    game.new_energy += 1;
    game.energy += 1;
  }
  if (game.energy > game.new_energy) game.energy = game.new_energy;
  X = game.energy + kBarLeft;
  game.hp = game.energy / kCellWidth;  // toward zero: -7 to 7 are no cell
  FollowInventory(game, *this, kRowHeights);
}

void TEnergy1::Create(Game& game, Int, Int) {
  const Int y = game.text == kTextInventory ? kRowHeights.top : kRowHeights.bottom;
  Place<TEnergy1>(game, kFirstCellX + kCellWidth * game.max_hp, y, kSpriteCell);
  game.max_hp += 1;
}

void TEnergy1::UpdateState(Game& game) {
  // The level steps past the threshold it meets, so only the first cell in
  // the list acts on it, and the new cell finds none later in this pass.
  for (Int threshold = kFirstThreshold; threshold <= kLastThreshold; threshold += kCellWidth) {
    if (game.new_energy != threshold) continue;
    Create(game, 0, 0);
    game.new_energy += 1;
    game.energy += 1;
  }
  FollowInventory(game, *this, kRowHeights);
}

void TEnergy0::Create(Game& game, Int xstart, Int) {
  Place<TEnergy0>(game, kFirstCellX + xstart, kRowHeights.bottom, kSpriteCell);
}
void TEnergy0::UpdateState(Game& game) { FollowInventory(game, *this, kRowHeights); }

void TShotIMG::Create(Game& game, Int, Int) { Place<TShotIMG>(game, 239, kIconHeights.bottom, kSpriteBlank); }

void TShotIMG::UpdateState(Game& game) {
  FollowInventory(game, *this, kIconHeights);
  // A power above 3 fires as 3, so the strip shows the power-3 icon.
  const Int icon = HudIcon(game.weapon, FiringPower(game, game.weapon));
  if (icon != 0) Image = icon;
}

#include "frame/reward_room.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/screen_texts.h"
#include "frame/sound.h"
#include "frame/text_numbers.h"

namespace {

constexpr Int kBlankSprite = 1;
constexpr Int kItemPause = 76;   // an item, or the exit, after more frames than this
constexpr Int kAutoExit = 96;    // the room leaves by itself after more frames than this
constexpr Int kAutoExitDelay = 32;
constexpr Int kGridX = 112;
constexpr Int kGridY = 16;
constexpr Float kFirstRow = 16;
constexpr Float kLastRow = 160;  // a column holds five icons
constexpr Float kCell = 32;
constexpr Int kEffectPickup = 23;   // capacities and the items below 602
constexpr Int kEffectUpgrade = 25;  // everything from 602 on
constexpr Int kFirstUpgrade = 602;

// Sums of capacities stay within the Int range however often they grow.
// One row per item that changes a Byte of the game state by one step; the
// Byte wraps at 256 as the game's own does.
struct ByteItem {
  Int item;
  Byte GameState::*field;
};
constexpr ByteItem kByteItems[] = {
    {610, &GameState::attack},         {611, &GameState::shield},
    {615, &GameState::weapon11_power}, {618, &GameState::weapon9_power},
    {621, &GameState::weapon10_power}, {624, &GameState::weapon6_power},
    {627, &GameState::weapon7_power},  {630, &GameState::weapon8_power},
    {633, &GameState::weapon2_power},  {636, &GameState::weapon4_power},
    {639, &GameState::weapon3_power},  {642, &GameState::weapon5_power},
    {645, &GameState::weapon12_power}, {648, &GameState::weapon13_power},
};

std::string BonusFilePath(const std::string& map) { return map + "_bonus.txt"; }

void ApplyBonusItem(Game& game, Int item) {
  switch (item) {
    case 598:
      game.max_energy = ClampToInt(int64_t{game.max_energy} + 8);
      // The flight caps the energy at the bar later.
      game.energy = ClampToInt(int64_t{game.energy} + 255);
      break;
    case 599:
      game.max_chip = ClampToInt(int64_t{game.max_chip} * 2);
      game.chip = game.max_chip;
      break;
    case 612:
      --game.shotspeed;  // a shorter auto-fire interval; 0 wraps to 255
      break;
    case 648:
      game.EE = static_cast<Byte>(game.EE + 20);
      break;
    default:
      break;
  }
  for (const ByteItem& row : kByteItems) {
    if (row.item == item) ++(game.*row.field);
  }
  PlayEffect(game, item < kFirstUpgrade ? kEffectPickup : kEffectUpgrade);
}

}  // namespace

void TBonus::Create(Game& game, Int xstart, Int ystart) {
  TBonus* room = Spawn<TBonus>(game);
  room->X = xstart;
  room->Y = ystart;
  room->Image = kBlankSprite;
  room->dy = kFirstRow;
  room->bonusA.assign(static_cast<size_t>(kBonusEntries), 0);
  // No file: an empty room that goes straight to its exit.
  std::vector<Int> lines;
  if (!ReadIntegerFile(game, BonusFilePath(game.MapDirectory), lines)) return;
  const size_t kept = std::min(lines.size(), room->bonusA.size());
  std::copy_n(lines.begin(), kept, room->bonusA.begin());
}

void TBonus::UpdateState(Game& game) {
  ++Time;
  // The list ends at its first entry that is not above 0, or at its last slot.
  const Int item = ValueAt(bonusA, Trunc(dmg));
  if (Time > kItemPause && item > 0) {
    dmg += 1;
    ApplyBonusItem(game, item);
    if (dy >= kLastRow) {
      dy = kFirstRow;
      dx += kCell;
    }
    TBonusItem::Create(game, kGridX + Trunc(dx), kGridY + Trunc(dy), item, Trunc(dmg));
    dy += kCell;
    Time = 0;
    return;
  }
  if (Functions != 0 || Time <= kItemPause) return;
  game.text = kTextBonusDone;
  if (Time > kAutoExit) {
    Functions = 1;
    TLightOFF::Create(game, kModeChoicePlanet, kAutoExitDelay);
    return;
  }
  // Enter is asked for only now, so a press made while the items were being
  // handed out, or during the flight before, waits for this moment.
  if (game.platform.KeyHit(platform::kKeyEnter) != 0) {
    Functions = 1;
    TLightOFF::Create(game, kModeChoicePlanet, 0);
  }
}

void TBonusItem::Create(Game& game, Int xstart, Int ystart, Int imagestart, Int) {
  TBonusItem* icon = Spawn<TBonusItem>(game);
  icon->X = xstart;
  icon->Y = ystart;
  icon->Image = imagestart;
}

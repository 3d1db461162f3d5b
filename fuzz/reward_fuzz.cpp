// A reward list through the reward room (TBonus), from the room's set-up to
// its exit to the planet choice.
#include <cstdint>

#include "frame/main_loop.h"
#include "frame/modes.h"
#include "frame/reward_room.h"
#include "fuzz_support.h"

namespace {

// Room for every entry of the longest list, and the exit after it.
constexpr int kFrames = kBonusEntries + 300;
// The room waits this long between items; the fuzzer skips the wait so a
// run hands out the whole list in a few hundred frames.
constexpr Int kItemPause = 76;
constexpr Byte kTextPlanetChoice = 4;

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("reward");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder().Write("map/planet_start_bonus.txt", data, size);
  fuzz::FuzzGame world(Folder());
  Game& game = world.game;
  game.MapDirectory = "map\\planet_start";
  Bonus(game);
  for (int frame = 0; frame < kFrames && game.text != kTextPlanetChoice; ++frame) {
    game.GameObjectList.ForEachOf<TBonus>([](TBonus& room) {
      if (room.Time < kItemPause) room.Time = kItemPause;
    });
    if (!RunFrame(game)) break;
  }
  fuzz::Check(game.text == kTextPlanetChoice, "the room leaves for the planet choice");
  return 0;
}

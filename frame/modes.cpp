/*
 * Holds the game's mode set-ups, chosen by SetUpMode from a mode number. Most of them flush the
 * keyboard, start a track, reset the state the mode reads, set the text id, and create a TLightON
 * followed by the mode's objects. fly looks up the current map in kCorridors for its track and
 * difficulty, then rebuilds the ship, HUD and tiles. Inventary instead sets inv, which makes
 * RunFrame skip objects below order 9.
 */
#include "frame/modes.h"

#include <string>

#include "frame/ending_screens.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/planet_choice.h"
#include "frame/reward_room.h"
#include "frame/sound.h"
#include "frame/tile_map.h"
#include "frame/walk_map.h"
#include "frame/wave_script.h"
#include "player/exhaust.h"
#include "player/fly_out.h"
#include "player/hud.h"
#include "player/ship.h"
#include "frame/title.h"
#include "player/inventory.h"
#include "player/transformation.h"

namespace {

constexpr Int kTrackTitle = 22;
constexpr Int kTrackChoicePlanet = 16;
constexpr Int kTrackEnding = 11;
constexpr Int kTrackGoToFly = 13;
constexpr Int kEffectInventory = 26;
constexpr int kInventoryPauseMs = 320;
constexpr Int kShipStartX = 112;
constexpr Int kShipStartY = 144;

// What each corridor plays and how hard its enemies are. The opening
// corridor starts scrolling and fills the energy bar from empty.
struct Corridor {
  const char* map;
  Int track;
  Byte level_multiplier;
  bool opening;
};
// A MapDirectory not listed here leaves the track and level_multiplier unchanged and the scroll at
// 0.
constexpr Corridor kCorridors[] = {
    {"map\\planet_start", 12, 1, true}, {"map\\planet0", 19, 2, false}, {"map\\planet1", 19, 2, false},
    {"map\\planet2", 14, 2, false},      {"map\\planet3", 2, 2, false},  {"map\\planet4", 20, 3, false},
};

}  // namespace

void StartMenu(Game& game) {
  game.platform.FlushKeys();
  PlayMusic(game, kTrackTitle);
  game.boss = 0;
  game.monster = 0;
  game.energy = game.max_energy;
  game.min_energy = 0;
  TLightON::Create(game, 0, 0);
  game.text = 2;
  TStartMenu::Create(game, 0, 0);
  TStartMenuSerdce::Create(game, 0, 0);
}

void fly(Game& game) {
  game.platform.FlushKeys();
  game.bg_speed = 0;
  // Both start at 0, so a corridor that is not the opening one stands still until something sets
  // bg_speed_change.
  game.bg_speed_change = 0;
  for (const Corridor& corridor : kCorridors) {
    if (game.MapDirectory != corridor.map) continue;
    PlayMusic(game, corridor.track);
    game.level_multiplier = corridor.level_multiplier;
    if (corridor.opening) {
      game.bg_speed = 4;
      game.new_energy = 0;
    }
  }
  // Nothing survives a mode switch, so a boss count or end marker left by the
  // corridor before must not hold this one's end.
  game.boss = 0;
  game.end_fly = 0;
  if (game.platform.FileType(game.MapDirectory + "_monster.txt") == 1) TTimer::Create(game, 0, 0);
  game.MapLentgh = 0;
  game.LoadStroka = 0;
  game.text = 1;
  // A new_energy of 0 means the bar starts empty. The opening corridor forces 0, while GoToFly
  // sets it to max_energy, so a flight after it gets full segments instead.
  if (game.new_energy == 0) {
    game.max_hp = 0;
    game.new_energy = 0;
    game.min_energy = 0;
    game.energy = 0;
  }
  game.ship_damage = 0;
  game.damage_time = 0;
  TLightON::Create(game, 0, 0);
  // Created in this order, which the layer sort keeps within a layer.
  TSpaceShipManagement::Create(game, kShipStartX, kShipStartY);
  TSpaceShipShield::Create(game, kShipStartX, kShipStartY);
  TSpaceShip::Create(game, kShipStartX, kShipStartY);
  TSpaceShipFuel::Create(game, kShipStartX, kShipStartY);
  TBlackLine1::Create(game, kShipStartX, kShipStartY);
  TEnergyLine::Create(game, kShipStartX, kShipStartY);
  TBlackLine2::Create(game, kShipStartX, kShipStartY);
  THeart::Create(game, kShipStartX, kShipStartY);
  if (game.new_energy == 0) {
    TEnergy1::Create(game, 0, 0);  // starts the fill-up
  } else {
    // One TEnergy0 per 8 energy: with max_energy 64 the segments sit at x = 0, 8, …, 56, eight in
    // all.
    for (Int x = 0; x <= game.max_energy - 8; x += 8) TEnergy0::Create(game, x, 144);
  }
  TShotIMG::Create(game, 0, 0);
  TBackGround::CreateAll(game);
}

void ChoicePlanet(Game& game) {
  game.platform.FlushKeys();
  PlayMusic(game, kTrackChoicePlanet);
  game.text = 4;
  TLightON::Create(game, 0, 0);
  TChoicePlanet::Create(game, 0, 0);
}

void GameOver(Game& game) {
  game.platform.FlushKeys();
  game.text = 3;
  TLightON::Create(game, 1, 0);
  // kModeTitle has no case in SetUpMode, which falls back to StartMenu for it.
  TLightOFFCaller::Create(game, kModeTitle, 0);
}

void Ending_Explosion(Game& game) {
  game.platform.FlushKeys();
  // Stops the music instead of starting a track.
  StopMusic(game);
  game.text = 0;
  TLightON::Create(game, 0, 0);
  TOmbraxExplosion::Create(game, 0, 0);
  TOmbraxExplosion2::Create(game, 0, 0);
  TSpaceShipEnd::Create(game, 112, 130);
}

void Ending(Game& game) {
  game.platform.FlushKeys();
  PlayMusic(game, kTrackEnding);
  game.text = 8;
  TLightON::Create(game, 128, 0);
  TEndingScreen::Create(game, 128, 0);
}

void GoToFly(Game& game) {
  game.platform.FlushKeys();
  PlayMusic(game, kTrackGoToFly);
  game.ship_damage = 0;
  game.damage_time = 0;
  // Both speeds are 4, so EaseScrollSpeed has nothing to ease and the scene scrolls at full speed
  // from its first frame.
  game.new_energy = game.max_energy;
  game.bg_speed_change = 4;
  game.bg_speed = 4;
  game.MapLentgh = 0;
  game.LoadStroka = 0;
  game.text = 1;
  game.MapDirectory = "map\\gotofly";
  TLightON::Create(game, 0, 0);
  TBlackLine1::Create(game, 0, 0);
  TEnergyLine::Create(game, 0, 0);
  TBlackLine2::Create(game, 0, 0);
  for (Int x = 0; x <= game.max_energy - 8; x += 8) TEnergy0::Create(game, x, 0);
  THeart::Create(game, 0, 0);
  TShotIMG::Create(game, 0, 0);
  TBackGround::CreateAll(game);
  TKestraGoToFly::Create(game, 112, 24);
}

void Bonus(Game& game) {
  // The reward room keeps the keyboard as it was: a press made in flight
  // still counts here.
  game.text = 6;
  TLightON::Create(game, 0, 0);
  TBonus::Create(game, 0, 0);
}

void Inventary(Game& game) {
  // Effect, then a 320 ms pause, then the flush: the key that opened the inventory and any presses
  // during the pause are dropped.
  PlayEffect(game, kEffectInventory);
  game.inv = 1;
  game.platform.Delay(kInventoryPauseMs);
  game.platform.FlushKeys();
  game.text = 5;
  // Created in drawing order: the cursor goes over the icons.
  TKeys::Create(game, 0, 0);
  TAttack::Create(game, 0, 0);
  TShield::Create(game, 0, 0);
  TWeapon_IMG::Create(game, 0, 0);
  TObruch::Create(game, 0, 0);
}

void SetUpMode(Game& game, Int mode) {
  switch (mode) {
    case kModeFly: fly(game); break;
    case kModeChoicePlanet: ChoicePlanet(game); break;
    case kModeGameOver: GameOver(game); break;
    case kModeExplosion: Ending_Explosion(game); break;
    case kModeEnding: Ending(game); break;
    case kModeWalk: walk(game); break;
    case kModeGoToFly: GoToFly(game); break;
    case kModeBonus: Bonus(game); break;
    default: StartMenu(game); break;
  }
}

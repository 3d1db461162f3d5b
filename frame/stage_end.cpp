#include "frame/stage_end.h"

#include "frame/class_names.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "player/exhaust.h"
#include "player/fly_out.h"
#include "player/ship.h"

namespace {

constexpr Int kSpriteBlank = 1;
constexpr Int kTrackStageClear = 6;
constexpr Int kEffectFlash = 2;
constexpr Int kTimeTune = 120;
constexpr Int kTimeHandOver = 240;
constexpr Float kSlowDownFrames = 64.0f;

// The corridors whose end clears a planet; the opening corridor clears none.
struct ClearedFlag {
  const char* map;
  Byte GameState::*flag;
};
constexpr ClearedFlag kClearedFlags[] = {
    {"map\\planet0", &GameState::planet0}, {"map\\planet1", &GameState::planet1},
    {"map\\planet2", &GameState::planet2}, {"map\\planet3", &GameState::planet3},
    {"map\\planet4", &GameState::planet4},
};

// The ship's own step removes it in this frame once the energy has fallen
// below 0 a second time.
bool ShipDestroyed(const Game& game) { return game.energy < 0 && game.min_energy == 1; }

}  // namespace

void TFlyEnd::Create(Game& game, Int xstart, Int) {
  TFlyEnd* end = Spawn<TFlyEnd>(game);
  end->X = xstart;
  end->Image = kSpriteBlank;
  end->order = 0;
  end->angle = game.bg_speed / kSlowDownFrames;
  for (const ClearedFlag& cleared : kClearedFlags) {
    if (game.MapDirectory == cleared.map) game.*cleared.flag = 1;
  }
}

void TFlyEnd::UpdateState(Game& game) {
  Time += 1;
  if (X == 0) {
    // Setting the target to the speed keeps the main loop's easing (and any
    // speed cell met meanwhile) from pulling the scroll back up.
    game.bg_speed -= angle;
    game.bg_speed_change = game.bg_speed;
    if (game.bg_speed < 0) {
      game.bg_speed = 0;
      game.bg_speed_change = 0;
    }
    if (Time == kTimeTune) PlayMusic(game, kTrackStageClear);
    if (Time == kTimeHandOver) HandOver(game, 0);
  } else if (X == 1) {
    if (Time == kTimeHandOver && HandOver(game, 1)) {
      TWhiteLight::Create(game, kModeExplosion, 0);
      // Kept in `channel`, but the effect playing goes on to its end.
      PlayEffectKept(game, kEffectFlash);
    }
  }
}

bool TFlyEnd::HandOver(Game& game, Int kind) {
  // A destroyed ship does not fly out: its death leads to the game over.
  if (ShipDestroyed(game) || game.GameObjectList.CountOf<TSpaceShip>() == 0) return false;
  for (TGameObject* object : game.GameObjectList) {
    if (IsA<TSpaceShip>(*object) || IsA<TSpaceShipManagement>(*object) || IsA<TSpaceShipFuel>(*object)) {
      game.GameObjectList.Remove(object);
    }
  }
  TSpaceShipUp::Create(game, kind, 0);
  TSpaceShipFuelUp::Create(game, kind, 0);
  return true;
}

void RegisterStageEnd(ClassRegistry& registry) { registry.AddAt<TFlyEnd>(class_name::TFlyEnd); }

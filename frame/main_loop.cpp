/*
 * Runs the game one frame at a time. First each active object updates and collides. Then the list
 * is sorted by layer and removed objects are released. After that the objects draw at the zoom
 * scale, the screen texts are drawn, and the figures draw at a fifth of the zoom. Last come scroll
 * easing, the stage-end trigger and map looping, and the frame is shown.
 */
#include "frame/main_loop.h"

#include "frame/game.h"
#include "frame/screen_texts.h"
#include "frame/stage_end.h"

namespace {

constexpr Float kEasingStep = 0.01f;

// While the inventory is open only its own layers and the HUD strip act.
bool Active(const Game& game, const TGameObject& object) { return game.inv == 0 || object.order >= 9; }

// Moves bg_speed toward bg_speed_change by 0.01 per frame and clamps it, so 3.995 heading for 4
// becomes 4, not 4.005. In the editor it jumps straight to the target.
void EaseScrollSpeed(Game& game) {
  if (game.Global_editor != 0) {
    game.bg_speed = game.bg_speed_change;
    return;
  }
  if (game.bg_speed > game.bg_speed_change) {
    game.bg_speed -= kEasingStep;
    if (game.bg_speed < game.bg_speed_change) game.bg_speed = game.bg_speed_change;
  } else if (game.bg_speed < game.bg_speed_change) {
    game.bg_speed += kEasingStep;
    if (game.bg_speed > game.bg_speed_change) game.bg_speed = game.bg_speed_change;
  }
}

// Four planets repeat the stretch of their map before the boss, so that the
// corridor goes on until the boss-approach rows are reached.
void LoopMaps(Game& game) {
  struct MapLoop {
    const char* path;
    bool at_or_above;  // >= rather than >
    Int limit;
    Int back_to;
  };
  static const MapLoop kLoops[] = {
      {"map\\planet3", true, 29952, 23232},
      {"map\\planet0", false, 17472, 16224},
      {"map\\planet2", false, 23216, 21728},
      {"map\\planet1", false, 24960, 22048},
  };
  for (const MapLoop& loop : kLoops) {
    if (game.MapDirectory != loop.path) continue;
    // planet3 loops once bg_loaded reaches 29952; the others loop only once strictly past their
    // limit, so planet0 at 17473 goes back to 16224.
    const bool past = loop.at_or_above ? game.bg_loaded >= loop.limit : game.bg_loaded > loop.limit;
    if (past) game.bg_loaded = loop.back_to;
  }
}

}  // namespace

bool RunFrame(Game& game) {
  platform::Platform& screen = game.platform;
  screen.Cls();

  for (TGameObject* object : game.GameObjectList) {
    if (!Active(game, *object)) continue;
    object->UpdateState(game);
    object->Collide(game);
  }

  SortSprites(game);
  // Released after the update pass, so nothing removed there is drawn this frame; the second
  // release below catches removals made later in the frame.
  game.GameObjectList.ReleaseRemoved();

  screen.SetScale(game.zoomX, game.zoomY);
  for (TGameObject* object : game.GameObjectList) {
    if (Active(game, *object)) object->DrawSelf(game);
  }
  textfunction(game);

  screen.SetScale(game.zoomX / 5, game.zoomY / 5);
  for (TGameObject* object : game.GameObjectList) {
    if (Active(game, *object)) object->DrawFigures(game);
  }

  if (game.inv == 0 && game.end_fly == 0) EaseScrollSpeed(game);

  // end_fly is cleared once TFlyEnd is made, so one mark makes one stage end; while boss is
  // nonzero the mark waits.
  if (game.end_fly == 1 && game.boss == 0) {
    TFlyEnd::Create(game, 0, 0);
    game.end_fly = 0;
  }

  LoopMaps(game);

  screen.Flip(1);
  if (game.delay1 > 0) screen.Delay(game.delay1);
  game.GameObjectList.ReleaseRemoved();

  return !(game.quit || screen.KeyDown(platform::kKeyEscape) || screen.CloseRequested());
}

int RunMainLoop(Game& game) {
  while (RunFrame(game)) {
  }
  return 0;
}

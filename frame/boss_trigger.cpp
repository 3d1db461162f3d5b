/*
 * Holds the pre-boss trigger and the red clear-colour pulse. In its first update the trigger sets
 * Life to -1 on every object on orders 3 to 5 and removes the shot-eating enemy, leaving a TBoom1
 * in its place. It then fades the music out over about 100 frames. The warning sounds at frame
 * 100, and at frame 400 the boss track picked by its X starts.
 */
#include "frame/boss_trigger.h"

#include "frame/class_names.h"
#include "enemies/explosions.h"
#include "enemies/eye_turrets.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

constexpr Int kEffectWarning = 33;
constexpr Int kWarningFrame = 100;
constexpr Int kBossMusicFrame = 400;
// Indexed by the variant held in X.
constexpr Int kBossTracks[] = {0, 3, 4, 5};  // by music variant; 0 plays nothing

}  // namespace

void TBeforeTheBoss::Create(Game& game, Int xstart, Int) {
  TBeforeTheBoss* trigger = Spawn<TBeforeTheBoss>(game);
  trigger->Image = 1;
  // angle starts at full volume and is lowered from there.
  trigger->angle = 1.0f;
  trigger->X = xstart;
}

void TBeforeTheBoss::UpdateState(Game& game) {
  Time += 1;
  if (Time == 1) {
    for (TGameObject* object : game.GameObjectList) {
      if (object->order > 2 && object->order < 6) object->Life = -1;
      // The one enemy that eats shots: it has no death of its own to die by,
      // so the trigger takes it away.
      if (IsA<TGreenImmortality>(*object)) {
        game.GameObjectList.Remove(object);
        TBoom1::Create(game, Trunc(object->X), Trunc(object->Y), 1);
      }
    }
  }
  if (Functions == 0) {
    // Falling 0.01 a frame from 1 takes about 100 updates; Functions 1 then stops the fade from
    // repeating, and the volume is set back to 1.
    angle -= 0.01f;
    SetMusicVolume(game, angle);
    if (angle <= 0) {
      angle = 1;
      Functions = 1;
      SetMusicVolume(game, 1);
    }
  }
  if (Time == kWarningFrame) PlayEffectAsMusic(game, kEffectWarning);
  if (Time == kBossMusicFrame) {
    const Int variant = Trunc(X);
    // Example: X of 2 plays track 4; 0, or any value outside 1 to 3, starts no boss music.
    if (variant >= 1 && variant <= 3) PlayMusic(game, kBossTracks[variant]);
  }
}

void TRedLight::Create(Game& game, Int, Int) {
  TRedLight* light = Spawn<TRedLight>(game);
  light->Image = 1;
  light->order = 0;
}

void TRedLight::UpdateState(Game& game) {
  game.platform.SetClsColor(Trunc(dx), 0, 0);
  if (Functions == 0) {
    // It rises 3 a frame, taking 85 frames from 0 to 255, and falls 1 a frame, taking 255 frames
    // back down.
    dx += 3;
    if (dx >= 255) Functions = 1;
  } else {
    dx -= 1;
    if (dx <= 0) Functions = 0;
  }
}

void RegisterBossTrigger(ClassRegistry& registry) { registry.AddAt<TBeforeTheBoss>(class_name::TBeforeTheBoss); }

/*
 * Runs the fades between screens as list objects that step once a frame. TLightOFF waits out its
 * delay, dims Life by 10 each frame and calls SwitchMode when it reaches 0. TLightON brightens the
 * same way. TLightOFFCaller starts a fade-out on Enter, and TWhiteLight whitens the background,
 * then starts a fade-out itself.
 */
#include "frame/fades.h"

#include "frame/game.h"
#include "frame/modes.h"

namespace {

constexpr Int kBlankSprite = 1;

void SetGrey(platform::Platform& machine, Int level) { machine.SetColor(level, level, level); }

}  // namespace

void SwitchMode(Game& game, Int mode) {
  game.platform.SetColor(0, 0, 0);
  game.platform.SetClsColor(0, 0, 0);
  TGameObject::fnClear(game);
  game.bg_loaded = 0;
  game.bg_saved = 0;
  game.text = 0;
  SetUpMode(game, mode);
}

void TLightOFF::Create(Game& game, Int xstart, Int ystart) {
  TLightOFF* fade = Spawn<TLightOFF>(game);
  fade->X = xstart;
  fade->Y = ystart;
  fade->Life = 255;
  fade->Image = kBlankSprite;
}

void TLightOFF::UpdateState(Game& game) {
  if (Y > 0) Y -= 1;
  // After the delay, the fade takes 26 steps: 255, 245, down to 5, then -5, which is clamped to 0
  // and triggers the switch.
  if (Life > 0 && Y == 0) {
    Life -= 10;
    if (Life <= 0) {
      Life = 0;
      SwitchMode(game, Trunc(X));
    }
  }
  SetGrey(game.platform, Trunc(Life));
}

void TLightON::Create(Game& game, Int xstart, Int ystart) {
  TLightON* fade = Spawn<TLightON>(game);
  fade->X = xstart;
  fade->Y = ystart;
  fade->Life = 0;
  fade->Image = kBlankSprite;
}

void TLightON::UpdateState(Game& game) {
  if (Y > 0) Y -= 1;
  if (Life < 255 && Y == 0) {
    Life += 10;
    // The values run 0, 10, up to 250, then 260, which is clamped to 255 on the 26th step.
    if (Life > 255) {
      Life = 255;
      SetGrey(game.platform, 255);
      if (X == 0) game.GameObjectList.Remove(this);
    }
    SetGrey(game.platform, Trunc(Life));
  }
}

void TLightOFFCaller::Create(Game& game, Int xstart, Int ystart) {
  TLightOFFCaller* caller = Spawn<TLightOFFCaller>(game);
  caller->X = xstart;
  caller->Y = ystart;
  caller->Image = kBlankSprite;
}

void TLightOFFCaller::UpdateState(Game& game) {
  // Asked every frame, so presses made after the first one are used up.
  const int presses = game.platform.KeyHit(platform::kKeyEnter);
  // dmg records that a fade-out has begun, so later presses start no second one.
  if (presses > 0 && dmg == 0) {
    dmg = 1;
    TLightOFF::Create(game, Trunc(X), Trunc(Y));
  }
}

void TWhiteLight::Create(Game& game, Int xstart, Int) {
  TWhiteLight* flash = Spawn<TWhiteLight>(game);
  flash->X = xstart;
  flash->Image = kBlankSprite;
  flash->order = 0;
}

void TWhiteLight::UpdateState(Game& game) {
  if (Functions == 0) {
    const Int grey = Trunc(dx);
    game.platform.SetClsColor(grey, grey, grey);
    dx += 2;
    if (dx >= 255) {
      dx = 255;
      Functions = 1;
      TLightOFF::Create(game, Trunc(X), 0);
    }
  }
  if (Functions == 1) {
    const Int grey = Trunc(dx);
    game.platform.SetClsColor(grey, grey, grey);
    dx -= 10;
  }
}

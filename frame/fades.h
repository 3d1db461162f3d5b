// The fades between the game's screens. A fade-out dims the picture to black,
// then empties the object list and sets up the target mode, whose set-up
// makes a fade-in. All four live on layer 0 and show the blank sprite.
#pragma once

#include "frame/game_object.h"

// Mode ids, the target of a fade-out.
enum Mode : Int {
  kModeTitle = 0,
  kModeFly = 1,
  kModeChoicePlanet = 2,
  kModeGameOver = 3,
  kModeExplosion = 4,
  kModeEnding = 5,
  kModeWalk = 6,
  kModeGoToFly = 7,
  kModeBonus = 8,
};

// Fade-out: X the target mode, Y the delay in frames, Life the brightness.
class TLightOFF : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Fade-in: X 0 removes it at full brightness, any other value keeps it in the
// list, inert; Y the delay; Life the brightness.
class TLightON : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Starts a fade-out to mode X with delay Y when Enter is pressed; dmg is 1 once
// it has.
class TLightOFFCaller : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// Whitens the background, then fades out to mode X while the white darkens.
// dx is the grey level, Functions the phase.
class TWhiteLight : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The end of every fade-out: black, an empty list, and the mode's set-up.
void SwitchMode(Game& game, Int mode);

#include "player/transformation.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "player/exhaust.h"

namespace {

constexpr Int kFirstSprite = 1924;
constexpr Int kLoopFirst = 1933;  // the transformed figure's loop
constexpr Int kLoopEnd = 1943;
constexpr Int kLastFrame = 320;   // the flight starts by itself
constexpr Int kLiftOff = 256;     // exhaust lit, climbing
constexpr Int kAnimationStart = 60;
constexpr Int kSlowAnimationEnd = 174;
constexpr Int kCounterReset = 183;
constexpr Float kDescent = 0.5f;
constexpr Float kClimb = 0.0625f;

}  // namespace

void TKestraGoToFly::Create(Game& game, Int xstart, Int ystart) {
  TKestraGoToFly* heroine = Spawn<TKestraGoToFly>(game);
  heroine->X = xstart;
  heroine->Y = ystart;
  heroine->Image = kFirstSprite;
  heroine->order = 1;
  heroine->Functions = 1;
}

void TKestraGoToFly::UpdateState(Game& game) {
  ++Time;
  if (dmg == 0 && (Time == kLastFrame || game.platform.KeyHit(platform::kKeyEnter) != 0)) {
    dmg = 1;
    TLightOFF::Create(game, kModeFly, 0);
    game.MapDirectory = game.MapDirectory2;
  }
  if (Functions == 1) {
    if (Time < kLiftOff) {
      Y += kDescent;
    } else {
      Y += dy;
      dy -= kClimb;
    }
    if (Time == kAnimationStart) dx = 4;
    if (Time == kCounterReset) dx = 0;
    // Slow steps of 5, 5 and 6 frames while she descends, then 3, 3 and 2.
    if (Time >= kAnimationStart && Time <= kSlowAnimationEnd) {
      dx += 1;
      if (dx == 5 || dx == 10 || dx == 16) ++Image;
      if (dx == 16) dx = 0;
    }
    if (Time > kSlowAnimationEnd && Time <= kLiftOff) {
      dx += 1;
      if (dx == 3 || dx == 6 || dx == 8) ++Image;
      if (dx == 8) dx = 0;
    }
    // The flame is lit even when the flight is already on its way.
    if (Time == kLiftOff) TSpaceShipFuel::Create(game, 0, 0);
    if (Image >= kLoopEnd) Image = kLoopFirst;
  }
  // The exhaust follows the player position, which is hers in this scene.
  game.X_Player = static_cast<Float>(X + 1);
  game.Y_Player = static_cast<Float>(Y + 6);
}

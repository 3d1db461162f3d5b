#include "frame/ending_screens.h"

#include "enemies/explosions.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/title.h"

namespace {

constexpr Int kSpritePlanet = 1710;
constexpr Int kFirstBurstAfter = 120;  // frames before the bursts start
constexpr Int kBurstGap = 15;          // a burst when more frames than this have passed
constexpr Int kTimeFlash = 360;
constexpr Int kSpriteShipA = 1716;
constexpr Int kSpriteShipB = 1717;
constexpr Float kDrift = 0.0125f;  // one pixel in 80 frames

struct Picture {
  Int image;
  Int x, y;
};
constexpr Picture kPictures[] = {
    {1867, 16, 100}, {1715, 182, 46}, {1713, 53, 42}, {1714, 103, 62},
    {1714, 143, 42}, {1714, 120, 56}, {1714, 26, 60}, {kSpriteShipA, 174, 48},
};

}  // namespace

// ------------------------------------------------------------- explosion sequence

void TOmbraxExplosion::Create(Game& game, Int, Int) { CreateStarField<TOmbraxExplosion>(game); }

void TOmbraxExplosion2::Create(Game& game, Int, Int) {
  TOmbraxExplosion2* planet = Spawn<TOmbraxExplosion2>(game);
  planet->X = 76;
  planet->Y = 80;
  planet->Image = kSpritePlanet;
}

void TOmbraxExplosion2::UpdateState(Game& game) {
  Time += 1;
  if (Functions > kFirstBurstAfter && Time > kBurstGap) {
    Time = 0;
    // Over the planet's face; x is drawn before y.
    const Int x = Trunc(game.Rnd(92, 140));
    const Int y = Trunc(game.Rnd(88, 120));
    TBoom4::Create(game, x, y, 1);
  }
  Functions += 1;
  if (Functions == kTimeFlash) TWhiteLight::Create(game, kModeBonus, 0);
}

// ------------------------------------------------------------- final score

void TEndingScreen::Create(Game& game, Int, Int) {
  CreateStarField<TEndingScreen>(game);
  for (const Picture& picture : kPictures) {
    TEndingScreen* object = Spawn<TEndingScreen>(game);
    object->Image = picture.image;
    object->X = picture.x;
    object->Y = picture.y;
  }
}

void TEndingScreen::UpdateState(Game& game) {
  if (Image == kSpriteShipA) {
    Image = kSpriteShipB;
    X -= kDrift;
  } else if (Image == kSpriteShipB) {
    Image = kSpriteShipA;
    X -= kDrift;
  }
  // The main loop ends the program after this frame, as it does on Escape.
  if (game.platform.KeyDown(platform::kKeyEnter) || game.platform.KeyDown(platform::kKeyEscape)) game.quit = true;
}

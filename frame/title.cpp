/*
 * Builds the title's stars and pictures and runs the menu cursor. The arrow keys move it between
 * two lines and Enter commits, fading to the new-game flight or to the planet choice.
 */
#include "frame/title.h"

#include "frame/fades.h"
#include "frame/sound.h"

namespace {

constexpr Int kNewGameLine = 144;
constexpr Int kContinueLine = 160;
constexpr Int kHeartSprite = 1729;
constexpr Int kEffectMenuMove = 22;

struct Picture {
  Int image;
  Int x, y;
};
constexpr Picture kPictures[] = {{1709, 32, 100}, {1710, 80, -8}};

}  // namespace

void TStartMenu::Create(Game& game, Int, Int) {
  CreateStarField<TStartMenu>(game);
  for (const Picture& picture : kPictures) {
    TStartMenu* object = Spawn<TStartMenu>(game);
    object->Image = picture.image;
    object->X = picture.x;
    object->Y = picture.y;
  }
}

void TStartMenuSerdce::Create(Game& game, Int, Int) {
  TStartMenuSerdce* cursor = Spawn<TStartMenuSerdce>(game);
  cursor->X = 48;
  cursor->Y = kContinueLine;
  cursor->Image = kHeartSprite;
}

void TStartMenuSerdce::UpdateState(Game& game) {
  // Functions latches at 1 on Enter, so the choice is made once and later frames ignore the keys.
  if (Functions != 0) return;
  platform::Platform& keys = game.platform;
  if (keys.KeyHit(platform::kKeyDown) == 1) {
    Y += 16;
    PlayEffect(game, kEffectMenuMove);
  } else if (keys.KeyHit(platform::kKeyUp) == 1) {
    Y -= 16;
    PlayEffect(game, kEffectMenuMove);
  }
  // Wrap: Down from 160 gives 176, which goes back to 144; Up from 144 gives 128, which goes back
  // to 160.
  if (Y > kContinueLine) {
    Y = kNewGameLine;
  } else if (Y < kNewGameLine) {
    Y = kContinueLine;
  }
  if (keys.KeyHit(platform::kKeyEnter) != 1) return;
  Functions = 1;
  // Nothing to continue before the opening corridor has been cleared.
  if (Y == kContinueLine && (game.MapDirectory.empty() || game.MapDirectory == "map\\planet_start")) {
    Y = kNewGameLine;
  }
  // Tested after the redirect above, so a refused continue starts a new game.
  if (Y == kNewGameLine) {
    TLightOFF::Create(game, kModeFly, 0);
    NewGameReset(game);
  }
  if (Y == kContinueLine) TLightOFF::Create(game, kModeChoicePlanet, 0);
}

void NewGameReset(Game& game) {
  // Setting the opening corridor here also keeps continue refused until MapDirectory changes.
  game.MapDirectory = "map\\planet_start";
  game.planet0 = game.planet1 = game.planet2 = game.planet3 = game.planet4 = 0;
  game.chip = 50;
  game.max_chip = 50;
  game.score = 0;
  game.keys = 7;
  game.attack = 1;
  game.shield = 1;
  game.shotspeed = 15;
  game.EE = 0;
  game.max_energy = 64;
  game.new_energy = 0;
  game.min_energy = 0;
  // Full energy copies max_energy, so this must follow the line that sets it.
  game.energy = game.max_energy;
  game.ship_damage = 0;
  game.damage_time = 0;
  game.level_multiplier = 2;
  game.weapon = 1;
  game.weapon_power = 1;
  // Weapon 1 gets power 1, and weapons 2 to 15 get 0.
  for (int n = 1; n <= 15; ++n) game.SetWeaponPower(n, n == 1 ? 1 : 0);
}

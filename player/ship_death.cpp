#include "player/ship_death.h"

#include "frame/class_names.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

constexpr Int kOrderShip = 6;
constexpr Int kSpriteShip = 1776;
constexpr Int kSpriteBlank = 1;
constexpr Int kSpriteBlastStart = 1871;
constexpr Int kEffectDeath = 28;
constexpr Int kTrackGameOver = 15;
constexpr Int kTimeSound = 2;
constexpr Int kTimeLastBlast = 64;
constexpr Int kTimeTune = 156;
constexpr Int kTimeEnterFrom = 192;  // Enter counts only after this frame
constexpr Int kTimeOut = 1024;
constexpr Int kBlastLife = 160;

// A blast's place beside the ship and its start.
struct Blast {
  Float dx, dy;
  Int phase, count;
};
// Phase 1 runs pairs 1 to 10, phase 21 pairs 11 to 20.
constexpr Blast kFirstBlasts[] = {
    {-2, -4, 1, 0}, {10, -4, 21, 0}, {-8, 8, 1, 0}, {16, 8, 21, 0}, {-2, 20, 1, 0}, {10, 20, 21, 0},
};
// The late one joins the phase-1 blasts at pair 5 in its first frame.
constexpr Blast kLastBlast = {4, 8, 6, 63};

// Pair k shows `first` at phase 2k - 1 and `second` at phase 2k.
struct Pair {
  Int first, second;
};
constexpr Pair kPairs[] = {
    {1871, 1},    {1, 1875},    {1870, 1},    {1871, 1874}, {1870, 1875}, {1869, 1874}, {1868, 1873},
    {1872, 1869}, {1, 1868},    {1872, 1},    {1875, 1},    {1, 1875},    {1874, 1},    {1875, 1870},
    {1874, 1871}, {1873, 1870}, {1872, 1869}, {1868, 1873}, {1, 1872},    {1868, 1},
};

void SetOff(Game& game, const Blast& blast) {
  TSpaceShipExplosion2::Create(game, Trunc(game.X_Player + blast.dx), Trunc(game.Y_Player + blast.dy), blast.phase,
                               blast.count);
}

}  // namespace

// ------------------------------------------------------------- the death

void TSpaceShipExplosion::Create(Game& game, Int, Int) {
  TSpaceShipExplosion* death = Spawn<TSpaceShipExplosion>(game);
  death->X = game.X_Player;
  death->Y = game.Y_Player;
  death->Image = kSpriteShip;
  death->order = kOrderShip;
  // A stage end still waiting for the bosses is not made any more.
  game.end_fly = 0;
  // After the picture in the list, so drawn over it.
  for (const Blast& blast : kFirstBlasts) SetOff(game, blast);
}

void TSpaceShipExplosion::UpdateState(Game& game) {
  Time += 1;
  if (Time == kTimeSound) {
    StopMusic(game);
    // On a channel of its own: later effects do not cut it short.
    PlayEffectLoose(game, kEffectDeath);
  }
  if (Time == kTimeLastBlast) {
    SetOff(game, kLastBlast);
    Image = kSpriteBlank;
  }
  if (Time == kTimeTune) PlayMusic(game, kTrackGameOver);
  // Enter is asked only once the timeout has not come: a press then stays
  // counted for the next screen.
  if (dmg == 0 && Time > kTimeEnterFrom && (Time == kTimeOut || game.platform.KeyHit(platform::kKeyEnter) != 0)) {
    dmg = 1;
    game.GameObjectList.Remove(this);
    TLightOFF::Create(game, kModeGameOver, 0);
  }
}

// ------------------------------------------------------------- one blast

void TSpaceShipExplosion2::Create(Game& game, Int xstart, Int ystart, Int functionsstart, Int timestart) {
  TSpaceShipExplosion2* blast = Spawn<TSpaceShipExplosion2>(game);
  blast->X = xstart;
  blast->Y = ystart;
  blast->Image = kSpriteBlastStart;
  blast->order = kOrderShip;
  blast->Functions = functionsstart;
  blast->Time = timestart;
}

void TSpaceShipExplosion2::UpdateState(Game& game) {
  Functions += 1;
  Time += 1;
  // Every 16 counts the blast moves on to the next pair.
  if (Time % 16 == 0 && Time >= 16 && Time <= 144) Functions += 2;
  // The phase swings between 2k - 1 and 2k: the two sprites alternate.
  for (Int k = 1; k <= 20; ++k) {
    const Pair& pair = kPairs[k - 1];
    if (Functions == 2 * k - 1) {
      Image = pair.first;
    } else if (Functions == 2 * k) {
      Image = pair.second;
      Functions = 2 * k - 2;
    }
  }
  if (Time >= kBlastLife) game.GameObjectList.Remove(this);
}

// The ship's explosion always starts from the home planet's corner.
void RegisterShipDeath(ClassRegistry& registry) {
  registry.Add(class_name::TSpaceShipExplosion,
               [](Game& game, const CreateArgs&) { TSpaceShipExplosion::Create(game, 0, 0); });
}

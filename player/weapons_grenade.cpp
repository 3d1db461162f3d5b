#include "player/weapons_grenade.h"

#include <span>

#include "frame/game.h"
#include "player/player_shots.h"

namespace {

constexpr Int kThrowEffect = 14;
constexpr Int kBurstEffect = 13;
constexpr int kGrenadeWeapon = 11;
constexpr Int kFuseFrames = 60;
constexpr Float kPull = 0.0625f;
constexpr Int kFirstGrenadeImage = 1863, kLastGrenadeImage = 1866;

// The throw's velocity by napr 1..8: left, up-left, up (or no key), up-right,
// right, down-right, down, down-left. The throw to the right is not quite the
// mirror of the throw to the left.
struct Velocity {
  Float dx, dy;
};
constexpr Velocity kThrows[8] = {
    {-1, -1.875f},  {-0.75f, -2.75f}, {0, -2.75f}, {0.75f, -2.75f},
    {1, -1.87575f}, {0.75f, -0.75f},  {0, -0.75f}, {-0.75f, -0.75f},
};

// The burst pierces: it never loses Life.
constexpr ShotRules kBurstRules{2, 3, false, false, 7};

struct Step {
  Int x, y;
};
constexpr Step kPattern1[] = {{20, 12}, {-32, 0}, {16, -28}, {0, 20}, {16, 8}};
constexpr Step kPattern2[] = {{-20, 29}, {0, -48}, {36, 36}, {0, -24}, {-24, 24},
                              {0, -24},  {36, 36}, {0, -48}, {-48, 48}};
// The 13th move is 38, not 36: every cycle after the first lies 2 lower.
constexpr Step kPattern3[] = {{4, 50},   {48, -48}, {-48, -48}, {-48, 48}, {72, 24},  {0, -48},
                              {-48, 48}, {0, -48},  {36, 36},   {0, -24},  {-24, 24}, {0, -24},
                              {12, 38},  {24, -24}, {-24, -24}, {-24, 24}, {24, 48}};

struct Burst {
  Float lifetime;  // frames
  std::span<const Step> pattern;
};
constexpr Burst kBursts[3] = {{12, kPattern1}, {30, kPattern2}, {60, kPattern3}};

const Burst* BurstFor(int power) { return power >= 1 && power <= 3 ? &kBursts[power - 1] : nullptr; }

}  // namespace

// ------------------------------------------------------------- TWeapon11

void TWeapon11::Create(Game& game, Int, Int) {
  TWeapon11* grenade = Spawn<TWeapon11>(game);
  grenade->X = game.X_Player + 8;
  grenade->Y = game.Y_Player + 12;
  grenade->order = 6;
  grenade->Image = kFirstGrenadeImage;
  if (game.napr >= 1 && game.napr <= 8) {
    grenade->dx = kThrows[game.napr - 1].dx;
    grenade->dy = kThrows[game.napr - 1].dy;
  }
  PlayFiringSound(game, kThrowEffect);
}

void TWeapon11::UpdateState(Game& game) {
  Time += 1;
  if (Time == kFuseFrames) {
    // It bursts where it stood before this frame's move.
    game.GameObjectList.Remove(this);
    TWeapon11b::Create(game, Trunc(X - 16), Trunc(Y - 16));
  }
  X += dx;
  Y += dy;
  dy += kPull;
  dmg += 1;
  if (dmg > 3) {
    dmg = 0;
    Image += 1;
    if (Image > kLastGrenadeImage) Image = kFirstGrenadeImage;
  }
  // No damping and no correction: still beyond an edge next frame, it turns
  // again.
  if (X < 0 || X > 248) dx = -dx;
  if (Y < 0 || Y > 192) dy = -dy;
}

// ------------------------------------------------------------- TWeapon11b

void TWeapon11b::Create(Game& game, Int xstart, Int ystart) {
  TWeapon11b* burst = Spawn<TWeapon11b>(game);
  burst->X = xstart;
  burst->Y = ystart;
  burst->Life = 2;
  burst->order = 5;
  burst->Image = 1841;
  const int power = FiringPower(game, kGrenadeWeapon);
  burst->Functions = power;
  burst->dmg = static_cast<Float>(power);
  PlayFiringSound(game, kBurstEffect);
}

void TWeapon11b::UpdateState(Game& game) {
  CountShotFrames(*this, boss_dmg_time, kBurstRules.damage_period_limit);
  angle += 1;
  const Burst* burst = BurstFor(Functions);
  // A burst without a power has no pattern and no lifetime: it ends at once
  // rather than keep the slot.
  if (!burst || angle == burst->lifetime) {
    game.GameObjectList.Remove(this);
    ReturnSlot(game, Slot::kSpecial);
  }
  if (!burst) return;
  const size_t steps = burst->pattern.size();
  if (Time >= 1 && static_cast<size_t>(Time) <= steps) {
    const Step& step = burst->pattern[static_cast<size_t>(Time) - 1];
    X += step.x;
    Y += step.y;
    if (static_cast<size_t>(Time) == steps) Time = 1;
  }
}

void TWeapon11b::Collide(Game& game) { SpecialHitScan(game, *this, kBurstRules, boss_dmg_time); }

#include "player/exhaust.h"

#include "frame/game.h"

namespace {

constexpr Int kOrderShip = 6;
constexpr Int kSpriteBlank = 1;
constexpr Int kSpriteFirst = 1797;  // the smallest flame, shown until the cycle starts
constexpr Int kCycleFirst = 2;      // Time of the first image of the pair
constexpr Int kCycleSecond = 4;     // Time of the second; the cycle starts over

// The flame sits below the ship's tail.
void FollowShip(const Game& game, TGameObject& flame) {
  flame.X = game.X_Player + 8.0f;
  flame.Y = game.Y_Player + 27.0f;
}

template <class T>
void Start(Game& game) {
  T* flame = Spawn<T>(game);
  FollowShip(game, *flame);
  flame->Image = kSpriteFirst;
  flame->order = kOrderShip;
}

// The pair of a speed band; 0 in `second` stands for the blank sprite, which
// takes no flicker offset.
struct Band {
  Float from;
  Int first, second;
};
constexpr Band kBands[] = {
    {3.0f, 1795, 1794},
    {2.0f, 1796, 1795},
    {1.0f, 1797, 1796},
    {0.0f, 1797, 0},  // slow: the flame blinks
};

// The flicker offset for damage_time 1 to 24, two frames each, in blocks of 8.
constexpr Float kFlicker[] = {8.0f, 4.0f, 12.0f, 0.0f};

}  // namespace

void TSpaceShipFuel::Create(Game& game, Int, Int) { Start<TSpaceShipFuel>(game); }

void TSpaceShipFuel::UpdateState(Game& game) {
  if (game.ship_damage == 1) {
    // damage_time 0 (no hit yet this stage) keeps the offset as it was.
    if (game.damage_time >= 1 && game.damage_time <= 24) dmg = kFlicker[((game.damage_time - 1) % 8) / 2];
  } else {
    dmg = 0;
  }
  Time += 1;
  // A negative speed falls in no band: the flame keeps its image and the
  // cycle its count.
  for (const Band& band : kBands) {
    if (game.bg_speed < band.from) continue;
    if (Time == kCycleFirst) Image = Trunc(static_cast<Float>(band.first) + dmg);
    if (Time == kCycleSecond) {
      Time = 0;
      Image = band.second == 0 ? kSpriteBlank : Trunc(static_cast<Float>(band.second) + dmg);
    }
    break;
  }
  FollowShip(game, *this);
  if (game.energy < 0) game.GameObjectList.Remove(this);
}

void TSpaceShipFuelUp::Create(Game& game, Int, Int) { Start<TSpaceShipFuelUp>(game); }

void TSpaceShipFuelUp::UpdateState(Game& game) {
  Time += 1;
  if (Time == kCycleFirst) Image = 1795;
  if (Time == kCycleSecond) {
    Time = 0;
    Image = 1794;
  }
  FollowShip(game, *this);
}

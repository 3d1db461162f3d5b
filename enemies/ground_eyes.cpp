#include "enemies/ground_eyes.h"

#include <algorithm>
#include <cstdint>

#include "enemies/enemy_kit.h"
#include "enemies/enemy_shots.h"
#include "enemies/homing_shots.h"
#include "frame/class_names.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "frame/tile_map.h"

namespace {

constexpr Int kEffectStep = 5;
constexpr double kBottom = 192;

// The tubular eye's objects in Functions: the eye blinks and fires; the base
// and the wreck stand still.
constexpr Int kFiring = 0;
constexpr Int kStill = 1;
constexpr Int kTubularWreck = 58;

constexpr EnemyRow kTubularEye{1146, 2, PerLevel(2), Fixed(1), {Explosion::kBoom1, 0, 0, 200}};
constexpr EnemyRow kTubularBase{54, 1, Fixed(10), Fixed(0), {}};

// The eye's sprite steps by its cycle counter; the last step ends the cycle
// and fires.
struct BlinkStep {
  Int time;
  Int change;
};
constexpr BlinkStep kBlink[] = {{8, 1}, {16, 1}, {24, -1}, {36, -1}};
constexpr Int kBlinkCycle = 36;

// A socket's states in Functions.
constexpr Int kShut = 0;
constexpr Int kOpen = 1;
constexpr Int kClimbing = 2;
constexpr Int kFinished = -1;

constexpr double kClosesBelow = 48;
constexpr double kOpensBelow = 64;   // shows its opening sprite past it
constexpr double kBreaksOutBelow = 98;
constexpr double kClimbsFrom = 160;
constexpr double kClimbStep = 8;
constexpr Float kLastClimb = 7;  // the climb counter past it finishes the socket

constexpr EnemyRow SocketRow(const SocketKind& kind) {
  return {kind.closed_sprite, 1, Fixed(kind.life), Fixed(0), {}};
}

constexpr EnemyRow kEarth{kBlankSprite, 3, Fixed(0), Fixed(0), {}};

constexpr EnemyRow kSocketEye{1049, 2, PerLevel(16), Fixed(1), {Explosion::kBoom1, 0, 0, 300}};
constexpr Int kEyeFiresAfter = 96;
constexpr Int kEyeRefire = 56;  // a shot every 41 frames after the first
constexpr Int kMalokDirection = 5;
constexpr Int kMalok2Direction = 2;

void TubularEyeCycle(Game& game, TTubularEye& eye) {
  eye.Time += 1;
  for (const BlinkStep& step : kBlink) {
    if (eye.Time == step.time) eye.Image += step.change;
  }
  if (eye.Time == kBlinkCycle) {
    eye.Time = 0;
    // The aim is made whole before it is snapped to 15 degrees.
    const Int aim = Trunc(CentreToCentreAim(game, eye));
    TPushkaPulya::Create(game, Trunc(eye.X), Trunc(eye.Y), aim / 15 * 15);
  }
}

void StepEffect(Game& game, const SocketKind& kind) {
  if (kind.sounds) PlayEffect(game, kEffectStep);
}

void BreakOpen(Game& game, TGameObject& socket, const SocketKind& kind) {
  if (kind.closes_again && socket.Y > kClosesBelow) socket.Image = kind.closed_sprite;
  if (socket.Y > kOpensBelow && socket.Image == kind.closed_sprite) {
    StepEffect(game, kind);
    socket.Image = kind.opening_sprite;
  }
  if (socket.Y > kBreaksOutBelow && socket.Image == kind.opening_sprite) {
    StepEffect(game, kind);
    socket.Image = kind.open_sprite;
    socket.Functions = kOpen;
    // The open socket lies one column left of and one row above its cell,
    // its eye in the cell's column.
    socket.X -= 16;
    socket.Y -= 16;
    TUndergroundEyeEarth::Create(game, static_cast<Float>(socket.X), static_cast<Float>(socket.Y + 24),
                                 kind.clod_sprite);
    TUndergroundEyeEye::Create(game, static_cast<Float>(socket.X + 16), Trunc(socket.Y + 16), kind.eye_shot);
  }
}

// Frames a climbing socket waits between two steps: 3 below speed 1, 1 below
// speed 3, none from 3 on. A scroll set below -1 (a debug key can) would
// leave no divisor; it waits as at rest.
Int ClimbWait(const Game& game) {
  const int64_t divisor = std::max<int64_t>(1, int64_t{Trunc(game.bg_speed)} + 1);
  return static_cast<Int>(3 / divisor);
}

// At the top, onto the row of the tile of its own column that it lies in, so
// that after this frame's scroll it sits exactly on it; a socket of the
// leftmost column has no tile and stays.
void LandOnTile(Game& game, TGameObject& socket) {
  const double x = socket.X;
  const double y = socket.Y;
  bool found = false;
  double row = 0;
  game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& tile) {
    if (tile.X == x && tile.Y <= y && y < tile.Y + 16) {
      found = true;
      row = tile.Y;
    }
  });
  if (found) socket.Y = row - game.bg_speed;
}

// At the top, onto the Y of the last layer-1 object it lies over; the socket
// itself is one, so alone it stays.
void LandOnLayerOne(Game& game, TGameObject& socket) {
  const double x = socket.X;
  const double y = socket.Y;
  double landing = y;
  for (const TGameObject* object : game.GameObjectList) {
    if (object->order == 1 && object->X <= x && x <= object->X + 16 && object->Y <= y && y <= object->Y + 16) {
      landing = object->Y;
    }
  }
  socket.Y = landing;
}

void Climb(Game& game, TGameObject& socket, const SocketKind& kind) {
  socket.Time += 1;
  if (socket.Time <= ClimbWait(game)) return;
  socket.Time = 0;
  StepEffect(game, kind);
  socket.Y -= kClimbStep;
  if (socket.Y > 0) return;
  socket.Functions = kOpen;
  if (kind.lands_on_tile) {
    LandOnTile(game, socket);
  } else {
    LandOnLayerOne(game, socket);
  }
}

// The hole is three columns wide: the socket's own column shows the dug
// edge on the tiles it covers, the two columns right of it go blank on those
// rows. Only tile objects are written, so each still takes its next map row
// when it wraps.
void Dig(Game& game, const TGameObject& socket, Int dug_sprite) {
  game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& edge) {
    if (edge.X != socket.X || !(socket.Y < edge.Y && edge.Y < socket.Y + 32)) return;
    edge.Image = dug_sprite;
    game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& tile) {
      if (tile.Y == edge.Y && (tile.X == edge.X + 16 || tile.X == edge.X + 32)) tile.Image = kBlankSprite;
    });
  });
}

// Only the socket classes count, and only while they show an open sprite.
bool IsOpenSocket(const TGameObject& object) {
  // The sprite first: the eye asks this of every object, every frame.
  if (object.Image != kUndergroundEye.open_sprite && object.Image != kUndergroundEye2.open_sprite) return false;
  return IsA<TUndergroundEye>(object) || IsA<TUndergroundEye2>(object);
}

}  // namespace

void TTubularEye::Create(Game& game, Int, Int) {
  TTubularEye* eye = SpawnEnemy<TTubularEye>(game, kTubularEye, 0, 0);
  PlaceOnCell(game, *eye, 0, -16);
  eye->Time = 0;
  eye->Functions = kFiring;

  TTubularEye* base = SpawnEnemy<TTubularEye>(game, kTubularBase, 0, 0);
  PlaceOnCell(game, *base, 0, 0);
  base->Functions = kStill;
  // The base takes the place of its cell's tile. A cell of the first screen
  // makes its objects before its tile is in the list, so there it stays.
  // The cell was taken from the tile as a 32-bit real, so the tile is found
  // in that precision: once the scroll has eased to a speed such as 0.79,
  // the base's Y plus the speed no longer lands on the tile's Y exactly.
  game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& tile) {
    if (static_cast<Float>(tile.X) == game.X_bg && static_cast<Float>(tile.Y) == game.Y_bg) {
      tile.Image = kBlankSprite;
    }
  });
}

void TTubularEye::UpdateState(Game& game) {
  if (Functions == kFiring) TubularEyeCycle(game, *this);
  GroundScroll(game, *this);
  if (Y > kBottom) RemoveObject(game, *this);
}

void TTubularEye::Collide(Game& game) {
  if (Life > 0) return;
  // The ground tile under the eye goes blank and the wreck takes its place.
  const double column = Floor(X);
  const double row = Floor(Y);
  game.GameObjectList.ForEachOf<TBackGround>([&](TBackGround& tile) {
    if (Floor(tile.X) == column && Floor(tile.Y) == row) tile.Image = kBlankSprite;
  });
  Wreck(game, *this, kStill, kTubularWreck, kTubularEye.death);
}

template <const SocketKind& Kind>
void TUndergroundSocket<Kind>::Create(Game& game, Int, Int) {
  TUndergroundSocket* socket = SpawnEnemy<TUndergroundSocket>(game, SocketRow(Kind), game.X_bg, game.Y_bg);
  if (Kind.level_with_cell) PlaceOnCell(game, *socket, 0, 0);
  socket->Functions = kShut;
}

template <const SocketKind& Kind>
void TUndergroundSocket<Kind>::UpdateState(Game& game) {
  if (Functions == kShut) BreakOpen(game, *this, Kind);
  if ((Functions == kShut || Functions == kOpen) && Y >= kClimbsFrom) {
    Functions = kClimbing;
    dmg += 1;
  }
  if (Functions == kClimbing) Climb(game, *this, Kind);
  if (dmg > kLastClimb) Functions = kFinished;
  GroundScroll(game, *this);
  if (Y > kBottom) RemoveObject(game, *this);
}

template <const SocketKind& Kind>
void TUndergroundSocket<Kind>::Collide(Game& game) {
  if (Functions == kClimbing) Dig(game, *this, Kind.dug_sprite);
}

template class TUndergroundSocket<kUndergroundEye>;
template class TUndergroundSocket<kUndergroundEye2>;

void TUndergroundEyeEarth::Create(Game& game, Float xstart, Float ystart, Int imagestart) {
  TUndergroundEyeEarth* earth = SpawnEnemy<TUndergroundEyeEarth>(game, kEarth, xstart, ystart);
  earth->Image = imagestart;
}

void TUndergroundEyeEarth::UpdateState(Game& game) {
  GroundScroll(game, *this);
  if (Y > kBottom) RemoveObject(game, *this);
}

void TUndergroundEyeEye::Create(Game& game, Float xstart, Int ystart, Int functionsstart) {
  TUndergroundEyeEye* eye = SpawnEnemy<TUndergroundEyeEye>(game, kSocketEye, xstart, ystart);
  eye->Functions = functionsstart;
}

void TUndergroundEyeEye::UpdateState(Game& game) {
  Time += 1;
  if (Time > kEyeFiresAfter) {
    Time = kEyeRefire;
    if (Functions == 0) {
      TMalok::Create(game, Trunc(X), Trunc(Y), kMalokDirection);
    } else {
      TMalok2::Create(game, static_cast<Float>(Trunc(X)), static_cast<Float>(Trunc(Y)), kMalok2Direction);
    }
  }
  // Every open socket in reach of where the eye stands carries it, so the
  // later one in the list places it; a dead eye stops each of them.
  const double reach = X;
  for (TGameObject* object : game.GameObjectList) {
    if (!IsOpenSocket(*object) || !(object->X <= reach && reach <= object->X + 16)) continue;
    X = object->X + 16;
    Y = object->Y + 22;
    if (Life <= 0) object->Functions = kFinished;
  }
  if (Y > kBottom) RemoveObject(game, *this);
}

void TUndergroundEyeEye::Collide(Game& game) { EnemyDeath(game, *this, kSocketEye); }

void RegisterGroundEyes(ClassRegistry& registry) {
  registry.AddAt<TTubularEye>(class_name::TTubularEye);
  registry.AddAt<TUndergroundEye>(class_name::TUndergroundEye);
  registry.AddAt<TUndergroundEye2>(class_name::TUndergroundEye2);
}

// The eyes in the ground of the tile-map corridors. A tubular eye stands on
// its base in the ground, blinks and fires an aimed bullet every 36 frames;
// shot, it stays as a wreck over a blanked tile. A socket lies buried under
// its cell: carried down the screen it breaks open, throws up a clod and
// shows an eye; near the bottom it climbs up through the ground digging a
// hole three tiles wide, rides down again and climbs again, seven times in
// all, while its eye releases homing shots. The socket cannot be destroyed:
// killing its eye stops it. Everything here rides with the ground and writes
// the sprites of the ground tiles under and beside it.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// Both the eye (layer 2; Functions 0 while it blinks and fires, 1 as a
// wreck) and the base it stands on (layer 1, Functions 1). Time counts the
// eye's blink and fire cycle.
class TTubularEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// What tells the two sockets apart.
struct SocketKind {
  Int closed_sprite;
  Int opening_sprite;
  Int open_sprite;
  Float life;
  bool level_with_cell;    // placed with the cell's scroll taken off, so it ends its first frame on the tile row
  bool closes_again;       // while shut, shows its closed sprite anew whenever it is below Y 48
  bool sounds;             // effect 5 as it breaks open and at every climbing step
  Int clod_sprite;
  Int eye_shot;            // its eye's Functions: 0 fires TMalok, any other TMalok2
  Int dug_sprite;          // the left edge of the hole
  bool lands_on_tile;      // at the top it settles on its column's tile row, else on the last layer-1 object over it
};
inline constexpr SocketKind kUndergroundEye{1045, 1046, 1048, 1, true, false, true, 1044, 0, 1047, true};
inline constexpr SocketKind kUndergroundEye2{1039, 1040, 1041, 8, false, true, false, 1042, 1, 1043, false};

// A socket on layer 1. Functions is its state: 0 shut, breaking open as it
// scrolls down; 1 open, riding down; 2 climbing; -1 finished, riding down
// until it leaves. dmg counts the climbs begun, Time the frames between two
// climbing steps.
template <const SocketKind& Kind>
class TUndergroundSocket : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  // Digs while it climbs.
  void Collide(Game& game) override;
};
using TUndergroundEye = TUndergroundSocket<kUndergroundEye>;
using TUndergroundEye2 = TUndergroundSocket<kUndergroundEye2>;

// The clod of earth an opening socket throws up: scenery on layer 3 with
// Life 0, so shots pass it and it hurts nobody.
class TUndergroundEyeEarth : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The eye of a socket (layer 2): it fires a homing shot on its 97th update
// and every 41 frames after, and moves only with the open socket in its
// reach. Functions is its kind of shot (0 TMalok, any other TMalok2).
class TUndergroundEyeEye : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Int ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

void RegisterGroundEyes(ClassRegistry& registry);

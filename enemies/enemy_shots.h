// The shots enemies and bosses fire, apart from the homing ones: straight
// shots, shots thrown up that fall back, and lasers made of segments that
// each add the next behind themselves. Each can be shot down by the weapons
// that reach its layer, hurts the ship on contact, and dies into a TBoom1.
#pragma once

#include "frame/game_object.h"

// The turret bullet (layer 3): flies at `anglestart`, dies from any hit, and
// every one fired plays sound 6. Sprites 993..996, 4 frames each.
class TPushkaPulya : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The circular bullet (layer 4): flies at `anglestart`.
class TPulyaCircle : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The animated eye bullet (layer 3): flies at `anglestart`; while its sprite
// rests on 1304 for 8 frames of every 24, Time counts below 0 and it is a
// tough target.
class TRedEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int anglestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The thrown circular bullet (layer 4): up with dy -2, sideways at `dxstart`;
// one in three is drawn tough (Time below 0) for its whole flight.
class TPulyaCircle2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float dxstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The thrown calf (layer 3), one of four sprites; like TPulyaCircle2, but it
// leaves only by falling below the screen.
class TPulyaCalves : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Float dxstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// The thrown green eye (layer 3) with a whole-pixel side speed.
class TGreenEye : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int dxstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// A segment of the crab's laser (layer 4), falling by 2 a frame. After 8
// frames a segment with Functions n > 0 adds one segment with n - 1, 14
// pixels behind it, so n makes a column of n + 1.
class TCancerLaser : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

// A segment of a transformer's laser (layer 4). A head (`functionsstart` > 0)
// flies down at 4 when the ship is in the lower half of the screen, else up;
// any other segment keeps `speedstart`. In its 4th frame a segment with
// Functions left adds the next one 12 pixels behind it.
class TJumpingTransformerLaser : public TGameObject {
 public:
  static void Create(Game& game, Float xstart, Float ystart, Int functionsstart, Float speedstart, Int imagestart);
  void UpdateState(Game& game) override;
  void Collide(Game& game) override;
};

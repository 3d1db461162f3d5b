// What every death leaves: explosions and bursts, the hit spark, the boss
// flash, and the chain of a burning remnant that becomes a crate that opens
// into a pickup. All on layer 6 but the crate (2 closed, 1 opened); none can
// be hit or hurts the ship.
#pragma once

#include "frame/class_registry.h"
#include "frame/game_object.h"

// The small explosion, sound 8: 779 counting down to 776 over 23 frames. A
// state of 15 or more turns it into a burning remnant at once; state 0 draws
// the state, one chance in sixteen.
class TBoom1 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int Functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The hit spark of the player's shots: a small explosion with sound 3.
class TBoom1b : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int Functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The short silent explosion of a crate opening: 12 frames.
class TBoom2 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int Functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A burst of five small explosions around the creation point.
class TBoom3 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int Functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// A burst of sixteen small explosions over twelve frames; never a remnant.
class TBoom4 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart, Int Functionsstart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The boss-death flash: the clear colour and the HUD strips flare to white
// and back over 33 frames, with sound 10 on a channel of its own.
class TBoom_Boss : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The burning remnant: rises with the scroll speed of its birth, rests at the
// top edge, and becomes a crate in its 80th frame.
class TBoom0 : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

// The crate: closed (608, Life 4), shot open it becomes a random pickup
// (602..607) that the ship collects (then 609).
class TIkran : public TGameObject {
 public:
  static void Create(Game& game, Int xstart, Int ystart);
  void UpdateState(Game& game) override;
  void Collide(Game&) override {}
};

void RegisterExplosions(ClassRegistry& registry);

/*
 * Runs the effects that deaths leave and the chain from burning remnant to crate. Small explosions
 * count their sprite down from 779 through StepExplosion and leave the list on reaching 775.
 * Bursts ride the blank sprite and create TBoom1 parts with state 1 on set updates. The boss flash
 * recolours the clear colour and swaps strip sprites. A small explosion or TBoom3 whose state is
 * above 14 gives way to a TBoom0 remnant, which after 80 updates gives way to a TIkran crate
 * snapped to a 16-pixel corner.
 */
#include "enemies/explosions.h"

#include "enemies/enemy_kit.h"
#include "frame/class_names.h"
#include "frame/boss_trigger.h"
#include "frame/game.h"
#include "frame/sound.h"

namespace {

constexpr Int kExplosionFirst = 779;
constexpr Int kExplosionGone = 775;  // never shown: reaching it ends the explosion
constexpr Int kRemnantFirst = 780;
constexpr Int kRemnantEnd = 784;
constexpr Int kRemnantFrames = 80;
constexpr Int kCrateClosed = 608;
constexpr Int kPickupFirst = 602;
constexpr Int kPickupCollected = 609;
constexpr Int kEffectExplosion = 8;
constexpr Int kEffectSpark = 3;
constexpr Int kEffectBossFlash = 10;

// State 0 draws one of sixteen; 15 and above make a remnant.
Int DrawState(Game& game, Int Functionsstart) {
  // A nonzero state is kept as given, so a caller passing 1 gets a plain explosion and one passing
  // 15 or more forces a remnant.
  return Functionsstart == 0 ? Trunc(game.Rnd(16, 0)) : Functionsstart;
}
bool BecomesRemnant(const TGameObject& boom) { return boom.Functions > 14; }

// One step of the explosion's sprite on the frames that change it.
void StepExplosion(Game& game, TGameObject& boom, std::initializer_list<Int> change_frames) {
  // Time counts updates, and on each listed value the sprite drops by one, so the fourth step
  // reaches 775 and removes the object. For example, {8, 16, 20, 24} shows 779 for 7 updates, 778
  // for 8, 777 for 4 and 776 for 4.
  boom.Time += 1;
  for (Int frame : change_frames) {
    if (boom.Time != frame) continue;
    boom.Image -= 1;
    if (boom.Image <= kExplosionGone) RemoveObject(game, boom);
  }
}

struct Offset {
  Int dx, dy;
};

// Effects stand on layer 6, where nothing hits them; only the crate can be shot.
constexpr EnemyRow kExplosion{kExplosionFirst, 6, {}, {}, {}};
constexpr EnemyRow kBurst{1, 6, {}, {}, {}};  // an invisible carrier of explosions
constexpr EnemyRow kRemnant{kRemnantFirst, 6, {}, {}, {}};
// The crate starts on layer 2 with Life 4 and dmg 0. The empty rows leave effects with Life 0,
// which their empty Collide never acts on.
constexpr EnemyRow kCrate{kCrateClosed, 2, Fixed(4), {}, {}};

}  // namespace

namespace {

void StartSmallExplosion(Game& game, TGameObject& boom, Int xstart, Int ystart, Int Functionsstart, Int effect) {
  boom.X = xstart;
  boom.Y = ystart;
  StartEnemy(game, boom, kExplosion);
  boom.Functions = DrawState(game, Functionsstart);
  PlayEffect(game, effect);
}

void UpdateSmallExplosion(Game& game, TGameObject& boom) {
  if (BecomesRemnant(boom)) {
    RemoveObject(game, boom);
    TBoom0::Create(game, Trunc(boom.X), Trunc(boom.Y));
  }
  StepExplosion(game, boom, {8, 16, 20, 24});
}

}  // namespace

void TBoom1::Create(Game& game, Int xstart, Int ystart, Int Functionsstart) {
  StartSmallExplosion(game, *Spawn<TBoom1>(game), xstart, ystart, Functionsstart, kEffectExplosion);
}

void TBoom1::UpdateState(Game& game) { UpdateSmallExplosion(game, *this); }

void TBoom1b::Create(Game& game, Int xstart, Int ystart, Int Functionsstart) {
  StartSmallExplosion(game, *Spawn<TBoom1b>(game), xstart, ystart, Functionsstart, kEffectSpark);
}

void TBoom1b::UpdateState(Game& game) { UpdateSmallExplosion(game, *this); }

void TBoom2::Create(Game& game, Int xstart, Int ystart, Int) {
  TBoom2* boom = SpawnEnemy<TBoom2>(game, kExplosion, xstart, ystart);
  // Starting Time at -1 delays each step by one update, so the sprite drops on updates 5, 9, 11
  // and 13, and the last removes it. The state argument is ignored, so this explosion never
  // becomes a remnant.
  boom->Time = -1;
}

void TBoom2::UpdateState(Game& game) { StepExplosion(game, *this, {4, 8, 10, 12}); }

void TBoom3::Create(Game& game, Int xstart, Int ystart, Int Functionsstart) {
  // The burst sits 8 up and left of the given point. The part at (+8, +8) lands on the point
  // itself, and the remnant's +8 restores it.
  TBoom3* burst = SpawnEnemy<TBoom3>(game, kBurst, xstart - 8, ystart - 8);
  burst->Functions = DrawState(game, Functionsstart);
}

void TBoom3::UpdateState(Game& game) {
  if (BecomesRemnant(*this)) {
    RemoveObject(game, *this);
    TBoom0::Create(game, Trunc(X + 8), Trunc(Y + 8));
  }
  Time += 1;
  // Parts get state 1, which DrawState keeps, so none of them makes a remnant of its own.
  auto part = [&](double px, double py) { TBoom1::Create(game, Trunc(px), Trunc(py), 1); };
  if (Time == 3) part(X - 1, Y + 16);
  if (Time == 7) {
    part(X + 4, Y - 4);
    RemoveObject(game, *this);
  }
  if (Time == 2) part(X + 8, Y + 8);
  if (Time == 5) part(X + 13, Y + 20);
  if (Time == 3) part(X + 16, Y - 1);
}

void TBoom4::Create(Game& game, Int xstart, Int ystart, Int) {
  SpawnEnemy<TBoom4>(game, kBurst, xstart, ystart);
}

void TBoom4::UpdateState(Game& game) {
  struct Wave {
    Int time;
    std::initializer_list<Offset> parts;
  };
  // The waves hold 2, 4, 3, 5 and 2 parts at updates 1, 3, 7, 9 and 12: sixteen parts in all,
  // measured from the given point itself.
  static const Wave kWaves[] = {
      {1, {{0, 0}, {-12, 18}}},
      {3, {{-18, 8}, {-2, 26}, {-16, 40}, {-4, 49}}},
      {7, {{14, 18}, {16, -3}, {-1, -15}}},
      {9, {{-8, 13}, {-18, -4}, {-8, -22}, {11, -8}, {27, -20}}},
      {12, {{-9, 29}, {23, 17}}},
  };
  Time += 1;
  for (const Wave& wave : kWaves) {
    if (wave.time != Time) continue;
    for (const Offset& part : wave.parts) TBoom1::Create(game, Trunc(X + part.dx), Trunc(Y + part.dy), 1);
  }
  if (Time == 12) RemoveObject(game, *this);
}

void TBoom_Boss::Create(Game& game, Int xstart, Int ystart) {
  SpawnEnemy<TBoom_Boss>(game, kBurst, xstart, ystart);
  game.GameObjectList.ForEachOf<TRedLight>([&](TRedLight& light) { RemoveObject(game, light); });
  // Its own channel: later effects do not cut the flash off, nor it them.
  PlayEffectLoose(game, kEffectBossFlash);
}

void TBoom_Boss::UpdateState(Game& game) {
  struct Colour {
    Int time, r, g, b;
  };
  struct StripStep {
    Int time, from, to;
  };
  static const Colour kColours[] = {{1, 0, 56, 120},    {5, 96, 100, 96}, {9, 168, 172, 168},
                                    {13, 255, 255, 255}, {17, 168, 172, 168}, {21, 96, 100, 96},
                                    {25, 0, 56, 120},   {29, 0, 0, 0}};
  // The clear colour peaks at white on update 13 and is black by 29. The strips climb from 1719 to
  // 1723 and back, one sprite every 4 updates. Each step changes every object in the list that
  // shows `from`, so objects moved by one step are picked up by the next.
  static const StripStep kStrips[] = {{2, 1719, 1720},  {6, 1720, 1721},  {10, 1721, 1722}, {14, 1722, 1723},
                                      {18, 1723, 1722}, {22, 1722, 1721}, {26, 1721, 1720}, {30, 1720, 1719}};
  Time += 1;
  for (const Colour& c : kColours) {
    if (c.time == Time) game.platform.SetClsColor(c.r, c.g, c.b);
  }
  for (const StripStep& step : kStrips) {
    if (step.time != Time) continue;
    for (TGameObject* object : game.GameObjectList) {
      if (object->Image == step.from) object->Image = step.to;
    }
  }
  if (Time == 33) RemoveObject(game, *this);
}

void TBoom0::Create(Game& game, Int xstart, Int ystart) {
  TBoom0* remnant = SpawnEnemy<TBoom0>(game, kRemnant, xstart, ystart);
  // The scroll speed is read only at birth, so a later change to bg_speed does not change how fast
  // the remnant rises.
  remnant->speed = game.bg_speed;
}

void TBoom0::UpdateState(Game& game) {
  Time += 1;
  // The sprite loops through 780..783, a step every 4th update; 784 is never shown.
  if (Time > 3) {
    Time = 0;
    Image += 1;
    if (Image == kRemnantEnd) Image = kRemnantFirst;
  }
  Functions += 1;
  // Functions counts updates, and on the 80th a crate replaces the remnant at its truncated
  // top-left.
  if (Functions == kRemnantFrames) {
    RemoveObject(game, *this);
    TIkran::Create(game, Trunc(X), Trunc(Y));
  }
  Y = Y - speed;
  if (Y < 0) Y = 0;
}

void TIkran::Create(Game& game, Int xstart, Int ystart) {
  // Integer division snaps the position to a 16-pixel corner: for example, 37, 45 gives 32, 32.
  const Int corner_x = xstart / 16 * 16;
  const Int corner_y = ystart / 16 * 16;
  // One crate per corner: a newer one replaces the crate or pickup there.
  for (TGameObject* object : game.GameObjectList) {
    if (object->X == corner_x && object->Y == corner_y && object->Image >= kPickupFirst &&
        object->Image <= kPickupCollected && IsA<TIkran>(*object)) {
      RemoveObject(game, *object);
    }
  }
  SpawnEnemy<TIkran>(game, kCrate, corner_x, static_cast<Float>(corner_y) - game.bg_speed);
}

void TIkran::UpdateState(Game& game) {
  GroundScroll(game, *this);
  // Collide is empty, so a Life at or below 0 does not remove the crate. It opens here instead,
  // and only once, because Functions then leaves 0.
  if (Life <= 0 && Functions == 0) {
    Functions = 1;
    order = 1;
    TBoom2::Create(game, Trunc(X), Trunc(Y), 1);
  }
  if (Functions == 1) {
    // Opening completes in the same update. The marker 1 is replaced by the drawn pickup, and the
    // sprite becomes 600 plus it: for example, 4 gives 604.
    Functions = Trunc(game.Rnd(2, 8));
    Image = 600 + Functions;
  }
  if (Y > 192) RemoveObject(game, *this);
}

void RegisterExplosions(ClassRegistry& registry) { registry.AddAt<TBoom_Boss>(class_name::TBoom_Boss); }

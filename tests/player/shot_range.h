// A corridor for firing tests: the flight texts recount `shot` every frame,
// the ship stands at its start position (112, 144) with no arrow key held,
// and 16 x 16 targets can be placed on any layer.
#pragma once

#include <map>
#include <utility>

#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "sprite_world.h"

constexpr Int kTargetImage = 200;  // 16 x 16 unless a test sizes it

struct ShotRange : SpriteWorld {
  int frame = 0;

  explicit ShotRange(const std::map<Int, std::pair<int, int>>& sizes) : SpriteWorld(sizes) {
    game.text = kTextFlight;
    game.X_Player = 112;
    game.Y_Player = 144;
    game.napr = 3;
  }

  // One update pass without the loop's sort and release, so that objects
  // that have left the list can still be looked at.
  void Tick() {
    ++frame;
    for (TGameObject* object : game.GameObjectList) {
      object->UpdateState(game);
      object->Collide(game);
    }
  }

  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      RunFrame(game);
    }
  }

  TProbe* Target(double x, double y, Int order, Float life, Int time = 0, Int image = kTargetImage) {
    TProbe* target = TProbe::Create(game, "target", order);
    target->X = x;
    target->Y = y;
    target->Life = life;
    target->Time = time;
    target->Image = image;
    return target;
  }
};

// What a boss fight test checks once the boss is down.
#pragma once

#include <gtest/gtest.h>

#include "enemies/explosions.h"
#include "frame/game.h"
#include "frame/stage_end.h"

// Nothing of `group` is left above layer 0, the death left one burst and one
// flash, the boss count stands at `boss_after`, and with the end marker met
// the stage end came exactly when no counted boss is left.
inline void ExpectBossDeathAftermath(Game& game, Int group, Byte boss_after) {
  for (TGameObject* object : game.GameObjectList) {
    EXPECT_FALSE(object->bg_function == group && object->order > 0) << "sprite " << object->Image;
  }
  EXPECT_EQ(game.GameObjectList.CountOf<TBoom4>(), 1u);
  EXPECT_EQ(game.GameObjectList.CountOf<TBoom_Boss>(), 1u);
  EXPECT_EQ(game.boss, boss_after);
  const bool ends = boss_after == 0;
  EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), ends ? 1u : 0u);
  EXPECT_EQ(game.end_fly, ends ? 0 : 1);
}

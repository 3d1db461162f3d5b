// What every boss death does, whichever boss: the rules shared by all the
// bosses, checked on each boss as the corridor brings it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/butterfly_robots.h"
#include "bosses/claws_robot.h"
#include "bosses/eye_bosses.h"
#include "bosses/fish.h"
#include "bosses/hell_heads.h"
#include "bosses/mollusk.h"
#include "bosses/necro_heads.h"
#include "bosses/pangolin_shrimp.h"
#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "frame/tile_map.h"
#include "sprite_world.h"

namespace {

// A boss's fighting object is hittable once it stands on the bosses' layer.
constexpr Int kFightLayer = 3;
// No boss takes longer than this to come in.
constexpr int kLongestEntry = 2000;

using FindFighter = TGameObject* (*)(Game&);

// The first object of class T; null when there is none.
template <class T>
TGameObject* FirstOf(Game& game) {
  const std::vector<T*> found = All<T>(game);
  return found.empty() ? nullptr : found.front();
}

struct BossRule {
  Int map_id;
  FindFighter fighter;  // the hit area, or the body of a boss of one object
  Int points;
  bool counted;  // holds the stage end while it lives
  int entry_frames;  // frames before the fighter can be hit; 0: until it stands on the fight layer
  // A boss fought in two phases: what carries the fight once the fighter has
  // fallen, a fall that ends nothing yet. Null when the fighter's fall ends the boss.
  FindFighter next_fighter = nullptr;
  int fight_frames = 0;  // frames of the fight before the kill
  // Objects of the group that outlive the boss; null when none may.
  bool (*may_stay)(const TGameObject&) = nullptr;
};

// Whether an object is of one of the classes T.
template <class... T>
bool OneOf(const TGameObject& object) {
  return ((dynamic_cast<const T*>(&object) != nullptr) || ...);
}

const BossRule kBossRules[] = {
    {113, FirstOf<TBOSS_Mollusk_HitArea>, 10000, true, 0},
    // The fish stand on the fight layer from the start; the body takes its
    // fighting Life on its 121st update and can die from the next.
    {100, FirstOf<TBOSS_Fish>, 8000, true, 121},
    {101, FirstOf<TBOSS_RedFish>, 15000, true, 121},
    {102, FirstOf<TBOSS_GreenFish>, 15000, true, 121},
    // The heads stand on the fight layer from the start but can die only once
    // they have sunk in, on their 81st update.
    {117, FirstOf<TBOSS_NecroHead>, 20000, true, 81},
    {118, FirstOf<TBOSS_RedNecroHead>, 20000, true, 81},
    // The butterfly can die only while it hovers, from its 371st update on;
    // the robots once they turn solid.
    {114, FirstOf<TBOSS_ButterflyShip>, 10000, true, 371},
    {107, FirstOf<TBOSS_InvisibleRobotShip>, 4000, true, 0},
    {108, FirstOf<TBOSS_InvisibleRobotShipRed>, 8000, true, 0},
    // The pangolin's hit area stands on the fight layer before its first
    // update but is hittable only from the frame after the first spittle.
    {112, FirstOf<TBOSS_Pangolin_HitArea>, 15000, true, 121},
    {106, FirstOf<TBOSS_Shrimp_HitArea>, 8000, false, 0},
    // The claws' hit area stands on the fight layer from the start and takes
    // its Life on its 127th update; its fall breaks the claws off, and the
    // body fights on alone.
    {109, FirstOf<TBOSS_ClawsRobotShip_Claws_HitArea>, 20000, true, 127, FirstOf<TBOSS_ClawsRobotShip>},
    {111, FirstOf<TBOSS_ClawsRobotShip_Claws_HitArea_Green>, 20000, true, 127,
     FirstOf<TBOSS_ClawsRobotShip_Green>},
    // The eyes take their fighting Life on their 120th update; killed 40
    // frames later, they leave their first web hanging in the group.
    {103, FirstOf<TBOSS_Eye>, 10000, true, 120, nullptr, 40, OneOf<TBOSS_EyeWebParticle>},
    {104, FirstOf<TBOSS_EyeBlue>, 10000, true, 120, nullptr, 40, OneOf<TBOSS_EyeWebParticleBlue>},
    {105, FirstOf<TBOSS_EyeRed>, 10000, true, 120, nullptr, 40, OneOf<TBOSS_EyeWebParticleRed>},
    // The hell heads' hit areas stand on the fight layer from the start and
    // take their Life on the 118th frame; they break and end the boss in
    // their own update, which lets the first frame of each cycle (the 119th)
    // pass, so the kill is seen from the 120th.
    {115, FirstOf<TBOSS_HellHead_HitArea_Blue>, 20000, true, 119},
    {116, FirstOf<TBOSS_HellHead_HitArea_Red>, 20000, true, 119},
};

TEST(BossRules, TheFightersDeathTakesItsGroupScoresAndFreesTheStageEnd) {
  for (const BossRule& rule : kBossRules) {
    SCOPED_TRACE("map id " + std::to_string(rule.map_id));
    SpriteWorld w;
    Game& game = w.game;
    game.CreateObject = rule.map_id;
    CreateGameObject(game, 1);
    TGameObject* fighter = rule.fighter(game);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(game.boss, rule.counted ? 1 : 0);
    const Int group = fighter->bg_function;
    game.end_fly = 1;

    // A tile keeps its map id in bg_function, so one may equal the group
    // number; it stands on layer 0 and is no part of the boss.
    TBackGround* tile = Spawn<TBackGround>(game);
    tile->order = 0;
    tile->bg_function = group;
    TProbe* stranger = TProbe::Create(game, "another group", kFightLayer);
    stranger->bg_function = group + 1;

    int frames = 0;
    while (rule.entry_frames > 0 ? frames < rule.entry_frames : fighter->order != kFightLayer) {
      ASSERT_LT(frames, kLongestEntry) << "the fighter never becomes hittable";
      RunFrame(game);
      ++frames;
    }
    EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), rule.counted ? 0u : 1u) << "after " << frames << " frames";
    for (int frame = 0; frame < rule.fight_frames; ++frame) RunFrame(game);

    const Int score = game.score;
    const Byte boss = game.boss;
    const size_t booms = game.GameObjectList.CountOf<TBoom4>();
    const size_t flashes = game.GameObjectList.CountOf<TBoom_Boss>();
    fighter->Life = 0;
    RunFrame(game);

    EXPECT_EQ(rule.fighter(game), nullptr);
    if (rule.next_fighter != nullptr) {
      // The end of the first phase scores nothing and still holds the stage end.
      EXPECT_EQ(game.score, score);
      EXPECT_EQ(game.GameObjectList.CountOf<TBoom4>(), booms);
      EXPECT_EQ(game.boss, boss);
      EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), rule.counted ? 0u : 1u);
      TGameObject* next = rule.next_fighter(game);
      ASSERT_NE(next, nullptr);
      next->Life = 0;
      RunFrame(game);
      EXPECT_EQ(rule.next_fighter(game), nullptr);
    }
    // A boss of one object has no group number: it leaves alone.
    if (group != 0) {
      for (TGameObject* object : game.GameObjectList) {
        const bool stays = rule.may_stay != nullptr && rule.may_stay(*object);
        EXPECT_FALSE(object->bg_function == group && object->order > 0 && !stays)
            << "layer " << object->order << ", sprite " << object->Image;
      }
    }
    EXPECT_TRUE(game.GameObjectList.Contains(tile));
    EXPECT_TRUE(game.GameObjectList.Contains(stranger));
    EXPECT_EQ(game.score, score + rule.points);
    EXPECT_EQ(game.GameObjectList.CountOf<TBoom4>(), booms + 1);
    EXPECT_EQ(game.GameObjectList.CountOf<TBoom_Boss>(), flashes + 1);
    EXPECT_EQ(game.boss, rule.counted ? boss - 1 : boss);
    EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 1u);
  }
}

}  // namespace

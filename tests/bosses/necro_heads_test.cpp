#include "bosses/necro_heads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/bones.h"
#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/factory.h"
#include "test_world.h"

namespace {

TGameObject* Summon(Game& game, Int id) {
  game.CreateObject = id;
  CreateGameObject(game, 0);
  return Last(game);
}

struct HeadRow {
  Int id;
  const std::type_info& type;
  Int sinking, fighting;  // sprites
  double second_drop_ox;
};
const HeadRow kHeads[] = {
    {117, typeid(TBOSS_NecroHead), 1466, 1468, 36},
    {118, typeid(TBOSS_RedNecroHead), 1469, 1467, 48},
};

TEST(NecroHeads, FactoryMakesOneCountedObjectWithoutAGroup) {
  for (const HeadRow& r : kHeads) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.monster = 7;
    TGameObject& head = *Summon(w.game, r.id);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    EXPECT_TRUE(typeid(head) == r.type);
    EXPECT_EQ(head.X, 96);
    EXPECT_EQ(head.Y, -16);
    EXPECT_EQ(head.Image, r.sinking);
    EXPECT_EQ(head.Life, 0);
    EXPECT_EQ(head.dmg, 192);
    EXPECT_EQ(head.order, 3);
    EXPECT_EQ(head.bg_function, 0);
    EXPECT_EQ(w.game.monster, 7);
    EXPECT_EQ(w.game.boss, 1);
  }
}

// The head stepped alone: what it drops and fires is made but never moves.
TEST(NecroHeads, SinksInThenBobsDroppingAndFiringOnTheirClocks) {
  for (const HeadRow& r : kHeads) {
    SCOPED_TRACE(r.id);
    World w;
    TGameObject* head = Summon(w.game, r.id);
    std::set<TGameObject*> seen;
    std::vector<std::pair<int, double>> drops, lasers;  // update, x
    double highest = 1000, lowest = -1000;
    for (int update = 1; update <= 81 + 720; ++update) {
      head->UpdateState(w.game);
      head->Collide(w.game);
      if (update <= 80) {
        ASSERT_EQ(head->Functions, 0) << update;
        ASSERT_EQ(head->Image, r.sinking) << update;
        ASSERT_EQ(head->Life, 0) << update;
      } else {
        ASSERT_EQ(head->Functions, 1) << update;
        ASSERT_EQ(head->Image, r.fighting) << update;
        ASSERT_EQ(head->Life, 260) << update;
        highest = std::min(highest, head->Y);
        lowest = std::max(lowest, head->Y);
      }
      if (update == 80) {
        EXPECT_NEAR(head->Y, 12.005, 0.001);
      }
      if (update == 82) {
        EXPECT_GT(head->Y, 12.005);  // down first
      }
      ASSERT_EQ(head->X, 96);
      std::vector<TGameObject*> dropped;
      if (r.id == 117) {
        for (TSkull_1* skull : NewOnes<TSkull_1>(w.game, seen)) dropped.push_back(skull);
      } else {
        for (TMalok2* fish : NewOnes<TMalok2>(w.game, seen)) {
          EXPECT_EQ(fish->Functions, 2);
          dropped.push_back(fish);
        }
      }
      for (TGameObject* drop : dropped) {
        drops.emplace_back(update, drop->X);
        EXPECT_EQ(drop->Y, static_cast<Float>(head->Y + 64)) << update;
      }
      for (TNecroHeadLaser* laser : NewOnes<TNecroHeadLaser>(w.game, seen)) {
        lasers.emplace_back(update, laser->X);
        EXPECT_EQ(laser->Y, static_cast<Float>(head->Y + 32)) << update;
        EXPECT_EQ(laser->Functions, 5);
        EXPECT_EQ(laser->Image, 1346);
      }
    }
    EXPECT_NEAR(highest, 12.005, 0.001);
    EXPECT_NEAR(lowest, 69.3, 0.01);
    // The drop clock ran from the first update: the first drop comes on update
    // 128 from the second place, then every 64 frames by turns.
    const double second = 96 + r.second_drop_ox;
    EXPECT_EQ(drops, (std::vector<std::pair<int, double>>{
                         {128, second}, {192, 100}, {256, second}, {320, 100}, {384, second}, {448, 100},
                         {512, second}, {576, 100}, {640, second}, {704, 100}, {768, second}}));
    // The laser clock starts with the fight: a mouth every 32 frames, in turn.
    const double mouths[] = {100, 116, 132, 148};
    ASSERT_EQ(lasers.size(), 22u);
    for (size_t i = 0; i < lasers.size(); ++i) {
      EXPECT_EQ(lasers[i].first, 112 + 32 * static_cast<int>(i));
      EXPECT_EQ(lasers[i].second, mouths[i % 4]);
    }
    EXPECT_EQ(w.game.boss, 1);
  }
}

// While fighting, Time is 0 in the frame the drop clock turns over, once in
// 128: then the head is no boss target.
TEST(NecroHeads, OnlyOneFrameIn128IsNoBossTarget) {
  World w;
  TGameObject* head = Summon(w.game, 117);
  std::vector<int> ordinary;
  for (int update = 1; update <= 700; ++update) {
    head->UpdateState(w.game);
    if (head->Time >= 0) ordinary.push_back(update);
  }
  EXPECT_EQ(ordinary, (std::vector<int>{128, 256, 384, 512, 640}));
}

TEST(NecroHeads, CannotDieWhileSinkingIn) {
  for (const HeadRow& r : kHeads) {
    SCOPED_TRACE(r.id);
    World w;
    TGameObject* head = Summon(w.game, r.id);
    for (int update = 1; update <= 80; ++update) {
      Pass(w.game);
      head->Life = update % 2 == 0 ? 0.0f : -5.0f;  // a damage frame of a special weapon
      head->Collide(w.game);
      ASSERT_TRUE(w.game.GameObjectList.Contains(head)) << update;
    }
    Pass(w.game);
    EXPECT_TRUE(w.game.GameObjectList.Contains(head));
    EXPECT_EQ(head->Life, 260);
    EXPECT_EQ(w.game.score, 0);
    EXPECT_EQ(w.game.boss, 1);
  }
}

TEST(NecroHeads, DeathLeavesTheBurstBelowTheHeadAndItsShotsFlying) {
  for (const HeadRow& r : kHeads) {
    SCOPED_TRACE(r.id);
    World w;
    TGameObject* head = Summon(w.game, r.id);
    for (int update = 1; update <= 200; ++update) Pass(w.game);
    const Int score = w.game.score;  // skulls that turned meanwhile paid too
    const size_t lasers = w.game.GameObjectList.CountOf<TNecroHeadLaser>();
    ASSERT_GT(lasers, 0u);
    head->X = 95.5;
    head->Y = 40.75;
    head->Life = -1;
    head->Collide(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(head));
    EXPECT_EQ(w.game.score, score + 20000);
    EXPECT_EQ(w.game.boss, 0);
    for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(w.game)),
                                static_cast<TGameObject*>(The<TBoom_Boss>(w.game))}) {
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->X, 119);  // Int(95.5 + 24)
      EXPECT_EQ(effect->Y, 64);   // Int(40.75 + 24)
    }
    EXPECT_EQ(w.game.GameObjectList.CountOf<TNecroHeadLaser>(), lasers);
  }
}

// The laser from one mouth, fired in the pass's first frame.
struct Beam {
  World w;
  explicit Beam(Float x, Float y, Float speedstart = 0) { TNecroHeadLaser::Create(w.game, x, y, 5, speedstart, 1346); }
  std::vector<TNecroHeadLaser*> Segments() { return All<TNecroHeadLaser>(w.game); }
};

TEST(NecroHeads, LaserSegmentStartValues) {
  Beam beam(100.5f, 20.25f, 7);
  TNecroHeadLaser* segment = beam.Segments().at(0);
  EXPECT_EQ(segment->X, 100.5);
  EXPECT_EQ(segment->Y, 20.25);
  EXPECT_EQ(segment->Image, 1346);
  EXPECT_EQ(segment->Functions, 5);
  EXPECT_EQ(segment->Life, 16);
  EXPECT_EQ(segment->dmg, 24);
  EXPECT_EQ(segment->order, 4);
  EXPECT_EQ(segment->speed, 1.875f);  // whatever it is handed
}

// A beam of 5 grows one position every 8 frames into 6 positions 13.125
// apart on which 32 segments lie stacked, all on the mouth's column.
TEST(NecroHeads, LaserGrowsIntoSixStackedPositions) {
  Beam beam(100, 20);
  std::vector<size_t> counts;
  for (int frame = 1; frame <= 60; ++frame) {
    Pass(beam.w.game);
    if (frame == 39 || frame == 40 || frame == 60) counts.push_back(beam.Segments().size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{31, 32, 32}));
  std::map<double, int> stacked;  // by height above the first segment
  for (TNecroHeadLaser* segment : beam.Segments()) {
    EXPECT_EQ(segment->X, 100);
    EXPECT_EQ(segment->Functions, 0);
    stacked[20 + 60 * 1.875 - segment->Y] += 1;
  }
  EXPECT_EQ(stacked, (std::map<double, int>{{0, 1}, {13.125, 5}, {26.25, 10}, {39.375, 10}, {52.5, 5}, {65.625, 1}}));
}

// Each segment dies alone: a stacked position takes a kill per segment on it,
// 1000 points each.
TEST(NecroHeads, StackedLaserTakesOneKillPerSegment) {
  Beam beam(100, 20);
  for (int frame = 1; frame <= 40; ++frame) Pass(beam.w.game);
  Game& game = beam.w.game;
  const double third = 20 + 40 * 1.875 - 26.25;
  std::vector<TNecroHeadLaser*> on_third;
  for (TNecroHeadLaser* segment : beam.Segments()) {
    if (segment->Y == third) on_third.push_back(segment);
  }
  ASSERT_EQ(on_third.size(), 10u);
  for (size_t kills = 1; kills <= on_third.size(); ++kills) {
    on_third[kills - 1]->Life = 0;
    on_third[kills - 1]->Collide(game);
    EXPECT_EQ(game.score, static_cast<Int>(1000 * kills));
    EXPECT_EQ(game.GameObjectList.CountOf<TBoom1>(), kills);
    const auto still_on_third = std::count_if(on_third.begin(), on_third.end(),
                                              [&](TGameObject* s) { return game.GameObjectList.Contains(s); });
    EXPECT_EQ(static_cast<size_t>(still_on_third), 10 - kills);
  }
  for (TBoom1* boom : All<TBoom1>(game)) {
    EXPECT_EQ(boom->X, 100);
    EXPECT_EQ(boom->Y, Trunc(third + 8));
  }

  Beam whole(100, 20);
  for (int frame = 1; frame <= 40; ++frame) Pass(whole.w.game);
  for (TNecroHeadLaser* segment : whole.Segments()) segment->Life = 0;
  Pass(whole.w.game);
  EXPECT_EQ(whole.w.game.score, 32000);
  EXPECT_EQ(whole.Segments().size(), 0u);
}

TEST(NecroHeads, LaserSegmentsLeaveBelow192AndAboveMinus16) {
  const struct {
    Float y;
    int removed_on;  // frame
    size_t started;  // further segments it started before
  } cases[] = {
      {185, 4, 0},       // 192.5 on its 4th frame, before its first start
      {170, 12, 1},      // 192.5 on its 12th, the one it started on its 8th still inside
      {-20, 1, 0},       // -18.125
      {-17.875f, 0, 1},  // -16: still inside; it starts one more at -16 too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    Beam beam(50, c.y);
    TNecroHeadLaser* first = beam.Segments().at(0);
    int removed_on = 0;
    std::set<TGameObject*> all;
    for (int frame = 1; frame <= 12 && removed_on == 0; ++frame) {
      Pass(beam.w.game);
      for (TNecroHeadLaser* segment : beam.Segments()) all.insert(segment);
      if (!beam.w.game.GameObjectList.Contains(first)) removed_on = frame;
    }
    EXPECT_EQ(removed_on, c.removed_on);
    all.erase(first);
    EXPECT_EQ(all.size(), c.started);
    EXPECT_EQ(beam.w.game.score, 0);
  }
}

// The head stands highest, at about 12, on update 440; the laser fired
// nearest to it, from the third mouth on update 432, leaves at about 44.
TEST(NecroHeads, BeamFiredNearTheTopStartsAtAbout44) {
  World w;
  TGameObject* head = Summon(w.game, 117);
  for (int update = 1; update <= 432; ++update) head->UpdateState(w.game);
  const std::vector<TNecroHeadLaser*> lasers = All<TNecroHeadLaser>(w.game);
  ASSERT_EQ(lasers.size(), 11u);
  EXPECT_EQ(lasers.back()->X, 132);
  EXPECT_NEAR(lasers.back()->Y, 44.25, 0.01);
  EXPECT_NEAR(head->Y, 12.25, 0.01);
}

}  // namespace

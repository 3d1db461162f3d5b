/*
 * Exercises the pangolin and shrimp bosses, summoning each as a map cell would and then stepping
 * its objects one update at a time through UpdateState or a whole frame at a time through
 * RunFrame, which also runs collisions. The pangolin's head drives a 257-update phase cycle that
 * its body and hit area follow, while the shrimp's body drives two claws and a hit area. In both
 * groups the hit area takes, with an offset, the position its owner published in game.X_monster
 * and game.Y_monster on the frame before. Objects are found by class with The and All. The fight
 * tests fire the main gun from under the hit area until the boss dies, checking score, the boss
 * count and the stage-end marker.
 */
#include "bosses/pangolin_shrimp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/weapons_main_gun.h"
#include "boss_checks.h"
#include "sprite_world.h"

namespace {

// Map cell ids that the factory turns into each boss; Summon passes them in through
// game.CreateObject.
constexpr Int kPangolin = 112;
constexpr Int kShrimp = 106;

// The boss as a map cell brings it.
void Summon(Game& game, Int id) {
  // The id goes in through game.CreateObject, not as an argument, so it is set before
  // CreateGameObject is called.
  game.CreateObject = id;
  CreateGameObject(game, 0);
}

template <class T>
bool Is(const TGameObject* object) {
  // A dynamic_cast check wrapped as a plain function, so that tables can store the expected class
  // of an object as a function pointer.
  return dynamic_cast<const T*>(object) != nullptr;
}

// A main-gun shot fired by a ship standing where its shot, on its first
// frame, overlaps a 16 x 16 target whose top-left will be (x, y).
void FireAt(Game& game, double x, double y) {
  // The offsets -9 and +4 are tied to where TWeapon1::Create puts its shot relative to X_Player
  // and Y_Player; every aimed shot in these tests depends on them.
  game.X_Player = static_cast<Float>(x - 9);
  game.Y_Player = static_cast<Float>(y + 4);
  TWeapon1::Create(game, 0, 0);
}

TEST(PangolinShrimp, FactoryMakesEachBossInItsOrder) {
  // A start X of -1 marks a position drawn at random; for it the check only bounds X to 0 up to
  // below 224.
  constexpr double kRandomX = -1;
  struct Start {
    bool (*is)(const TGameObject*);
    double x, y;
    Int image;
    Float life, dmg;
    // order is the layer, which the fight test treats as hittable at 3; time is the start Time, -1
    // for both hit areas and 121 for the shrimp's body and claws.
    Int order, time;
  };
  const struct {
    Int id;
    Byte boss;
    // Expected objects are compared position by position with GameObjectList, so they are listed
    // in the order the list holds them.
    std::vector<Start> objects;
  } cases[] = {
      {kPangolin,
       1,
       {{Is<TBOSS_Pangolin_Head>, 0, -64, 1644, 0, 1, 3, 0},
        {Is<TBOSS_Pangolin_body>, 0, 0, 1643, 0, 0, 3, 0},
        {Is<TBOSS_Pangolin_HitArea>, 0, 0, 1886, 108, 8, 3, -1}}},
      // The hit area's Create adds the second claws.
      {kShrimp,
       0,
       {{Is<TBOSS_Shrimp>, kRandomX, 0, 1533, 0, 0, 3, 121},
        {Is<TBOSS_ShrimpClaws>, 0, 0, 1535, 0, 0, 3, 121},
        {Is<TBOSS_Shrimp_HitArea>, 112, 0, 1884, 240, 12, 1, -1},
        {Is<TBOSS_ShrimpClaws>, 0, 0, 1535, 0, 0, 3, 121}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    World w;
    // Starting at 255 makes the summon's increase of the monster counter wrap; ending at 1 shows
    // it rose by two, through 0.
    w.game.monster = 255;
    Summon(w.game, c.id);
    // Only the pangolin is counted as a boss (1); the shrimp leaves game.boss at 0, so its death
    // later leaves the count alone.
    EXPECT_EQ(w.game.boss, c.boss);
    EXPECT_EQ(w.game.monster, 1);  // 255 wraps past 0
    std::vector<TGameObject*> objects;
    for (TGameObject* object : w.game.GameObjectList) objects.push_back(object);
    ASSERT_EQ(objects.size(), c.objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
      SCOPED_TRACE(i);
      const Start& s = c.objects[i];
      const TGameObject& o = *objects[i];
      EXPECT_TRUE(s.is(&o));
      if (s.x == kRandomX) {
        EXPECT_GE(o.X, 0);
        EXPECT_LT(o.X, 224);
      } else {
        EXPECT_EQ(o.X, s.x);
      }
      EXPECT_EQ(o.Y, s.y);
      EXPECT_EQ(o.Image, s.image);
      EXPECT_EQ(o.Life, s.life);
      EXPECT_EQ(o.dmg, s.dmg);
      EXPECT_EQ(o.order, s.order);
      EXPECT_EQ(o.Time, s.time);
      // Every object of either boss starts in bg_function group 1; the fight test reads this group
      // from the hit area and passes it to ExpectBossDeathAftermath.
      EXPECT_EQ(o.bg_function, 1);
    }
  }
}

// --- the pangolin ---

// The head's phase (Functions) in each update: the first sweep from update
// 120 to 232, the cycle 257 updates long.
Int PangolinPhase(int update) {
  // Maps an update to its place u in the cycle, 1 to 257: phase 0 for u below 64 and for u = 257,
  // 1 up to 119, 2 from 120 to 231, and 1 again up to 256. For example update 377 gives u = 376 %
  // 257 + 1 = 120, the start of the second sweep, and update 321 gives u = 64, the first blinking
  // update of the second cycle.
  const int u = (update - 1) % 257 + 1;
  if (u < 64 || u == 257) return 0;
  if (u < 120) return 1;
  if (u < 232) return 2;
  return 1;
}

TEST(PangolinShrimp, PangolinHidesBlinksInSweepsAndBlinksAway) {
  SpriteWorld w;
  w.game.X_Player = 120;
  w.game.Y_Player = 170;
  Summon(w.game, kPangolin);
  TBOSS_Pangolin_Head* head = The<TBOSS_Pangolin_Head>(w.game);
  TBOSS_Pangolin_body* body = The<TBOSS_Pangolin_body>(w.game);
  TBOSS_Pangolin_HitArea* area = The<TBOSS_Pangolin_HitArea>(w.game);
  ASSERT_TRUE(head && body && area);
  std::vector<int> spittles, hittable;
  double last_x = 0, last_y = 0, place_x = 0, place_y = 0;
  for (int frame = 1; frame <= 520; ++frame) {
    // A new spittle shows up as a change in head->dy, so dy is taken before the frame and compared
    // after it.
    const Float sweep = head->dy;
    RunFrame(w.game);
    SCOPED_TRACE(frame);
    if (head->dy != sweep) spittles.push_back(frame);
    // Order 3 is the layer on which the hit area can take shots; the frames it spends there are
    // collected.
    if (area->order == 3) hittable.push_back(frame);
    EXPECT_EQ(head->Functions, PangolinPhase(frame));
    // The head publishes its phase in game.Z_monster every frame.
    EXPECT_EQ(w.game.Z_monster, head->Functions);
    // A new place every cycle; blinking swaps it with 224 px above it.
    if (frame == 65 || frame == 322) {
      // 65 and 322 = 65 + 257 are the first frames after each cycle's place is drawn; the place
      // must lie within X 0 to below 208 and Y -16 to below 128.
      place_x = head->X;
      place_y = head->Y;
      EXPECT_GE(place_x, 0);
      EXPECT_LT(place_x, 208);
      EXPECT_GE(place_y, -16);
      EXPECT_LT(place_y, 128);
    }
    // Until the first blink the head waits at its start, (0, -64).
    if (frame < 64) {
      EXPECT_EQ(head->X, 0);
      EXPECT_EQ(head->Y, -64);
    } else if (frame > 65 && frame < 321) {
      // In phase 2, and on odd frames of phase 1, the head stands at its place; on even frames of
      // phase 1 it is 224 px above it. So frame 66 is hidden, 67 shown and 120 shown.
      const bool shown = PangolinPhase(frame) == 2 || (PangolinPhase(frame) == 1 && frame % 2 == 1);
      EXPECT_EQ(head->X, place_x);
      EXPECT_EQ(head->Y, shown ? place_y : place_y - 224);
    }
    EXPECT_EQ(head->Life, 0);
    EXPECT_EQ(body->Life, 0);
    EXPECT_EQ(body->X, head->X);
    // The body stands 98 px above the head and moves with it in the same frame.
    EXPECT_EQ(body->Y, head->Y - 98);
    // Created after the head, the hit area follows this frame only in the first.
    EXPECT_EQ(area->X, (frame == 1 ? head->X : last_x) + 8);
    EXPECT_EQ(area->Y, frame == 1 ? head->Y : last_y);
    EXPECT_EQ(area->Time, -1);
    last_x = head->X;
    last_y = head->Y;
  }
  std::vector<int> expected_spittles, expected_hittable;
  // Each sweep starts at frame 120 of its cycle (120 and 377 = 120 + 257). It gives spittles every
  // 8 frames, 120, 128, … 232, fifteen in all, and the hit area is on layer 3 from 121 to 232, one
  // frame after the first spittle.
  for (int first : {120, 377}) {
    for (int k = 0; k < 15; ++k) expected_spittles.push_back(first + 8 * k);
    for (int f = first + 1; f <= first + 112; ++f) expected_hittable.push_back(f);
  }
  EXPECT_EQ(spittles, expected_spittles);
  EXPECT_EQ(hittable, expected_hittable);
  // Nothing fires in this test, so the hit area keeps its full Life of 108.
  EXPECT_EQ(area->Life, 108);
}

TEST(PangolinShrimp, PangolinIsNeverHitBeforeTheFrameAfterItsFirstSpittle) {
  SpriteWorld w;
  Summon(w.game, kPangolin);
  TBOSS_Pangolin_HitArea* area = The<TBOSS_Pangolin_HitArea>(w.game);
  for (int frame = 1; frame <= 121; ++frame) {
    // The hit area stands where the head published last.
    FireAt(w.game, w.game.X_monster + 8, w.game.Y_monster);
    RunFrame(w.game);
    // Through frame 120, the first spittle's frame, no shot may lower its Life; by the end of
    // frame 121 one must have.
    if (frame <= 120) {
      ASSERT_EQ(area->Life, 108) << frame;
    }
  }
  EXPECT_LT(area->Life, 108);
}

// The head alone, stepped directly, with its mouth (X + 16, Y + 32) put at
// (116, 92) once it has its place and the ship's centre 100 px from the
// mouth at `heading`. Its spittles are made but never move.
struct Sweep {
  World w;
  TBOSS_Pangolin_Head* head = nullptr;
  std::vector<Float> angles;
  std::vector<Int> head_images;
  Float aimed = -1;

  explicit Sweep(double heading) {
    // Cos and Sin take degrees here (heading 90 puts the ship straight below). The ship's centre
    // is X_Player + 12, Y_Player + 14, so those are subtracted to put that centre 100 px from the
    // mouth.
    w.game.X_Player = static_cast<Float>(116 + 100 * Cos(heading) - 12);
    w.game.Y_Player = static_cast<Float>(92 + 100 * Sin(heading) - 14);
    // Only the head is created, with no body, hit area or factory counters. Its spittles are never
    // updated, so they stay at the mouth.
    TBOSS_Pangolin_Head::Create(w.game, 0, 0);
    head = The<TBOSS_Pangolin_Head>(w.game);
    // 232 updates cover the blink and the whole first sweep, whose last spittle comes on update
    // 232.
    for (int update = 1; update <= 232; ++update) {
      const size_t count = w.game.GameObjectList.CountOf<TBOSS_PangolinSpittle>();
      head->UpdateState(w.game);
      if (update == 64) {
        // At update 64 the head has just drawn its place. Overriding it with (100, 60) puts the
        // mouth at (116, 92) and makes the aim independent of the random draw.
        head->X = 100;
        head->Y = 60 - 224;  // blinking, above its place
      }
      // head->dx is read at update 110, after the place is set and before the first spittle at
      // 120.
      if (update == 110) aimed = head->dx;
      // The head's sprite is recorded only on updates that added a spittle.
      if (w.game.GameObjectList.CountOf<TBOSS_PangolinSpittle>() != count) head_images.push_back(head->Image);
    }
    for (TBOSS_PangolinSpittle* spittle : All<TBOSS_PangolinSpittle>(w.game)) {
      angles.push_back(spittle->angle);
      EXPECT_EQ(spittle->X, 116);
      EXPECT_EQ(spittle->Y, 92);
      EXPECT_EQ(spittle->Image, 1);
    }
  }
};

TEST(PangolinShrimp, PangolinSweepStraightBelowTheMouth) {
  Sweep s(90);  // dX = 0: the aim is -270
  EXPECT_EQ(s.aimed, 0);
  // With the aim at 90, the first seven go from 90 − 3 × 22.5 = 22.5 to 90 + 3 × 22.5 = 157.5. The
  // eighth turns back half a circle to 337.5 (90 − 5 × 22.5), and the rest step on to 135 (90 + 2
  // × 22.5), with 0 written as 360.
  EXPECT_EQ(s.angles, (std::vector<Float>{22.5f, 45, 67.5f, 90, 112.5f, 135, 157.5f, 337.5f, 360, 22.5f, 45, 67.5f,
                                          90, 112.5f, 135}));
  // The head looks where it spits, but blinks away at once after the last.
  EXPECT_EQ(s.head_images, (std::vector<Int>{1646, 1646, 1646, 1644, 1644, 1645, 1645, 1646, 1646, 1646, 1646,
                                              1646, 1644, 1644, 1644}));
}

TEST(PangolinShrimp, PangolinSweepsAroundTheAimAndTurnsBackAtTheEighth) {
  // The aim snapped down to a direction step: spittle 4 flies that way,
  // the first seven clockwise three steps either side, the eighth five steps
  // before it, and the last two steps past it.
  const struct {
    double heading;
    Float aim;
  } cases[] = {{90, 90}, {100, 90}, {10, 360}, {200, 180}, {260, 247.5f}, {300, 292.5f}, {350, 337.5f}};
  // Brings an angle into 0 up to below 360. Adding 720 keeps fmod's argument positive for
  // differences down to −720, and makes 360 and 0 compare equal.
  auto turn = [](double a) { return std::fmod(a + 720, 360); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Sweep s(c.heading);
    ASSERT_EQ(s.angles.size(), 15u);
    for (Float angle : s.angles) {
      EXPECT_GE(angle, 22.5f);
      EXPECT_LE(angle, 360);
    }
    EXPECT_EQ(turn(s.angles[3]), turn(c.aim));
    EXPECT_EQ(turn(s.angles[7]), turn(c.aim - 5 * 22.5));
    EXPECT_EQ(turn(s.angles[14]), turn(c.aim + 2 * 22.5));
    // The eighth spittle is half a circle from the seventh, so index 7 is left out of the
    // 22.5-degree steps below.
    EXPECT_EQ(turn(s.angles[7] - s.angles[6]), 180);
    for (size_t i : {1u, 2u, 3u, 4u, 5u, 6u, 8u, 9u, 10u, 11u, 12u, 13u, 14u}) {
      EXPECT_EQ(turn(s.angles[i] - s.angles[i - 1]), 22.5) << i;
    }
  }
}

TEST(PangolinShrimp, SpittleSpriteByHeadingFlightAndBounds) {
  // Angles 22.5 to 45 and 337.5 to 360 give sprite 1656. Then three angles each give 1657 to 1660:
  // 67.5–112.5, 135–180, 202.5–247.5 and 270–315. The angles 100 and 0 keep Image 1.
  const struct {
    Float angle;
    Int image;
  } sprites[] = {{22.5f, 1656}, {45, 1656},    {67.5f, 1657}, {90, 1657},  {112.5f, 1657}, {135, 1658},
                 {157.5f, 1658}, {180, 1658},  {202.5f, 1659}, {225, 1659}, {247.5f, 1659}, {270, 1660},
                 {292.5f, 1660}, {315, 1660},  {337.5f, 1656}, {360, 1656}, {100, 1},       {0, 1}};
  for (const auto& c : sprites) {
    SCOPED_TRACE(c.angle);
    World w;
    TBOSS_PangolinSpittle::Create(w.game, 100, 50, c.angle, 1);
    TBOSS_PangolinSpittle* spittle = The<TBOSS_PangolinSpittle>(w.game);
    // A new spittle starts with Life 2, dmg 8, layer 3 and Time 0, whatever its angle.
    EXPECT_EQ(spittle->Life, 2);
    EXPECT_EQ(spittle->dmg, 8);
    EXPECT_EQ(spittle->order, 3);
    EXPECT_EQ(spittle->Time, 0);
    spittle->UpdateState(w.game);
    EXPECT_EQ(spittle->Image, c.image);
    // One update moves it 1.875 px along its angle, with Y growing downward (Sin(90) = 1).
    EXPECT_NEAR(spittle->X, 100 + 1.875 * Cos(c.angle), 1e-6);
    EXPECT_NEAR(spittle->Y, 50 + 1.875 * Sin(c.angle), 1e-6);
  }
  // Off past -16 above and left, 256 right and 192 below.
  const struct {
    Int x, y;
    Float angle;
    bool stays;
  } bounds[] = {{254, 50, 360, true},  {255, 50, 360, false}, {-14, 50, 180, true}, {-15, 50, 180, false},
                {100, 190, 90, true},  {100, 191, 90, false}, {100, -14, 270, true}, {100, -15, 270, false}};
  // Each case makes one 1.875 px step. From 254 it reaches 255.875 and stays; from 255 it reaches
  // 256.875 and is removed, so the right edge lies between them. The left, top and bottom pairs
  // bracket -16, -16 and 192 the same way.
  for (const auto& c : bounds) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    World w;
    TBOSS_PangolinSpittle::Create(w.game, c.x, c.y, c.angle, 1);
    TBOSS_PangolinSpittle* spittle = The<TBOSS_PangolinSpittle>(w.game);
    spittle->UpdateState(w.game);
    EXPECT_EQ(w.game.GameObjectList.Contains(spittle), c.stays);
  }
}

TEST(PangolinShrimp, ShotsDieIntoASmallExplosionForTwoHundred) {
  const struct {
    const char* name;
    std::function<void(Game&)> create;
  } shots[] = {
      {"spittle", [](Game& game) { TBOSS_PangolinSpittle::Create(game, 60, 70, 90, 1); }},
      {"claw shot", [](Game& game) { TBOSS_ShrimpClawsPulya::Create(game, 60, 70); }},
  };
  for (const auto& c : shots) {
    SCOPED_TRACE(c.name);
    World w;
    c.create(w.game);
    // The world holds nothing else, so the first object is the shot just made.
    TGameObject* shot = First(w.game);
    shot->X = -3.5;
    shot->Y = 20.7;
    shot->Collide(w.game);
    EXPECT_TRUE(w.game.GameObjectList.Contains(shot));  // still has its Life
    // With Life at 0, Collide removes the shot, adds 200 to score and leaves a TBoom1.
    shot->Life = 0;
    shot->Collide(w.game);
    EXPECT_FALSE(w.game.GameObjectList.Contains(shot));
    EXPECT_EQ(w.game.score, 200);
    TBoom1* boom = The<TBoom1>(w.game);
    ASSERT_NE(boom, nullptr);
    // The explosion's position is truncated toward zero: -3.5 gives -3 and 20.7 gives 20.
    EXPECT_EQ(boom->X, -3);
    EXPECT_EQ(boom->Y, 20);
  }
}

TEST(PangolinShrimp, PangolinDeathTakesItsGroupAndFreesTheStageEnd) {
  SpriteWorld w;
  Summon(w.game, kPangolin);
  // end_fly = 1 stands for the stage-end marker having been met; no TFlyEnd may appear while the
  // pangolin lives.
  w.game.end_fly = 1;
  // 130 frames run past the first spittle at frame 120, so spittles exist when the boss dies.
  for (int frame = 1; frame <= 130; ++frame) RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TFlyEnd>(), 0u);
  const size_t spittles = w.game.GameObjectList.CountOf<TBOSS_PangolinSpittle>();
  ASSERT_GT(spittles, 0u);
  TBOSS_Pangolin_HitArea* area = The<TBOSS_Pangolin_HitArea>(w.game);
  // Setting Life to 0 and calling Collide directly kills the boss without a shot; the fractional
  // position checks how the effects are truncated.
  area->X = 50.7;
  area->Y = -0.5;
  area->Life = 0;
  area->Collide(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Pangolin_Head>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Pangolin_body>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Pangolin_HitArea>(), 0u);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_PangolinSpittle>(), spittles);  // they fly on
  // Killing it gives 15000 and takes the boss count from 1 to 0.
  EXPECT_EQ(w.game.score, 15000);
  EXPECT_EQ(w.game.boss, 0);
  for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(w.game)),
                              static_cast<TGameObject*>(The<TBoom_Boss>(w.game))}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->X, 58);  // Int(50.7 + 8)
    // -0.5 truncates toward zero, to 0 rather than -1.
    EXPECT_EQ(effect->Y, 0);
  }
  // TFlyEnd appears only on the frame after the death.
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TFlyEnd>(), 1u);
}

// --- the shrimp ---

struct ShrimpAlone {
  World w;
  TBOSS_Shrimp* body = nullptr;
  std::vector<TBOSS_ShrimpClaws*> claws;
  TBOSS_Shrimp_HitArea* area = nullptr;
  // TBOSS_Shrimp::Create alone leaves the claws and the hit area in the list as well, so the
  // fixture picks them up by class, without the factory's counters.
  ShrimpAlone() {
    TBOSS_Shrimp::Create(w.game, 0, 0);
    body = The<TBOSS_Shrimp>(w.game);
    claws = All<TBOSS_ShrimpClaws>(w.game);
    area = The<TBOSS_Shrimp_HitArea>(w.game);
  }
};

TEST(PangolinShrimp, ShrimpFlickersInThenSwingsOnItsSpring) {
  ShrimpAlone s;
  // Z_monster is set to a marker value to show that the shrimp does not overwrite it.
  s.w.game.Z_monster = 7;
  // X + 32 = 132 equals X_Player + 14 = 132, and a tie sends it left, hence dx -0.025 at update
  // 121.
  s.body->X = 100;
  s.w.game.X_Player = 118;  // level with it: it starts to the left
  double lowest = 0, highest = -100;
  for (int update = 1; update <= 2120; ++update) {
    s.body->UpdateState(s.w.game);
    SCOPED_TRACE(update);
    if (update <= 120) {
      // During the 120 entry updates it flickers between Y 16 on even updates and 16 − 160 = −144
      // on odd ones, without moving sideways.
      ASSERT_EQ(s.body->Y, update % 2 == 1 ? -144 : 16);
      ASSERT_EQ(s.body->dx, 0);
    }
    if (update == 121) {
      // On update 121 the fight starts: it begins to rise (dy -0.03) and drifts 0.025 toward the
      // ship, facing left with sprite 1534.
      EXPECT_FLOAT_EQ(s.body->dy, -0.03f);
      EXPECT_FLOAT_EQ(s.body->dx, -0.025f);
      EXPECT_EQ(s.body->Image, 1534);
    }
    // Extremes are only taken past the entry, so the flicker values do not count.
    if (update > 130) {
      lowest = std::min(lowest, s.body->Y);
      highest = std::max(highest, s.body->Y);
    }
    ASSERT_EQ(s.w.game.X_monster, s.body->X);
    ASSERT_EQ(s.w.game.Y_monster, s.body->Y);
    ASSERT_EQ(s.body->Life, 0);
  }
  EXPECT_EQ(s.w.game.Z_monster, 7);
  // Time starts at 121 and falls by one each update, giving 121 − 2120 = −1999 after the loop.
  EXPECT_EQ(s.body->Time, 121 - 2120);  // never reset
  // Undamped: it keeps swinging between about 16 and -71.5.
  EXPECT_NEAR(lowest, -71.5, 0.05);
  EXPECT_NEAR(highest, 16, 0.05);
}

TEST(PangolinShrimp, ShrimpDriftsTowardTheShipAndBouncesOffTheSides) {
  // Each case runs one fight update. dx moves 0.025 toward the ship's side and is held to ±8 (7.99
  // + 0.025 becomes 8). It flips sign when the step crosses a side: −30.5 − 1.525 passes −32, so
  // dx becomes +1.525. The sprite follows the ship's side, not dx: the left bounce ends moving
  // right but with sprite 1534.
  const struct {
    const char* name;
    double x;
    Float x_player, dx;
    Int image;
    Float dx_after;
  } cases[] = {
      {"ship right of it", 100, 119, 0, 1533, 0.025f},
      {"X + 32 equal to X_Player + 14", 100, 118, 0, 1534, -0.025f},
      {"ship left of it", 100, 117, 0, 1534, -0.025f},
      {"limit to the right", 100, 1000, 7.99f, 1533, 8},
      {"limit to the left", 100, -1000, -7.99f, 1534, -8},
      {"bounce off the left", -30.5, -1000, -1.5f, 1534, 1.525f},
      {"bounce off the right", 223, 1000, 1, 1533, -1.025f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShrimpAlone s;
    s.body->Time = 0;  // the fight
    s.body->Y = -27;
    s.body->X = c.x;
    s.body->dx = c.dx;
    s.w.game.X_Player = c.x_player;
    s.body->UpdateState(s.w.game);
    EXPECT_EQ(s.body->Image, c.image);
    EXPECT_FLOAT_EQ(s.body->dx, c.dx_after);
  }
  // Exactly on the left side is a side too.
  ShrimpAlone s;
  s.body->Time = 0;
  s.body->dx = -1;
  const Float step = -1.025f;
  // X is chosen so that the Float step of −1.025, cast to double, lands exactly on −32.
  s.body->X = -32 - static_cast<double>(step);
  s.w.game.X_Player = -1000;
  s.body->UpdateState(s.w.game);
  // Landing exactly on −32 counts as reaching the side: dx flips to +1.025 and X stays at −32.
  EXPECT_EQ(s.body->X, -32);
  EXPECT_EQ(s.body->dx, -step);
}

TEST(PangolinShrimp, ShrimpClawsOpenCloseAndThrowTwoShotsAtATime) {
  ShrimpAlone s;
  s.w.game.X_Player = 40;
  s.w.game.Y_Player = 160;
  std::map<int, Int> images;
  std::vector<int> throws;
  // 380 updates cover the 120-update entry and two full 128-update open-close cycles of the claws.
  for (int update = 1; update <= 380; ++update) {
    const Int image = s.claws[0]->Image;
    const size_t shots = s.w.game.GameObjectList.CountOf<TBOSS_ShrimpClawsPulya>();
    s.body->UpdateState(s.w.game);
    // The body is updated before the claws, and the claws take its new position in the same
    // update.
    for (TBOSS_ShrimpClaws* claws : s.claws) claws->UpdateState(s.w.game);
    SCOPED_TRACE(update);
    for (TBOSS_ShrimpClaws* claws : s.claws) {
      EXPECT_EQ(claws->X, s.body->X - 1);
      EXPECT_EQ(claws->Y, s.body->Y + 111);
      EXPECT_EQ(claws->Image, s.claws[0]->Image);
      EXPECT_EQ(claws->Life, 0);
    }
    if (s.claws[0]->Image != image) images[update] = s.claws[0]->Image;
    const std::vector<TBOSS_ShrimpClawsPulya*> all = All<TBOSS_ShrimpClawsPulya>(s.w.game);
    // Updates without new claw shots skip the throw checks.
    if (all.size() == shots) continue;
    throws.push_back(update);
    ASSERT_EQ(all.size(), shots + 2);
    // New shots are taken from the end of the list, after the ones already counted.
    const TBOSS_ShrimpClawsPulya& a = *all[shots];
    const TBOSS_ShrimpClawsPulya& b = *all[shots + 1];
    // Both shots start at the claws' position plus (24, 16), truncated, with the same angle.
    EXPECT_EQ(a.X, Trunc(s.claws[0]->X + 24));
    EXPECT_EQ(a.Y, Trunc(s.claws[0]->Y + 16));
    EXPECT_EQ(b.X, a.X);
    EXPECT_EQ(b.Y, a.Y);
    EXPECT_EQ(b.angle, a.angle);
    EXPECT_EQ(a.Life, 4);
    EXPECT_EQ(a.dmg, 4);
    EXPECT_EQ(a.Image, 1555);
    EXPECT_EQ(a.order, 3);
  }
  // Throws come every 32 updates from 137, on alternate sprite steps. The claw sprite steps every
  // 16 updates from 1535 up to 1539 and back, so throws fall on 1536 and 1538 going both ways.
  EXPECT_EQ(throws, (std::vector<int>{137, 169, 201, 233, 265, 297, 329, 361}));
  EXPECT_EQ(images, (std::map<int, Int>{{137, 1536},
                                        {153, 1537},
                                        {169, 1538},
                                        {185, 1539},
                                        {201, 1538},
                                        {217, 1537},
                                        {233, 1536},
                                        {249, 1535},
                                        {265, 1536},
                                        {281, 1537},
                                        {297, 1538},
                                        {313, 1539},
                                        {329, 1538},
                                        {345, 1537},
                                        {361, 1536},
                                        {377, 1535}}));
}

TEST(PangolinShrimp, ClawShotIsAimedOnceAtAPointAboveLeftOfTheShip) {
  World w;
  // The aim point (X_Player - 12, Y_Player - 14) straight below the shot.
  w.game.X_Player = 112;
  w.game.Y_Player = 164;
  TBOSS_ShrimpClawsPulya::Create(w.game, 100, 50);
  TBOSS_ShrimpClawsPulya* shot = The<TBOSS_ShrimpClawsPulya>(w.game);
  EXPECT_EQ(shot->angle, -270);
  w.game.X_Player = 0;  // not followed
  // After 71 updates Y is 50 + 2 × 71 = 192, the last position that stays.
  for (int update = 1; update <= 71; ++update) {
    shot->UpdateState(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(shot)) << update;
    EXPECT_NEAR(shot->X, 100, 1e-9);
    // It moves 2 px per update along its fixed angle.
    EXPECT_EQ(shot->Y, 50 + 2 * update);
  }
  // The standard box: 192 itself stays, 194 is gone.
  shot->UpdateState(w.game);
  EXPECT_FALSE(w.game.GameObjectList.Contains(shot));
}

TEST(PangolinShrimp, EachOfTheTwoClawShotsIsShotDownOnItsOwn) {
  SpriteWorld w;
  TBOSS_ShrimpClawsPulya::Create(w.game, 80, 60);
  TBOSS_ShrimpClawsPulya::Create(w.game, 80, 60);
  const std::vector<TBOSS_ShrimpClawsPulya*> shots = All<TBOSS_ShrimpClawsPulya>(w.game);
  ASSERT_EQ(shots.size(), 2u);
  // Life 0 is enough to count as shot down; the other shot at the same spot keeps its Life of 4.
  shots[0]->Life = 0;
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_ShrimpClawsPulya>(), 1u);
  EXPECT_EQ(w.game.score, 200);
  EXPECT_EQ(shots[1]->Life, 4);
  // A negative Life counts the same as 0.
  shots[1]->Life = -1;
  RunFrame(w.game);
  EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_ShrimpClawsPulya>(), 0u);
  EXPECT_EQ(w.game.score, 400);
}

TEST(PangolinShrimp, ShrimpHitAreaWaitsOutTheEntryAndFollowsLastFrame) {
  SpriteWorld w;
  w.game.X_Player = 30;  // the body drifts, so X tells the frames apart too
  Summon(w.game, kShrimp);
  TBOSS_Shrimp* body = The<TBOSS_Shrimp>(w.game);
  TBOSS_Shrimp_HitArea* area = The<TBOSS_Shrimp_HitArea>(w.game);
  const std::vector<TBOSS_ShrimpClaws*> claws = All<TBOSS_ShrimpClaws>(w.game);
  double last_x = 0, last_y = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    RunFrame(w.game);
    SCOPED_TRACE(frame);
    // The hit area copies the body's position from the frame before, 32 px lower, except on frame
    // 1, where both come from creation.
    EXPECT_EQ(area->X, frame == 1 ? body->X : last_x);
    EXPECT_EQ(area->Y, (frame == 1 ? body->Y : last_y) + 32);
    // It stays on layer 1 for frames 1 to 119 and moves to layer 3 on frame 120. Its Time falls
    // from −2 on frame 1 to −120 on frame 119 and then stays there.
    EXPECT_EQ(area->order, frame < 120 ? 1 : 3);
    EXPECT_EQ(area->Time, frame < 120 ? -1 - frame : -120);
    for (TBOSS_ShrimpClaws* c : claws) {
      EXPECT_EQ(c->X, body->X - 1);
      EXPECT_EQ(c->Y, body->Y + 111);
    }
    last_x = body->X;
    last_y = body->Y;
  }
  // Nothing fires, so Life stays at its start value of 240.
  EXPECT_EQ(area->Life, 240);
}

TEST(PangolinShrimp, ShrimpDeathLeavesTheBossCountAndNeverHoldsTheStageEnd) {
  const struct {
    const char* name;
    bool counted_boss_alive;
  } cases[] = {{"alone", false}, {"with the mollusk", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteWorld w;
    // Map id 113 is summoned first, so that a counted boss is alive while the shrimp fights.
    if (c.counted_boss_alive) Summon(w.game, 113);
    Summon(w.game, kShrimp);
    w.game.end_fly = 1;
    RunFrame(w.game);
    // Met while the shrimp lives, the end marker ends the corridor at once.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TFlyEnd>(), c.counted_boss_alive ? 0u : 1u);
    const Byte boss = w.game.boss;
    TBOSS_Shrimp_HitArea* area = The<TBOSS_Shrimp_HitArea>(w.game);
    area->X = 20.5;
    area->Y = -60.5;
    area->Life = 0;
    area->Collide(w.game);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Shrimp>(), 0u);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_ShrimpClaws>(), 0u);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TBOSS_Shrimp_HitArea>(), 0u);
    // The shrimp's death leaves game.boss as it was and gives 8000.
    EXPECT_EQ(w.game.boss, boss);
    EXPECT_EQ(w.game.score, 8000);
    for (TGameObject* effect : {static_cast<TGameObject*>(The<TBoom4>(w.game)),
                                static_cast<TGameObject*>(The<TBoom_Boss>(w.game))}) {
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->X, 36);   // Int(20.5 + 16)
      EXPECT_EQ(effect->Y, -12);  // Int(-60.5 + 48)
    }
    RunFrame(w.game);
    // After the death the marker count is unchanged: the shrimp did not hold it back, and a
    // counted boss still alive does.
    EXPECT_EQ(w.game.GameObjectList.CountOf<TFlyEnd>(), c.counted_boss_alive ? 0u : 1u);
  }
}

// --- the fights ---

// The main gun fires from under the hit area every `period` frames until the
// boss dies. A shot of the boss shot down gives 200 in the frame after its
// Life ran out, the boss its points in the frame after the hit area's.
struct Fight {
  // map_id summons the boss, area_sprite finds its hit area in the list, and is_boss_shot picks
  // the boss's own shots for their 200-point scores.
  Int map_id;
  Int area_sprite;
  bool (*is_boss_shot)(const TGameObject*);
  double ox, oy;  // the hit area from what the body published last
  int period;
  int phases;  // the least number of times the hit area comes up to be hit
  Int points;
  // Whether the boss adds to game.boss, and so keeps TFlyEnd away while it lives.
  bool counted;
};

TEST(PangolinShrimp, MainGunFightsToTheBossDeath) {
  const Fight fights[] = {
      // Firing every other frame takes more than one sweep.
      {kPangolin, 1886, Is<TBOSS_PangolinSpittle>, 8, 0, 2, 2, 15000, true},
      {kShrimp, 1884, Is<TBOSS_ShrimpClawsPulya>, 0, 32, 1, 1, 8000, false},
  };
  for (const Fight& f : fights) {
    SCOPED_TRACE(f.map_id);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, f.map_id);
    game.end_fly = 1;
    TGameObject* area = nullptr;
    for (TGameObject* object : game.GameObjectList) {
      if (object->Image == f.area_sprite) area = object;
    }
    ASSERT_NE(area, nullptr);
    const Int group = area->bg_function;
    const Byte boss = game.boss;
    Int score = 0;
    int frame = 0, hit_frames = 0, phases = 0;
    bool was_hittable = false;
    for (;;) {
      // A 3000-frame cap turns a boss the gun cannot kill into a failure instead of an endless
      // loop.
      ASSERT_LT(++frame, 3000) << "the main gun never kills it";
      // The state before the frame decides what that frame scores: shots already at Life 0, and a
      // hit area already dead, are scored by the RunFrame that follows.
      const bool dies = area->Life <= 0;
      for (TGameObject* object : game.GameObjectList) {
        if (f.is_boss_shot(object) && object->Life <= 0) score += 200;
      }
      if (dies) score += f.points;
      // Firing stops once the boss is dead.
      if (!dies && frame % f.period == 0) FireAt(game, game.X_monster + f.ox, game.Y_monster + f.oy);
      // Life before the frame, to tell a frame that hurt the boss from one that did not.
      const Float life = dies ? 0 : area->Life;
      RunFrame(game);
      SCOPED_TRACE(frame);
      ASSERT_EQ(game.score, score);
      if (dies) break;
      const bool hittable = area->order == 3;
      // A change from another layer to layer 3 starts a new hittable phase.
      if (hittable && !was_hittable) ++phases;
      was_hittable = hittable;
      if (area->Life != life) {
        // Any damage must fall on a frame when the hit area is on layer 3.
        EXPECT_TRUE(hittable) << "hit on layer " << area->order;
        ++hit_frames;
      }
      // For the counted pangolin the marker stays away all fight; for the uncounted shrimp it is
      // there from the first frame.
      EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), f.counted ? 0u : 1u);
    }
    EXPECT_GT(hit_frames, 0);
    EXPECT_GE(phases, f.phases);
    // Alone in the corridor: the stage end follows, counted or not.
    ASSERT_EQ(f.counted ? boss - 1 : boss, 0);
    ExpectBossDeathAftermath(game, group, 0);
  }
}

}  // namespace

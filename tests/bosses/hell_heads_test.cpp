#include "bosses/hell_heads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <typeindex>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "enemies/homing_shots.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "frame/tile_map.h"
#include "player/weapons_main_gun.h"
#include "boss_checks.h"
#include "sprite_world.h"

namespace {

// The seven objects of a boss, in the order the factory makes them.
enum Role { kHead, kLeftEye, kRightEye, kMiddleEye, kLowerEyes, kBeard, kHitArea, kRoles };

struct Colour {
  const char* name;
  Int map_id;
  int cycle;  // frames from one -119 of the cycle counter to the next
  std::type_index classes[kRoles];
  std::type_index side_shot;
  Int sprites[kRoles];  // at the start
  Int broken_left, broken_right, broken_lower;
  int lower_fire_frame;  // the lower eyes' first pair
  bool beard_keeps_state;
};
const Colour kBlue{"blue",
                   115,
                   151,
                   {typeid(TBOSS_HellHead_Blue), typeid(TBOSS_HellHead_LeftEye_Blue),
                    typeid(TBOSS_HellHead_RightEye_Blue), typeid(TBOSS_HellHead_AverageEye_Blue),
                    typeid(TBOSS_HellHead_InferiorEyes_Blue), typeid(TBOSS_HellHead_Beard_Blue),
                    typeid(TBOSS_HellHead_HitArea_Blue)},
                   typeid(TRedEye),
                   {1463, 1442, 1445, 1456, 1434, 1428, 1884},
                   1444,
                   1447,
                   1436,
                   254,
                   false};
const Colour kRed{"red",
                  116,
                  111,
                  {typeid(TBOSS_HellHead_Red), typeid(TBOSS_HellHead_LeftEye_Red), typeid(TBOSS_HellHead_RightEye_Red),
                   typeid(TBOSS_HellHead_AverageEye_Red), typeid(TBOSS_HellHead_InferiorEyes_Red),
                   typeid(TBOSS_HellHead_Beard_Red), typeid(TBOSS_HellHead_HitArea_Red)},
                  typeid(TBlueEye),
                  {1464, 1448, 1451, 1459, 1437, 1430, 1884},
                  1450,
                  1453,
                  1439,
                  217,
                  true};
const Colour* const kColours[] = {&kBlue, &kRed};

constexpr int kFirstFightFrame = 119;

// A boss brought by the factory, its objects stepped frame by frame in list
// order on their own: the shots they fire stay where they were made.
struct Boss {
  SpriteWorld w;
  Game& game = w.game;
  std::vector<TGameObject*> parts;
  int frame = 0;

  explicit Boss(const Colour& c) {
    game.X_Player = 100;
    game.Y_Player = 170;
    game.CreateObject = c.map_id;
    CreateGameObject(game, 0);
    for (TGameObject* object : game.GameObjectList) parts.push_back(object);
  }
  TGameObject& operator[](Role role) const { return *parts[role]; }

  // One frame; `after_head` runs once the head has published.
  void Step(const std::function<void()>& after_head = nullptr) {
    ++frame;
    for (TGameObject* object : parts) {
      if (!game.GameObjectList.Contains(object)) continue;
      object->UpdateState(game);
      object->Collide(game);
      if (object == parts[kHead] && after_head) after_head();
    }
  }
  void StepTo(int last_frame) {
    while (frame < last_frame) Step();
  }
  // The objects made since the last call that are not the boss's own.
  std::vector<TGameObject*> NewShots() {
    std::vector<TGameObject*> fresh;
    for (TGameObject* object : game.GameObjectList) {
      if (std::find(parts.begin(), parts.end(), object) == parts.end() && seen.insert(object).second) {
        fresh.push_back(object);
      }
    }
    return fresh;
  }
  std::set<TGameObject*> seen;
};

bool Is(const TGameObject& object, std::type_index type) { return std::type_index(typeid(object)) == type; }

// The frames of the first cycle's events, and those of the next `cycles - 1`.
std::vector<int> Cycles(const std::vector<int>& first, int cycle, int cycles = 2) {
  std::vector<int> frames;
  for (int k = 0; k < cycles; ++k) {
    for (int f : first) frames.push_back(f + k * cycle);
  }
  return frames;
}
std::map<int, Int> Cycles(const std::map<int, Int>& first, int cycle, int cycles = 2) {
  std::map<int, Int> changes;
  for (int k = 0; k < cycles; ++k) {
    for (const auto& [f, sprite] : first) changes[f + k * cycle] = sprite;
  }
  return changes;
}

TEST(HellHeads, FactoryMakesSevenObjectsOnTheBossLayerCountedOnce) {
  for (const Colour* c : kColours) {
    SCOPED_TRACE(c->name);
    World w;
    w.game.monster = 255;
    w.game.CreateObject = c->map_id;
    CreateGameObject(w.game, 0);
    ASSERT_EQ(w.game.GameObjectList.Count(), 7u);
    EXPECT_EQ(w.game.boss, 1);
    int role = 0;
    for (TGameObject* object : w.game.GameObjectList) {
      SCOPED_TRACE(role);
      EXPECT_TRUE(Is(*object, c->classes[role]));
      EXPECT_EQ(object->Image, c->sprites[role]);
      EXPECT_EQ(object->order, 3);
      EXPECT_EQ(object->bg_function, 1);  // 255 wraps past 0
      EXPECT_EQ(object->Life, 0);
      EXPECT_EQ(object->dmg, role == kHitArea ? 128 : 0);
      EXPECT_EQ(object->Time, 0);
      const bool placed = role == kHead || role == kHitArea;
      EXPECT_EQ(object->X, placed ? 160 : 0);
      EXPECT_EQ(object->Y, 0);
      ++role;
    }
  }
}

// Through the main loop: the stable sort keeps the parts behind the head, so
// they stand at their offsets from where the head is in the same frame.
TEST(HellHeads, FlickersInThenSwingsWithItsPartsAndCountsItsCycle) {
  const double offsets[kRoles][2] = {{0, 0}, {11, 16}, {39, 16}, {16, 16}, {0, 48}, {0, 64}, {0, 0}};
  for (const Colour* c : kColours) {
    SCOPED_TRACE(c->name);
    SpriteWorld w;
    w.game.CreateObject = c->map_id;
    CreateGameObject(w.game, 0);
    std::vector<TGameObject*> parts;
    for (TGameObject* object : w.game.GameObjectList) parts.push_back(object);
    TGameObject& head = *parts[kHead];
    double min_x = 1000, max_x = -1000, min_y = 1000, max_y = -1000;
    const int last = kFirstFightFrame + 3 * c->cycle;
    for (int frame = 1; frame <= last; ++frame) {
      SCOPED_TRACE(frame);
      RunFrame(w.game);
      if (frame <= 118) {
        EXPECT_EQ(head.X, 160);
        EXPECT_EQ(head.Y, frame % 2 == 1 ? -112 : 0);
      } else {
        min_x = std::min(min_x, head.X);
        max_x = std::max(max_x, head.X);
        min_y = std::min(min_y, head.Y);
        max_y = std::max(max_y, head.Y);
      }
      if (frame == kFirstFightFrame) {
        EXPECT_EQ(head.X, 159.9375);
        EXPECT_EQ(head.Y, 0.0625);
      }
      const Int counter = frame <= 118 ? -frame : -119 - (frame - kFirstFightFrame) % c->cycle;
      EXPECT_EQ(head.Time, counter);
      EXPECT_EQ(head.Functions, frame <= 118 ? 0 : 1);
      for (int role = kLeftEye; role < kRoles; ++role) {
        EXPECT_EQ(parts[role]->X, head.X + offsets[role][0]) << role;
        EXPECT_EQ(parts[role]->Y, head.Y + offsets[role][1]) << role;
        if (role != kBeard) {
          EXPECT_EQ(parts[role]->Time, counter) << role;
        }
      }
    }
    EXPECT_EQ(min_x, 33.4375);
    EXPECT_EQ(max_x, 160);
    EXPECT_EQ(min_y, 0);
    EXPECT_EQ(max_y, 115.5625);
  }
}

TEST(HellHeads, NoDamageBeforeTheLastEntryFrameLasts) {
  const struct {
    const Colour* colour;
    Float fighting_life;
  } rows[] = {{&kBlue, 1120}, {&kRed, 1640}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour->name);
    Boss b(*r.colour);
    for (int frame = 1; frame <= 130; ++frame) {
      SCOPED_TRACE(frame);
      // As if hit: the parts every frame, the hit area up to the entry's end.
      for (int role = kHead; role < kHitArea; ++role) b.parts[role]->Life = 37;
      if (frame <= 118) b[kHitArea].Life = frame % 2 == 0 ? 500 : -3;
      b.Step();
      for (int role = kHead; role < kHitArea; ++role) EXPECT_EQ(b.parts[role]->Life, 0) << role;
      if (frame < 118) {
        EXPECT_EQ(b[kHitArea].Life, frame % 2 == 0 ? 500 : -3);
      } else {
        EXPECT_EQ(b[kHitArea].Life, r.fighting_life);  // given once, on frame 118
      }
      EXPECT_LT(b[kHitArea].Time, 0);  // always a boss target
      EXPECT_EQ(b[kHitArea].order, 3);
    }
    EXPECT_TRUE(b.NewShots().empty());
  }
}

// The stream of shots: frame, the part that fired, where from (relative to
// the part's truncated position), and the class.
using ShotEvent = std::tuple<int, Role, Int, Int, std::type_index>;

TEST(HellHeads, PartsAttackOnTheirCycleCounts) {
  const struct {
    const Colour* colour;
    std::vector<int> circles, side_pairs, lower_pairs;
    std::map<int, Int> left, right, middle, lower;
  } rows[] = {
      // The blue boss's first middle-eye shot on frame 177, its first side
      // pair on 216, its first lower pair on 254.
      {&kBlue, {177, 185, 193}, {216}, {254},
       {{200, 1443}, {216, 1442}}, {{200, 1446}, {216, 1445}},
       {{175, 1457}, {180, 1458}, {185, 1457}, {191, 1456}}, {{254, 1435}, {269, 1434}}},
      {&kRed, {164, 172, 180}, {189}, {217},
       {{177, 1449}, {189, 1448}}, {{177, 1452}, {189, 1451}},
       {{160, 1460}, {164, 1461}, {168, 1460}, {172, 1459}}, {{217, 1438}, {229, 1437}}},
  };
  for (const auto& r : rows) {
    const Colour& c = *r.colour;
    SCOPED_TRACE(c.name);
    Boss b(c);
    std::vector<ShotEvent> shots;
    std::map<int, Int> changes[kRoles];
    const int last = kFirstFightFrame + 2 * c.cycle;
    for (int frame = 1; frame <= last; ++frame) {
      Int before[kRoles];
      for (int role = 0; role < kRoles; ++role) before[role] = b.parts[role]->Image;
      b.Step();
      for (int role = 0; role < kRoles; ++role) {
        if (b.parts[role]->Image != before[role]) changes[role][frame] = b.parts[role]->Image;
      }
      for (TGameObject* shot : b.NewShots()) {
        // Told apart by their height: the lower eyes stand 32 below the others.
        Role from = kMiddleEye;
        if (!Is(*shot, typeid(TPulyaCircle))) from = shot->Y == Trunc(b[kLeftEye].Y) ? kLeftEye : kLowerEyes;
        const TGameObject& part = b[from];
        shots.emplace_back(frame, from, Trunc(shot->X) - Trunc(part.X), Trunc(shot->Y) - Trunc(part.Y),
                           typeid(*shot));
      }
    }
    std::vector<ShotEvent> expected;
    for (int f : Cycles(r.circles, c.cycle)) expected.emplace_back(f, kMiddleEye, 12, 12, typeid(TPulyaCircle));
    for (int f : Cycles(r.side_pairs, c.cycle)) {
      expected.emplace_back(f, kLeftEye, 0, 0, c.side_shot);
      expected.emplace_back(f, kLeftEye, 32, 0, c.side_shot);  // from over the right eye
    }
    for (int f : Cycles(r.lower_pairs, c.cycle)) {
      expected.emplace_back(f, kLowerEyes, 4, 0, typeid(TRedEye));
      expected.emplace_back(f, kLowerEyes, 28, 0, typeid(TRedEye));
    }
    std::sort(shots.begin(), shots.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shots, expected);
    EXPECT_EQ(changes[kLeftEye], Cycles(r.left, c.cycle));
    EXPECT_EQ(changes[kRightEye], Cycles(r.right, c.cycle));
    EXPECT_EQ(changes[kMiddleEye], Cycles(r.middle, c.cycle));
    EXPECT_EQ(changes[kLowerEyes], Cycles(r.lower, c.cycle));
    EXPECT_TRUE(changes[kHead].empty());
    EXPECT_TRUE(changes[kHitArea].empty());
  }
}

// Places the ship so that its point (px, py) of the ship lies 100 px from
// (x, y) at `heading` (0 right, 90 down).
void ShipAt(Game& game, double x, double y, double heading, double px, double py) {
  game.X_Player = static_cast<Float>(x + 100 * Cos(heading) - px);
  game.Y_Player = static_cast<Float>(y + 100 * Sin(heading) - py);
}

TEST(HellHeads, MiddleEyeCutsItsAimToWholeDegreesBeforeTheSnap) {
  const struct {
    double heading;
    Int angle;
  } cases[] = {
      {22.7, 0},       // 22 under the snap of the real angle
      {-100, -90},     //
      {90, -270},      // straight down
      {-10, 0},        //
      {-50, -45},      //
      {-170, -157},    //
      {180, -180},     // straight left
      {67.6, 45},      //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Boss b(kBlue);
    b.StepTo(176);
    b.NewShots();
    b.Step([&] {  // frame 177: the first shot, aimed at the ship's centre
      ShipAt(b.game, b.game.X_monster + 16, b.game.Y_monster + 16, c.heading, 12, 14);
    });
    const std::vector<TGameObject*> shots = b.NewShots();
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_TRUE(Is(*shots[0], typeid(TPulyaCircle)));
    EXPECT_EQ(shots[0]->angle, static_cast<Float>(c.angle));
  }
}

// The eye shots aimed at the ship's top-left from the firing part's.
TEST(HellHeads, EyeShotsTakeTheDirectAim) {
  const struct {
    const Colour* colour;
    Role part;
    int frame;
  } parts[] = {{&kBlue, kLeftEye, 216}, {&kBlue, kLowerEyes, 254}, {&kRed, kLowerEyes, 217}};
  const struct {
    double dx, dy;  // from the part to the ship
    Int angle;
  } cases[] = {{30, 40, 53}, {-30, 40, -233}, {0, 40, -270}, {-40, 0, -180}, {40, -1, -1}, {40, 1, 1}};
  for (const auto& p : parts) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << p.colour->name << " part " << p.part << " ship at " << c.dx << ", "
                                      << c.dy);
      Boss b(*p.colour);
      const double oy = p.part == kLeftEye ? 16 : 48;
      const double ox = p.part == kLeftEye ? 11 : 0;
      b.StepTo(p.frame - 1);
      b.NewShots();
      b.Step([&] {
        b.game.X_Player = static_cast<Float>(b.game.X_monster + ox + c.dx);
        b.game.Y_Player = static_cast<Float>(b.game.Y_monster + oy + c.dy);
      });
      const std::vector<TGameObject*> shots = b.NewShots();
      ASSERT_EQ(shots.size(), 2u);
      for (TGameObject* shot : shots) {
        EXPECT_TRUE(Is(*shot, typeid(TRedEye)));
        EXPECT_EQ(shot->angle, static_cast<Float>(c.angle));
      }
    }
  }
}

// The red left eye's blue eyes start in the direction of the aim in eighths,
// negative ones a turn further round.
TEST(HellHeads, RedLeftEyeStartsItsBlueEyesInEighths) {
  const struct {
    double dx, dy;  // from the left eye to the ship
    Int direction;
  } cases[] = {
      {0, 50, 2},      // exactly below: -270
      {0.5, 50, 1},    // just right of it: 89.4
      {-0.5, 50, 3},   // just left of it: -269.4
      {50, 0, 0},      // right
      {50, -48, 0},    // -43.8
      {50, 48, 0},     // 43.8
      {50, 52, 1},     // 46.1
      {0, -50, 6},     // straight up: -90
      {-50, 0, 4},     // left: -180
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ship at " << c.dx << ", " << c.dy);
    Boss b(kRed);
    b.StepTo(188);
    b.NewShots();
    b.Step([&] {
      b.game.X_Player = static_cast<Float>(b.game.X_monster + 11 + c.dx);
      b.game.Y_Player = static_cast<Float>(b.game.Y_monster + 16 + c.dy);
    });
    const std::vector<TGameObject*> shots = b.NewShots();
    ASSERT_EQ(shots.size(), 2u);
    for (TGameObject* shot : shots) {
      EXPECT_TRUE(Is(*shot, typeid(TBlueEye)));
      EXPECT_EQ(shot->Functions, c.direction);
    }
  }
}

// The hit area's Life given after the first fight frame, then one frame:
// the stages that Life calls for all come in that frame.
TEST(HellHeads, HitAreaBreaksThePartsStageByStage) {
  const struct {
    Float life;
    Int stage;  // 4: dead
  } rows[] = {{1004, 0}, {1003.5f, 1}, {760, 1}, {759.5f, 2}, {508, 2}, {507.5f, 3}, {0.25f, 3}, {0, 4}, {-40, 4}};
  for (const Colour* c : kColours) {
    const Int* whole = c->sprites;
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << c->name << " Life " << r.life);
      Boss b(*c);
      b.StepTo(kFirstFightFrame);
      b[kHitArea].Life = r.life;
      b.Step();
      if (r.stage == 4) {
        for (TGameObject* part : b.parts) EXPECT_FALSE(b.game.GameObjectList.Contains(part));
        EXPECT_EQ(b.game.score, 20000);
        EXPECT_EQ(b.game.boss, 0);
        continue;
      }
      EXPECT_EQ(b.game.boss, 1);
      EXPECT_EQ(b[kHitArea].Functions, r.stage);
      const bool damaged = r.stage == 3;
      // Frame 120 is the beard's 15th turn: the second sprite of its pair.
      const Int sprites[kRoles] = {damaged ? 1465 : whole[kHead],
                                   damaged ? 1454 : r.stage >= 2 ? c->broken_left : whole[kLeftEye],
                                   damaged ? 1455 : r.stage >= 2 ? c->broken_right : whole[kRightEye],
                                   damaged ? 1462 : whole[kMiddleEye],
                                   damaged ? 1440 : r.stage >= 1 ? c->broken_lower : whole[kLowerEyes],
                                   damaged ? 1433 : whole[kBeard] + 1,
                                   1884};
      for (int role = 0; role < kRoles; ++role) EXPECT_EQ(b.parts[role]->Image, sprites[role]) << role;
      EXPECT_EQ(b[kBeard].Functions, damaged && c->beard_keeps_state ? 1 : 0);

      // Broken parts stay silent for good, even were the Life to come back.
      b[kHitArea].Life = 2000;
      b.NewShots();
      int circles = 0, side = 0, lower = 0;
      while (b.frame < c->lower_fire_frame) {
        b.Step();
        for (TGameObject* shot : b.NewShots()) {
          if (Is(*shot, typeid(TPulyaCircle))) ++circles;
          if (Is(*shot, c->side_shot) && shot->Y == Trunc(b[kLeftEye].Y)) ++side;
          if (Is(*shot, typeid(TRedEye)) && shot->Y == Trunc(b[kLowerEyes].Y)) ++lower;
        }
      }
      EXPECT_EQ(circles, r.stage < 3 ? 3 : 0);
      EXPECT_EQ(side, r.stage < 2 ? 2 : 0);
      EXPECT_EQ(lower, r.stage < 1 ? 2 : 0);
      EXPECT_EQ(b[kHitArea].Functions, r.stage);
      const int broken_from[] = {3, 2, 2, 3, 1};  // head, left, right, middle, lower eyes
      for (int role = kHead; role <= kLowerEyes; ++role) {
        if (r.stage >= broken_from[role]) {
          EXPECT_EQ(b.parts[role]->Image, sprites[role]) << role;
        }
      }
    }
  }
}

TEST(HellHeads, BrokenWhileLookingOrFiring) {
  // The blue side eyes look from frame 200 to 215, the lower eyes fire on
  // 254 and show it until 268: a stage that comes then breaks them anyway.
  const struct {
    int frame;
    Float life;
    Role part;
    Int broken;
  } rows[] = {{210, 700, kLeftEye, 1444}, {210, 700, kRightEye, 1447}, {260, 900, kLowerEyes, 1436}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.part);
    Boss b(kBlue);
    b.StepTo(r.frame - 1);
    EXPECT_EQ(b[r.part].Image, r.broken - 1);
    b[kHitArea].Life = r.life;
    b.Step();
    EXPECT_EQ(b[r.part].Image, r.broken);
  }
}

TEST(HellHeads, OneHitFromFullLifeToNothingEndsItAllInOneFrameButTheCyclesFirst) {
  for (const Colour* c : kColours) {
    // The Life falls before the frame that follows: a first frame of a cycle
    // holds everything back one frame.
    const int cycle_starts[] = {kFirstFightFrame, kFirstFightFrame + c->cycle};
    for (int start : cycle_starts) {
      SCOPED_TRACE(testing::Message() << c->name << " cycle from " << start);
      Boss b(*c);
      b.StepTo(start - 1);
      b[kHitArea].Life = -1;
      b.Step();
      EXPECT_EQ(b[kHitArea].Time, -119);
      EXPECT_TRUE(b.game.GameObjectList.Contains(&b[kHitArea]));
      EXPECT_EQ(b[kHitArea].Functions, 0);
      EXPECT_EQ(b[kLowerEyes].Image, c->sprites[kLowerEyes]);
      b.NewShots();
      b.Step();
      for (TGameObject* part : b.parts) EXPECT_FALSE(b.game.GameObjectList.Contains(part));
      EXPECT_EQ(b.NewShots().size(), 2u);  // the explosion and the flash
      EXPECT_EQ(b[kHitArea].Functions, 3);
      EXPECT_EQ(b[kHead].Image, 1465);
      EXPECT_EQ(b.game.score, 20000);
    }
  }
}

// The hit area ends the boss in its own update: the group leaves, tiles that
// happen to hold its number and other groups stay, and so do its shots.
TEST(HellHeads, DeathTakesTheGroupLeavesExplosionFlashAndPoints) {
  for (const Colour* c : kColours) {
    SCOPED_TRACE(c->name);
    Boss b(*c);
    b.game.score = 5;
    const Int group = b[kHead].bg_function;
    TBackGround* tile = Spawn<TBackGround>(b.game);
    tile->order = 0;
    tile->bg_function = group;
    TProbe* stranger = TProbe::Create(b.game, "another group", 3);
    stranger->bg_function = group + 1;
    b.NewShots();
    b.StepTo(259);
    const size_t shots = b.NewShots().size();
    EXPECT_EQ(shots, 7u);  // three circles, a side pair, a lower pair
    b[kHitArea].Life = 0.5f;
    b.Step();  // the stages
    EXPECT_EQ(b[kHitArea].Functions, 3);
    b[kHitArea].Life = 0;
    b.Step();  // frame 261: the head, and the hit area on it, at (118.375, 25.375)
    for (TGameObject* part : b.parts) EXPECT_FALSE(b.game.GameObjectList.Contains(part));
    EXPECT_TRUE(b.game.GameObjectList.Contains(tile));
    EXPECT_TRUE(b.game.GameObjectList.Contains(stranger));
    EXPECT_EQ(b.game.score, 20005);
    EXPECT_EQ(b.game.boss, 0);
    EXPECT_EQ(b.NewShots().size(), 2u);  // a boom and a flash
    EXPECT_EQ(b.game.GameObjectList.Count(), shots + 2 + 2);  // the shots in flight stay, as do tile and stranger
    TBoom4* boom = The<TBoom4>(b.game);
    TBoom_Boss* flash = The<TBoom_Boss>(b.game);
    ASSERT_TRUE(boom && flash);
    for (const TGameObject* effect : {static_cast<TGameObject*>(boom), static_cast<TGameObject*>(flash)}) {
      EXPECT_EQ(effect->X, 134);
      EXPECT_EQ(effect->Y, 41);
    }
  }
}

TEST(HellHeads, RageThrowsShotsWithSideValuesThatNeverReachFour) {
  const struct {
    const Colour* colour;
    int broken_on;  // the frame at whose end stage 3 comes
    Float burst_counter;
    int first_circle, first_green;
  } rows[] = {
      {&kBlue, 189, 20, 190, 194},  // mid-burst: the first throw at once
      {&kRed, 176, 20, 177, 181},
      {&kBlue, 150, 0, 158, 154},  // between bursts: the counter starts from 0
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.colour->name << " broken on " << r.broken_on);
    Boss b(*r.colour);
    b.StepTo(r.broken_on - 1);
    b[kHitArea].Life = 400;
    b.Step();
    TGameObject& eye = b[kMiddleEye];
    ASSERT_EQ(eye.Image, 1462);
    EXPECT_EQ(eye.dx, r.burst_counter);
    b.NewShots();
    std::vector<int> circles, greens;
    std::set<Float> circle_sides, green_sides;
    std::vector<Float> sweep;
    for (int frame = r.broken_on + 1; frame <= r.broken_on + 600; ++frame) {
      b.Step();
      if (sweep.size() < 20) sweep.push_back(eye.dy);
      EXPECT_EQ(eye.Image, 1462);
      for (TGameObject* shot : b.NewShots()) {
        EXPECT_EQ(shot->X, Trunc(eye.X + 12));
        EXPECT_EQ(shot->Y, Trunc(eye.Y + 12));
        if (Is(*shot, typeid(TPulyaCircle2))) {
          circles.push_back(frame);
          circle_sides.insert(shot->dx);
        } else if (Is(*shot, typeid(TGreenEye))) {
          greens.push_back(frame);
          green_sides.insert(shot->dx);
        } else {
          ADD_FAILURE() << "an aimed shot on frame " << frame;
        }
      }
    }
    EXPECT_EQ(sweep, (std::vector<Float>{1, 2, 3, 3, 2, 1, 0, -1, -2, -3, -4, -3, -2, -1, 0, 1, 2, 3, 3, 2}));
    ASSERT_FALSE(circles.empty());
    ASSERT_FALSE(greens.empty());
    EXPECT_EQ(circles.front(), r.first_circle);
    EXPECT_EQ(greens.front(), r.first_green);
    for (size_t i = 1; i < circles.size(); ++i) EXPECT_EQ(circles[i] - circles[i - 1], 8);
    for (size_t i = 1; i < greens.size(); ++i) EXPECT_EQ(greens[i] - greens[i - 1], 8);
    const std::set<Float> sides = {-4, -3, -2, -1, 0, 1, 2, 3};
    EXPECT_EQ(circle_sides, sides);
    EXPECT_EQ(green_sides, sides);
  }
}

TEST(HellHeads, BeardTurnsEveryEightFramesWholeThenDamaged) {
  for (const Colour* c : kColours) {
    SCOPED_TRACE(c->name);
    Boss b(*c);
    const Int whole = c->sprites[kBeard];
    std::vector<Int> sprites;
    for (int frame = 1; frame <= 300; ++frame) {
      if (frame == 130) b[kHitArea].Life = 100;  // damaged from the end of frame 130
      b.Step();
      sprites.push_back(b[kBeard].Image);
    }
    std::vector<Int> expected = Runs({{whole, 7}});
    for (int turn = 1; turn <= 16; ++turn) {
      const std::vector<Int> run = Runs({{turn % 2 == 1 ? whole + 1 : whole, 8}});
      expected.insert(expected.end(), run.begin(), run.end());
    }
    // Frame 130 lies in the 16th run (frames 128..135), on the pair's first.
    expected.resize(129);
    const std::vector<Int> rest = Runs({{1432, 6}});
    expected.insert(expected.end(), rest.begin(), rest.end());
    for (int turn = 17; expected.size() < 300; ++turn) {
      const std::vector<Int> run = Runs({{turn % 2 == 1 ? 1433 : 1432, 8}});
      expected.insert(expected.end(), run.begin(), run.end());
    }
    expected.resize(300);
    EXPECT_EQ(sprites, expected);
  }
}

// The headless fight: the ship under the head's swing fires the main gun
// every fourth frame until the boss is dead.
TEST(HellHeads, MainGunFireBreaksAndKillsTheHead) {
  const struct {
    const Colour* colour;
    Byte other_bosses;  // counted bosses alive besides the head
  } fights[] = {{&kBlue, 0}, {&kRed, 0}, {&kBlue, 1}};
  for (const auto& fight : fights) {
    const Colour& c = *fight.colour;
    SCOPED_TRACE(testing::Message() << c.name << " with " << int{fight.other_bosses} << " other bosses");
    SpriteWorld w({{1884, {64, 64}}});
    Game& game = w.game;
    game.boss = fight.other_bosses;
    game.end_fly = 1;
    game.attack = 8;
    game.X_Player = 88;
    game.Y_Player = 176;
    game.CreateObject = c.map_id;
    CreateGameObject(game, 0);
    std::vector<TGameObject*> parts;
    for (TGameObject* object : game.GameObjectList) parts.push_back(object);
    TGameObject* area = parts[kHitArea];
    const Int group = area->bg_function;
    // Once the boss is gone its objects are freed, and a new object may take
    // the hit area's place in memory: look for its class instead.
    auto alive = [&] {
      for (TGameObject* object : game.GameObjectList) {
        if (Is(*object, c.classes[kHitArea])) return true;
      }
      return false;
    };
    // Right behind the group, before any shot of the boss: it sees the score
    // the death adds and none of what shot-down enemy shots add.
    Int score_after_area = 0;
    TProbe* witness = TProbe::Create(game, "witness", 3);
    witness->on_update = [&](TProbe&, Game& g) { score_after_area = g.score; };

    std::vector<int> stage_frames;
    int frame = 0;
    Int death_points = -1;
    while (alive()) {
      ASSERT_LT(frame, 20000) << "the head outlived the fire";
      if (frame % 4 == 0) TWeapon1::Create(game, 0, 0);
      const Int score_before = game.score;
      const Int stage = area->Functions;
      const Float life = area->Life;
      RunFrame(game);
      ++frame;
      if (!alive()) {
        death_points = score_after_area - score_before;
        EXPECT_LE(life, 0);
        break;
      }
      if (frame < 118) {
        EXPECT_EQ(area->Life, 0) << frame;  // the main gun passes through it
      }
      if (area->Functions != stage) {
        stage_frames.push_back(frame);
        EXPECT_EQ(area->Functions, stage + 1) << frame;
        const Float thresholds[] = {1004, 760, 508};
        EXPECT_LT(life, thresholds[stage]) << frame;
      }
      for (int role = kHead; role < kHitArea; ++role) EXPECT_EQ(parts[role]->Life, 0) << frame;
    }
    EXPECT_EQ(stage_frames.size(), 3u);
    EXPECT_EQ(death_points, 20000);
    ExpectBossDeathAftermath(game, group, fight.other_bosses);
  }
}

}  // namespace

/*
 * Tests for the player's weapon classes, checked case by case against fixed tables. Each weapon is
 * created by class name at a given power, and the tests check the weapon's position, speed, Life,
 * damage, angle and sound. Other tests run a shot's Collide against probe targets on layers 1 to
 * 6, count the frames on which a boss part loses Life, and fly shots until they leave the list.
 * Arena wraps ShotRange and always registers a 400 by 400 cover image. Flight adds the ship
 * controller and fires through a held left Ctrl, so the chips paid and the slots in
 * controller->dmg can be followed. Every case builds a fresh Arena or Flight, so no state carries
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "player/ship.h"
#include "player/weapons_facing.h"
#include "player/weapons_orb.h"
#include "shot_range.h"

namespace {

using platform::kKeyLeftControl;

// WithCover sizes this image 400 by 400, so a Cover target at (-80, -80) reaches to 320 on each
// axis.
constexpr Int kCoverImage = 201;   // covers the whole play area and its margins

// The ship's start position, with no arrow key held in the last frame.
struct Arena : ShotRange {
  // Callers add the sizes of the images that a case needs, such as {1827, {8, 24}}, and the cover
  // entry is always added on top of them.
  explicit Arena(std::map<Int, std::pair<int, int>> sizes = {}) : ShotRange(WithCover(sizes)) {}
  // The map comes in by value, so the caller's copy is left as it was. Any entry the caller gave
  // for kCoverImage is overwritten.
  static std::map<Int, std::pair<int, int>> WithCover(std::map<Int, std::pair<int, int>> sizes) {
    sizes[kCoverImage] = {400, 400};
    return sizes;
  }

  // Creates class `name` as the controller does, at `power` of weapon n;
  // returns what it appended.
  std::vector<TGameObject*> Fire(const std::string& name, int weapon, int power) {
    // The power is set before Create, because the image, speed and Life chosen at creation differ
    // by power.
    game.SetWeaponPower(weapon, static_cast<Byte>(power));
    // New objects are found by skipping as many list entries as there were before Create. This
    // relies on Create appending to the end of the list.
    size_t before = game.GameObjectList.Count();
    game.classes.Create(game, name, CreateArgs{});
    std::vector<TGameObject*> made;
    for (TGameObject* object : game.GameObjectList) {
      // With the controller already listed, before is 1. The controller is skipped, and only the
      // one or two new shots are returned.
      if (before > 0) {
        --before;
      } else {
        made.push_back(object);
      }
    }
    return made;
  }
  // at(0) throws if Create appended nothing, so a class that makes no object fails loudly.
  TGameObject* FireOne(const std::string& name, int weapon, int power) { return Fire(name, weapon, power).at(0); }

  TProbe* Cover(Int order, Float life, Int time) { return Target(-80, -80, order, life, time, kCoverImage); }

  // Only membership is tested. The pointer is compared and never dereferenced, so it works for
  // shots that have already left.
  bool Alive(const TGameObject* object) { return game.GameObjectList.Contains(object); }
  size_t Shots() {
    size_t n = 0;
    // An object counts as a shot by its order 5, which every weapon class asserts at creation.
    for (TGameObject* object : game.GameObjectList) n += object->order == 5;
    return n;
  }
  // The effects played since the last call.
  std::vector<Int> Effects() {
    std::vector<Int> effects;
    for (const platform::AudioEvent& e : platform.AudioLog()) {
      // Subtracting max_img turns the sound number into the effect number the tables use, such as
      // 21 for TWeapon2.
      if (e.kind == platform::AudioEvent::kPlay) effects.push_back(e.sound - game.max_img);
    }
    // Clearing the log makes each call report only newer sounds. Tests call Effects() once before
    // Collide to drop the creation sound.
    platform.ClearAudioLog();
    return effects;
  }
  size_t Sparks() { return game.GameObjectList.CountOf<TBoom1b>(); }
};

// napr 3 aims straight up (270). The facing shot turns in 45-degree steps, while napr 0 and 9 give
// 0. The fast shot only leans 22.5 degrees off 270: napr 1, 2 and 8 give 247.5, napr 4, 5 and 6
// give 292.5, and napr 3 and 7 keep 270.
TEST(WeaponAngles, FacingAndFastShotsFollowNapr) {
  const struct {
    Byte napr;
    Float facing, fast;
  } cases[] = {{0, 0, 0},     {1, 180, 247.5f}, {2, 225, 247.5f}, {3, 270, 270},       {4, -45, 292.5f},
               {5, 0, 292.5f}, {6, 45, 292.5f},  {7, 90, 270},     {8, 135, 247.5f}, {9, 0, 0}};
  for (const auto& c : cases) {
    Arena a;
    a.game.napr = c.napr;
    // int{} makes the Byte print as a number in failure output.
    EXPECT_EQ(a.FireOne("TWeapon2", 2, 1)->angle, c.facing) << int{c.napr};
    EXPECT_EQ(a.FireOne("TWeapon9", 9, 1)->angle, c.fast) << int{c.napr};
  }
}

TEST(WeaponCreation, ByPowerFromTheShipAt112And144) {
  const struct {
    const char* name;
    int weapon, power;
    Int image, second_image;  // second_image: the right shot of the pair
    double x, y;
    Float speed, life, dmg, angle;
    Int functions, effect;
  } cases[] = {
      {"TWeapon2", 2, 1, 1826, 0, 116, 154, 4, 1, 1, 270, 1, 21},
      {"TWeapon2", 2, 2, 1827, 0, 116, 154, 6, 2, 2, 270, 2, 21},
      {"TWeapon2", 2, 3, 1828, 0, 108, 144, 8, 3, 3, 270, 3, 21},
      {"TWeapon2", 2, 4, 1828, 0, 108, 144, 8, 3, 3, 270, 3, 21},
      {"TWeapon3", 3, 1, 1838, 0, 116, 154, 0.9375f, 16, 1, 270, 1, 12},
      {"TWeapon3", 3, 2, 1840, 0, 108, 144, 1.875f, 512, 2, 270, 2, 12},
      {"TWeapon3", 3, 3, 1840, 0, 108, 144, 2.8f, 512, 3, 270, 3, 12},
      {"TWeapon3", 3, 7, 1840, 0, 108, 144, 2.8f, 512, 3, 270, 3, 12},
      {"TWeapon9", 9, 1, 1845, 0, 108, 148, 15, 1, 1, 270, 1, 34},
      {"TWeapon9", 9, 2, 1845, 0, 108, 152, 18.75f, 2, 2, 270, 2, 34},
      {"TWeapon9", 9, 3, 1844, 0, 108, 143, 29.75f, 3, 3, 270, 3, 34},
      {"TWeapon9", 9, 4, 1844, 0, 108, 143, 29.75f, 3, 3, 270, 3, 34},
      {"TWeapon10", 10, 1, 1842, 1847, 120, 144, 2.75f, 1, 1, 157.5f, 1, 30},
      {"TWeapon10", 10, 2, 1842, 1847, 120, 144, 3.75f, 2, 2, 157.5f, 2, 30},
      {"TWeapon10", 10, 3, 1844, 1844, 108, 144, 5.625f, 3, 3, 157.5f, 3, 30},
      {"TWeapon10", 10, 4, 1844, 1844, 108, 144, 5.625f, 3, 3, 157.5f, 3, 30},
      // The orb stands at (0, 0) until its first step puts it beside the ship.
      {"TWeapon4", 4, 1, 1834, 0, 0, 0, 8, 0, 1, 77.5f, 0, 21},
      {"TWeapon4", 4, 2, 1834, 0, 0, 0, 16, 0, 2, 55, 0, 21},
      {"TWeapon4", 4, 3, 1836, 0, 0, 0, 16, 0, 3, 55, 0, 21},
      {"TWeapon4", 4, 4, 1836, 0, 0, 0, 16, 0, 3, 55, 0, 21},
      {"TWeapon5", 5, 1, 1838, 0, 146, 140, 6, 32, 1, 77.5f, 1, 21},
      {"TWeapon5", 5, 2, 1838, 0, 144, 132, 12, 32, 2, 55, 2, 21},
      {"TWeapon5", 5, 3, 1840, 0, 136, 124, 12, 32, 3, 55, 3, 21},
      {"TWeapon5", 5, 4, 1840, 0, 136, 124, 12, 32, 3, 55, 3, 21},
  };
  // The ship stands at (112, 144) in a fresh Arena, so TWeapon2 at power 1 appears 4 right and 10
  // below it, at (116, 154). In every table row, power 4 (and power 7 for TWeapon3) gives the same
  // values as power 3.
  for (const auto& c : cases) {
    Arena a;
    const std::vector<TGameObject*> made = a.Fire(c.name, c.weapon, c.power);
    const std::string at = std::string(c.name) + " power " + std::to_string(c.power);
    // Only TWeapon10 makes a pair. All other classes must append exactly one object.
    ASSERT_EQ(made.size(), c.second_image ? 2u : 1u) << at;
    for (TGameObject* shot : made) {
      EXPECT_EQ(shot->X, c.x) << at;
      EXPECT_EQ(shot->Y, c.y) << at;
      EXPECT_EQ(shot->speed, c.speed) << at;
      EXPECT_EQ(shot->Life, c.life) << at;
      EXPECT_EQ(shot->dmg, c.dmg) << at;
      EXPECT_EQ(shot->Functions, c.functions) << at;
      EXPECT_EQ(shot->order, 5) << at;
    }
    EXPECT_EQ(made[0]->Image, c.image) << at;
    EXPECT_EQ(made[0]->angle, c.angle) << at;
    if (c.second_image) {
      EXPECT_EQ(made[1]->Image, c.second_image) << at;
      // The right shot flies at 22.5 while the left one flies at 157.5, mirrored about the
      // vertical.
      EXPECT_EQ(made[1]->angle, 22.5f) << at;
    }
    EXPECT_EQ(a.Effects(), std::vector<Int>{c.effect}) << at;  // once, also for the pair
  }
}

// The orb's offset from the ship by power: higher power pulls it closer in X and lifts it further
// up. Power 4 matches power 3.
TEST(WeaponCreation, OrbOffsetByPower) {
  const struct {
    int power;
    Float x, y;
  } cases[] = {{1, 44, -8}, {2, 42, -16}, {3, 34, -24}, {4, 34, -24}};
  for (const auto& c : cases) {
    Arena a;
    auto* orb = static_cast<TWeapon4*>(a.FireOne("TWeapon4", 4, c.power));
    EXPECT_EQ(orb->X_YellowOrb, c.x);
    EXPECT_EQ(orb->Y_YellowOrb, c.y);
  }
}

// Which layers each class strikes, what one hit costs it, and what an
// absorbing target costs it.
TEST(WeaponHitChain, LayersAndLifeLostByClass) {
  const struct {
    const char* name;
    int weapon, power;
    std::vector<Int> layers_hit;
    Float lost_on_hit, lost_on_absorb;
  } cases[] = {
      {"TWeapon2", 2, 2, {2, 3}, 1, 1},     {"TWeapon3", 3, 1, {2, 3}, 1, 1}, {"TWeapon3", 3, 2, {2, 3, 4}, 1, 1},
      {"TWeapon4", 4, 3, {3, 4}, 0, 0},     {"TWeapon5", 5, 2, {2, 3}, 0, 0}, {"TWeapon9", 9, 3, {3}, 1, 0},
      {"TWeapon10", 10, 2, {3}, 1, 0},
  };
  for (const auto& c : cases) {
    const std::string at = std::string(c.name) + " power " + std::to_string(c.power);
    // Each layer gets a fresh Arena, so a target or shot from an earlier layer cannot absorb or
    // block the hit.
    for (Int layer = 1; layer <= 6; ++layer) {
      Arena a;
      // With attack 2, a struck target loses 2 times the power. For TWeapon3 at power 2, 20 falls
      // to 16.
      a.game.attack = 2;
      TGameObject* shot = a.FireOne(c.name, c.weapon, c.power);
      // A Life of 5 leaves room to see a loss of 0 or 1 without the shot dying.
      shot->Life = 5;
      // The hit rectangle lies `speed` below the image.
      TProbe* target = a.Target(shot->X, shot->Y + shot->speed, layer, 20, 0);
      shot->Collide(a.game);
      const bool hit = std::find(c.layers_hit.begin(), c.layers_hit.end(), layer) != c.layers_hit.end();
      EXPECT_EQ(target->Life, hit ? 20 - 2.0f * static_cast<Float>(c.power) : 20) << at << " layer " << layer;
      EXPECT_EQ(shot->Life, hit ? 5 - c.lost_on_hit : 5) << at << " layer " << layer;
    }
    Arena a;
    TGameObject* shot = a.FireOne(c.name, c.weapon, c.power);
    shot->Life = 5;
    // Life -1 marks a target that absorbs the shot. It keeps its Life and plays effect 18, and the
    // shot loses lost_on_absorb.
    TProbe* absorber = a.Target(shot->X, shot->Y + shot->speed, 3, -1, 0);
    // Drops the creation sound, so only the sounds of the collision are compared.
    a.Effects();
    shot->Collide(a.game);
    EXPECT_EQ(absorber->Life, -1) << at;
    EXPECT_EQ(shot->Life, 5 - c.lost_on_absorb) << at;
    EXPECT_EQ(a.Effects(), std::vector<Int>{18}) << at;
  }
}

// A target with Time below 0 is a boss part. It is only struck while boss_dmg_time is 0. With
// attack 3 and dmg 2 a hit removes 6: 5 becomes -1, and a boss part at 0 becomes -6, with a spark
// (effect 3). A plain target at Life 0 is passed over. Off the damage frame the boss part is
// untouched.
TEST(WeaponHitChain, SpecialShotOnAndOffItsDamageFrame) {
  const struct {
    Float life;
    Int time;
    bool damage_frame;
    Float life_after;
    std::vector<Int> effects;  // 3 is the spark's own
    size_t sparks;
    Float lost;
  } cases[] = {
      {5, 0, true, -1, {17}, 0, 1},     {5, 0, false, -1, {17}, 0, 1},  {0, 0, true, 0, {}, 0, 0},
      {0, 0, false, 0, {}, 0, 0},       {-1, 0, true, -1, {18}, 0, 1},  {-1, 0, false, -1, {18}, 0, 1},
      {-1, -5, true, -1, {18}, 0, 1},   {-1, -5, false, -1, {18}, 0, 1}, {5, -5, true, -1, {3}, 1, 1},
      {5, -5, false, 5, {}, 0, 0},      {0, -5, true, -6, {3}, 1, 1},    {0, -5, false, 0, {}, 0, 0},
  };
  for (const auto& c : cases) {
    Arena a({{1827, {8, 24}}});
    a.game.attack = 3;
    auto* shot = static_cast<TWeapon2*>(a.FireOne("TWeapon2", 2, 2));  // 8 x 24 at (116, 154), dmg 2
    shot->Life = 5;
    // boss_dmg_time 0 puts the shot on its damage frame, and 3 keeps it off.
    shot->boss_dmg_time = c.damage_frame ? 0 : 3;
    TProbe* target = a.Target(110, 150, 3, c.life, c.time);
    a.Effects();
    shot->Collide(a.game);
    const std::string at = std::to_string(c.life) + "," + std::to_string(c.time) + (c.damage_frame ? " on" : " off");
    EXPECT_EQ(target->Life, c.life_after) << at;
    EXPECT_EQ(a.Effects(), c.effects) << at;
    EXPECT_EQ(shot->Life, 5 - c.lost) << at;
    ASSERT_EQ(a.Sparks(), c.sparks) << at;
    a.game.GameObjectList.ForEachOf<TBoom1b>([&](TBoom1b& spark) {
      // Worked number: 116 + 8 / 2 - 8 = 112 in X, and 154 + 24 / 2 - 8 = 158 in Y.
      EXPECT_EQ(spark.X, 116 + 4 - 8) << at;  // the shot's centre less 8
      EXPECT_EQ(spark.Y, 154 + 12 - 8) << at;
    });
  }
}

TEST(WeaponHitChain, OneShotHitsEveryTargetItOverlapsAndGivesOneSlotBack) {
  Arena a;
  a.game.attack = 2;
  TSpaceShipManagement::Create(a.game, 112, 144);
  TGameObject* controller = *a.game.GameObjectList.begin();
  // dmg 1 stands for the one slot the shot holds. The shot must return it when it dies.
  controller->dmg = 1;
  TGameObject* shot = a.FireOne("TWeapon2", 2, 3);  // Life 3; strikes [108, 124) x [152, 168)
  std::vector<TProbe*> targets = {a.Target(100, 140, 3, 10, 0), a.Target(110, 150, 2, 10, 0),
                                  a.Target(115, 160, 3, 10, 0)};
  shot->Collide(a.game);
  // Each target falls from 10 by attack 2 times power 3, to 4. The third hit spends the shot's
  // last Life.
  for (TProbe* t : targets) EXPECT_EQ(t->Life, 4);
  EXPECT_FALSE(a.Alive(shot));
  // The shot died in Collide, so its slot is back and the count is 0.
  EXPECT_EQ(controller->dmg, 0);
}

// The hit rectangle is the image moved down by the shot's speed (4 here).
TEST(WeaponHitScan, RectangleMovedDownBySpeed) {
  const struct {
    double dx, dy;
    bool hit;
  } cases[] = {
      {0, 16, true},     // wholly below the drawn image, inside the band
      {0, 19.5, true},   {0, 20, false},  // touching edges do not overlap
      {0, -12, false},   // only in the image's top 4 pixels
      {0, -11.5, true},  {15.5, 0, true}, {16, 0, false}, {-15.5, 0, true}, {-16, 0, false},
  };
  for (const auto& c : cases) {
    Arena a;
    TGameObject* shot = a.FireOne("TWeapon2", 2, 1);  // 16 x 16 at (116, 154)
    // Both Lives are 100, so one hit shows as a drop in the target's Life without either side
    // dying.
    shot->Life = 100;
    TProbe* target = a.Target(116 + c.dx, 154 + c.dy, 3, 100, 0);
    shot->Collide(a.game);
    EXPECT_EQ(target->Life < 100, c.hit) << c.dx << "," << c.dy;
  }
}

// The boss-approach trigger and the immortal blob set Life from outside: the
// shot still scans that frame, then dies and gives its slot back; the orb
// takes no notice.
TEST(WeaponLife, SetFromOutside) {
  const struct {
    const char* name;
    int weapon;
    Float set_to;
    bool dies;
  } cases[] = {
      {"TWeapon2", 2, 0, true},   {"TWeapon3", 3, -1, true}, {"TWeapon5", 5, 0, true}, {"TWeapon9", 9, -1, true},
      {"TWeapon10", 10, 0, true}, {"TWeapon4", 4, 0, false}, {"TWeapon4", 4, -1, false},
  };
  for (const auto& c : cases) {
    Arena a;
    a.game.weapon = static_cast<Byte>(c.weapon);
    // Chips, price and shot count are set so the firing does not end for want of chips within
    // these ticks.
    a.game.use_chip = 3;
    a.game.chip = 30;
    a.game.shot = 10;
    TSpaceShipManagement::Create(a.game, 112, 144);
    TGameObject* controller = *a.game.GameObjectList.begin();
    const std::vector<TGameObject*> shots = a.Fire(c.name, c.weapon, 1);
    // Fire bypasses the controller, so the slots the shots hold are entered by hand, one per shot.
    controller->dmg = static_cast<Float>(shots.size());
    TProbe* cover = a.Cover(3, 1000, 0);
    for (TGameObject* shot : shots) shot->Life = c.set_to;
    a.Tick();
    // Each shot still strikes the cover once in the tick its Life was set, so 1000 falls by the
    // number of shots.
    EXPECT_EQ(cover->Life, 1000 - static_cast<Float>(shots.size())) << c.name;
    for (TGameObject* shot : shots) EXPECT_EQ(a.Alive(shot), !c.dies) << c.name;
    EXPECT_EQ(controller->dmg, c.dies ? 0 : static_cast<Float>(shots.size())) << c.name;
    a.Tick();
    a.Tick();
    if (!c.dies) {
      // The orb ignores its own Life and strikes the cover on each of the three ticks: 1000 - 3 =
      // 997.
      EXPECT_EQ(cover->Life, 997) << c.name;
    }
  }
}

// Against a boss part (Time below 0) a shot deals damage only on its damage
// frames: every 8th frame, every 16th for the heavy shot.
TEST(WeaponDamageFrames, AgainstABossPart) {
  const struct {
    const char* name;
    int weapon, power;
    std::vector<int> frames;
  } cases[] = {
      {"TWeapon2", 2, 3, {8, 16}},               // then leaves the top on frame 23
      {"TWeapon3", 3, 1, {16, 32}},
      {"TWeapon4", 4, 1, {8, 16, 24, 32, 40}},
      {"TWeapon5", 5, 1, {8, 16, 24, 32, 40}},
      {"TWeapon9", 9, 1, {8}},                   // its one Life spent
      {"TWeapon10", 10, 2, {8, 16}},             // both shots on the same frames
  };
  for (const auto& c : cases) {
    Arena a;
    a.game.weapon = static_cast<Byte>(c.weapon);
    a.game.use_chip = 3;
    a.game.chip = 30;
    a.game.shot = 10;
    a.Fire(c.name, c.weapon, c.power);
    // Time -1 makes the cover a boss part, so it loses Life only on the shot's damage frames.
    TProbe* part = a.Cover(3, 1000, -1);
    std::vector<int> frames;
    // Forty frames, recording each frame number on which the part's Life fell.
    for (int i = 0; i < 40; ++i) {
      const Float before = part->Life;
      a.Run();
      if (part->Life < before) frames.push_back(a.frame);
    }
    EXPECT_EQ(frames, c.frames) << c.name;
  }
}

// The frame in which each shot leaves the list, and where it then was.
TEST(WeaponFlight, LeavesTheScreen) {
  const struct {
    const char* name;
    int weapon, power;
    Byte napr;
    int frame;
    double x, y;  // of the first shot at that frame
  } cases[] = {
      {"TWeapon2", 2, 1, 3, 47, 116, -34},           // straight up
      {"TWeapon2", 2, 1, 8, 14, 76.40, 193.60},      // down and left, out at the bottom
      {"TWeapon2", 2, 1, 1, 38, -36, 154},           // left
      {"TWeapon3", 3, 1, 3, 199, 116, -32.5625},     // 0.9375 a frame from Y 154
      {"TWeapon3", 3, 3, 3, 63, 108, -32.4},
      {"TWeapon9", 9, 3, 3, 6, 108, -35.5},
      {"TWeapon9", 9, 1, 6, 13, 182.62, -32.16},     // down and right: up and to the right
      {"TWeapon10", 10, 1, 3, 46, 3.13, 192.41},     // the left one; the right one below
      {"TWeapon5", 5, 1, 3, 303, 100.29, -33.30},
  };
  for (const auto& c : cases) {
    Arena a;
    a.game.napr = c.napr;
    const std::vector<TGameObject*> shots = a.Fire(c.name, c.weapon, c.power);
    const std::string at = std::string(c.name) + " power " + std::to_string(c.power);
    while (a.frame < 1000 && a.Alive(shots[0])) a.Tick();
    // Worked number for straight up: 154 - 47 * 4 = -34. Left: 116 - 38 * 4 = -36.
    EXPECT_EQ(a.frame, c.frame) << at;
    EXPECT_NEAR(shots[0]->X, c.x, 0.01) << at;
    EXPECT_NEAR(shots[0]->Y, c.y, 0.01) << at;
    if (shots.size() == 2) {
      EXPECT_FALSE(a.Alive(shots[1])) << at;  // the pair leaves together
      // Both shots of the pair start at X 120 with angles mirrored about the vertical, so the
      // right one stands at 240 minus the left one's X.
      EXPECT_NEAR(shots[1]->X, 240 - c.x, 0.01) << at;
      EXPECT_NEAR(shots[1]->Y, c.y, 0.01) << at;
    }
  }
}

TEST(WeaponFlight, CorkscrewDipsFirstThenClimbs) {
  Arena a;
  TGameObject* shot = a.FireOne("TWeapon5", 5, 1);
  EXPECT_EQ(shot->X, 146);
  EXPECT_EQ(shot->Y, 140);
  a.Tick();
  // The first step moves the corkscrew 5.5 down and barely sideways. The climb comes later, as
  // LeavesTheScreen shows it leaving at the top.
  EXPECT_NEAR(shot->X, 146.10, 0.01);
  EXPECT_NEAR(shot->Y, 145.50, 0.01);
  a.Tick();
  EXPECT_NEAR(shot->X, 145.01, 0.01);
  EXPECT_NEAR(shot->Y, 150.90, 0.01);
  EXPECT_EQ(shot->Image, 1839);  // the second image from the second frame
}

TEST(WeaponFlight, OrbCirclesTheShipWhereverItFlies) {
  Arena a;
  a.game.weapon = 4;
  a.game.use_chip = 3;
  a.game.chip = 300;
  a.game.shot = 100;
  auto* orb = static_cast<TWeapon4*>(a.FireOne("TWeapon4", 4, 2));
  for (int i = 0; i < 16; ++i) {
    a.Tick();
    // 16 steps of 16 pixels close the polygon.
    EXPECT_EQ(orb->X, a.game.X_Player + orb->X_YellowOrb);
    EXPECT_EQ(orb->Y, a.game.Y_Player + orb->Y_YellowOrb);
    // Moving the player each frame checks that the orb follows the ship rather than a fixed point.
    a.game.X_Player += 1;
  }
  // After 16 steps the offset is back at its power-2 start, (42, -16).
  EXPECT_NEAR(orb->X_YellowOrb, 42, 1e-3);
  EXPECT_NEAR(orb->Y_YellowOrb, -16, 1e-3);
  EXPECT_EQ(orb->Image, 1834);  // 1834, 1835 in turn every two frames
}

// ------------------------------------------------------------- through the controller

struct Flight : Arena {
  // Taken as the first list object, just after Create on a fresh Arena.
  TGameObject* controller = nullptr;
  Flight() {
    TSpaceShipManagement::Create(game, 112, 144);
    controller = *game.GameObjectList.begin();
  }
  // Selects weapon n at `power` and holds left Ctrl for one frame.
  void FireOnce(int weapon, int power, Int chips, Int price) {
    game.weapon = static_cast<Byte>(weapon);
    game.SetWeaponPower(weapon, static_cast<Byte>(power));
    game.chip = chips;
    game.use_chip = price;
    // The shot count is what the chips can buy. For 10 chips at a price of 3, that is 3.
    game.shot = chips / price;
    // The key is held for exactly one Run and then released, so only one firing starts.
    platform.PressKeyNow(kKeyLeftControl);
    Run();
    platform.ReleaseKeyNow(kKeyLeftControl);
  }
};

// Every firing ends by itself (the orb when its chips run out) and gives back
// exactly the slots it took.
TEST(WeaponThroughController, EveryFiringGivesItsSlotsBack) {
  const struct {
    int weapon;
    size_t shots;
    Int chips_left;  // of 10 at a price of 3
  } cases[] = {{2, 1, 7}, {3, 1, 7}, {4, 1, 1}, {5, 1, 7}, {9, 1, 7}, {10, 2, 7}};
  for (const auto& c : cases) {
    for (int power = 1; power <= 4; ++power) {
      Flight f;
      f.FireOnce(c.weapon, power, 10, 3);
      const std::string at = "weapon " + std::to_string(c.weapon) + " power " + std::to_string(power);
      EXPECT_EQ(f.Shots(), c.shots) << at;
      EXPECT_EQ(f.controller->dmg, static_cast<Float>(c.shots)) << at;
      while (f.frame < 1000 && f.Shots() > 0) f.Run();
      EXPECT_LT(f.frame, 1000) << at;
      EXPECT_EQ(f.controller->dmg, 0) << at;
      // The controller's angle must be back at 0 once the shots are gone.
      EXPECT_EQ(f.controller->angle, 0) << at;
      // One payment of 3 leaves 7. The orb keeps paying until 1 chip is left.
      EXPECT_EQ(f.game.chip, c.chips_left) << at;
    }
  }
}

TEST(WeaponThroughController, OrbPaysEvery64FramesUntilTheChipsRunOut) {
  Flight f;
  f.FireOnce(4, 1, 10, 3);
  std::vector<std::pair<int, Int>> payments;
  int gone = 0;
  while (f.frame < 300 && gone == 0) {
    const Int before = f.game.chip;
    f.Run();
    if (f.game.chip != before) payments.push_back({f.frame, f.game.chip});
    if (f.Shots() == 0) gone = f.frame;
  }
  // The orb pays 3 every 64 frames: 10 falls to 7, 4 and then 1.
  EXPECT_EQ(payments, (std::vector<std::pair<int, Int>>{{64, 7}, {128, 4}, {192, 1}}));
  // One frame after the last payment, 1 chip is below the price of 3, and the orb leaves.
  EXPECT_EQ(gone, 193);
  EXPECT_EQ(f.controller->dmg, 0);
}

TEST(WeaponThroughController, OrbEndsWhenAnotherWeaponIsSelectedAndStrikesOnceMore) {
  Flight f;
  TProbe* enemy = f.Cover(3, 1000, 0);
  f.FireOnce(4, 3, 10, 3);
  f.Run(9);
  // At power 3 the orb strikes 3 per frame. The firing frame plus 9 runs make 10 strikes.
  EXPECT_EQ(enemy->Life, 1000 - 10 * 3);
  f.game.weapon = 2;
  f.Run();
  EXPECT_EQ(f.Shots(), 0u);
  EXPECT_EQ(enemy->Life, 1000 - 11 * 3);  // its last Collide, in the frame it left
  EXPECT_EQ(f.controller->dmg, 0);
  // No 64-frame payment came due before the switch, so all 10 chips remain.
  EXPECT_EQ(f.game.chip, 10);
}

// ------------------------------------------------------------- the main gun

TEST(MainGun, LevelsByChips) {
  const struct {
    Int chips;
    Int image, image_drawn_first;
    Float speed;
    double x;
    Int functions;
  } cases[] = {
      {99, 1854, 1854, 3.667f, 121, 0},  {100, 1891, 1892, 5.625f, 117, 1}, {199, 1891, 1892, 5.625f, 117, 1},
      {200, 1893, 1894, 7.5f, 113, 2},   {2399, 1893, 1894, 7.5f, 113, 2},  {2400, 1895, 1896, 11.25f, 105, 3},
  };
  for (const auto& c : cases) {
    Arena a;
    a.game.chip = c.chips;
    TGameObject* shot = a.FireOne("TWeapon1", 1, 1);
    EXPECT_EQ(shot->Image, c.image) << c.chips;
    EXPECT_EQ(shot->speed, c.speed) << c.chips;
    EXPECT_EQ(shot->X, c.x) << c.chips;
    EXPECT_EQ(shot->Y, 152) << c.chips;
    EXPECT_EQ(shot->Functions, c.functions) << c.chips;
    EXPECT_EQ(a.Effects(), std::vector<Int>{11}) << c.chips;
    a.game.chip = 0;  // spending chips later changes nothing in flight
    a.Tick();
    EXPECT_EQ(shot->Image, c.image_drawn_first) << c.chips;
    // One tick moves the shot up by exactly its speed. For 99 chips, Y is 152 - 3.667.
    EXPECT_EQ(shot->Y, 152.0 - c.speed) << c.chips;
  }
}

TEST(MainGun, HitChain) {
  const struct {
    Float life;
    Int time;
    Float life_after;
    std::vector<Int> effects;
    size_t sparks;
    bool dies;
  } cases[] = {
      {-1, 0, -1, {18}, 0, true},  {-1, -5, -1, {18}, 0, true}, {5, 0, 3, {17}, 0, true},
      {5, -5, 3, {17, 3}, 1, true}, {0, 0, 0, {}, 0, false},     {0, -5, 0, {}, 0, false},
  };
  for (const auto& c : cases) {
    Flight f;
    f.game.attack = 2;
    // Angle 1 is set so the test can see the dying shot reset it to 0.
    f.controller->angle = 1;
    TGameObject* shot = f.FireOne("TWeapon1", 1, 1);
    // The target sits at the shot's own position, so Collide is sure to overlap it.
    TProbe* target = f.Target(shot->X, shot->Y, 2, c.life, c.time);
    f.Effects();
    shot->Collide(f.game);
    const std::string at = std::to_string(c.life) + "," + std::to_string(c.time);
    EXPECT_EQ(target->Life, c.life_after) << at;
    EXPECT_EQ(f.Effects(), c.effects) << at;
    EXPECT_EQ(f.Sparks(), c.sparks) << at;
    // A target at Life 0 is passed over and the shot lives on. An absorber at -1 still ends the
    // shot.
    EXPECT_EQ(f.Alive(shot), !c.dies) << at;
    EXPECT_EQ(f.controller->angle, c.dies ? 0 : 1) << at;
  }
}

}  // namespace

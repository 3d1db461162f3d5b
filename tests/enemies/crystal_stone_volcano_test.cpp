#include "enemies/crystal_stone_volcano.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/explosions.h"
#include "enemy_checks.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/tile_map.h"
#include "platform/random.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

constexpr Int kCrystalId = 62;
constexpr Int kStoneId = 63;
constexpr Int kVolcanoId = 64;

// The two objects of a new volcano: its cone and its hit box.
std::pair<TVolcano*, TVolcano*> MakeVolcano(Game& game) {
  Make(game, kVolcanoId);
  const std::vector<TVolcano*> all = All<TVolcano>(game);
  return {all[all.size() - 2], all[all.size() - 1]};
}

TEST(CrystalStoneVolcano, CrystalAndStoneStartAtARandomPointFromTheFactory) {
  const struct {
    Int id;
    const std::type_info& type;
    Int image;
    Float life, dmg;  // at level_multiplier 3
    double width, height;  // X and Y are drawn in that order from [0, width), [0, height)
  } rows[] = {
      {kCrystalId, typeid(TSmallCrystal), 1245, 3, 1.5f, 240, 176},
      {kStoneId, typeid(TStone), 1241, 13.5f, 6, 256, 192},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.level_multiplier = 3;
    w.game.X_bg = 48;
    w.game.Y_bg = 64;
    platform::Random same;
    const double x = same.Rnd(r.width, 0);
    const double y = same.Rnd(r.height, 0);
    TGameObject& object = *Make(w.game, r.id);
    EXPECT_EQ(w.game.GameObjectList.Count(), 1u);
    ExpectStartValues(object, {r.type, r.image, 1, r.life, r.dmg, y});
    EXPECT_EQ(object.X, x);
    EXPECT_EQ(object.speed, 0);
    EXPECT_EQ(object.Functions, 0);
  }
}

// The cone and the hit box stand on the cell without the scroll taken off,
// and share a new group number, never 0.
TEST(CrystalStoneVolcano, VolcanoIsAConeAndAHitBoxOfANewGroup) {
  const struct {
    Byte monster;
    Int group;
  } cases[] = {{0, 1}, {63, 64}, {254, 255}, {255, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.monster));
    World w;
    w.game.level_multiplier = 3;
    w.game.monster = c.monster;
    w.game.X_bg = 48;
    w.game.Y_bg = 64.5f;
    w.game.bg_speed = 0.75f;
    const auto [cone, hit_box] = MakeVolcano(w.game);
    ASSERT_EQ(w.game.GameObjectList.Count(), 2u);
    EXPECT_EQ(First(w.game), cone);
    EXPECT_EQ(w.game.monster, c.group);

    EXPECT_EQ(cone->X, 48);
    EXPECT_EQ(cone->Y, 32.5);
    EXPECT_EQ(cone->Image, 1291);
    EXPECT_EQ(cone->Life, 1);
    EXPECT_EQ(cone->dmg, 0);
    EXPECT_EQ(cone->order, 1);
    EXPECT_EQ(cone->Functions, 0);
    EXPECT_EQ(cone->bg_function, c.group);

    EXPECT_EQ(hit_box->X, 80);
    EXPECT_EQ(hit_box->Y, 40.5);
    EXPECT_EQ(hit_box->Image, 2);
    EXPECT_EQ(hit_box->Life, 6);
    EXPECT_EQ(hit_box->dmg, 1);
    EXPECT_EQ(hit_box->order, 2);
    EXPECT_EQ(hit_box->Functions, 2);
    EXPECT_EQ(hit_box->bg_function, c.group);
  }
}

TEST(CrystalStoneVolcano, CrystalAndStoneBlinkInPlaceUntouchableUntilTheir90thFrame) {
  const struct {
    Int id;
    Int sprite;
    Float speed;
  } rows[] = {{kCrystalId, 1245, 3.75f}, {kStoneId, 1241, 1.4f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    World w;
    w.game.X_Player = 100;
    w.game.Y_Player = 150;
    TGameObject* object = Make(w.game, r.id);
    object->X = 120;
    object->Y = 80;
    for (int update = 1; update <= 89; ++update) {
      Pass(w.game);
      EXPECT_EQ(object->Image, update % 2 == 1 ? 1 : r.sprite) << update;
      EXPECT_EQ(object->order, 1) << update;
      EXPECT_EQ(object->X, 120) << update;
      EXPECT_EQ(object->Y, 80) << update;
    }
    Pass(w.game);
    EXPECT_EQ(object->Functions, 1);
    EXPECT_EQ(object->order, 3);
    EXPECT_EQ(object->speed, r.speed);
    EXPECT_GE(object->Image, r.sprite);
    EXPECT_LE(object->Image, r.sprite + 3);
    // It moves off in the frame it wakes.
    EXPECT_NEAR(object->X, 120 + r.speed * Cos(object->angle), 1e-5);
    EXPECT_NEAR(object->Y, 80 + r.speed * Sin(object->angle), 1e-5);
  }
}

// The aim runs toward a point 12 left of and 14 above the ship's corner and
// truncates toward zero: -100 flies straight up, 80.5 at 67.5.
TEST(CrystalStoneVolcano, CrystalFliesOneLineAtItsShiftedAimSnappedTo22_5Degrees) {
  const struct {
    double aim;
    Float angle;
  } cases[] = {{-100, -90}, {80.5, 67.5f}, {-10, 0}, {-260, -247.5f}, {44, 22.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    World w;
    TGameObject* crystal = Make(w.game, kCrystalId);
    crystal->X = 120;
    crystal->Y = 90;
    for (int update = 1; update <= 89; ++update) crystal->UpdateState(w.game);
    ShipAt(w.game, 120, 90, c.aim, -12, -14);
    crystal->UpdateState(w.game);
    EXPECT_EQ(crystal->angle, c.angle);
    // The line is never changed, wherever the ship goes.
    ShipAt(w.game, crystal->X, crystal->Y, c.aim + 90, -12, -14);
    for (int update = 91; update <= 94; ++update) crystal->UpdateState(w.game);
    EXPECT_EQ(crystal->angle, c.angle);
    EXPECT_NEAR(crystal->X, 120 + 5 * 3.75 * Cos(c.angle), 1e-5);
    EXPECT_NEAR(crystal->Y, 90 + 5 * 3.75 * Sin(c.angle), 1e-5);
  }
}

TEST(CrystalStoneVolcano, CrystalSparklesThroughItsFourSpritesOnceAwake) {
  World w;
  TGameObject* crystal = Make(w.game, kCrystalId);
  std::set<Int> blinking;
  std::set<Int> awake;
  for (int update = 1; update <= 600; ++update) {
    crystal->X = 120;
    crystal->Y = 90;
    crystal->UpdateState(w.game);
    (update < 90 ? blinking : awake).insert(crystal->Image);
  }
  EXPECT_EQ(blinking, (std::set<Int>{1, 1245}));
  EXPECT_EQ(awake, (std::set<Int>{1245, 1246, 1247, 1248}));
}

// Each aim is taken from where the stone is in that frame, before it moves.
TEST(CrystalStoneVolcano, StoneAimsOnFrames90_114_138FromWhereItIs) {
  const struct {
    int update;
    double aim;
    Float angle;
  } aims[] = {{90, -100, -90}, {114, 80.5, 67.5f}, {138, -190, -180}};
  World w;
  TGameObject* stone = Make(w.game, kStoneId);
  stone->X = 120;
  stone->Y = 100;
  std::vector<int> aimed_on;
  for (int update = 1; update <= 160; ++update) {
    for (const auto& a : aims) {
      if (a.update == update) ShipAt(w.game, stone->X, stone->Y, a.aim, 12, 14);
    }
    // Between aims the ship goes elsewhere; the stone keeps its line.
    if (update == 100 || update == 125 || update == 150) ShipAt(w.game, stone->X, stone->Y, 30, 12, 14);
    const Float before = stone->angle;
    Pass(w.game);
    ASSERT_TRUE(w.game.GameObjectList.Contains(stone)) << update;
    if (stone->Time == 0) {
      aimed_on.push_back(update);
      for (const auto& a : aims) {
        if (a.update == update) {
          EXPECT_EQ(stone->angle, a.angle) << update;
        }
      }
    } else {
      EXPECT_EQ(stone->angle, before) << update;
    }
  }
  EXPECT_EQ(aimed_on, (std::vector<int>{90, 114, 138}));
  EXPECT_EQ(stone->speed, 1.4f);
  EXPECT_EQ(stone->Image, 1241);
}

TEST(CrystalStoneVolcano, CrystalStoneAndParticleLeaveByTheirOwnBox) {
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
  } classes[] = {
      {"crystal", [](Game& g) { return Make(g, kCrystalId); }},
      {"stone", [](Game& g) { return Make(g, kStoneId); }},
      {"particle",
       [](Game& g) {
         TVolcanoParticle::Create(g, 0, 0, 0);
         return Last(g);
       }},
  };
  // Strict bounds: -16 and 256 across, -16 and 192 down.
  const struct {
    double x, y;
    bool leaves;
  } places[] = {{-16, 100, false}, {-16.5, 100, true}, {256, 100, false}, {256.5, 100, true},
                {100, -16, false}, {100, -16.5, true}, {100, 192, false}, {100, 192.5, true}};
  for (const auto& c : classes) {
    for (const auto& p : places) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << p.x << ", " << p.y);
      World w;
      TGameObject* object = c.make(w.game);
      object->X = p.x;
      object->Y = p.y;
      // Still: a sleeper stands, and a particle on the ship's corner steers nowhere.
      object->dx = 0;
      object->dy = 0;
      w.game.X_Player = static_cast<Float>(p.x);
      w.game.Y_Player = static_cast<Float>(p.y);
      object->UpdateState(w.game);
      EXPECT_EQ(object->X, p.x);
      EXPECT_EQ(object->Y, p.y);
      EXPECT_EQ(w.game.GameObjectList.Contains(object), !p.leaves);
      EXPECT_EQ(w.game.score, 0);
    }
  }
}

// From its 16th update on, every 16th, from 36 right of and 4 below where
// the cone stood before that frame's scroll; the hit box never spits.
TEST(CrystalStoneVolcano, ConeErupts16FramesApartAndSpitsAParticle) {
  World w;
  w.game.X_bg = 20.5f;
  w.game.Y_bg = 50.25f;
  w.game.bg_speed = 0.75f;
  w.game.level_multiplier = 2;
  platform::Random same;  // the spits are the only draws
  const auto [cone, hit_box] = MakeVolcano(w.game);
  std::vector<std::pair<int, Int>> sprites;
  std::vector<int> spits;
  std::set<TGameObject*> seen;
  for (int update = 1; update <= 64; ++update) {
    const double y_before = cone->Y;
    const Int sprite = cone->Image;
    cone->UpdateState(w.game);
    hit_box->UpdateState(w.game);
    EXPECT_EQ(cone->Y, 18.25 + update * 0.75);
    if (cone->Image != sprite) sprites.emplace_back(update, cone->Image);
    for (TVolcanoParticle* particle : All<TVolcanoParticle>(w.game)) {
      if (!seen.insert(particle).second) continue;
      spits.push_back(update);
      EXPECT_EQ(particle->X, 56);  // Int(20.5 + 36)
      EXPECT_EQ(particle->Y, Trunc(y_before + 4));
      EXPECT_EQ(particle->angle, Trunc(same.Rnd(0, 180)));
      EXPECT_EQ(particle->dx, static_cast<Float>(same.Rnd(-1, 1)));
      EXPECT_EQ(particle->dy, -1);
      EXPECT_EQ(particle->speed, 1);
      EXPECT_EQ(particle->Image, 1265);
      EXPECT_EQ(particle->order, 3);
      EXPECT_EQ(particle->Life, 1);
      EXPECT_EQ(particle->dmg, 6);
    }
  }
  EXPECT_EQ(spits, (std::vector<int>{16, 32, 48, 64}));
  EXPECT_EQ(All<TVolcanoParticle>(w.game).front()->Y, 33);  // Int(29.5 + 4), not Int(30.25 + 4)
  const std::vector<std::pair<int, Int>> expected = {
      {4, 1292},  {8, 1293},  {12, 1292}, {16, 1291}, {20, 1292}, {24, 1293}, {28, 1292}, {32, 1291},
      {36, 1292}, {40, 1293}, {44, 1292}, {48, 1291}, {52, 1292}, {56, 1293}, {60, 1292}, {64, 1291}};
  EXPECT_EQ(sprites, expected);
  EXPECT_EQ(hit_box->Image, 2);
}

TEST(CrystalStoneVolcano, VolcanoScrollsWithTheGroundAndLeavesAtTheBottom) {
  const struct {
    const char* name;
    bool wrecked;
  } rows[] = {{"alive", false}, {"wrecked", true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.X_bg = 0;
    w.game.Y_bg = 0;
    w.game.bg_speed = 2;
    w.game.X_Player = 120;
    w.game.Y_Player = 60;
    const auto [cone, hit_box] = MakeVolcano(w.game);
    if (r.wrecked) hit_box->Life = 0;
    Pass(w.game);
    const Int score = w.game.score;
    EXPECT_EQ(cone->Y, -30);
    EXPECT_EQ(hit_box->Y, -22);
    int cone_out = 0;
    int box_out = 0;
    for (int update = 2; update <= 120; ++update) {
      Pass(w.game);
      if (cone_out == 0 && !w.game.GameObjectList.Contains(cone)) cone_out = update;
      if (box_out == 0 && !w.game.GameObjectList.Contains(hit_box)) box_out = update;
    }
    EXPECT_EQ(cone_out, 113);
    EXPECT_EQ(box_out, 109);
    EXPECT_EQ(w.game.score, score);
  }
}

// Tiles carry their map id in the same field as the group number, and the
// volcano's own cell carries 64: only the cone of the group goes cold.
TEST(CrystalStoneVolcano, DestroyedHitBoxTurnsOnlyItsOwnConeCold) {
  World w;
  w.game.X_Player = 120;
  w.game.Y_Player = 60;
  w.game.monster = 63;
  w.game.X_bg = 16;
  w.game.Y_bg = 96;
  const auto [cone, hit_box] = MakeVolcano(w.game);
  ASSERT_EQ(cone->bg_function, kVolcanoId);
  w.game.X_bg = 160;
  const auto [other_cone, other_box] = MakeVolcano(w.game);

  TBackGround* tile = w.game.GameObjectList.Add(std::make_unique<TBackGround>());
  tile->Y = 96;
  tile->Image = 7;
  tile->bg_function = kVolcanoId;
  tile->Functions = 0;
  TProbe* stranger = TProbe::Create(w.game, "stranger", 3);
  stranger->Image = 1291;
  stranger->bg_function = kVolcanoId;
  stranger->Functions = 0;

  for (int update = 1; update <= 5; ++update) Pass(w.game);
  hit_box->Life = -0.5f;
  Pass(w.game);
  EXPECT_EQ(cone->Image, 1294);
  EXPECT_EQ(cone->Functions, 2);
  EXPECT_EQ(cone->Life, 1);
  EXPECT_EQ(cone->order, 1);
  EXPECT_EQ(tile->Image, 7);
  EXPECT_EQ(tile->Functions, 0);
  EXPECT_EQ(stranger->Image, 1291);
  EXPECT_EQ(stranger->Functions, 0);
  EXPECT_EQ(other_cone->Functions, 0);
  EXPECT_EQ(w.game.score, 500);

  // The cold cone spits no more and shows its cold sprite; the other volcano
  // goes on erupting; the wreck does not die again.
  std::set<TGameObject*> seen;
  for (TVolcanoParticle* particle : All<TVolcanoParticle>(w.game)) seen.insert(particle);
  std::vector<int> spits;
  for (int update = 7; update <= 40; ++update) {
    Pass(w.game);
    EXPECT_EQ(cone->Image, 1294) << update;
    for (TVolcanoParticle* particle : All<TVolcanoParticle>(w.game)) {
      if (seen.insert(particle).second) spits.push_back(update);
    }
  }
  EXPECT_EQ(spits, (std::vector<int>{16, 32}));  // one cone, not two
  EXPECT_EQ(w.game.score, 500);
  EXPECT_TRUE(w.game.GameObjectList.Contains(hit_box));
  EXPECT_EQ(other_box->order, 2);
}

TEST(CrystalStoneVolcano, EachDeathLeavesItsExplosionAndScore) {
  // The offset is added before truncating: at (3.5, 5.25) the volcano's
  // (-7, -8) gives (Int(-3.5), Int(-2.75)) = (-3, -2), not (-4, -3).
  const struct {
    const char* name;
    std::function<TGameObject*(Game&)> make;
    DeathRow death;
  } rows[] = {
      {"crystal", [](Game& g) { return Make(g, kCrystalId); }, {Boom::k1, 3, 5, 170}},
      {"stone", [](Game& g) { return Make(g, kStoneId); }, {Boom::k3, 3, 5, 1000}},
      {"particle",
       [](Game& g) {
         TVolcanoParticle::Create(g, 0, 0, 0);
         return Last(g);
       },
       {Boom::k1, 3, 5, 100}},
      {"volcano hit box", [](Game& g) { return static_cast<TGameObject*>(MakeVolcano(g).second); },
       {Boom::k3, -3, -2, 500, 2, 2}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    w.game.score = kScoreBeforeDeath;
    ExpectDeath(w, *r.make(w.game), r.death, {3.5, 5.25});
  }
}

// Corner against corner; level with the ship in either direction, no steering.
TEST(CrystalStoneVolcano, ParticleSpeedsUpTowardTheShipsQuadrant) {
  const struct {
    double x, y;  // from the ship's corner
    Float dx, dy;
  } cases[] = {
      {-5, -5, 0.1f, 0.1f}, {-5, 5, 0.1f, -0.1f}, {5, -5, -0.1f, 0.1f}, {5, 5, -0.1f, -0.1f},
      {-5, 0, 0, 0},        {5, 0, 0, 0},         {0, -5, 0, 0},        {0, 5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    World w;
    w.game.X_Player = 100;
    w.game.Y_Player = 80;
    TVolcanoParticle::Create(w.game, Trunc(100 + c.x), Trunc(80 + c.y), 90);
    TGameObject* particle = Last(w.game);
    particle->dx = 0;
    particle->dy = 0;
    particle->UpdateState(w.game);
    EXPECT_EQ(particle->dx, c.dx);
    EXPECT_EQ(particle->dy, c.dy);
    EXPECT_EQ(particle->X, 100 + c.x + c.dx);
    EXPECT_EQ(particle->Y, 80 + c.y + c.dy);
  }

  // 20 left of and 40 below the ship's corner, rising at 1: it gains 0.1
  // rightward and 0.1 upward each frame; in its 20th frame it passes both the
  // ship's column and its row, and from then on is pulled back left and down.
  World w;
  w.game.X_Player = 100;
  w.game.Y_Player = 60;
  TVolcanoParticle::Create(w.game, 80, 100, 0);
  TGameObject* particle = Last(w.game);
  particle->dx = 0;
  for (int update = 1; update <= 22; ++update) {
    const Float dx = particle->dx;
    const Float dy = particle->dy;
    Pass(w.game);
    const double step = update <= 20 ? 0.1 : -0.1;
    EXPECT_NEAR(particle->dx - dx, step, 1e-5) << update;
    EXPECT_NEAR(particle->dy - dy, -step, 1e-5) << update;
    if (update == 19) {
      EXPECT_LT(particle->X, 100);
      EXPECT_GT(particle->Y, 60);
    }
    if (update == 20) {
      EXPECT_GT(particle->X, 100);
      EXPECT_LT(particle->Y, 60);
    }
  }
}

TEST(CrystalStoneVolcano, ParticleTurnsThroughItsFourSpritesEightFramesEach) {
  World w;
  w.game.X_Player = 100;
  w.game.Y_Player = 100;
  TVolcanoParticle::Create(w.game, 100, 100, 0);
  TGameObject* particle = Last(w.game);
  std::vector<std::pair<int, Int>> changes;
  for (int update = 1; update <= 40; ++update) {
    // Held on the ship's corner so it neither steers nor leaves.
    particle->X = 100;
    particle->Y = 100;
    const Int sprite = particle->Image;
    particle->UpdateState(w.game);
    if (particle->Image != sprite) changes.emplace_back(update, particle->Image);
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int, Int>>{{8, 1266}, {16, 1267}, {24, 1268}, {32, 1265}, {40, 1266}}));
}

// Layer 1 lets the main gun's shots through: a sleeping stone and a wreck;
// an awake stone and a live hit box take them.
TEST(CrystalStoneVolcano, MainGunHitsOnlyWhatHasWokenOrStillStands) {
  const struct {
    const char* name;
    bool volcano;
    int frames;  // before the shot
    bool wrecked;
    bool hit;
  } rows[] = {
      {"sleeping stone", false, 10, false, false},
      {"awake stone", false, 95, false, true},
      {"volcano hit box", true, 5, false, true},
      {"volcano wreck", true, 5, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteWorld w;
    w.game.X_bg = 40;
    w.game.Y_bg = 100;
    w.game.X_Player = 200;
    w.game.Y_Player = 180;
    TGameObject* target = nullptr;
    if (r.volcano) {
      target = MakeVolcano(w.game).second;
    } else {
      target = Make(w.game, kStoneId);
      target->X = 100;
      target->Y = 100;
    }
    for (int frame = 1; frame <= r.frames; ++frame) RunFrame(w.game);
    if (r.wrecked) {
      target->Life = 0;
      RunFrame(w.game);
      ASSERT_EQ(target->order, 1);
    }
    const Float life = target->Life;
    const Int score = w.game.score;
    TWeapon1::Create(w.game, 0, 0);
    TGameObject* shot = Last(w.game);
    shot->X = target->X;
    shot->Y = target->Y + 4;
    RunFrame(w.game);
    EXPECT_EQ(w.game.GameObjectList.CountOf<TWeapon1>(), r.hit ? 0u : 1u);
    EXPECT_EQ(target->Life, r.hit ? life - 1 : life);
    EXPECT_EQ(w.game.score, score);
  }
}

}  // namespace

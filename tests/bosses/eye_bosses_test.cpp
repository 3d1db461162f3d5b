#include "bosses/eye_bosses.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "enemies/enemy_shots.h"
#include "enemies/explosions.h"
#include "frame/factory.h"
#include "frame/main_loop.h"
#include "frame/stage_end.h"
#include "player/weapons_main_gun.h"
#include "sprite_world.h"

namespace {

// The boss as a map cell brings it: the body, then its pupil.
void Summon(Game& game, Int map_id) {
  game.CreateObject = map_id;
  CreateGameObject(game, 0);
}

template <class T>
std::vector<TGameObject*> AllOf(Game& game) {
  std::vector<TGameObject*> found;
  for (T* object : All<T>(game)) found.push_back(object);
  return found;
}

// One colour: its map id and look-ups of its three classes.
struct Colour {
  const char* name;
  Int map_id;
  std::vector<TGameObject*> (*bodies)(Game&);
  std::vector<TGameObject*> (*pupils)(Game&);
  std::vector<TGameObject*> (*webs)(Game&);
  TGameObject* Body(Game& game) const { return One(bodies(game)); }
  TGameObject* Pupil(Game& game) const { return One(pupils(game)); }
  static TGameObject* One(const std::vector<TGameObject*>& found) { return found.size() == 1 ? found[0] : nullptr; }
};
const Colour kPlain{"plain", 103, AllOf<TBOSS_Eye>, AllOf<TBOSS_EyeEye>, AllOf<TBOSS_EyeWebParticle>};
const Colour kBlue{"blue", 104, AllOf<TBOSS_EyeBlue>, AllOf<TBOSS_EyeEyeBlue>, AllOf<TBOSS_EyeWebParticleBlue>};
const Colour kRed{"red", 105, AllOf<TBOSS_EyeRed>, AllOf<TBOSS_EyeEyeRed>, AllOf<TBOSS_EyeWebParticleRed>};
const Colour* const kColours[] = {&kPlain, &kBlue, &kRed};

void RunFrames(Game& game, int count) {
  for (int i = 0; i < count; ++i) RunFrame(game);
}

// Makes the next Int(Rnd(1, 3)) the generator gives equal `speed`.
void NextWebSpeed(Game& game, Int speed) {
  for (;;) {
    platform::Random peek = game.random;
    if (Trunc(peek.Rnd(1, 3)) == speed) return;
    game.random.Next();
  }
}

TEST(EyeBosses, FactoryMakesEachColourCountedWithItsPupilRightBehind) {
  const struct {
    const Colour* colour;
    Int body_sprite, start_time;
    Float dmg;
    Int pupil_sprite;
    Float shot_clock;
  } rows[] = {{&kPlain, 1559, -1, 48, 1569, -86}, {&kBlue, 1561, 0, 64, 1574, -88}, {&kRed, 1565, 0, 128, 1584, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour->name);
    World w;
    w.game.monster = 255;
    Summon(w.game, r.colour->map_id);
    ASSERT_EQ(w.game.GameObjectList.Count(), 2u);
    TGameObject* body = First(w.game);
    TGameObject* pupil = Last(w.game);
    ASSERT_EQ(body, r.colour->Body(w.game));
    ASSERT_EQ(pupil, r.colour->Pupil(w.game));
    EXPECT_EQ(w.game.boss, 1);
    EXPECT_EQ(body->bg_function, 1);  // 255 wraps past 0
    EXPECT_EQ(pupil->bg_function, 1);
    EXPECT_EQ(body->X, 97);
    EXPECT_EQ(body->Y, 9);
    EXPECT_EQ(body->Image, r.body_sprite);
    EXPECT_EQ(body->Time, r.start_time);
    EXPECT_EQ(body->Life, 0);
    EXPECT_EQ(body->dmg, r.dmg);
    EXPECT_EQ(body->order, 3);
    EXPECT_EQ(body->Functions, -3);
    EXPECT_EQ(body->dy, -32);
    EXPECT_EQ(pupil->Image, r.pupil_sprite);
    EXPECT_EQ(pupil->order, 3);
    EXPECT_EQ(pupil->Time, 0);
    EXPECT_EQ(pupil->speed, r.shot_clock);
    EXPECT_EQ(pupil->X, 0);
    EXPECT_EQ(pupil->Y, 0);
  }
}

TEST(EyeBosses, EntryFlickersAndNothingKillsTheBodyBeforeTheFight) {
  const struct {
    const Colour* colour;
    Float fighting_life;
  } rows[] = {{&kPlain, 160}, {&kBlue, 120}, {&kRed, 320}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour->name);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, r.colour->map_id);
    TGameObject* body = r.colour->Body(game);
    // A main-gun shot laid on the body where it stands in the coming frame:
    // it passes while the body's Life is 0 and hits once the fight has begun.
    auto shoot_at_body = [&](double y) {
      game.X_Player = static_cast<Float>(body->X - 9);
      game.Y_Player = static_cast<Float>(y - 4);
      TWeapon1::Create(game, 0, 0);
      return Last(game);
    };
    for (int frame = 1; frame <= 120; ++frame) {
      SCOPED_TRACE(frame);
      TGameObject* shot = frame == 60 ? shoot_at_body(8) : nullptr;
      if (frame > 60) body->Life = -5;  // as if hit hard: still no death
      RunFrame(game);
      ASSERT_TRUE(game.GameObjectList.Contains(body));
      EXPECT_EQ(game.boss, 1);
      if (frame < 120) {  // the 120th is already the fight's first step
        EXPECT_EQ(body->X, 97);
        EXPECT_EQ(body->Y, frame % 2 == 1 ? -64 : 8);
      }
      if (shot != nullptr) {
        EXPECT_TRUE(game.GameObjectList.Contains(shot)) << "the shot passes through";
        EXPECT_EQ(shot->Life, 1);
        EXPECT_EQ(body->Life, 0);
      }
    }
    EXPECT_EQ(body->Functions, 0);
    EXPECT_EQ(body->Life, r.fighting_life);
    RunFrames(game, 10);
    TGameObject* shot = shoot_at_body(body->Y);
    RunFrame(game);
    EXPECT_FALSE(game.GameObjectList.Contains(shot));
    EXPECT_EQ(body->Life, r.fighting_life - 1);
  }
}

TEST(EyeBosses, PupilsFireAimedBulletsOnTheirFrames) {
  const struct {
    const Colour* colour;
    std::vector<int> shots;
  } rows[] = {
      {&kPlain, {150, 214, 278, 342}},
      {&kBlue, {152, 184, 248, 280, 344}},
      {&kRed, {30, 60, 90, 158, 188, 218, 286, 316, 346}},  // the first three while the eye flickers in
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour->name);
    World w;
    Game& game = w.game;
    game.X_Player = 40;
    game.Y_Player = 150;
    Summon(game, r.colour->map_id);
    TGameObject* body = r.colour->Body(game);
    TGameObject* pupil = r.colour->Pupil(game);
    std::vector<int> shots;
    std::map<int, TPulyaCircle*> shot_at;
    std::map<int, std::pair<double, double>> pupil_at;
    for (int frame = 1; frame <= 400; ++frame) {
      // Body and pupil alone: the bullets are made but never move.
      body->UpdateState(game);
      body->Collide(game);
      pupil->UpdateState(game);
      pupil_at[frame] = {pupil->X, pupil->Y};
      const std::vector<TPulyaCircle*> bullets = All<TPulyaCircle>(game);
      if (bullets.size() > shot_at.size()) {
        shots.push_back(frame);
        shot_at[frame] = bullets.back();
      }
    }
    EXPECT_EQ(shots, r.shots);
    for (const auto& [frame, bullet] : shot_at) {
      SCOPED_TRACE(frame);
      // The red pupil finds its eye after firing: its bullet leaves from
      // where the pupil stood in the frame before.
      const auto [x, y] = pupil_at[r.colour == &kRed ? frame - 1 : frame];
      EXPECT_EQ(bullet->X, Trunc(x + 16));
      EXPECT_EQ(bullet->Y, Trunc(y + 8));
      EXPECT_EQ(bullet->angle, Trunc(-ATan2(x - 40, y - 150) - 90));  // from the pupil's corner to the ship's
    }
    if (r.colour == &kRed) {
      // In the entry that is the eye's off-screen place, 64 above the top.
      EXPECT_EQ(shot_at[30]->X, 129);
      EXPECT_EQ(shot_at[30]->Y, -24);
    }
  }
}

TEST(EyeBosses, PupilsStandOnTheirEyeAndLookTheWayItSways) {
  const struct {
    const Colour* colour;
    std::vector<Int> sprites;  // after updates 1, 2, ... of one cycle
  } rows[] = {
      {&kPlain, Runs({{1569, 7}, {1568, 8}, {1567, 16}, {1571, 16}, {1567, 8}, {1568, 8}, {1569, 1}})},
      {&kBlue, Runs({{1574, 6}, {1573, 6}, {1572, 13}, {1576, 13}, {1572, 7}, {1573, 6}, {1574, 1}})},
      // Looking right still on 64 and 65: the red pupil's look is the eye's
      // of the frame before, and the eye turns left from the 65th.
      {&kRed, Runs({{1584, 15}, {1583, 16}, {1582, 32}, {1586, 2}, {1585, 30}, {1582, 16}, {1583, 16}, {1584, 1}})},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour->name);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, r.colour->map_id);
    TGameObject* body = r.colour->Body(game);
    TGameObject* pupil = r.colour->Pupil(game);
    std::vector<Int> sprites;
    for (int frame = 1; frame <= 200; ++frame) {
      RunFrame(game);
      if (sprites.size() < r.sprites.size()) sprites.push_back(pupil->Image);
      EXPECT_EQ(pupil->Life, 0);
      EXPECT_EQ(pupil->X, body->X + 16) << frame;
      // The others read the published Floor(Y).
      EXPECT_EQ(pupil->Y, (r.colour == &kRed ? body->Y : Floor(body->Y)) + 32) << frame;
      if (r.colour != &kRed) {
        EXPECT_EQ(game.X_monster, body->X);
        EXPECT_EQ(game.Y_monster, Floor(body->Y));
        EXPECT_EQ(game.Z_monster, static_cast<Float>(Cos(body->angle)));
      }
    }
    EXPECT_NE(Floor(body->Y), body->Y) << "the bob leaves Y between whole pixels";
    EXPECT_EQ(sprites, r.sprites);
    EXPECT_EQ(pupil->Time, 200 % static_cast<int>(r.sprites.size()));
  }
}

TEST(EyeBosses, PlainWebIsLoweredGrowsAndIsHandedOver) {
  SpriteWorld w;
  Game& game = w.game;
  Summon(game, kPlain.map_id);
  TGameObject* body = kPlain.Body(game);
  const Int group = body->bg_function;
  RunFrames(game, 151);
  EXPECT_TRUE(kPlain.webs(game).empty());
  const double x151 = body->X, y151 = body->Y;

  RunFrame(game);  // 152: lowered on one of the eye's animation frames, so it does not follow yet
  std::vector<TGameObject*> web = kPlain.webs(game);
  ASSERT_EQ(web.size(), 2u);
  TGameObject* head = web[0];
  TGameObject* strand = web[1];
  const struct {
    TGameObject* element;
    Int sprite;
    double oy;
    Int time;
    Float life;
  } lowered[] = {{head, 1897, 28, 0, 12}, {strand, 1587, 60, 2, 1}};
  for (const auto& l : lowered) {
    SCOPED_TRACE(l.sprite);
    EXPECT_EQ(l.element->Image, l.sprite);
    EXPECT_EQ(l.element->X, Trunc(x151 + 28));
    EXPECT_EQ(l.element->Y, static_cast<Float>(y151 + l.oy) + 1.0);
    EXPECT_EQ(l.element->Time, l.time);
    EXPECT_EQ(l.element->Life, l.life);
    EXPECT_EQ(l.element->dmg, 32);
    EXPECT_EQ(l.element->order, 4);
    EXPECT_EQ(l.element->speed, 1);
    EXPECT_EQ(l.element->dy, 0);  // the plain eye's tag
    EXPECT_EQ(l.element->bg_function, group);
  }

  std::vector<int> grown;
  int handed_over = 0;
  for (int frame = 153; frame <= 200; ++frame) {
    const size_t before = kPlain.webs(game).size();
    const double strand_x = kPlain.webs(game).back()->X, strand_y = kPlain.webs(game).back()->Y;
    RunFrame(game);
    web = kPlain.webs(game);
    if (web.size() > before) {
      grown.push_back(frame);
      // 16 above its maker after the maker's step, then its own first step,
      // both on one of the eye's animation frames, without following.
      EXPECT_EQ(body->Time, -1);
      EXPECT_EQ(web.back()->X, Trunc(strand_x)) << frame;
      EXPECT_EQ(web.back()->Y, static_cast<Float>(strand_y + 1 - 16) + 1.0) << frame;
    }
    if (handed_over == 0 && head->bg_function != group) handed_over = frame;
  }
  EXPECT_EQ(grown, (std::vector<int>{168, 184}));
  EXPECT_EQ(handed_over, 184);
  ASSERT_EQ(web.size(), 4u);
  EXPECT_GE(head->bg_function, 1000);
  EXPECT_LE(head->bg_function, 1999);
  for (TGameObject* element : web) EXPECT_EQ(element->bg_function, head->bg_function);
  EXPECT_EQ(web[1]->Time, -1);
  EXPECT_EQ(web[2]->Time, -1);
  EXPECT_EQ(web[3]->Time, 0);  // the last makes no successor

  // Handed over, it sinks straight down, on its own.
  const double x = head->X, y = head->Y;
  RunFrames(game, 10);
  EXPECT_EQ(head->X, x);
  EXPECT_DOUBLE_EQ(head->Y, y + 10);
  EXPECT_EQ(kPlain.webs(game).size(), 4u);

  // Its head's death takes the strand with it.
  head->Life = 0;
  const Int score = game.score;
  const double head_x = head->X, head_y = head->Y;
  RunFrame(game);
  EXPECT_TRUE(kPlain.webs(game).empty());
  EXPECT_EQ(game.score, score + 1000);
  const std::vector<TBoom1*> booms = All<TBoom1>(game);
  ASSERT_EQ(booms.size(), 1u);
  EXPECT_EQ(booms[0]->X, Trunc(head_x));
  EXPECT_EQ(booms[0]->Y, Trunc(head_y + 1 + 16));
  EXPECT_TRUE(game.GameObjectList.Contains(body));
}

TEST(EyeBosses, WebsFollowTheEyeExceptOnItsAnimationFrames) {
  for (const Colour* colour : kColours) {
    SCOPED_TRACE(colour->name);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, colour->map_id);
    TGameObject* body = colour->Body(game);
    RunFrames(game, 152);
    ASSERT_EQ(colour->webs(game).size(), 2u);
    int followed = 0, still = 0;
    for (int frame = 153; frame <= 183; ++frame) {
      SCOPED_TRACE(frame);
      std::map<TGameObject*, std::pair<double, double>> before;
      for (TGameObject* element : colour->webs(game)) before[element] = {element->X, element->Y};
      RunFrame(game);
      for (const auto& [element, at] : before) {
        ASSERT_TRUE(game.GameObjectList.Contains(element));
        ASSERT_EQ(element->bg_function, body->bg_function);
        double y = at.second + element->speed;
        if (body->Time == -1) {
          EXPECT_EQ(element->X, at.first);
          ++still;
        } else {
          y = y + Sin(body->speed) / 2;
          EXPECT_EQ(element->X, body->X + 28);
          ++followed;
        }
        EXPECT_EQ(element->Y, y);
      }
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(followed, 2 * still);
  }
}

TEST(EyeBosses, BlueWebIsHandedOverWhenCompleteWithAnyWebJustLowered) {
  const struct {
    Int speed;
    int handed_over;
  } rows[] = {{1, 216}, {2, 184}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.speed);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, kBlue.map_id);
    TGameObject* body = kBlue.Body(game);
    const Int group = body->bg_function;
    RunFrames(game, 151);
    NextWebSpeed(game, r.speed);
    RunFrame(game);
    const std::vector<TGameObject*> first = kBlue.webs(game);
    ASSERT_EQ(first.size(), 2u);
    TGameObject* head = first[0];
    EXPECT_EQ(head->speed, static_cast<Float>(r.speed));
    // Lowered at the eye's own x and pulled 28 to the right by its first
    // follow; the web that never follows (below) shows where it was lowered.
    EXPECT_EQ(head->X, body->X + 28);
    const Float tag = head->dy;
    EXPECT_EQ(tag, Cos(body->angle) > 0 ? 1 : 0);

    std::set<TGameObject*> seen(first.begin(), first.end());
    int handed_over = 0;
    for (int frame = 153; frame <= 216 && handed_over == 0; ++frame) {
      const double x_before = body->X, y_before = body->Y;
      RunFrame(game);
      if (head->bg_function != group) handed_over = frame;
      if (frame == 216) {
        // The next web was lowered earlier in this frame, still in the eye's
        // group, and left with this one before its first step.
        const std::vector<TGameObject*> now = kBlue.webs(game);
        std::vector<TGameObject*> next;
        for (TGameObject* element : now) {
          if (!seen.count(element) && (element->Image == 1898 || element->Time == 4)) next.push_back(element);
        }
        ASSERT_EQ(next.size(), 2u);
        for (TGameObject* element : next) {
          EXPECT_EQ(element->bg_function, head->bg_function);
          EXPECT_EQ(element->X, static_cast<Float>(x_before)) << "never followed";
        }
        EXPECT_EQ(next[0]->Y, static_cast<Float>(y_before - 4) + next[0]->speed);
        const double x = next[0]->X;
        RunFrames(game, 8);
        EXPECT_EQ(next[0]->X, x);
      }
      for (TGameObject* element : kBlue.webs(game)) seen.insert(element);
    }
    EXPECT_EQ(handed_over, r.handed_over);
    EXPECT_GE(head->bg_function, 1000);
    EXPECT_LE(head->bg_function, 1999);
  }
}

TEST(EyeBosses, RedWebsOverlapAndKeepToTheirTags) {
  SpriteWorld w;
  Game& game = w.game;
  Summon(game, kRed.map_id);
  TGameObject* body = kRed.Body(game);
  const Int group = body->bg_function;
  auto web = [&](Float tag) {
    std::vector<TGameObject*> elements;
    for (TGameObject* element : kRed.webs(game)) {
      if (element->dy == tag) elements.push_back(element);
    }
    return elements;
  };
  // The shortest gap the eye draws, 69 frames: the webs overlap.
  auto next_web_soonest = [&] { body->dy = -68; };
  RunFrames(game, 152);
  ASSERT_EQ(web(1).size(), 2u);
  EXPECT_GE(body->dy, -198 + 1);
  EXPECT_LE(body->dy, -69 + 1);
  next_web_soonest();
  RunFrames(game, 221 - 152);
  ASSERT_EQ(web(2).size(), 2u);
  next_web_soonest();

  RunFrames(game, 247 - 221);
  EXPECT_EQ(web(1).size(), 7u);
  RunFrame(game);  // 248: the first web's seventh segment
  ASSERT_EQ(web(1).size(), 8u);
  const Int handed = web(1)[0]->bg_function;
  EXPECT_GE(handed, 1000);
  EXPECT_LE(handed, 1999);
  for (TGameObject* element : web(1)) EXPECT_EQ(element->bg_function, handed);
  for (TGameObject* element : web(2)) EXPECT_EQ(element->bg_function, group) << "another tag stays";

  RunFrames(game, 290 - 248);
  ASSERT_EQ(web(3).size(), 2u);
  RunFrames(game, 10);
  // The second web's head dies while the third hangs in the same group.
  const std::vector<TGameObject*> third = web(3);
  TGameObject* head = web(2)[0];
  ASSERT_EQ(head->Image, 1899);
  head->Life = 0;
  const double head_x = head->X, head_y = head->Y;
  const Int score = game.score;
  RunFrame(game);  // 301: one of the eye's animation frames, so the head only sinks by 1 before it dies
  ASSERT_EQ(body->Time, -1);
  EXPECT_TRUE(web(2).empty());
  EXPECT_EQ(web(3), third);
  EXPECT_EQ(game.score, score + 1000);
  const std::vector<TBoom1*> booms = All<TBoom1>(game);
  ASSERT_EQ(booms.size(), 1u);
  EXPECT_EQ(booms[0]->X, Trunc(head_x));
  EXPECT_EQ(booms[0]->Y, Trunc(head_y + 1 + 78));
  // The red strand lets everything pass.
  for (TGameObject* element : web(3)) EXPECT_EQ(element->Life, element->Image == 1589 ? 0 : 24);
}

TEST(EyeBosses, BodysDeathLeavesTheWebsSinking) {
  for (const Colour* colour : kColours) {
    SCOPED_TRACE(colour->name);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, colour->map_id);
    TGameObject* body = colour->Body(game);
    const Int group = body->bg_function;
    RunFrames(game, 160);
    const std::vector<TGameObject*> webs = colour->webs(game);
    ASSERT_GE(webs.size(), 2u);
    body->Life = 0;
    RunFrame(game);
    EXPECT_TRUE(colour->bodies(game).empty());
    EXPECT_TRUE(colour->pupils(game).empty()) << "red: it leaves on its own in the same frame";
    EXPECT_EQ(game.boss, 0);
    for (TGameObject* element : webs) {
      ASSERT_TRUE(game.GameObjectList.Contains(element));
      EXPECT_EQ(element->bg_function, group);
    }
    // They stop following and sink at their speed.
    std::map<TGameObject*, std::pair<double, double>> at;
    for (TGameObject* element : webs) at[element] = {element->X, element->Y};
    RunFrames(game, 4);
    for (TGameObject* element : webs) {
      EXPECT_EQ(element->X, at[element].first);
      EXPECT_DOUBLE_EQ(element->Y, at[element].second + 4 * element->speed);
    }
  }
}

TEST(EyeBosses, MainGunFireEndsEachColour) {
  for (const Colour* colour : kColours) {
    SCOPED_TRACE(colour->name);
    SpriteWorld w;
    Game& game = w.game;
    Summon(game, colour->map_id);
    game.end_fly = 1;
    TGameObject* body = colour->Body(game);
    const Int group = body->bg_function;
    const std::type_index body_class = typeid(*body);
    std::set<Int> web_groups;
    int death = 0;
    for (int frame = 1; frame <= 1000 && death == 0; ++frame) {
      // The ship right below the eye, firing every frame.
      game.X_Player = static_cast<Float>(body->X - 9);
      game.Y_Player = static_cast<Float>(body->Y + 4);
      TWeapon1::Create(game, 0, 0);
      RunFrame(game);
      for (TGameObject* element : colour->webs(game)) web_groups.insert(element->bg_function);
      if (!InList(game, body, body_class)) {
        death = frame;
        break;
      }
      ASSERT_EQ(game.boss, 1);
      ASSERT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 0u);
      if (frame < 120) {
        ASSERT_EQ(body->Life, 0) << frame;
      }
    }
    ASSERT_GT(death, 120);
    EXPECT_TRUE(colour->bodies(game).empty());
    EXPECT_TRUE(colour->pupils(game).empty());
    EXPECT_FALSE(colour->webs(game).empty());
    EXPECT_EQ(game.score, 10000);
    EXPECT_EQ(game.GameObjectList.CountOf<TBoom4>(), 1u);
    EXPECT_EQ(game.GameObjectList.CountOf<TBoom_Boss>(), 1u);
    EXPECT_EQ(game.boss, 0);
    EXPECT_EQ(game.GameObjectList.CountOf<TFlyEnd>(), 1u);
    EXPECT_EQ(game.end_fly, 0);
    // A web hangs in the eye's group or has left it for a number no body takes.
    for (Int web_group : web_groups) {
      EXPECT_TRUE(web_group == group || (web_group >= kWebGroupFirst && web_group <= kWebGroupLast)) << web_group;
    }
    EXPECT_GT(web_groups.size(), 1u);
  }
}

}  // namespace

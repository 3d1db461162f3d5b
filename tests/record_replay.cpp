// Records the opening corridor's replay: a greedy lookahead search over the
// headless game that holds the main gun's fire and picks, every few frames,
// the arrows that keep the ship whole and hurt the mollusk most over the next
// second. Every candidate is played from the start, so the search sees exactly
// what the replay will do. When the corridor or its enemies change, run
//   build/tests/record_replay tests/data/opening_corridor.replay
// (several minutes on two cores) and commit the new file.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bosses/mollusk.h"
#include "frame/main_loop.h"
#include "frame/screen_texts.h"
#include "frame/startup.h"
#include "replay.h"

namespace {

constexpr int kPlayFrom = 150;  // the ship is under control by then
constexpr int kStep = 4;        // frames a choice of arrows lasts
constexpr int kLookahead = 64;
constexpr int kMaxFrames = 6000;
constexpr int kHolds[] = {1, 6, 16};  // steps a candidate keeps its arrows

enum Arrow { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
constexpr int kMoves[] = {0, kLeft, kRight, kUp, kDown, kLeft | kUp, kRight | kUp, kLeft | kDown, kRight | kDown};
constexpr struct {
  int bit, key;
} kArrowKeys[] = {{kLeft, platform::kKeyLeft}, {kRight, platform::kKeyRight}, {kUp, platform::kKeyUp},
                  {kDown, platform::kKeyDown}};

// The replay text of a plan: arrows per step, fire tapped every other frame.
std::string ReplayText(const std::vector<int>& plan) {
  std::ostringstream out;
  const int last = kPlayFrom + static_cast<int>(plan.size()) * kStep;
  out << "# Recorded input for the opening corridor, from the title to the reward room:\n"
         "# frame (counted in flips), action, virtual key. Enter on the title starts a\n"
         "# new game; from frame "
      << kPlayFrom
      << " the main gun fires as fast as its four shots come\n"
         "# back (a tap every other frame) while the arrows (37 left, 38 up, 39 right,\n"
         "# 40 down) dodge the meteors and keep under the mollusk between its landings.\n"
         "# Made by tests/record_replay.cpp.\n"
      << "40 tap " << platform::kKeyEnter << "\n"
      << kPlayFrom << " tap " << platform::kKeyLeftShift << " every 2 until " << last << "\n";
  int held = 0;
  for (size_t s = 0; s <= plan.size(); ++s) {
    const int now = s < plan.size() ? plan[s] : 0;
    const int frame = kPlayFrom + static_cast<int>(s) * kStep;
    for (const auto& arrow : kArrowKeys) {
      if ((now & arrow.bit) && !(held & arrow.bit)) out << frame << " press " << arrow.key << "\n";
      if (!(now & arrow.bit) && (held & arrow.bit)) out << frame << " release " << arrow.key << "\n";
    }
    held = now;
  }
  return out.str();
}

struct Outcome {
  bool alive = true;
  int energy = 0;
  float boss_life = 220;  // the mollusk's hit area, 0 once beaten
  bool reward_room = false;
};

Outcome Play(const std::vector<int>& plan, int frames) {
  platform::HeadlessPlatform machine;
  machine.SetDataFolder(VORKANTH_DATA_DIR);
  machine.SetDecodeImages(false);
  std::istringstream replay(ReplayText(plan));
  ScheduleReplay(replay, machine);
  Game game(machine);
  StartUp(game);
  Outcome outcome;
  bool boss_seen = false;
  for (int frame = 1; frame <= frames && RunFrame(game); ++frame) {
    bool hit_area = false;
    game.GameObjectList.ForEachOf<TBOSS_Mollusk_HitArea>([&](TBOSS_Mollusk_HitArea& area) {
      hit_area = true;
      outcome.boss_life = area.Life;
    });
    boss_seen = boss_seen || hit_area;
    if (boss_seen && !hit_area && game.boss == 0) outcome.boss_life = 0;
    if (frame > kPlayFrom && game.energy < 0) outcome.alive = false;
    if (game.text == kTextBonus) {
      outcome.reward_room = true;
      break;
    }
  }
  outcome.energy = game.energy;
  return outcome;
}

double Score(const Outcome& o) {
  if (o.reward_room) return 1e9;
  return (o.alive ? 1e6 : 0) + o.energy * 1000.0 + (220 - o.boss_life) * 300.0;
}

// The arrows for the next step: each move held for each of kHolds steps,
// played on to the lookahead, the best kept (the shortest hold on a tie).
int BestMove(const std::vector<int>& plan) {
  struct Candidate {
    int move, hold;
    double score;
  };
  std::vector<Candidate> candidates;
  for (int move : kMoves) {
    for (int hold : kHolds) candidates.push_back({move, hold, 0});
  }
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < candidates.size();) {
        std::vector<int> trial = plan;
        trial.insert(trial.end(), static_cast<size_t>(candidates[i].hold), candidates[i].move);
        const int steps = static_cast<int>(plan.size()) + std::max(candidates[i].hold, kLookahead / kStep);
        candidates[i].score = Score(Play(trial, kPlayFrom + steps * kStep)) - candidates[i].hold * 0.001;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  const Candidate* best = &candidates.front();
  for (const Candidate& c : candidates) {
    if (c.score > best->score + 1e-9) best = &c;
  }
  return best->move;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: record_replay OUTPUT\n";
    return 2;
  }
  std::vector<int> plan;
  while (kPlayFrom + static_cast<int>(plan.size()) * kStep < kMaxFrames) {
    plan.push_back(BestMove(plan));
    if (plan.size() % 25 != 0) continue;
    const Outcome now = Play(plan, kPlayFrom + static_cast<int>(plan.size()) * kStep);
    std::cerr << "frame " << kPlayFrom + static_cast<int>(plan.size()) * kStep << ": energy " << now.energy
              << ", mollusk " << now.boss_life << (now.alive ? "" : ", ship lost") << "\n";
    if (now.reward_room) break;
  }
  if (!Play(plan, kMaxFrames).reward_room) {
    std::cerr << "record_replay: no play found that reaches the reward room\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << ReplayText(plan);
  if (!out) {
    std::cerr << "record_replay: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}

// What the corridor benchmarks share: the crowd that fills the opening
// corridor to about 2,000 objects, and the step figures they report.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "enemies/alien_ships.h"
#include "enemies/enemy_shots.h"
#include "frame/game.h"

inline constexpr int kBusyWarmUpFrames = 120;  // past the fade-in, the corridor scrolling
inline constexpr int kBusyMeasuredFrames = 300;

// Enemies and enemy shots made through their own classes until the list holds
// `size` objects, topped up again before every measured frame as they leave
// the screen, die or are shot down. A fixed seed, so every run meets the same
// crowd.
class Crowd {
 public:
  explicit Crowd(size_t size) : size_(size) {}

  void TopUp(Game& game) {
    while (game.GameObjectList.Count() < size_) {
      switch (kind_++ % 5) {
        case 0: TAlienShipRed::Create(game, 0, 0); break;
        case 1: TAlienShipBlue::Create(game, 0, 0); break;
        case 2: TStarBlue::Create(game, 0, 0); break;
        case 3: TPushkaPulya::Create(game, x_at_(random_), y_at_(random_), angle_at_(random_) * 15); break;
        default: TPulyaCircle::Create(game, x_at_(random_), y_at_(random_), angle_at_(random_) * 15); break;
      }
    }
  }

 private:
  size_t size_;
  std::minstd_rand random_{20240601};
  std::uniform_int_distribution<Int> x_at_{0, 240};
  std::uniform_int_distribution<Int> y_at_{0, 200};
  std::uniform_int_distribution<Int> angle_at_{0, 23};
  unsigned kind_ = 0;
};

// Median, 99th percentile and worst step, and which step was the worst (from
// 1), so a spike can be told from noise by running again.
struct StepFigures {
  double median_us = 0, p99_us = 0, worst_us = 0;
  size_t worst_step = 0;
};

inline StepFigures FiguresOf(std::vector<double> steps_us) {
  StepFigures figures;
  if (steps_us.empty()) return figures;
  const auto worst = std::max_element(steps_us.begin(), steps_us.end());
  figures.worst_step = static_cast<size_t>(worst - steps_us.begin()) + 1;
  std::sort(steps_us.begin(), steps_us.end());
  figures.median_us = steps_us[steps_us.size() / 2];
  figures.p99_us = steps_us[steps_us.size() * 99 / 100];
  figures.worst_us = steps_us.back();
  return figures;
}

// Reports the step figures as counters (none for no steps) and returns them,
// so that a benchmark that needs one of them does not sort the steps again.
inline StepFigures ReportSteps(benchmark::State& state, const std::vector<double>& steps_us) {
  if (steps_us.empty()) return {};
  const StepFigures figures = FiguresOf(steps_us);
  state.counters["worst_step"] = static_cast<double>(figures.worst_step);
  state.counters["median_us"] = figures.median_us;
  state.counters["p99_us"] = figures.p99_us;
  state.counters["worst_us"] = figures.worst_us;
  return figures;
}

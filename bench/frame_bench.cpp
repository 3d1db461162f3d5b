// One headless frame of the main loop over N objects: update, collide, sort
// and the recorded draw pass.
#include <benchmark/benchmark.h>

#include "frame/game.h"
#include "frame/main_loop.h"
#include "platform/headless_platform.h"

namespace {

// A typical object: moves, wraps, and changes layer now and then so the sort
// has work to do.
class TBenchObject : public TGameObject {
 public:
  void UpdateState(Game& game) override {
    Y += speed;
    if (Y > 224) Y = -16;
    if (++Time % 64 == 0) order = static_cast<Int>(game.Rnd(0, 7));
  }
  void Collide(Game&) override {
    if (Life < 0) Life = 0;
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  platform::HeadlessPlatform machine;
  Game game(machine);
  const Int sprite = game.assets.AddImage(machine.AddImage(16, 16));
  for (int64_t i = 0; i < state.range(0); ++i) {
    TBenchObject* object = Spawn<TBenchObject>(game);
    object->Image = sprite;
    object->X = static_cast<double>(i % 256);
    object->speed = 1.0f + static_cast<float>(i % 5);
    object->order = static_cast<Int>(i % 7);
  }
  for (auto _ : state) RunFrame(game);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

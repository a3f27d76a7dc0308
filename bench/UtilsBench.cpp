// The shared utilities that run when a game deals its board: shuffles and the integer grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "components/Int2dArray.h"
#include "components/Utils.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

std::unique_ptr<eng::Engine> headlessEngine() {
  return std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
}

void BM_ShuffleArrayOfCards(benchmark::State& state) {
  // The engine and the array are set up before the loop, so their cost is not timed; each pass
  // shuffles the order the last one left.
  auto engine = headlessEngine();
  std::vector<int> cards = Mossbright::Utils::IndexedArray(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Mossbright::Utils::ShuffleArray(cards);
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_ShuffleArrayOfCards)->Arg(16)->Arg(400);

void BM_Int2dArrayShuffleAll(benchmark::State& state) {
  // ShuffleAll draws from the engine's generator through IntDraw, so the engine is held until the
  // loop ends.
  auto engine = headlessEngine();
  // Counting up from 0 gives the 400 cells the values 0 to 399, all different.
  Mossbright::Int2dArray grid(20, 20, 0, [](int& v) { ++v; });
  for (auto _ : state) {
    grid.ShuffleAll();
    benchmark::DoNotOptimize(grid.m.data());
  }
}
BENCHMARK(BM_Int2dArrayShuffleAll);

}  // namespace

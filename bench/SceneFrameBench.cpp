// Whole frames of the real game headless, drawn in software at 1334 x 750: the lobby, the
// chapter menu and the maze while its bot drags the ball. Each frame is the engine's step and
// the drawing of the frame. "heapPerFrame" counts the heap allocations of the measured frames
// (malloc, calloc and realloc of the whole program, on the main thread); "spriteCacheMiB" and
// "labelCacheMiB" are what the texture caches hold after them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/HeapCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Renderer.h"
#include "games/BuildList.h"

namespace {

/// The game as the launcher opens it, on its way to `scene`, after `warmUp` frames.
std::unique_ptr<eng::Engine> openGame(const std::string& scene, bool autoplay, int warmUp) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  eng::Settings settings;
  settings.startScene = scene;
  settings.autoplay = autoplay;
  settings.dataFolder = "/tmp/quorvalen-bench-scenes";
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>(), settings);
  game::registerScenes(engine->scenes().buildList());
  engine->start();
  engine->scenes().load(scene);
  engine->service<eng::PointerDispatcher>();
  auto& renderer = engine->service<eng::Renderer>();
  for (int i = 0; i < warmUp; ++i) {
    engine->step();
    if (i + 3 >= warmUp) renderer.renderNow();  // the last frames rasterise what is shown
  }
  return engine;
}

void measureFrames(benchmark::State& state, eng::Engine& engine) {
  auto& renderer = engine.service<eng::Renderer>();
  const std::uint64_t heapBefore = bench::heapAllocations(), driverBefore = bench::driverHeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    bench::countHeap(true);
    engine.step();
    renderer.renderNow();
    bench::countHeap(false);
    ++frames;
  }
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["heapPerFrame"] = static_cast<double>(bench::heapAllocations() - heapBefore) / n;
  state.counters["driverHeapPerFrame"] = static_cast<double>(bench::driverHeapAllocations() - driverBefore) / n;
  state.counters["spriteCacheMiB"] = static_cast<double>(renderer.spriteCacheBytes()) / (1 << 20);
  state.counters["labelCacheMiB"] = static_cast<double>(renderer.labelCacheBytes()) / (1 << 20);
  state.SetLabel(engine.scenes().active() ? engine.scenes().active()->name() : "?");
}

void BM_LobbyFrameSoftware(benchmark::State& state) {
  auto engine = openGame("Lobby", false, 600);
  measureFrames(state, *engine);
}
BENCHMARK(BM_LobbyFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_MenuFrameSoftware(benchmark::State& state) {
  auto engine = openGame("Menu", false, 600);
  measureFrames(state, *engine);
}
BENCHMARK(BM_MenuFrameSoftware)->Unit(benchmark::kMillisecond);

// The maze's bot plays from the transition on; by frame 700 it drags the ball through the maze,
// and 600 frames later it still does.
void BM_MazeInPlayFrameSoftware(benchmark::State& state) {
  auto engine = openGame("Labyrinth", true, 700);
  measureFrames(state, *engine);
}
BENCHMARK(BM_MazeInPlayFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

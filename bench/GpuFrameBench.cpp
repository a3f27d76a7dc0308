// Whole frames of the real game drawn on the GPU path, headless: SDL's offscreen video driver
// with an accelerated renderer (Mesa's software GL where there is no GPU), at 1334 x 750. Each
// frame is the engine's step and the frame drawn for a window (only what changed is drawn,
// and a frame the same as the last is not drawn at all). "heapPerFrame" counts the heap
// allocations of the game and engine per frame, "driverHeapPerFrame" those the GL driver
// made for itself (see HeapCount.h). "damage" is the mean share of the
// frame drawn again, "unchanged" the share of frames not drawn, "spriteCacheMiB" and
// "labelCacheMiB" what the texture caches hold after the frames. Skipped where there is no
// accelerated renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/HeapCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/OffscreenGpu.h"
#include "engine/render/Renderer.h"
#include "games/BuildList.h"

namespace {

void gpuFrames(benchmark::State& state, const std::string& scene, bool autoplay, int warmUp) {
  std::string why;
  auto device = eng::OffscreenGpu::open(1334, 750, why);
  if (!device) {
    state.SkipWithError(why.c_str());
    return;
  }
  eng::log::setEchoLevel(eng::log::Level::Error);
  eng::Settings settings;
  settings.startScene = scene;
  settings.autoplay = autoplay;
  settings.dataFolder = "/tmp/quorvalen-bench-gpu";
  {
    auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>(), settings);
    game::registerScenes(engine->scenes().buildList());
    engine->start();
    engine->scenes().load(scene);
    engine->service<eng::PointerDispatcher>();
    auto& renderer = engine->service<eng::Renderer>();
    renderer.drawOn(device.get());
    for (int i = 0; i < warmUp; ++i) {
      engine->step();
      if (i + 3 >= warmUp) renderer.renderFrame();
    }
    const std::uint64_t heapBefore = bench::heapAllocations(), driverBefore = bench::driverHeapAllocations();
    const std::uint64_t unchangedBefore = renderer.framesUnchanged();
    double damage = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
      bench::countHeap(true);
      engine->step();
      const bool shown = renderer.renderFrame();
      bench::countHeap(false);
      damage += shown ? renderer.lastDamage() : 0;
      ++frames;
    }
    const double n = frames ? static_cast<double>(frames) : 1.0;
    const auto driver = static_cast<double>(bench::driverHeapAllocations() - driverBefore);
    state.counters["heapPerFrame"] = (static_cast<double>(bench::heapAllocations() - heapBefore) - driver) / n;
    state.counters["driverHeapPerFrame"] = driver / n;
    state.counters["damage"] = damage / n;
    state.counters["spriteCacheMiB"] = static_cast<double>(renderer.spriteCacheBytes()) / (1 << 20);
    state.counters["labelCacheMiB"] = static_cast<double>(renderer.labelCacheBytes()) / (1 << 20);
    state.counters["unchanged"] = static_cast<double>(renderer.framesUnchanged() - unchangedBefore) / n;
    state.SetLabel(std::string(engine->scenes().active() ? engine->scenes().active()->name() : "?") + " on " + device->name());
    renderer.drawOn(nullptr);  // the device goes after the renderer has let go of its textures
  }
}

void BM_LobbyFrameGpu(benchmark::State& state) { gpuFrames(state, "Lobby", false, 600); }
BENCHMARK(BM_LobbyFrameGpu)->Unit(benchmark::kMillisecond);

void BM_MenuFrameGpu(benchmark::State& state) { gpuFrames(state, "Menu", false, 600); }
BENCHMARK(BM_MenuFrameGpu)->Unit(benchmark::kMillisecond);

void BM_MazeInPlayFrameGpu(benchmark::State& state) { gpuFrames(state, "Labyrinth", true, 700); }
BENCHMARK(BM_MazeInPlayFrameGpu)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

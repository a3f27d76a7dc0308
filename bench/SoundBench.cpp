// The sound manager on the busiest paths of a game: an effect for every tap, and a frame with
// many live sources (the per-source end watch runs every frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

std::unique_ptr<eng::Engine> soundEngine() {
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  engine->scenes().buildList().set(0, "First", [](eng::Scene&) {});
  engine->start();
  ManagerSound::Init(ManagerSoundSource::DefaultTemplate(), 1, 1, 1, 1);
  return engine;
}

eng::ClipPtr tone(double seconds, int rate = 22050) {
  return std::make_shared<eng::AudioClip>("tone", rate, std::vector<float>(static_cast<std::size_t>(seconds * rate) * 2, 0.1f));
}

void BM_EffectPlayedAndStopped(benchmark::State& state) {
  auto engine = soundEngine();
  const auto clip = tone(0.2);
  for (auto _ : state) {
    ManagerSoundSource* s = ManagerSound::PlayEffect(clip);
    ManagerSound::StopSound(s);
    engine->step();  // the stopped source's object is deleted at the end of the frame
  }
}
BENCHMARK(BM_EffectPlayedAndStopped);

void BM_FrameWithLiveSources(benchmark::State& state) {
  auto engine = soundEngine();
  const auto clip = tone(1000, 1000);  // outlasts the 20000 frames measured (333 s)
  for (int i = 0; i < state.range(0); ++i) ManagerSound::PlayEffect(clip);
  for (auto _ : state) engine->step();
  state.counters["effects"] = static_cast<double>(ManagerSound::EffectsL.size());
}
BENCHMARK(BM_FrameWithLiveSources)->Arg(1)->Arg(32)->Iterations(20000);

}  // namespace

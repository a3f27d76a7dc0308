// What narration costs now that it is kept in its files: opening a clip by its header, opening
// a language's whole set (on the worker thread, at start-up and on a language change), and
// decoding a clip on the main thread when it starts to play. Runs on the build's own narration.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/io/Resources.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

std::filesystem::path narration(const char* clip) {
  return *eng::resources::find(std::string("Narrations/en/") + clip + ".ogg");
}

void BM_NarrationHeaderOpened(benchmark::State& state) {
  const auto file = narration("Menu_Intro");
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(eng::AudioClip::open(file, error));
  }
}
BENCHMARK(BM_NarrationHeaderOpened);

void BM_NarrationSetOpened(benchmark::State& state) {
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  auto& library = engine.service<eng::ClipLibrary>();
  std::size_t clips = 0;
  for (auto _ : state) {
    clips = library.loadFolder("Narrations/en").size();
    library.releaseFolder("Narrations/en");
  }
  state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_NarrationSetOpened)->Unit(benchmark::kMillisecond);

// The longest line of the English set and a short one: what a voice's start costs on the main thread.
void BM_NarrationDecodedForPlay(benchmark::State& state) {
  std::string error;
  const auto clip = eng::AudioClip::open(narration(state.range(0) ? "Battleships_Instruction" : "GoodLevel1"), error);
  for (auto _ : state) benchmark::DoNotOptimize(clip->samples());  // dropped again at once: no voice holds it
  state.counters["seconds"] = clip->length();
}
BENCHMARK(BM_NarrationDecodedForPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

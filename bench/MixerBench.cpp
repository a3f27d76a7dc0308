// The last stage of the mix on the audio thread: the limiter over one device buffer (1024
// frames, 21 ms at 48 kHz), on a quiet mix it leaves alone and on a loud one it turns down.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Limiter.h"

namespace {

void BM_LimiterBuffer(benchmark::State& state) {
  const float level = static_cast<float>(state.range(0)) / 100.f;  // peak of the mix coming in
  std::vector<float> in(1024 * 2);
  for (std::size_t i = 0; i < 1024; ++i)
    in[2 * i] = in[2 * i + 1] = level * std::sin(6.2831853f * 440.f * static_cast<float>(i) / 48000.f);
  std::vector<float> buffer(in.size());
  eng::Limiter limiter;
  for (auto _ : state) {
    buffer = in;
    limiter.process(buffer.data(), 1024, 48000);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["gain"] = limiter.gain();
}
BENCHMARK(BM_LimiterBuffer)->Arg(50)->Arg(200);

}  // namespace

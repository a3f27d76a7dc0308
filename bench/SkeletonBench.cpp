// One frame of 40 skeletal rigs animated (tracks advanced and parts posed).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/SkeletonState.h"

// Gives one loaded rig to 40 states and times a 1/60 s update of them all, or reports an error if
// the rig is missing.
static void Skeletons40(benchmark::State& state) {
  const eng::RigPtr rig = eng::RigData::load("test_rig");
  if (!rig) {
    state.SkipWithError("test_rig not found");
    return;
  }
  std::vector<eng::SkeletonState> rigs(40);
  for (std::size_t i = 0; i < rigs.size(); ++i) {
    rigs[i].setRig(rig);
    // Even indices play "ok" and odd ones "idle", so 20 states run each.
    rigs[i].setAnimation(0, i % 2 ? "idle" : "ok", true);
    rigs[i].setAnimation(1, "idle", true);
  }
  for (auto _ : state) {
    for (auto& r : rigs) r.update(1.f / 60);
    // Marks the last pose's address as used, so the optimiser must still produce it.
    benchmark::DoNotOptimize(rigs.back().pose().data());
  }
}
BENCHMARK(Skeletons40)->Unit(benchmark::kMicrosecond);

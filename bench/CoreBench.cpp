// Frame costs of the engine core: updates, object churn and routine resumes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/routine/Waits.h"

namespace {

// Times the engine's core without drawing to a window: whole steps over many updating objects,
// creating and destroying objects, and resuming waiting routines. Each benchmark builds its own
// engine before it creates objects, and setup stays outside the timed loop. The routine benchmarks
// call the scheduler directly, so the rest of a frame is not in their figures.
std::unique_ptr<eng::Engine> makeEngine() {
  eng::log::setEchoLevel(eng::log::Level::Error);
  return std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
}

struct Spinner : eng::Component {
  float angle = 0;
  void update() override {
    // Scaled by the frame's time, so the turn rate does not hang on the frame rate: a 0.02 s frame
    // adds 1.8.
    angle += 90 * eng::time().deltaTime();
    transform().setLocalRotation(angle);
  }
};
struct Counter : eng::Component {
  int n = 0;
  void update() override { ++n; }
};
struct Mover : eng::Component {
  void update() override { transform().translate({0.01f, 0, 0}); }
};

void BM_FrameOf2000ObjectsWith3Components(benchmark::State& state) {
  auto engine = makeEngine();
  for (int i = 0; i < 2000; ++i) {
    auto& o = eng::Object::create("O");
    o.add<Spinner>();
    o.add<Counter>();
    o.add<Mover>();
  }
  // One untimed step first, so first-frame work stays out of the figures.
  engine->step();
  for (auto _ : state) engine->step();
}
BENCHMARK(BM_FrameOf2000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

void BM_CreateAndDelete10000Objects(benchmark::State& state) {
  auto engine = makeEngine();
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) eng::Object::create("O").destroy();
    // Timed with the churn, so removal work left to the frame counts in the iteration that caused
    // it.
    engine->step();
  }
}
BENCHMARK(BM_CreateAndDelete10000Objects)->Unit(benchmark::kMillisecond);

struct Waiter : eng::Component {
  eng::Routine loop() {
    // Never returns, so the same 10000 routines are waiting at every iteration.
    for (;;) co_await eng::nextFrame();
  }
};

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
  auto engine = makeEngine();
  auto& w = eng::Object::create("W").add<Waiter>();
  for (int i = 0; i < 10000; ++i) w.startRoutine(w.loop());
  engine->step();
  for (auto _ : state) engine->routines().resumeAll();
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMillisecond);

void BM_Resume10000RoutinesWaitingForTime(benchmark::State& state) {
  auto engine = makeEngine();
  struct Sleeper : eng::Component {
    // About 31 years, so no nap ends during the run and the number of waiting routines holds.
    eng::Routine nap() { co_await eng::waitSeconds(1e9); }
  };
  auto& s = eng::Object::create("S").add<Sleeper>();
  for (int i = 0; i < 10000; ++i) s.startRoutine(s.nap());
  engine->step();
  for (auto _ : state) engine->routines().resumeAll();
}
BENCHMARK(BM_Resume10000RoutinesWaitingForTime)->Unit(benchmark::kMillisecond);

}  // namespace

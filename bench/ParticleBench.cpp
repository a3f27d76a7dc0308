// One frame of 2,000 live particles.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/HeadlessPlatform.h"

// Times ParticleEmitter::simulate called directly, with no engine frames around it, first in open
// space and then with collision on. Both benchmarks start an engine on an empty scene, fill the
// emitter once with a single emit, and advance it by a fixed 1/60 s per pass. The live counter
// reports what remains after the loop, so a run that lost particles shows it.
static void ParticlesUpdate2000(benchmark::State& state) {
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  engine.scenes().buildList().set(0, "Stars", [](eng::Scene&) {});
  engine.start();
  auto& e = eng::Object::create("Stars").add<eng::ParticleEmitter>();
  e.maxParticles = 2000;
  // Long enough to outlast a run: at 1/60 s a pass it takes 6e10 passes to use up, so nobody dies
  // midway and the passes cost alike.
  e.startLifetime = 1e9f;
  e.startSpeed = {0.5f, 3};
  e.gravity = {0, -1};
  e.emit(2000);
  for (auto _ : state) {
    e.simulate(1.f / 60);
    benchmark::DoNotOptimize(e.particles().data());
  }
  state.counters["live"] = e.particleCount();
}
BENCHMARK(ParticlesUpdate2000)->Unit(benchmark::kMicrosecond);

// The same with every particle tested against the colliders (the dust under the broom).
static void ParticlesUpdate2000WithCollision(benchmark::State& state) {
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  engine.scenes().buildList().set(0, "Dust", [](eng::Scene&) {});
  engine.start();
  eng::Object& broom = eng::Object::create("Broom");
  broom.transform().setPosition(eng::Vec2{100, 0});  // away from the dust: nothing is removed
  broom.add<eng::BoxCollider2D>().setSize({1, 3});
  // A row along y = 10, from x = -25 to x = 24 one unit apart, which adds colliders for the
  // emitter to consider.
  for (int i = 0; i < 50; ++i) {
    eng::Object& wall = eng::Object::create("Wall");
    wall.transform().setPosition(eng::Vec2{static_cast<float>(i) - 25, 10});
    wall.add<eng::BoxCollider2D>();
  }
  auto& e = eng::Object::create("Dust").add<eng::ParticleEmitter>();
  e.maxParticles = 2000;
  e.startLifetime = 1e9f;
  e.startSpeed = 0;
  e.shape = eng::EmitShape::Box;
  e.boxSize = {20, 4};
  e.collision = true;
  e.emit(2000);
  for (auto _ : state) {
    e.simulate(1.f / 60);
    benchmark::DoNotOptimize(e.particles().data());
  }
  state.counters["live"] = e.particleCount();
}
BENCHMARK(ParticlesUpdate2000WithCollision)->Unit(benchmark::kMicrosecond);

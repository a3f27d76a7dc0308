// Physics costs: one step of a maze (300 static wall colliders and a ball on a spring); a frame
// in which one body is made and one deleted beside many static colliders (drops, sheep, toys);
// and unloading a scene full of colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"

static void PhysicsStepMaze(benchmark::State& state) {
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  engine.scenes().buildList().set(0, "Maze", [](eng::Scene&) {});
  engine.start();
  auto& world = engine.service<eng::PhysicsWorld>();
  world.setGravity({0, 0});
  // A 20 x 15 grid of wall cells, 0.5 units each.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) {
      eng::Object& cell = eng::Object::create("Wall");
      cell.transform().setPosition(eng::Vec2{x * 0.6f - 6, y * 0.6f - 4.5f});
      cell.add<eng::BoxCollider2D>().setSize({0.5f, 0.5f});
    }
  eng::Object& ball = eng::Object::create("Ball");
  ball.transform().setPosition(eng::Vec2{-5.7f, -4.2f});
  auto& body = ball.add<eng::Rigidbody2D>();
  body.setGravityScale(0);
  ball.add<eng::CircleCollider2D>().setRadius(0.04f);
  eng::Object& anchor = eng::Object::create("Anchor");
  anchor.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& spring = ball.add<eng::SpringJoint2D>();
  spring.setConnectedBody(anchor.get<eng::Rigidbody2D>());
  spring.setFrequency(4, 0.8f);
  world.sync();
  int i = 0;
  for (auto _ : state) {
    // The finger wanders over the maze so the ball keeps touching walls.
    anchor.transform().setPosition(eng::Vec2{static_cast<float>(i % 200) * 0.06f - 6, static_cast<float>((i / 7) % 150) * 0.06f - 4.5f});
    world.step();
    ++i;
  }
}
BENCHMARK(PhysicsStepMaze)->Unit(benchmark::kMicrosecond);

namespace {

// A square grid of static wall cells, 0.5 units each, 0.6 apart, to the left of x = 0.
void buildWalls(int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  for (int i = 0; i < count; ++i) {
    eng::Object& cell = eng::Object::create("Wall");
    cell.transform().setPosition(eng::Vec2{-1 - (i % side) * 0.6f, (i / side) * 0.6f});
    cell.add<eng::BoxCollider2D>().setSize({0.5f, 0.5f});
  }
}

}  // namespace

// Every frame a drop is made to the right of the walls and the drop made 30 frames earlier is
// deleted; whole engine frames (fixed steps, updates, deletions). The walls' fixtures must stay.
static void PhysicsSpawnBesideStaticColliders(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  const int walls = static_cast<int>(state.range(0));
  engine.scenes().buildList().set(0, "Walls", [walls](eng::Scene&) { buildWalls(walls); });
  engine.start();
  engine.step();
  std::deque<eng::Ref<eng::Object>> drops;
  int i = 0;
  for (auto _ : state) {
    eng::Object& drop = eng::Object::create("Drop");
    drop.transform().setPosition(eng::Vec2{2 + (i % 10) * 0.5f, 5});
    drop.add<eng::Rigidbody2D>();
    drop.add<eng::CircleCollider2D>().setRadius(0.1f);
    drops.emplace_back(drop);
    if (drops.size() > 30) {
      if (eng::Object* old = drops.front().get()) old->destroy();
      drops.pop_front();
    }
    engine.step();
    ++i;
  }
}
BENCHMARK(PhysicsSpawnBesideStaticColliders)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

// A single load that replaces a scene of static colliders, after a few frames of play.
static void PhysicsUnloadSceneOfColliders(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  const int walls = static_cast<int>(state.range(0));
  engine.scenes().buildList().set(0, "Empty", [](eng::Scene&) {});
  engine.scenes().buildList().set(1, "Walls", [walls](eng::Scene&) { buildWalls(walls); });
  engine.start();
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes().loadNow(1);
    for (int f = 0; f < 3; ++f) engine.step();
    state.ResumeTiming();
    engine.scenes().loadNow(0);
  }
}
BENCHMARK(PhysicsUnloadSceneOfColliders)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMillisecond);

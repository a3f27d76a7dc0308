// One physics step of a maze: 300 static wall colliders and one dynamic ball on a spring.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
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

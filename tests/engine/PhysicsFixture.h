/*
 * Starts the engine on an empty scene before each test and turns gravity off, so things move only
 * when a test makes them.
 */
#pragma once
// A headless engine with an empty running scene, and small makers for physics objects.
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/Headless.h"

namespace test {

class PhysicsScene : public Headless {
 protected:
  PhysicsScene() {
    // The scene has to be in the build list before start() is called.
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
    world().setGravity({0, 0});
  }
  eng::PhysicsWorld& world() { return engine->service<eng::PhysicsWorld>(); }

  // Gets no rigidbody, so it is a static collider unless the test adds one.
  eng::Object& box(const char* name, eng::Vec2 at, eng::Vec2 size, bool trigger = false) {
    eng::Object& o = eng::Object::create(name);
    o.transform().setPosition(at);
    auto& c = o.add<eng::BoxCollider2D>();
    c.setSize(size);
    c.setTrigger(trigger);
    return o;
  }
  // Has a rigidbody, so it falls once a test sets gravity.
  eng::Object& ball(const char* name, eng::Vec2 at, float radius = 0.25f) {
    eng::Object& o = eng::Object::create(name);
    o.transform().setPosition(at);
    o.add<eng::Rigidbody2D>();
    o.add<eng::CircleCollider2D>().setRadius(radius);
    return o;
  }
};

}  // namespace test

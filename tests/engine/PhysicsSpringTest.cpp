#include <cmath>

#include "engine/physics/Listeners.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

using PhysicsSpring = test::PhysicsScene;

// The maze set-up: a ball on a spring to a kinematic anchor that follows the finger, between
// static walls. The finger drags straight through a wall; the ball must stay on its side and
// slide along it.
TEST_F(PhysicsSpring, BallFollowsMovingAnchorSlidesAlongWallNeverCrossesIt) {
  // A vertical wall at x = 1 (from x 0.9 to 1.1), tall enough that the ball cannot go round.
  box("Wall", {1, 0}, {0.2f, 20});
  box("Floor", {0, -3}, {20, 0.2f});
  eng::Object& ball = this->ball("Ball", {-1, 0}, 0.3f);
  ball.setTag("Player");
  auto* body = ball.get<eng::Rigidbody2D>();
  body->setGravityScale(0);
  eng::Object& anchor = eng::Object::create("Anchor");
  anchor.transform().setPosition(eng::Vec2{-1, 0});
  anchor.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& spring = ball.add<eng::SpringJoint2D>();
  spring.setConnectedBody(anchor.get<eng::Rigidbody2D>());
  spring.setDistance(0);
  spring.setFrequency(4, 0.8f);

  // First a gentle drag: the ball follows but lags behind, like a spring, not a teleport.
  for (int i = 0; i < 30; ++i) {
    anchor.transform().setPosition(eng::Vec2{-1, i * 0.05f});
    frames(1);
  }
  const eng::Vec2 followed = ball.transform().position().xy();
  EXPECT_NEAR(followed.x, -1, 0.1);
  EXPECT_GT(followed.y, 0.5f);
  EXPECT_LT(followed.y, 1.45f);  // behind the anchor at 1.45

  // Then hard drags across the wall, back and forth, up and down, some in a single frame.
  float maxX = -10;
  float minY = 10, maxY = -10;
  for (int i = 0; i < 240; ++i) {
    const float t = static_cast<float>(i);
    const eng::Vec2 finger{(i % 40 < 20) ? 6.f : -0.5f, 2.5f * std::sin(t * 0.05f)};
    anchor.transform().setPosition(finger);
    frames(1);
    const eng::Vec2 p = ball.transform().position().xy();
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    ASSERT_LT(p.x, 0.9f - 0.3f + 0.02f) << "the ball crossed into the wall at frame " << i;
  }
  EXPECT_GT(maxX, 0.5f) << "the spring pressed the ball against the wall";
  EXPECT_GT(maxY - minY, 2.f) << "the ball slid along the wall with the finger";
}

// The same drag in two fresh engines ends in the very same place.
TEST(PhysicsDeterminism, SameInputSameResult) {
  auto run = [] {
    eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
    engine.scenes().buildList().set(0, "Maze", [](eng::Scene&) {});
    engine.start();
    for (int i = 0; i < 10; ++i) {
      eng::Object& wall = eng::Object::create("Wall");
      wall.transform().setPosition(eng::Vec2{static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) * 2 - 1});
      wall.add<eng::BoxCollider2D>().setSize({0.6f, 0.6f});
    }
    eng::Object& ball = eng::Object::create("Ball");
    ball.transform().setPosition(eng::Vec2{-3, 0});
    ball.add<eng::Rigidbody2D>();
    ball.add<eng::CircleCollider2D>().setRadius(0.2f);
    eng::Object& anchor = eng::Object::create("Anchor");
    anchor.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
    ball.add<eng::SpringJoint2D>().setConnectedBody(anchor.get<eng::Rigidbody2D>());
    for (int i = 0; i < 200; ++i) {
      anchor.transform().setPosition(eng::Vec2{std::sin(i * 0.1f) * 3, std::cos(i * 0.07f)});
      engine.step();
    }
    return ball.transform().position();
  };
  const eng::Vec3 a = run(), b = run();
  EXPECT_EQ(a, b);
}

TEST_F(PhysicsSpring, DisabledSpringLetsGoAndEnabledOnePullsAgain) {
  eng::Object& ball = this->ball("Ball", {0, 0});
  ball.get<eng::Rigidbody2D>()->setGravityScale(0);
  eng::Object& anchor = eng::Object::create("Anchor");
  anchor.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& spring = ball.add<eng::SpringJoint2D>();
  spring.setConnectedBody(anchor.get<eng::Rigidbody2D>());
  spring.setEnabled(false);
  anchor.transform().setPosition(eng::Vec2{3, 0});
  frames(30);
  EXPECT_NEAR(ball.transform().position().x, 0, 1e-4);
  spring.setEnabled(true);
  frames(60);
  EXPECT_GT(ball.transform().position().x, 1.5f);
}

TEST_F(PhysicsSpring, DeletingTheAnchorLeavesNoDanglingJoint) {
  eng::Object& ball = this->ball("Ball", {0, 0});
  eng::Object& anchor = eng::Object::create("Anchor");
  anchor.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& spring = ball.add<eng::SpringJoint2D>();
  spring.setConnectedBody(anchor.get<eng::Rigidbody2D>());
  frames(2);
  EXPECT_NE(spring.box2dJoint(), nullptr);
  anchor.destroy();
  frames(3);
  EXPECT_EQ(spring.box2dJoint(), nullptr);
}

}  // namespace

namespace {

struct Arrivals : eng::Component, eng::TriggerListener {
  int count = 0;
  void onTriggerEnter(eng::Collider2D& other) override { count += other.object().compareTag("Player"); }
};

// Objects made by a scene builder awake together when the build ends; the collider is added
// before its body here, and still moves with it.
using PhysicsScenes = test::Headless;

TEST_F(PhysicsScenes, BuiltByABuilderCollidesAndTriggers) {
  buildList().set(0, "Maze", [](eng::Scene&) {
    eng::Object& wall = eng::Object::create("Wall");
    wall.transform().setPosition(eng::Vec2{0, -2});
    wall.add<eng::BoxCollider2D>().setSize({10, 1});
    eng::Object& finish = eng::Object::create("Finish");
    finish.transform().setPosition(eng::Vec2{3, -1.2f});
    auto& area = finish.add<eng::BoxCollider2D>();
    area.setTrigger(true);
    finish.add<Arrivals>();
    eng::Object& ball = eng::Object::create("Ball");
    ball.setTag("Player");
    ball.add<eng::CircleCollider2D>().setRadius(0.3f);
    ball.add<eng::Rigidbody2D>().setVelocity({3, 0});
  });
  engine->start();
  eng::Object* ball = engine->scenes().find("Ball");
  ASSERT_NE(ball, nullptr);
  frames(120);
  EXPECT_NEAR(ball->transform().position().y, -1.2f, 0.02f) << "resting on the wall";
  EXPECT_GT(ball->transform().position().x, 3);
  EXPECT_EQ(engine->scenes().find("Finish")->get<Arrivals>()->count, 1);
}

}  // namespace

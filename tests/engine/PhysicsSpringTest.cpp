#include <cmath>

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

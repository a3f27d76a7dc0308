/*
 * Creates the objects around a maze: camera, background, ball and anchor. The ball is a dynamic
 * body tied by a spring to a kinematic anchor, so moving the anchor drags the ball while walls can
 * still stop it. The spring starts disabled and the ball's picture hidden; both must be switched
 * on for play.
 */
#include "games/Labyrinth/PlayField.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/MazeMetrics.h"

using eng::Object;

namespace Labyrinth {

void buildCameraAndBackground() {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(eng::Vec3{0, 0, -10});
  auto& cam = camObj.add<eng::Camera>();
  cam.background = eng::Color::rgb(0xFFD3A6);
  Object& bg = Object::create("Background");
  bg.transform().setPosition(eng::Vec3{0, 0, 5});
  auto& sr = bg.add<eng::SpriteRenderer>("labyrinth/background");
  // The 1334 × 750 reference screen at 100 pixels to a world unit.
  sr.size = {13.34f, 7.5f};
  sr.sortingOrder = -10;
}

Players buildPlayers() {
  Object& anchor = Object::create("Anchor");
  auto& anchorBody = anchor.add<eng::Rigidbody2D>();
  anchorBody.setBodyType(eng::BodyType::Kinematic);

  Object& ball = Object::create("Ball");
  ball.setTag("Player");
  auto& body = ball.add<eng::Rigidbody2D>();
  body.setGravityScale(0);
  body.setFreezeRotation(true);
  body.setLinearDamping(1.5f);
  // Continuous collision, so that a fast pull does not carry the ball through a wall between two
  // physics steps.
  body.setBullet(true);
  auto& circle = ball.add<eng::CircleCollider2D>();
  circle.setRadius(kBallDiameter / 2);
  circle.setFriction(0);
  auto& spring = ball.add<eng::SpringJoint2D>();
  spring.setConnectedBody(anchorBody);
  spring.setAutoConfigureDistance(false);
  // A rest length of zero draws the ball right onto the anchor instead of holding it at a
  // distance.
  spring.setDistance(0);
  spring.setFrequency(Controller::kSpringHertz, Controller::kSpringDamping);
  spring.setEnabled(false);  // the first touch takes hold of the ball
  // The picture is a child of its own, so hiding it leaves the ball's body and collider active.
  Object& look = Object::create("BallLook", &ball);
  auto& sr = look.add<eng::SpriteRenderer>("labyrinth/ball");
  sr.size = {kBallDiameter, kBallDiameter};
  sr.sortingOrder = 5;
  look.setActive(false);
  return {&ball, &anchor};
}

MazeLayout fitToPlayField(const MazeGrid& grid) { return MazeLayout::fit(grid, kMazeCentre, kMazeSize); }

}  // namespace Labyrinth

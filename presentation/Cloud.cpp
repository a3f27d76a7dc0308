/*
 * Draws a random speed whose sign carries the direction, then moves the object along x each frame,
 * jumping to the opposite edge past maxPos.
 */
#include "presentation/Cloud.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void Cloud::start() {
  speed = eng::random().range(minSpeed, maxSpeed);
  if (!directionRight) speed = -speed;
}

void Cloud::update() {
  eng::Vec3 p = transform().position();
  p.x += speed * eng::time().deltaTime();
  if (directionRight && p.x > maxPos) p.x = -maxPos;
  else if (!directionRight && p.x < -maxPos) p.x = maxPos;
  transform().setPosition(p);
}

/*
 * Puts the object at startPos, then lowers its local x by speed units a second, independent of
 * frame rate.
 */
#include "presentation/TransitionCloudsMov.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void TransitionCloudsMov::start() {
  rectTransform = eng::RectTransform::of(object());
  transform().setLocalPosition(startPos);
}

void TransitionCloudsMov::update() {
  eng::Vec3 p = transform().localPosition();
  p.x -= eng::time().deltaTime() * speed;
  transform().setLocalPosition(p);
}

/*
 * Gathers frame time and subtracts one step's worth per turn, so the remainder counts towards the
 * next.
 */
#include "presentation/LoadingGif.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void LoadingGif::update() {
  if (t > time) {
    t -= time;
    transform().setLocalRotation(transform().localRotation() - angle);  // clockwise
  }
  t += eng::time().deltaTime();
}

#include "games/Racing/RacingTrain.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/Racing/Controller.h"

namespace Racing {

void RacingTrain::update() {
  if (speed == 0) return;
  transform().translate({speed * eng::time().deltaTime(), 0, 0});
}

void RacingTrain::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c) return;
  const eng::Object& marker = other.object();
  // Markers only ever add boxes: a track read in the wrong order never takes one away.
  if (marker.compareTag("Floor") && c->awnserNum == awnsers::TWO) c->awnserNum = awnsers::THREE;
  else if (marker.compareTag("Drag")) c->awnserNum = awnsers::FOUR;
  else if (marker.compareTag("End")) c->FinishLine();
}

}  // namespace Racing

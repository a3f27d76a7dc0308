/*
 * Reacts to an object tagged Player entering the trigger by moving its own object to a target
 * fixed at that moment. The trigger callback sets the target and `hasEnter`; update() then does
 * the moving, one step a frame, only while the shared controller's `isChecking` holds.
 */
#include "games/Directions/FinishMap.h"

#include "core/Main.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/Directions/Controller.h"

namespace Directions {

void FinishMap::onTriggerEnter(eng::Collider2D& other) {
  if (hasEnter || !other.object().compareTag("Player")) return;
  hasEnter = true;
  const eng::Vec3 at = object().transform().position();
  distance = at + publicDist;
  seams::rewards().StarsExplosionAt(100, at, {0.5f, 20}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
}

void FinishMap::update() {
  Controller* c = controller.get();
  if (!hasEnter || !c || !c->isChecking) return;
  eng::Transform& t = object().transform();
  const eng::Vec3 to = distance - t.position();
  const float step = velocity * eng::time().deltaTime();
  // Landing exactly on the target avoids overshoot. A distance of zero ends up here too, so the
  // division below never sees zero.
  if (to.length() <= step) {
    t.setPosition(distance);
  } else {
    t.setPosition(t.position() + to * (step / to.length()));
  }
  if (eng::Vec3::distance(t.position(), distance) < 0.001f) hasEnter = false;
}

}  // namespace Directions

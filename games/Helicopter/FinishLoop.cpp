#include "games/Helicopter/FinishLoop.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

// A pass is counted at the wrap zone only: the buildings and the other scenery that ride along
// with the mountains overlap them all the time and must not count.
void FinishLoop::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c || !other.object().compareTag("Respawn")) return;
  if (object().name() == "Mountains" && --seaLoop <= 0)
    if (eng::Object* home = object().child(0))
      if (auto* sr = home->get<eng::SpriteRenderer>()) sr->setEnabled(true);
  if (--c->mountainLoop <= 0) {
    if (auto* sr = get<eng::SpriteRenderer>()) sr->setEnabled(false);
    c->StartTrancision();
  }
}

}  // namespace Helicopter

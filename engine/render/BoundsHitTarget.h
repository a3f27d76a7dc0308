#pragma once
// BoundsHitTarget: makes the sprite renderer on the same object hittable by the pointer, by its
// drawn rectangle. Opt-in and simple: the physics colliders are the usual way into the world.
#include "engine/core/Component.h"

namespace eng {

class BoundsHitTarget : public Component {
 protected:
  void awake() override;
};

}  // namespace eng

#include "games/FireStation/Tube.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace FireStation {

void Tube::SetFill(float amount) {
  if (eng::SpriteRenderer* w = water.get()) w->color.a = std::clamp(amount, 0.f, 1.f);
}

float Tube::Fill() const {
  const eng::SpriteRenderer* w = water.get();
  return w ? w->color.a : 0.f;
}

}  // namespace FireStation

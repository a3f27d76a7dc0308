#include "games/FireStation/Tube.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace FireStation {

void Tube::SetFill(float amount) {
  const float n = static_cast<float>(water.size());
  for (std::size_t k = 0; k < water.size(); ++k)
    if (eng::SpriteRenderer* w = water[k].get()) {
      w->color.a = std::clamp(amount * n - static_cast<float>(k), 0.f, 1.f);
      w->setEnabled(w->color.a > 0);  // a stretch not reached yet is not drawn at all
    }
}

float Tube::Fill() const {
  if (water.empty()) return 0.f;
  float sum = 0;
  for (const auto& w : water) sum += w ? w->color.a : 0.f;
  return sum / static_cast<float>(water.size());
}

}  // namespace FireStation

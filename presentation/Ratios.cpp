/*
 * Measures the screen against the reference size and scales interface elements by the height ratio
 * on all three axes, which keeps their proportions.
 */
#include "presentation/Ratios.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void Ratios::Initialize() {
  eng::ScreenSize s = eng::Engine::current().platform().screenSize();
  if (s.width <= 0 || s.height <= 0) {
    eng::log::error("Ratios: the screen measures {} x {}; laying out for the reference {} x {}", s.width, s.height,
                    editorX, editorY);
    // Keeps the division by height below away from zero.
    s = {static_cast<int>(editorX), static_cast<int>(editorY)};
  }
  ratioY = static_cast<float>(s.height) / editorY;
  ratioX = static_cast<float>(s.width) / editorX;
  ratio = static_cast<float>(s.width) / static_cast<float>(s.height);
}

void Ratios::SetRectTransformScale(eng::Transform& t) {
  const eng::Vec3 s = t.localScale();
  // Multiplies the current scale, so calls add up: with ratioY 2, a scale of 1 becomes 2, then 4.
  t.setLocalScale(eng::Vec3{s.x * ratioY, s.y * ratioY, s.z * ratioY});
}

void Ratios::SetRectTransformScale(eng::RectTransform& rt) { SetRectTransformScale(rt.transform()); }

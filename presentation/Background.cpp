/*
 * Fits the sprite by dividing the size of the camera's view by the sprite's own size, with one
 * factor for both axes to keep its proportions.
 */
#include "presentation/Background.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void Background::SetBg() {
  // Undoes an earlier fit, so that the bounds below are measured at scale 1.
  transform().setLocalScale(1);
  const eng::Camera* cam = eng::Camera::main();
  const auto* sr = get<eng::SpriteRenderer>();
  if (!cam || !sr) {
    eng::log::warn("Background \"{}\" needs a sprite and a main camera to fit; it keeps its size", object().name());
    return;
  }
  const eng::Rect bounds = sr->bounds();
  if (bounds.w <= 0 || bounds.h <= 0) return;
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.f;
  const float s = cam->orthographicSize;
  // orthographicSize is half the view's height: 3.75 with a sprite 5 high gives 1.5.
  const float fitHeight = 2 * s / bounds.h;
  const float fitWidth = 2 * s * aspect / bounds.w;
  const float k = onlyHorizontal ? fitWidth : std::max(fitWidth, fitHeight);
  transform().setLocalScale(eng::Vec3{k, k, 1});
}

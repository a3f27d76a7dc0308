/*
 * Converts between view pixels and world units with one scale for both axes, so a wider view shows
 * more of the world instead of stretching it; the conversions work outward from the middle of the
 * view, where the camera stands.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldRegistry.h"

namespace eng {
Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  return Engine::current().service<WorldRegistry>().mainCamera();
}

Vec2 Camera::viewPixels() const {
  if (target) return {static_cast<float>(target->width()), static_cast<float>(target->height())};
  ScreenSize s = Engine::current().platform().screenSize();
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

// With the default size 3.75, a view 750 pixels high gives 750 / 7.5 = 100 pixels per unit. The
// floor of 1e-4 keeps a zero or negative size from dividing by zero or flipping the view.
float Camera::pixelsPerUnit() const {
  const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return viewPixels().y / (2.f * size);
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  const Vec2 view = viewPixels();
  const Vec2 centre = transform().position().xy();
  return centre + (screen - view * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  const Vec2 view = viewPixels();
  return (world - transform().position().xy()) * pixelsPerUnit() + view * 0.5f;
}

Rect Camera::worldView() const {
  const Vec2 half = viewPixels() * (0.5f / pixelsPerUnit());
  const Vec2 c = transform().position().xy();
  return {c.x - half.x, c.y - half.y, half.x * 2, half.y * 2};
}

}  // namespace eng

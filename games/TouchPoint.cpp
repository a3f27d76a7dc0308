/*
 * Finds the point to press from a user-interface rectangle first, or else from a sprite seen by
 * the main camera.
 */
#include "games/TouchPoint.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::optional<eng::Vec2> touchPoint(const eng::Object& o) {
  if (!o.activeInHierarchy()) return std::nullopt;
  if (const auto* rt = o.get<eng::RectTransform>()) {
    const eng::Rect r = rt->screenRect();
    // An empty rectangle ends the search; a sprite on the same object is not tried.
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r.center();
  }
  eng::Camera* cam = eng::Camera::main();
  const auto* sr = o.get<eng::SpriteRenderer>();
  if (!cam || !sr) return std::nullopt;
  return cam->worldToScreen(sr->bounds().center());
}

}  // namespace game

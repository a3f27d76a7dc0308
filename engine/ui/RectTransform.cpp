/*
 * Computes rectangles on demand from anchors, pivot, size and local position; none is stored.
 * rect() asks parentRect() for the enclosing rectangle, which in turn calls rect() on the nearest
 * ancestor that has one, until a canvas or the screen ends the climb. Results are in canvas units
 * until screenRect() multiplies them by the canvas scale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

Rect screenRectInUnits(float scale) {
  const ScreenSize s = Engine::current().platform().screenSize();
  return {0, 0, s.width / scale, s.height / scale};
}

}  // namespace

RectTransform& RectTransform::of(Object& o) {
  if (auto* r = o.get<RectTransform>()) return *r;
  return o.add<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
  const Vec3 l = transform().localPosition();
  // Keeps the depth, as only x and y belong to the layout.
  transform().setLocalPosition({p, l.z});
}

void RectTransform::stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-2 * margin, -2 * margin};
  setAnchoredPosition({});
}

void RectTransform::place(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  setAnchoredPosition(position);
}

float RectTransform::canvasScale() const {
  if (auto* c = object().getInParent<Canvas>()) return c->scaleFactor();
  return 1.f;
}

Rect RectTransform::parentRect() const {
  if (auto* c = object().get<Canvas>()) return c->rect();
  // Ancestors with neither a canvas nor a RectTransform are passed over, so plain grouping objects
  // do not affect layout.
  for (Object* p = object().parent(); p; p = p->parent()) {
    if (auto* c = p->get<Canvas>()) return c->rect();
    if (auto* r = p->get<RectTransform>()) return r->rect();
  }
  return screenRectInUnits(canvasScale());
}

Rect RectTransform::rect() const {
  if (auto* c = object().get<Canvas>()) return c->rect();
  return rectIn(parentRect());
}

Rect RectTransform::rectIn(Rect pr) const {
  const Vec2 lo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
  const Vec2 hi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
  const Vec3 scale = transform().localScale();
  // With a parent of 800 x 600 at the origin, anchors 0 to 1, a centred pivot, scale 1 and
  // sizeDelta -20, the size is 780 x 580, ref is (400, 300) and the corner lands at (10, 10).
  const Vec2 size{(hi.x - lo.x + sizeDelta.x) * scale.x, (hi.y - lo.y + sizeDelta.y) * scale.y};
  const Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
  const Vec2 at = ref + anchoredPosition();
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
  const Rect r = rect();
  const float k = canvasScale();
  return {r.x * k, r.y * k, r.w * k, r.h * k};
}

}  // namespace eng

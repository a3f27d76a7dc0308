/*
 * Scrolls by moving the content's anchored position. Each method compares the rectangles of the
 * view and the content in canvas units, where a change of anchored position moves the content by
 * the same amount. Dragging moves first and then lets clampContent() pull the content back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ScrollView::awake() {
  // The other methods do nothing without this RectTransform.
  RectTransform::of(object());
  if (!get<RectMask>()) object().add<RectMask>();
}

void ScrollView::clampContent() {
  RectTransform* c = content.get();
  auto* view = get<RectTransform>();
  if (!c || !view) return;
  const Rect v = view->rect(), r = c->rect();
  // longer content keeps its edges outside the viewport; shorter sits at the top / left
  auto axis = [](float vMin, float vSize, float cMin, float cSize, bool startAtMax) {
    // Vertically, content 40 tall at y = 10 in a view from 0 to 100 is shifted by 50, so its top
    // meets the view's top.
    if (cSize <= vSize) return startAtMax ? (vMin + vSize) - (cMin + cSize) : vMin - cMin;
    if (cMin > vMin) return vMin - cMin;
    if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
    return 0.f;
  };
  Vec2 shift{};
  if (horizontal) shift.x = axis(v.x, v.w, r.x, r.w, false);
  if (vertical) shift.y = axis(v.y, v.h, r.y, r.h, true);
  if (shift.x != 0 || shift.y != 0) c->setAnchoredPosition(c->anchoredPosition() + shift);
}

Vec2 ScrollView::normalizedPosition() const {
  RectTransform* c = content.get();
  auto* view = get<RectTransform>();
  if (!c || !view) return {};
  const Rect v = view->rect(), r = c->rect();
  auto n = [](float vMin, float vSize, float cMin, float cSize) {
    const float range = cSize - vSize;
    // Content that fits has no range to scroll, so it reports 0 and avoids a division by zero.
    return range > 0 ? clamp01((vMin - cMin) / range) : 0.f;
  };
  return {n(v.x, v.w, r.x, r.w), n(v.y, v.h, r.y, r.h)};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
  RectTransform* c = content.get();
  auto* view = get<RectTransform>();
  if (!c || !view) return;
  const Rect v = view->rect(), r = c->rect();
  Vec2 shift{};
  if (horizontal && r.w > v.w) shift.x = (v.x - clamp01(p.x) * (r.w - v.w)) - r.x;
  // Inverts normalizedPosition(): for a view of 300 at 0 and content of 1000, 0.5 puts the
  // content's bottom at -350.
  if (vertical && r.h > v.h) shift.y = (v.y - clamp01(p.y) * (r.h - v.h)) - r.y;
  c->setAnchoredPosition(c->anchoredPosition() + shift);
}

void ScrollView::onBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollView::onDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  auto* view = get<RectTransform>();
  if (!c || !view) return;
  const float k = view->canvasScale();
  // Pointer movement is in pixels: at a scale of 2, 10 pixels move the content 5 units.
  Vec2 d = e.screenDelta / (k > 0 ? k : 1.f);
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  c->setAnchoredPosition(c->anchoredPosition() + d);
  clampContent();
}

void ScrollView::onEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace eng

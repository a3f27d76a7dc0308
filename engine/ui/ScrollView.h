#pragma once
// ScrollView: a viewport (this object's rectangle, clipping its children) over a larger
// content rectangle that a drag moves, horizontally or vertically, kept inside the viewport.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  /// 0..1 along each axis: 0 shows the content's left / bottom end, 1 its right / top end.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  /// Keeps the content inside the viewport now (after its size changed).
  void clampContent();
  bool dragging() const { return dragging_; }

  void onBeginDrag(const PointerEventData&) override;
  void onDrag(const PointerEventData&) override;
  void onEndDrag(const PointerEventData&) override;

 protected:
  void awake() override;

 private:
  bool dragging_ = false;
};

}  // namespace eng

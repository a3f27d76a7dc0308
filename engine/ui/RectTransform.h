#pragma once
// RectTransform: the rectangle of a user-interface object inside its parent's rectangle.
// Anchors (0..1 of the parent) give the reference corners, the pivot (0..1 of its own rect)
// is where it is placed and scaled about, the anchored position is the pivot's offset from the
// anchors' reference point, and sizeDelta is the size added to the anchors' span. The
// anchored position is the object's local position, so moving the transform moves the rect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  /// The RectTransform of an object, added when missing.
  static RectTransform& of(Object& o);

  /// The pivot's offset from the anchors' reference point (the local position).
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  /// Fills the parent (anchors 0..1, no extra size) with an inset of `margin` on every side.
  void stretch(float margin = 0);
  /// Anchors both corners at one point of the parent, with a size and position.
  void place(Vec2 anchor, Vec2 size, Vec2 position = {});

  /// The rectangle in canvas units, origin at the canvas's bottom left.
  Rect rect() const;
  /// The rectangle in canvas units inside a given parent rectangle.
  Rect rectIn(Rect parent) const;
  /// The rectangle in screen pixels.
  Rect screenRect() const;
  /// The rectangle of the parent in canvas units (the canvas's when the parent has none).
  Rect parentRect() const;
  /// Screen pixels per canvas unit for this object's canvas.
  float canvasScale() const;
};

}  // namespace eng

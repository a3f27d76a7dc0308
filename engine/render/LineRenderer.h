#pragma once
// LineRenderer: a polyline with a width and a colour, in world units; drawn sorted like sprites.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class LineRenderer : public Component {
 public:
  std::vector<Vec2> points;       ///< in world space, or local when useWorldSpace is false
  bool useWorldSpace = true;
  float width = 0.1f;             ///< world units
  Color color = Color::white();
  bool loop = false;              ///< joins the last point to the first
  bool roundJoins = true;         ///< fills the corners between segments
  int sortingLayer = 0;
  int sortingOrder = 0;
  BlendMode blend = BlendMode::Normal;

  /// The points in world space.
  std::vector<Vec2> worldPoints() const;
  /// Triangles (three world points each) covering the line.
  std::vector<Vec2> triangulate() const;
  /// The same triangles added to `out` (whose storage a caller keeps from frame to frame).
  void triangulate(std::vector<Vec2>& out) const;
};

}  // namespace eng

#pragma once
// The letter being traced: its strokes' middle lines (local to its object) and the band around
// them, as wide as the drawn lane, that the finger must stay on. The band is tested by
// geometry rather than by pointer exit events, which the engine does not send when a touch
// ends and cannot send when the finger leaves from a pointer just reached (that pointer is
// switched off under it).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Tracing {

class Controller;

class Letters : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;

  std::string character;  ///< as the child sees it
  std::string clip;       ///< the narration that says its name
  /// The strokes' middle lines, in writing order, local to this object.
  std::vector<std::vector<eng::Vec2>> paths;
  /// How far from a middle line the finger may be and still be on the letter.
  float halfWidth = 0.5f;

  /// True when a world point lies on the letter's band.
  bool Contains(eng::Vec2 world) const;
  /// Distance from a world point to the nearest middle line.
  float Distance(eng::Vec2 world) const;
  /// A stroke's middle line in world units.
  std::vector<eng::Vec2> WorldPath(std::size_t stroke) const;
};

/// Distance from `p` to the segment from `a` to `b`.
float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);

}  // namespace Tracing

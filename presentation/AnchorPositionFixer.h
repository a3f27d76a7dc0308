#pragma once
// Puts a user-interface element back at a stored anchored position on its first frame, after
// whatever moved it while the scene was being set up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AnchorPositionFixer : public eng::Component {
 public:
  /// Where the element's pivot sits relative to its anchors.
  eng::Vec2 anchoredPosition{0, 0};

  /// Stores the element's current anchored position and returns it; on an object that is no
  /// user-interface element it is logged and the stored position returned unchanged.
  eng::Vec2 UpdatePosition();

 protected:
  void start() override;
};

#pragma once
// Clouds that drift to the left across a panel at `speed` units per second; they never wrap.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

class TransitionCloudsMov : public eng::Component {
 public:
  float speed = 20;
  eng::Vec3 startPos;
  eng::Ref<eng::RectTransform> rectTransform;

 protected:
  void start() override;
  void update() override;
};

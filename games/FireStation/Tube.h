#pragma once
// One tube of a tangle: the pipe it leaves from, its course in the world (pipe to end, as drawn,
// with its cap or nozzle) and the water picture laid over it while water runs in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace FireStation {

class Tube : public eng::Component {
 public:
  int pipe = 0;
  bool outlet = false;
  std::vector<eng::Vec2> course;
  eng::Ref<eng::SpriteRenderer> water;

  /// How full of water the tube looks, 0 (its own colour) to 1 (the water's).
  void SetFill(float amount);
  float Fill() const;
};

}  // namespace FireStation

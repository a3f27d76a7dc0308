#pragma once
// One tube of a tangle: the pipe it leaves from, its course in the world (pipe to end, as drawn,
// with its cap or nozzle) and the water that runs down it: stretches of water pictures laid over
// it, shown one after the other from the pipe to the end.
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
  std::vector<eng::Ref<eng::SpriteRenderer>> water;  ///< from the pipe to the end

  /// How far the water has run down the tube, 0 (its own colour) to 1 (full to its end): the
  /// stretches up to there show, the one at the water's front fading in.
  void SetFill(float amount);
  float Fill() const;
};

}  // namespace FireStation

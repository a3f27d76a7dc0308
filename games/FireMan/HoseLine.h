#pragma once
// The hose from the reel on Brax's truck to the back of the nozzle, wherever the finger takes it:
// a thick red tube with an ink outline, hanging in a soft curve.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class LineRenderer;
class Object;
}  // namespace eng

namespace FireMan {

class HoseLine : public eng::Component {
 public:
  /// Where the hose leaves the reel, in the world.
  eng::Vec2 reel;
  /// The nozzle, and where on it the hose goes in (its local point).
  eng::Ref<eng::Object> nozzle;
  eng::Vec2 nozzleBack;
  /// The ink outline and the red tube over it.
  eng::Ref<eng::LineRenderer> outline, tube;
  /// How far the hose sags below the straight line between its two ends.
  float sag = 1.2f;

 protected:
  void lateUpdate() override;
};

}  // namespace FireMan

#pragma once
// TransitionRain: the storm's rain over the opening transition screen, streaks that fall on
// a slant and start again at the top. The controller shows it with the transition, widens it
// for wide screens and deletes it when play begins.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace BattleshipsWorld {

class TransitionRain : public eng::Component {
 public:
  /// Canvas units a second, down and to the left.
  eng::Vec2 fall{-160, -900};
  /// The area the streaks fall through, around the rain's centre.
  eng::Vec2 area{1500, 900};
  std::vector<eng::Ref<eng::Object>> drops;

  /// Puts `count` streaks under the rain's object, spread by the random source.
  void Build(int count);

 protected:
  void update() override;

 private:
  eng::Vec2 spread_{1, 1};  ///< the scale the streaks are spread for
};

/// The rain's scale for a screen of `aspect` (width / height): r runs from 0 at `aspectRange.x`
/// to 1 at `aspectRange.y` (beyond, it extrapolates); the x scale goes from `scaleX.x` to
/// `scaleX.y`, the y scale likewise with `scaleY`. Below the range (or for a range of no width)
/// there is no answer and the rain keeps its scale.
bool RainScale(float aspect, eng::Vec2 aspectRange, eng::Vec2 scaleX, eng::Vec2 scaleY, eng::Vec2& out);

}  // namespace BattleshipsWorld

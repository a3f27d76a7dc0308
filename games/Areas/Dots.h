#pragma once
// A picture's hint layer: a small splash of paint on every area, in the colour it should be,
// so a child who cannot read sees which colour goes where. It goes away once the picture is
// right.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Areas {

class Dots : public eng::Component {
 public:
  struct Splash {
    eng::Vec3 splashPos;  ///< in the hint layer's local space
    eng::Color splashColor;
  };

  /// One splash: its first sprite renderer is tinted with the splash's colour.
  eng::Template spriteSplash;
  std::vector<Splash> splashes;

  /// Makes one splash per entry of `splashes`, as children of this object.
  void SpawnSplash();
  /// Removes every child of this object.
  void HideSplash();
};

}  // namespace Areas

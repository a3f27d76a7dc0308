#pragma once
// Seam to the screen ratios, the screen fades and the transition looks.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace seams {

struct PresentationSeam {
  /// Prepares the screen ratios (Ratios.Initialize).
  std::function<void()> RatiosInitialize;
  /// An additive fade from `start` to `end` over `raise` seconds, held `duration` seconds.
  std::function<void(eng::Color start, eng::Color end, float raise, float duration)> FadeAdditive;
  /// The transition screen takes the look of GameTransition.characters.
  std::function<void(eng::Object& transitionBackground)> ChangeTransition;
  /// Transition.GoToScene: a short fade to white, the load of the named scene, a fade back.
  std::function<void(const std::string& scene)> GoToScene;
  PresentationSeam();
};

PresentationSeam& presentation();

}  // namespace seams

#pragma once
// Seam to the user interface and the animator: images, buttons and animator states.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace seams {

struct UiSeam {
  /// The image on the object shows the sprite with a tint.
  std::function<void(eng::Object& image, const std::string& sprite, eng::Color tint)> ShowImage;
  /// The animator on the object plays a state by name.
  std::function<void(eng::Object& animator, const std::string& state)> PlayState;
  /// The button on the object calls `onClick` when it is clicked.
  std::function<void(eng::Object& button, std::function<void()> onClick)> BindClick;
  UiSeam();
};

UiSeam& ui();

}  // namespace seams

#pragma once
// One picture of the game as the controller keeps it: how to make it, its palette, and
// whether it has been shown in this game.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Areas {

struct ToPaint {
  /// Makes the picture: its direct children are the areas (each with a Painter), its last
  /// child the hint layer (Dots).
  eng::Template template_;
  /// The palette of this picture.
  std::vector<eng::Color> colors;
  /// The narration clip that says each palette colour's name.
  std::vector<std::string> colorNames;
  /// Already shown in this game.
  bool played = false;
};

}  // namespace Areas

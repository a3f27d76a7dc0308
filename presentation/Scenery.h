#pragma once
// Scenery put together from the ambient effects, for the scenes that show them: drifting clouds
// in a sky, and a storm of dark clouds, lightning bolts, flashes and thunder.
#include <string>

namespace eng {
class Object;
}

namespace presentation {

/// Clouds drifting right across the sky of a 13.34 x 7.5 view, behind the scene's sprites
/// (sorting order `order`), at heights between `lowest` and `highest`.
eng::Object& buildSkyClouds(int count, float lowest, float highest, int order);
/// The storm: dark clouds drifting left over the top of the view, two lightning bolts that strike
/// at their own times, and a canvas (sorting order `canvasOrder`) that flashes white with each
/// clap of thunder over `music`.
eng::Object& buildStorm(const std::string& music, const std::string& thunder, int cloudOrder, int canvasOrder);

}  // namespace presentation

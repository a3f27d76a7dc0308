#pragma once
// The jigsaw gallery's scene, "Puzzle".
#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace Puzzle {

/// Builds the scene with the gallery's pictures of this build.
void buildScene(eng::Scene& scene);
/// Builds the gallery over the given pictures in flag order (an empty name: a missing picture).
void buildGallery(const std::vector<std::string>& pictures);

}  // namespace Puzzle

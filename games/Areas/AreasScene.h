#pragma once
// The area-painting game's scene.
#include "games/Areas/PictureFile.h"

namespace eng {
class Scene;
}

namespace Areas {

/// Builds the scene from the pictures of assets/levels/Areas/.
void buildScene(eng::Scene& scene);
/// Builds the scene from the given pictures (tests hand in their own); with none it is
/// refused with one log line.
void buildGame(const PictureSet& content);

}  // namespace Areas

#pragma once
// The rotation puzzle's scene.
#include "games/MatchRotation/PictureFile.h"

namespace eng {
class Scene;
}

namespace MatchRotation {

/// Builds the scene from the content in assets/levels/MatchRotation/.
void buildScene(eng::Scene& scene);
/// Builds it from the given content (tests hand in a small one); refused, with one log line,
/// when there is no picture or no board.
void buildGame(const Content& content);

}  // namespace MatchRotation

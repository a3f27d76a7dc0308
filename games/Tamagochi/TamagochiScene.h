#pragma once
// The car wash's scene.
#include <optional>

#include "games/Tamagochi/WashFile.h"

namespace eng {
class Scene;
}

namespace Tamagochi {

/// Builds the scene from levels/Tamagochi/wash.txt.
void buildScene(eng::Scene& scene);
/// Builds the scene from given content; with none, or no muddy look, the scene is refused with
/// one log line and holds no game.
void buildGame(const std::optional<WashContent>& content);

}  // namespace Tamagochi

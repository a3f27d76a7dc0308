#pragma once
// The first scene of the game (build index 0), where start-up happens.
namespace eng {
class Scene;
}

namespace core {

/// Builds the first scene. The game root and the shared transition screen live here.
void buildFirstScene(eng::Scene& scene);

}  // namespace core

#pragma once
// The coordinates game's scene.
namespace eng {
class Scene;
}

namespace BattleshipsWorld {

struct Content;

/// Builds the scene from the shipped content.
void buildScene(eng::Scene& scene);
/// Builds it from `content` (tests give their own); with no building to hide it refuses to open.
void buildGame(const Content& content);

}  // namespace BattleshipsWorld

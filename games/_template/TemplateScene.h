#pragma once
// The template game's scene.
namespace eng {
class Scene;
}

namespace GameTemplate {

/// Builds the scene: camera, controller, its pop-up, the target, and the bot with --autoplay.
void buildScene(eng::Scene& scene);

}  // namespace GameTemplate

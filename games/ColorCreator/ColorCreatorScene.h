#pragma once
// The colour-mixing game's scene.
namespace eng {
class Scene;
}

namespace ColorCreator {

struct MixTable;

/// Builds the scene from levels/ColorCreator/mixes.txt.
void buildScene(eng::Scene& scene);
/// Builds it from a table already read: Nilo's paint corner, the controller and its pop-up, and
/// the bot with --autoplay. An incomplete table refuses the scene (one log line).
void buildGame(const MixTable& table);

}  // namespace ColorCreator

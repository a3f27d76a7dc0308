#pragma once
// The fire station game's scene.
#include <vector>

namespace eng {
class Scene;
}

namespace FireStation {

struct TangleSpec;

/// Builds the scene from the tangle file: camera and station, pipes, tangles, Brax, the
/// progress drops, the hand, the end pop-up, and the bot with --scene FireStation --autoplay.
void buildScene(eng::Scene& scene);
/// The same with the tangles given (tests build it with a few of their own).
void buildGame(const std::vector<TangleSpec>& tangles);

}  // namespace FireStation

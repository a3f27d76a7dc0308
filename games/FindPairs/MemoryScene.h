#pragma once
// The memory cards' scene.
namespace eng {
class Scene;
}

namespace FindPairs {

struct Content;

/// Builds the scene from the game's content files.
void buildScene(eng::Scene& scene);
/// Builds the scene from `content`: Brax's room with the storm at the window, the table with a
/// card on each place, Brax, the hand, the rain of the transition screen, the pop-up, and the
/// bot with --autoplay. Refused with one log line when there is no level or no picture to deal.
void buildGame(const Content& content);

}  // namespace FindPairs

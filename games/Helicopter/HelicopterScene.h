#pragma once
// The helicopter flight's scene.
namespace eng {
class Scene;
}

namespace Helicopter {

struct FlightFile;

/// Builds the scene from the content file: the camera in the storm, the town's strips with
/// their buildings, windmills, cards, trees and mountains, the helicopter with Heli, the floor,
/// the ceiling and the top of the sky, the touch area, the bar and the card counter, the hand,
/// the end pop-up, and the bot with --scene Helicopter --autoplay.
void buildScene(eng::Scene& scene);
/// The same from content already read (tests hand their own).
void buildGame(const FlightFile& content);
/// The buildings that take a new picture before the finish begins, for this content.
int buildingsBeforeFinish(const FlightFile& content);

}  // namespace Helicopter

#pragma once
// The racing quiz's scene.
namespace eng {
class Scene;
}

namespace Racing {

struct TrackFile;

/// Builds the scene from the content file: the camera with the scenery strips, the truck with
/// Brax, the track with its markers, the finish and the post office, the answer boxes, the
/// hand, the end pop-up, and the bot with --scene Racing --autoplay.
void buildScene(eng::Scene& scene);
/// The same from content already read (tests hand their own).
void buildGame(const TrackFile& content);

}  // namespace Racing

#pragma once
// The leak repair's scene.
namespace eng {
class Scene;
}

namespace Topos {

struct WallFile;

/// Builds the scene from the content file: camera, the wall and its spots, Keld, the mixer, the
/// bar of plugs, the hand, the end pop-up, and the bot with --scene Topos --autoplay.
void buildScene(eng::Scene& scene);
/// The same from content already read (tests hand their own).
void buildGame(const WallFile& content);

}  // namespace Topos

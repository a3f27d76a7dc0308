#pragma once
// The firefighter's scene.
namespace eng {
class Scene;
}

namespace FireMan {

struct StreetFile;

/// Builds the scene from the content file: camera, the street and its spots, the hose, Brax, the
/// bar of fires put out, the hand, the end pop-up, and the bot with --scene FireMan --autoplay.
void buildScene(eng::Scene& scene);
/// The same from content already read (tests hand their own).
void buildGame(const StreetFile& content);

}  // namespace FireMan

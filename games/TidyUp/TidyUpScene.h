#pragma once
// The tidy-up game's scene: the toy room with its bookcase and bucket, the toys of one play
// lying on the floor over the dust, their outlines, the broom against the wall, Brax, the hand
// and the end pop-up.
namespace eng {
class Scene;
}

namespace TidyUp {

struct RoomFile;

/// Builds the scene from levels/TidyUp/room.txt.
void buildScene(eng::Scene& scene);
/// Builds the scene from content read already (a test's own, or the shipped file).
void buildGame(const RoomFile& room);

}  // namespace TidyUp

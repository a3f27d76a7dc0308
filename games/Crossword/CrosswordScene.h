#pragma once
// The picture crossword's scene "Crosswords" (gameID 6, Keld's game).
namespace eng {
class Scene;
}

namespace Crossword {

struct Content;

/// Builds the scene from the shipped content.
void buildScene(eng::Scene& scene);
/// The scene's objects for this content; with no symbol to deal only the camera and the room
/// are made, and the refusal is logged.
void buildGame(const Content& content);

}  // namespace Crossword

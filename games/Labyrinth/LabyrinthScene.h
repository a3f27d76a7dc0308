#pragma once
// The maze's scenes: "Labyrinth", the game (gameID 0), and "LabyrinthEditor", the editing
// mode in which a designer taps cells between wall and floor and saves the maze file.
namespace eng {
class Scene;
}

namespace Labyrinth {

struct MazePools;

/// Builds the game scene: camera, background, mazes, ball, anchor, flag, bar, controller.
void buildScene(eng::Scene& scene);
/// The game scene's objects for these mazes; with a pool empty only the camera and background
/// are made, and the refusal is logged.
void buildGame(const MazePools& pools);
/// Builds the editing scene (registered only with --dev).
void buildEditorScene(eng::Scene& scene);

}  // namespace Labyrinth

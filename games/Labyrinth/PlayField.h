#pragma once
// What the game and the editor scenes share: the camera and background, the part of the
// world the maze fills, and the ball on its spring with the anchor that follows the finger.
#include "engine/core/Math.h"
#include "games/Labyrinth/MazeLayout.h"

namespace eng {
class Object;
}

namespace Labyrinth {

/// Centre and size in world units of the area the maze fills (left of it: the character).
inline constexpr eng::Vec2 kMazeCentre{0.9f, -0.35f};
inline constexpr eng::Vec2 kMazeSize{10.4f, 6.4f};

struct Players {
  eng::Object* ball = nullptr;
  eng::Object* anchor = nullptr;
};

/// The main camera over the 13.34 × 7.5 view and the background behind the maze.
void buildCameraAndBackground();
/// The ball (dynamic body, circle collider tagged "Player", spring to the anchor, its look as
/// first child, hidden until a maze is played) and the anchor (kinematic body).
Players buildPlayers();
/// The layout of a maze in the maze area.
MazeLayout fitToPlayField(const MazeGrid& grid);

}  // namespace Labyrinth

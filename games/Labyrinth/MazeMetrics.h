#pragma once
// Sizes of the maze's pieces, in cells, and the screen area a maze is fitted into.
//
// A wall is a pipe kPipeWidth across running through the middle of its cell, so a corridor
// one floor cell wide is 1 + (1 − kPipeWidth) = 1.3 cells clear and the ball, kBallDiameter
// across, has 0.65 of a cell to spare in the narrowest corridor.
#include "engine/core/Math.h"

namespace Labyrinth {

inline constexpr float kPipeWidth = 0.7f;
inline constexpr float kBallDiameter = 0.65f;

/// The part of the 1334 × 750 reference screen a maze is fitted into (the rest holds Brax,
/// the progress bar and the side menu), and the smallest cell a finger still steers well in.
inline constexpr eng::Vec2 kMazeAreaPixels{1040, 640};
inline constexpr float kMinCellPixels = 54;

}  // namespace Labyrinth

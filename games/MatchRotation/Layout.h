#pragma once
// Where things stand in Nilo's windy room (world units, the screen's middle at 0, 0; 100
// pixels to a unit) and in what order they are drawn.
#include "engine/core/Math.h"

namespace MatchRotation {

/// The board: the picture's middle and its size (square, so a turned piece fits its place).
inline constexpr eng::Vec2 kBoardAt{0.9f, -0.4f};
inline constexpr float kBoardSize = 5.6f;
/// Nilo stands left of the board.
inline constexpr eng::Vec2 kNiloAt{-4.7f, -3.55f};
inline constexpr float kNiloScale = 1.0f;

// Drawing orders, back to front.
inline constexpr int kBackgroundOrder = -20, kFrameOrder = -10, kPieceOrder = 100, kNiloOrder = 40;

}  // namespace MatchRotation

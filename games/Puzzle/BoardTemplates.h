#pragma once
// The board templates, one per difficulty: a framed tray in the world with the pieces and
// their drop slots, the piece list on the right of the screen with the hint and gallery
// buttons above it, and the layer the dragged piece is drawn on.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Puzzle {

/// Where the board's picture sits in the world (its centre).
inline constexpr eng::Vec2 kBoardCentre{-1.65f, -0.5f};

struct Difficulty {
  int columns, rows;
};
/// The difficulties by index: 4, 9 and 16 pieces.
inline constexpr std::array<Difficulty, 3> kDifficulties = {{{2, 2}, {3, 3}, {4, 4}}};

/// The board of a grid of columns x rows pieces.
eng::Template boardTemplate(int columns, int rows);

}  // namespace Puzzle

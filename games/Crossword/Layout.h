#pragma once
// Where things stand on the 13.34 x 7.5 view (world units, y up, the view's centre at 0):
// Keld on the left, the grid in the middle, the word in a column on the right.
#include "engine/core/Math.h"
#include "games/Crossword/Line.h"

namespace Crossword {

inline constexpr float kCellStep = 1.5f;      ///< from one cell's centre to the next
inline constexpr float kTileSize = 1.42f;     ///< a cell's tile, and the part that takes the finger
inline constexpr float kSymbolSize = 1.25f;
inline constexpr float kBoardSize = 6.5f;     ///< the green board behind the cells
inline constexpr eng::Vec3 kGridCentre{-0.95f, -0.2f, 0};
inline constexpr float kTrailWidth = 0.3f;

inline constexpr eng::Vec3 kWordCentre{4.4f, -0.2f, 0};
inline constexpr eng::Vec2 kWordBoardSize{1.9f, 5.4f};
inline constexpr float kSlotSize = 1.36f;
inline constexpr float kSlotStep = 1.78f;

inline constexpr eng::Vec2 kKeldFeet{-5.45f, -3.55f};
inline constexpr float kKeldScale = 1.f;

/// Drawing order, back to front.
inline constexpr int kOrderRoom = -10, kOrderBoard = 0, kOrderTile = 1, kOrderHighlight = 2, kOrderTrail = 3,
                     kOrderSymbol = 4, kOrderKeld = 5;

/// A cell's centre from the grid's centre.
constexpr eng::Vec2 cellOffset(Cell c) {
  return {(static_cast<float>(c.j) - 1.5f) * kCellStep, (1.5f - static_cast<float>(c.i)) * kCellStep};
}
/// A word slot's centre from the word's centre; slot 0 at the top.
constexpr eng::Vec2 slotOffset(int k) { return {0, (1.f - static_cast<float>(k)) * kSlotStep}; }

}  // namespace Crossword

#pragma once
// Where the board and its pictures stand, in world units (the view is 13.34 × 7.5 around the
// origin): Nilo on the left, the board of two columns to his right, the shutter's housing along
// the board's top edge.
#include "engine/core/Math.h"

namespace Bonding {

inline constexpr int kRows = 4;
inline constexpr eng::Vec2 kBoardCentre{1.4f, -0.25f};
inline constexpr eng::Vec2 kBoardSize{8.6f, 6.6f};
/// The centres of the two columns, and of the rows from the top.
inline constexpr float kLeftColumnX = kBoardCentre.x - 2.9f, kRightColumnX = kBoardCentre.x + 2.9f;
inline constexpr float kRowStep = 1.5f;
inline constexpr float rowY(int row) { return kBoardCentre.y + kRowStep * (1.5f - static_cast<float>(row)); }
/// A card's side, and how far its socket lies from its centre, towards the other column.
inline constexpr float kCardSize = 1.3f;
inline constexpr float kSocketOffset = 0.78f;
/// The top edge of the board, where the shutter rolls out of its housing.
inline constexpr float kBoardTop = kBoardCentre.y + kBoardSize.y / 2;
/// Where Nilo stands (his feet) and how big he is.
inline constexpr eng::Vec2 kNiloAt{-4.85f, -3.4f};
inline constexpr float kNiloScale = 1.15f;

}  // namespace Bonding

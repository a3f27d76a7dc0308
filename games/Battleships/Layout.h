#pragma once
// Where the duel's pieces stand, in canvas units from the bottom left of a 1334 × 750 screen.
#include "engine/core/Math.h"

namespace Battleships {

/// The side of each board, and the top-left corners of the child's board and of Keld's.
inline constexpr float kBoardSide = 400;
inline constexpr eng::Vec2 kPlayerBoardCorner{90, 588}, kEnemyBoardCorner{844, 588};
/// The frame round a board reaches this far past it.
inline constexpr float kFrameMargin = 18;
/// The placing panel under the child's board, and its entries.
inline constexpr eng::Vec2 kPanelCentre{290, 92}, kPanelSize{420, 140}, kEntrySize{130, 112};
/// The shots left, under Keld's board, ten to a row.
inline constexpr eng::Vec2 kShotsCentre{1044, 112}, kShotsSize{420, 100};
inline constexpr float kShotSide = 36;
/// The two mode buttons at the top, between the boards.
inline constexpr eng::Vec2 kSoloButton{602, 672}, kMatchButton{732, 672};
inline constexpr float kModeButtonSide = 112;
/// Keld stands between the boards (world units, 100 to the canvas's 100).
inline constexpr eng::Vec2 kKeldFeet{0, -2.05f};
inline constexpr float kKeldScale = 0.85f;

}  // namespace Battleships

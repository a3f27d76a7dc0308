#pragma once
// Where things stand on the 13.34 × 7.5 view (world units, y up, the view's centre at 0):
// Heli on the left, the lettered grid in the middle, the coordinates panel on the right.
// The canvases of the labels and the panel follow the screen's height as the camera does, so
// 100 canvas units are one world unit there.
#include "engine/core/Math.h"

namespace BattleshipsWorld {

/// The largest the grid may grow, and its centre.
inline constexpr eng::Vec2 kAreaMax{6.6f, 5.0f};
inline constexpr eng::Vec2 kAreaCentre{-0.55f, -0.5f};
/// A cell's picture within its step, and a building's.
inline constexpr float kCellFill = 0.92f;
inline constexpr float kBuildingFill = 1.0f;
/// The labels: how far out of the grid's edge their centres stand, and their tabs' size (of a step).
inline constexpr float kLabelGap = 0.42f;
inline constexpr float kLabelTab = 0.78f;

inline constexpr eng::Vec2 kHeliFeet{-5.75f, -3.55f};
inline constexpr eng::Vec2 kPanelCentre{4.95f, -0.35f};  ///< canvas units / 100
inline constexpr eng::Vec2 kPanelSize{2.5f, 4.6f};

/// Drawing order, back to front.
inline constexpr int kOrderTown = -10, kOrderArea = 0, kOrderCell = 1, kOrderBuilding = 3, kOrderBurning = 4,
                     kOrderFire = 5, kOrderHeli = 6;
/// Canvases: the labels, the panel (over the world, under the end pop-up's 500).
inline constexpr int kLabelsCanvas = 10, kPanelCanvas = 11;
/// The transition's rain falls over the transition screen (its canvas is at 1000).
inline constexpr int kRainCanvas = 1001;

}  // namespace BattleshipsWorld

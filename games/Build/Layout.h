#pragma once
// Where things stand on the 13.34 x 7.5 view (world units, y up, the view's centre at 0): the
// car icon and the parts bar along the top (the side menu's back button keeps the corner),
// Keld at the bottom left, the frame in the middle of the workshop.
#include "engine/core/Math.h"

namespace Build {

/// The car icon's plate, in reference canvas units from the top left corner of the screen.
inline constexpr eng::Vec2 kIconCanvas{236, -82};
inline constexpr float kIconSize = 136;
/// The parts bar: its middle's x, its size, and the box each part is fitted into there.
inline constexpr float kBarX = 1.55f;
inline constexpr eng::Vec2 kBarSize{9.9f, 1.5f};
inline constexpr eng::Vec2 kBarPartBox{1.2f, 1.08f};
/// The frame's middle.
inline constexpr eng::Vec3 kFrameCentre{0.95f, -0.72f, 0};
/// The box a loose part is fitted into while it lies in the workshop, and the smallest box a
/// finger presses it or drops on a place by (a child's fingertip is about one unit).
inline constexpr eng::Vec2 kLooseBox{2.2f, 1.45f};
inline constexpr float kTouchSize = 1.05f;
/// The dragged part's trigger: a small circle at the finger.
inline constexpr float kDragRadius = 0.3f;

inline constexpr eng::Vec2 kKeldFeet{-5.55f, -3.6f};
inline constexpr float kKeldScale = 0.95f;

/// Drawing order, back to front. A place's outline and its part take 2 steps per part, so a
/// later part's outline shows over an earlier part already placed.
inline constexpr int kOrderRoom = -10, kOrderProp = -4, kOrderFrame = 0, kOrderBody = 1, kOrderPlace = 10, kOrderKeld = 30,
                     kOrderLoose = 32, kOrderBar = 40, kOrderBarPart = 41, kOrderFlying = 45, kOrderDragged = 50;

}  // namespace Build

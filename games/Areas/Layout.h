#pragma once
// Where things stand in Suvi's painting room (world units, the screen's middle at 0, 0; 100
// pixels to a unit) and in what order they are drawn.
#include "engine/core/Math.h"

namespace Areas {

/// The middle of the easel's canvas: pictures are placed there (the `frame`).
inline constexpr eng::Vec2 kCanvasCentre{-0.35f, 0.02f};
/// The easel's drawing (700 x 700 px) has its canvas's middle 26 px above its own.
inline constexpr eng::Vec2 kEaselAt{kCanvasCentre.x, kCanvasCentre.y - 0.26f};
/// The palette: two columns of three paints, and the check button under them.
inline constexpr float kPaletteX[2] = {4.55f, 5.65f};
inline constexpr float kPaletteY[3] = {1.75f, 0.6f, -0.55f};
inline constexpr float kPaintRadius = 0.48f;
inline constexpr eng::Vec2 kCheckAt{5.1f, -2.05f};
inline constexpr float kCheckRadius = 0.62f;
/// Suvi stands left of the easel.
inline constexpr eng::Vec2 kSuviAt{-5.4f, -3.55f};
inline constexpr float kSuviScale = 0.95f;

// Drawing orders, back to front.
inline constexpr int kBackgroundOrder = -20, kEaselOrder = -10, kSuviOrder = 40, kUnderOrder = 90, kAreaOrder = 100,
                     kSplashOrder = 150, kDetailsOrder = 160, kHaloOrder = 199, kPaintOrder = 200;

}  // namespace Areas

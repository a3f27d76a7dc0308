#pragma once
// Where things stand on the screen (world units; the view is 13.34 × 7.5 around the origin):
// the town map top left of centre, the row of eight slots under it, the four arrows to take
// from as a cross on the right, the go button under them and Brax on the left.
#include "engine/core/Math.h"

namespace Directions {

/// The middle of the map of 6 × 4 cells.
inline constexpr eng::Vec2 kMapCentre{-0.7f, 0.8f};
/// The middle of the row of slots, the distance between two slots, and a slot's size.
inline constexpr eng::Vec2 kSlotsCentre{-0.7f, -2.75f};
inline constexpr float kSlotStep = 1.02f, kSlotSize = 0.9f;
/// The middle of the cross of arrows to take from, and how far each arrow stands from it.
inline constexpr eng::Vec2 kPaletteCentre{4.95f, 0.95f};
inline constexpr float kPaletteReach = 1.12f, kPaletteSize = 1.0f;
inline constexpr eng::Vec2 kGoButton{4.95f, -2.6f};
inline constexpr float kGoSize = 1.45f;
inline constexpr eng::Vec2 kBraxFeet{-5.65f, -3.55f};

/// Sorting orders, back to front.
enum Order : int {
  kOrderBackground = -10,
  kOrderCell = 0,
  kOrderWay = 2,
  kOrderShop = 3,
  kOrderCar = 5,
  kOrderPanel = 10,
  kOrderSlot = 11,
  kOrderSlotArrow = 12,
  kOrderDragged = 50,
};

}  // namespace Directions

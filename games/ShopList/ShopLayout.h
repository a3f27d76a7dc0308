#pragma once
// Where the paint shop's things stand, in world units (the view is 13.34 x 7.5 around the
// origin). The art in assets/art/shoplist is drawn to these numbers (see its generate.py).
#include <array>

#include "engine/core/Math.h"

namespace ShopList::layout {

// The shelf: two boards of five buckets, the first five paints on the top board.
inline constexpr eng::Vec2 kShelfCentre{-3.65f, -0.35f}, kShelfSize{5.8f, 4.8f};
inline constexpr std::array<float, 5> kShelfColumnX{-5.85f, -4.75f, -3.65f, -2.55f, -1.45f};
inline constexpr std::array<float, 2> kShelfBoardY{0.15f, -2.35f};  ///< where the buckets stand
/// A bucket's picture (132 x 176 px) and where its base is in it, from the bottom.
inline constexpr eng::Vec2 kBucketSize{1.f, 1.3333f};
inline constexpr float kBucketBase = 6.f / 176.f;
/// From a bucket's base to the middle of its body, in bucket widths.
inline constexpr float kBucketMiddle = 0.55f;

// The cart: its basket's top edge at y -0.5 from x -0.35 to 3.45, its floor at y -2.8.
inline constexpr eng::Vec2 kCartCentre{1.35f, -1.75f}, kCartSize{4.6f, 3.7f};
/// The area a bucket is dropped into: the basket and a little above its rim.
inline constexpr eng::Vec2 kDropCentre{1.55f, -1.5f}, kDropSize{3.7f, 2.8f};
/// The cart's places, filled row by row from the bottom: four across, three high.
inline constexpr int kSlotColumns = 4, kSlotRows = 3;
inline constexpr std::array<float, kSlotColumns> kSlotX{0.5f, 1.2f, 1.9f, 2.6f};
inline constexpr std::array<float, kSlotRows> kSlotY{-2.72f, -2.07f, -1.42f};
inline constexpr float kSlotWidth = 0.62f;

// The buttons beside the cart; the check button is the basket's second child.
inline constexpr eng::Vec2 kCheckAt{4.5f, -0.95f}, kUndoAt{4.5f, -2.45f};
inline constexpr float kCheckSize = 1.36f, kUndoSize = 1.12f;

// The list board on the wall above the cart, its three lines, and each line's bucket, number and dots.
inline constexpr eng::Vec2 kBoardCentre{2.1f, 1.5f}, kBoardSize{4.1f, 3.f};
inline constexpr std::array<float, 3> kLineY{2.35f, 1.5f, 0.65f};
inline constexpr float kLineBucketX = 0.75f, kLineNumberX = 1.62f, kLineDotsFromX = 2.35f, kLineDotsToX = 3.75f;
inline constexpr float kLineBucketWidth = 0.56f, kDotSize = 0.4f, kNumberHeight = 0.92f;

// Keld beside the buttons, on the floor.
inline constexpr eng::Vec2 kKeldAt{5.85f, -3.5f};
inline constexpr float kKeldScale = 0.85f;

}  // namespace ShopList::layout

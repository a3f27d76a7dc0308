#pragma once
// Where Nilo's paint corner stands, in world units (the view is 13.34 × 7.5 around the origin):
// the four buckets on a shelf across the top, the big pot below them, the colour card on the
// left beside Nilo, the check and reset buttons on the right of the pot.
#include <array>

#include "engine/core/Math.h"
#include "games/ColorCreator/MixTable.h"

namespace ColorCreator {

/// The middle of the paint in the pot's mouth, and the pot's body below it.
inline constexpr eng::Vec2 kPaintAt{1.2f, -1.25f};
inline constexpr eng::Vec2 kPotAt{kPaintAt.x, kPaintAt.y - 0.85f};
/// Where a dragged cup meets the pot: a box over the pot's mouth.
inline constexpr eng::Vec2 kMouthSize{3.3f, 1.3f};
/// The shelf's top edge, where the buckets stand, and the buckets' centres by colour id.
inline constexpr float kShelfTop = 1.3f;
inline constexpr float kBucketStep = 1.65f;
inline constexpr float bucketX(int id) { return kPaintAt.x + kBucketStep * (static_cast<float>(id) - 1.5f); }
inline constexpr float kBucketY = kShelfTop + 0.72f;
/// The colour card and, on its middle, the disc of the colour to make.
inline constexpr eng::Vec2 kCardAt{-3.4f, 0.1f};
inline constexpr eng::Vec2 kSwatchAt{kCardAt.x, kCardAt.y - 0.14f};
inline constexpr eng::Vec2 kCheckAt{5.0f, -0.85f};
inline constexpr eng::Vec2 kResetAt{5.0f, -2.45f};
/// Where Nilo stands (his feet) and how big he is.
inline constexpr eng::Vec2 kNiloAt{-5.45f, -3.4f};
inline constexpr float kNiloScale = 1.1f;
/// The radius within which a dragged cup meets the pot.
inline constexpr float kCupRadius = 0.35f;

}  // namespace ColorCreator

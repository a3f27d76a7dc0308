#pragma once
// Where the room's fixed things stand and how big they are, in world units (the screen is 13.34
// by 7.5 around (0, 0)), matching the art drawn by assets/art/tidyup/generate.py. What changes
// from play to play (the toys, their places and spots, the dust's screen shapes) is content,
// in levels/TidyUp/room.txt.
#include "engine/core/Math.h"

namespace TidyUp::layout {

/// The pictures of a shelf toy and of a bucket toy are squares of these sides.
inline constexpr float kShelfToySize = 1.3f, kBucketToySize = 1.0f;
/// The share of a toy's picture the finger can take it by.
inline constexpr float kToyGrip = 0.8f;
/// A shelf place takes a toy let go with its middle inside this box around the place.
inline constexpr eng::Vec2 kShelfArea{1.3f, 1.3f};

/// The bucket stands under the window; its places lie along the rim (0.4 up), and any of them
/// takes a bucket toy let go over the bucket's mouth or body.
inline constexpr eng::Vec2 kBucketAt{-2.30f, 0.09f}, kBucketSize{3.2f, 2.7f};
inline constexpr eng::Vec2 kBucketMouthAt{-2.30f, 0.30f}, kBucketMouth{2.8f, 2.4f};

/// The broom's picture, and the point of it the finger holds (its pivot, from the bottom left).
inline constexpr eng::Vec2 kBroomSize{1.3f, 3.4f}, kBroomGrip{0.5f, 0.5f};
/// The bristles, from the grip: only they sweep the dust.
inline constexpr eng::Vec2 kBristlesAt{0, -1.34f}, kBristlesSize{1.1f, 0.5f};
/// The broom's layer (it takes the finger) and its bristles' (the dust's collision layer).
inline constexpr int kBroomLayer = 8, kBristleLayer = 9;

/// A speck of dust's size, give or take a quarter.
inline constexpr float kDustSize = 0.3f;

/// Brax stands at the wall, left of the toys' spots.
inline constexpr eng::Vec2 kBraxFeet{-5.55f, -1.0f};
inline constexpr float kBraxScale = 0.6f;

// Drawing orders: the room, the outlines on the shelf (a toy put away over its outline), the
// bucket's back, what lies in it, its front, the dust, Brax, the broom, the toys on the floor
// (one order each, so they never flicker), and a toy in the finger over everything.
inline constexpr int kRoomOrder = -20, kOutlineOrder = 1, kBucketBackOrder = 3, kBucketInsideOrder = 4, kBucketFrontOrder = 5,
                     kDustOrder = 6, kBraxOrder = 7, kBroomOrder = 8, kToyOrder = 10;

}  // namespace TidyUp::layout

#pragma once
// The geometry of a picture's areas, in picture pixels (origin top left, y down, as drawn):
// whether a point is inside an outline, and how far it lies inside what shows of an area once
// the areas drawn over it are taken away. That distance is how surely a finger put there
// lands in the area; the deepest such point is where its hint splash sits and where the hand,
// the bot and the tests tap.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Areas {

using Outline = std::vector<eng::Vec2>;

/// True when the point lies inside the outline (even-odd rule).
bool insideOutline(eng::Vec2 p, std::span<const eng::Vec2> outline);
/// The distance from the point to the nearest edge of the outline.
float edgeDistance(eng::Vec2 p, std::span<const eng::Vec2> outline);
/// How far `p` lies inside `outline` and outside every outline of `above` (drawn over it):
/// the distance to the nearest of all those edges, or -1 when the point does not show `outline`.
float visibleClearance(eng::Vec2 p, const Outline& outline, std::span<const Outline> above);
/// The point of `outline` showing from under `above` that lies deepest inside it (to the
/// nearest pixel), or none when nothing of it shows.
std::optional<eng::Vec2> deepestPoint(const Outline& outline, std::span<const Outline> above);
/// True when no two edges of the outline cross or touch, except neighbours at their corner.
bool simpleOutline(std::span<const eng::Vec2> outline);
/// The enclosed area in square pixels (positive whichever way the outline runs).
float enclosedArea(std::span<const eng::Vec2> outline);

}  // namespace Areas

#pragma once
// Polygon helpers for colliders: Box2D takes convex pieces of at most 8 vertices, so outlines
// are cleaned, triangulated by ear clipping and the triangles merged back into convex pieces.
#include <vector>

#include "engine/core/Math.h"

namespace eng::polygon {

/// Twice the signed area: positive for counter-clockwise outlines.
float signedArea2(const std::vector<Vec2>& path);
/// Drops repeated and collinear points and makes the outline counter-clockwise.
std::vector<Vec2> clean(std::vector<Vec2> path, float epsilon = 1e-5f);
/// Splits a simple polygon (concave allowed) into convex counter-clockwise pieces of at most
/// `maxVertices` points; empty when the outline is degenerate or self-intersecting.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& path, int maxVertices = 8);
/// Douglas-Peucker on a closed outline: keeps points farther than `tolerance` from the simplified line.
std::vector<Vec2> simplifyClosed(const std::vector<Vec2>& path, float tolerance);

}  // namespace eng::polygon

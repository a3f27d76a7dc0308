#pragma once
// The shape of a tube: a smooth curve through the points of its course, and the measures the
// tangle check uses (where two tubes cross, how steeply, how close they come elsewhere).
#include <vector>

#include "engine/core/Math.h"

namespace FireStation {

/// One cubic piece of a course, from `a` to `b`.
struct CurvePiece {
  eng::Vec2 a, c1, c2, b;
  eng::Vec2 at(float t) const;
};

/// A smooth curve through every point, in order: each point's tangent follows its neighbours,
/// scaled by the length of the piece, so the curve never overshoots into loops. The ends leave
/// along their first and last segments.
std::vector<CurvePiece> smoothCourse(const std::vector<eng::Vec2>& points);
/// The curve as a polyline, `steps` segments a piece (the first point included).
std::vector<eng::Vec2> sampleCourse(const std::vector<CurvePiece>& pieces, int steps = 16);
/// The direction the course leaves its last point in (length 1), or zero.
eng::Vec2 endDirection(const std::vector<eng::Vec2>& polyline);

struct Crossing {
  eng::Vec2 at;
  float angle = 0;  ///< degrees between the two tubes there, 0 to 90
};

/// Where two polylines cross.
std::vector<Crossing> crossings(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b);
/// How many times a polyline crosses itself (segments that share a point do not count).
int selfCrossings(const std::vector<eng::Vec2>& a);
/// The tightest bend of a polyline: the smallest radius of the circle through three
/// neighbouring points, and where it is.
float tightestBend(const std::vector<eng::Vec2>& a, eng::Vec2* where = nullptr);
/// True when a polyline comes back within `wanted` of itself after running on at least
/// 1.6 × `wanted` (a hairpin so tight its two sides would touch); `where` is the place.
bool foldsOntoItself(const std::vector<eng::Vec2>& a, float wanted, eng::Vec2* where = nullptr);
/// The nearest two polylines come, leaving out the stretches on each side of their crossings
/// where tubes meeting at that angle cannot yet be `wanted` apart.
float clearance(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b, const std::vector<Crossing>& cross,
                float wanted);

}  // namespace FireStation

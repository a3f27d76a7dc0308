/*
 * Measures how far a world point lies from the letter's middle lines, and takes it as on the
 * letter when that is within halfWidth, the edge included. Only the object's position is applied,
 * not rotation or scale.
 */
#include "games/Tracing/Letters.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Tracing {

float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 ab = b - a;
  const float len2 = eng::Vec2::dot(ab, ab);
  // Clamping keeps the nearest point between a and b; when both coincide, t is 0 and the distance
  // is to a.
  const float t = len2 > 0 ? std::clamp(eng::Vec2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return eng::Vec2::distance(p, a + ab * t);
}

float Letters::Distance(eng::Vec2 world) const {
  const eng::Vec2 p = world - transform().position().xy();
  // Stays this large when there are no paths, so nothing counts as on the letter.
  float best = 1e9f;
  for (const auto& path : paths) {
    if (path.size() == 1) best = std::min(best, eng::Vec2::distance(p, path[0]));
    for (std::size_t i = 1; i < path.size(); ++i) best = std::min(best, segmentDistance(p, path[i - 1], path[i]));
  }
  return best;
}

bool Letters::Contains(eng::Vec2 world) const { return Distance(world) <= halfWidth; }

std::vector<eng::Vec2> Letters::WorldPath(std::size_t stroke) const {
  std::vector<eng::Vec2> out;
  // A stroke number past the end gives an empty path.
  if (stroke >= paths.size()) return out;
  const eng::Vec2 at = transform().position().xy();
  for (eng::Vec2 p : paths[stroke]) out.push_back(p + at);
  return out;
}

}  // namespace Tracing

/*
 * Answers point and edge questions about closed polygons given as corner lists, where the last
 * corner joins the first. The segment helpers serve the outline functions, and visibleClearance
 * joins the inside test and the edge distance into one score. deepestPoint searches for the
 * highest score, first on a grid and then pixel by pixel. Nothing is cached, so each call costs
 * time in proportion to the corners it looks at.
 */
#include "games/Areas/AreaShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Areas {
namespace {

float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // t is how far along the segment the nearest point lies, held to 0..1 so that it stays between
  // the ends. For a = (0,0), b = (10,0), p = (14,3), t is 1.4 held to 1 and the distance is 5. A
  // segment of no length uses a, which avoids dividing by zero.
  const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.f, 1.f) : 0.f;
  return eng::Vec2::distance(p, a + ab * t);
}

float cross(eng::Vec2 o, eng::Vec2 a, eng::Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool onSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Segments cross when each has its ends strictly on opposite sides of the other. A zero cross
// product means an end lies on the other's line, and the box test then tells whether it is on the
// segment itself.
bool segmentsMeet(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
  const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) || (d3 == 0 && onSegment(c, a, b)) ||
         (d4 == 0 && onSegment(d, a, b));
}

}  // namespace

bool insideOutline(eng::Vec2 p, std::span<const eng::Vec2> outline) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const eng::Vec2 a = outline[i], b = outline[j];
    // Each edge crossed to the right of p flips the answer. Comparing with > on one end and not
    // the other counts a shared corner once and skips level edges, so b.y - a.y is not zero in the
    // division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float edgeDistance(eng::Vec2 p, std::span<const eng::Vec2> outline) {
  float d = std::numeric_limits<float>::max();
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) d = std::min(d, segmentDistance(p, outline[j], outline[i]));
  return d;
}

float visibleClearance(eng::Vec2 p, const Outline& outline, std::span<const Outline> above) {
  if (outline.size() < 3 || !insideOutline(p, outline)) return -1;
  float d = edgeDistance(p, outline);
  for (const Outline& over : above) {
    if (over.size() < 3) continue;
    if (insideOutline(p, over)) return -1;
    d = std::min(d, edgeDistance(p, over));
  }
  return d;
}

std::optional<eng::Vec2> deepestPoint(const Outline& outline, std::span<const Outline> above) {
  if (outline.size() < 3) return std::nullopt;
  eng::Vec2 lo = outline.front(), hi = outline.front();
  for (eng::Vec2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A coarse grid over the outline's box, then every pixel round the best cell.
  constexpr float kStep = 4;
  // Hidden points score -1 and a point on an edge can score 0, so starting at -1 accepts any
  // showing point and no hidden one.
  float best = -1;
  eng::Vec2 at{};
  for (float y = lo.y; y <= hi.y; y += kStep)
    for (float x = lo.x; x <= hi.x; x += kStep)
      if (const float c = visibleClearance({x, y}, outline, above); c > best) {
        best = c;
        at = {x, y};
      }
  if (best < 0) return std::nullopt;
  // The centre is copied because at moves during the search; the loops try offsets -4 to 4 each
  // way, 81 points.
  const eng::Vec2 coarse = at;
  for (float dy = -kStep; dy <= kStep; ++dy)
    for (float dx = -kStep; dx <= kStep; ++dx)
      if (const float c = visibleClearance(coarse + eng::Vec2{dx, dy}, outline, above); c > best) {
        best = c;
        at = coarse + eng::Vec2{dx, dy};
      }
  return at;
}

bool simpleOutline(std::span<const eng::Vec2> outline) {
  const std::size_t n = outline.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      // Neighbouring edges share a corner and would count as touching, so they are only tested for
      // length. The last edge is also a neighbour of the first.
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      if (neighbours) {
        if (outline[i] == outline[(i + 1) % n] || outline[j] == outline[(j + 1) % n]) return false;  // an edge of no length
        continue;
      }
      if (segmentsMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) return false;
    }
  return true;
}

// Sums the cross products of successive corners, which gives twice the signed area: a 10 by 10
// square sums to 200 or -200, so 100.
float enclosedArea(std::span<const eng::Vec2> outline) {
  float twice = 0;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    twice += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
  return std::abs(twice) / 2;
}

}  // namespace Areas

/*
 * Turns a closed 2D outline into convex pieces with a limited vertex count, and thins outlines
 * that carry more points than needed. The split first cleans the outline into counterclockwise
 * order, which every later turn and containment test relies on, then clips ears into index
 * triangles and greedily joins neighbours across shared edges. Working on indices lets two pieces
 * recognise a common edge exactly, without comparing floats. Thinning is a separate entry point
 * that the split does not call. Nothing is kept between calls, and an empty result means that no
 * usable shape came out.
 */
#include "engine/physics/PolygonSplit.h"

#include <algorithm>
#include <cmath>

namespace eng::polygon {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the ray from o to a,
// zero when the three are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a counterclockwise triangle. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Expects counterclockwise order; the small negative tolerance lets collinear corners pass.
bool convex(const std::vector<Vec2>& poly) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-6f) return false;
  return true;
}

// Merges two index polygons sharing the edge a->b (in p) / b->a (in q), or returns empty.
std::vector<int> mergeAcross(const std::vector<int>& p, const std::vector<int>& q) {
  // For p = {0,1,2} and q = {0,2,3} the shared edge is 2->0, and the result is {0,1,2,3}.
  const std::size_t np = p.size(), nq = q.size();
  for (std::size_t i = 0; i < np; ++i) {
    const int a = p[i], b = p[(i + 1) % np];
    for (std::size_t j = 0; j < nq; ++j) {
      if (q[j] != b || q[(j + 1) % nq] != a) continue;
      std::vector<int> out;
      for (std::size_t k = 0; k < np; ++k) out.push_back(p[(i + 1 + k) % np]);  // b ... a
      for (std::size_t k = 2; k < nq; ++k) out.push_back(q[(j + k) % nq]);      // after a, before b
      return out;
    }
  }
  return {};
}

// Strict signs on both sides mean that segments which only touch or overlap in line do not count
// as crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool selfIntersecting(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and last edges meet at p[0], so they are neighbours too.
      if (i == 0 && j == n - 1) continue;
      if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

void simplifyRange(const std::vector<Vec2>& p, std::size_t first, std::size_t last, float tol,
                   std::vector<bool>& keep) {
  if (last <= first + 1) return;
  // last may equal p.size(), which wraps to p[0] and closes the outline.
  const Vec2 a = p[first], b = p[last % p.size()];
  const float len = Vec2::distance(a, b);
  float best = -1;
  std::size_t index = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    // With coinciding ends there is no line to measure from, so the distance to the point itself
    // is used.
    const float d = len > 1e-9f ? std::fabs(cross(a, b, p[i])) / len : Vec2::distance(a, p[i]);
    if (d > best) best = d, index = i;
  }
  if (best > tol) {
    keep[index] = true;
    simplifyRange(p, first, index, tol, keep);
    simplifyRange(p, index, last, tol, keep);
  }
}

}  // namespace

float signedArea2(const std::vector<Vec2>& path) {
  float a = 0;
  for (std::size_t i = 0, n = path.size(); i < n; ++i) {
    const Vec2 p = path[i], q = path[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<Vec2> clean(std::vector<Vec2> path, float epsilon) {
  bool changed = true;
  while (changed && path.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < path.size() && path.size() >= 3; ++i) {
      const std::size_t n = path.size();
      const Vec2 prev = path[(i + n - 1) % n], cur = path[i], next = path[(i + 1) % n];
      const float scale = std::max(1.f, Vec2::distance(prev, next));
      // The cross product is base times height, so scaling by the base makes epsilon a height
      // limit once the base exceeds 1.
      if (Vec2::distance(prev, cur) < epsilon || std::fabs(cross(prev, cur, next)) < epsilon * scale) {
        path.erase(path.begin() + static_cast<long>(i));
        changed = true;
        // At index 0 this wraps around, and the loop's increment brings it back to 0.
        --i;
      }
    }
  }
  if (path.size() < 3) return {};
  if (signedArea2(path) < 0) std::reverse(path.begin(), path.end());
  return path;
}

std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& input, int maxVertices) {
  std::vector<Vec2> pts = clean(input);
  if (pts.size() < 3 || selfIntersecting(pts)) return {};
  if (static_cast<int>(pts.size()) <= maxVertices && convex(pts)) return {pts};

  // Ear clipping into triangles of indices.
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<std::vector<int>> polys;
  std::size_t guard = 0;
  while (ring.size() > 3 && guard++ < pts.size() * pts.size()) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      // Reflex and flat corners cannot be ears.
      if (cross(a, b, c) <= 1e-9f) continue;
      bool empty = true;
      for (int k : ring)
        if (k != ia && k != ib && k != ic && insideTriangle(pts[k], a, b, c)) { empty = false; break; }
      if (!empty) continue;
      polys.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // Without an ear the triangles found so far are dropped too, so callers never get a partial
    // shape.
    if (!clipped) return {};
  }
  if (ring.size() == 3) polys.push_back(ring);

  // Greedy merge of neighbours while the result stays convex and small enough.
  auto asPoints = [&](const std::vector<int>& idx) {
    std::vector<Vec2> out;
    for (int i : idx) out.push_back(pts[i]);
    return out;
  };
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < polys.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < polys.size() && !merged; ++j) {
        std::vector<int> m = mergeAcross(polys[i], polys[j]);
        // A merge has the sum of both sizes minus 2 vertices: 6 and 4 fit a limit of 8, 6 and 5 do
        // not.
        if (m.empty() || static_cast<int>(m.size()) > maxVertices || !convex(asPoints(m))) continue;
        polys[i] = std::move(m);
        polys.erase(polys.begin() + static_cast<long>(j));
        merged = true;
      }
  }
  std::vector<std::vector<Vec2>> out;
  for (const auto& p : polys) {
    // Merging can leave collinear vertices, which are removed here.
    std::vector<Vec2> piece = clean(asPoints(p));
    if (piece.size() >= 3) out.push_back(std::move(piece));
  }
  return out;
}

std::vector<Vec2> simplifyClosed(const std::vector<Vec2>& p, float tolerance) {
  if (p.size() <= 4) return p;
  // Split at the point farthest from the first so both halves are open chains.
  std::size_t far = 0;
  float best = -1;
  for (std::size_t i = 1; i < p.size(); ++i)
    if (float d = Vec2::distance(p[0], p[i]); d > best) best = d, far = i;
  std::vector<bool> keep(p.size(), false);
  keep[0] = keep[far] = true;
  simplifyRange(p, 0, far, tolerance, keep);
  // The second half runs from far back round to p[0].
  simplifyRange(p, far, p.size(), tolerance, keep);
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (keep[i]) out.push_back(p[i]);
  return out;
}

}  // namespace eng::polygon

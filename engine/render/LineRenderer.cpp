#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Object.h"

namespace eng {

std::vector<Vec2> LineRenderer::worldPoints() const {
  if (useWorldSpace) return points;
  std::vector<Vec2> out;
  out.reserve(points.size());
  const Affine w = transform().world();
  for (Vec2 p : points) out.push_back(w.apply(p));
  return out;
}

std::vector<Vec2> LineRenderer::triangulate() const {
  std::vector<Vec2> pts = worldPoints();
  std::vector<Vec2> tris;
  if (pts.size() < 2 || width <= 0) return tris;
  if (loop) pts.push_back(pts.front());
  const float half = width * 0.5f;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[i + 1];
    const Vec2 dir = (b - a).normalized();
    if (dir == Vec2{}) continue;
    const Vec2 n{-dir.y * half, dir.x * half};
    tris.insert(tris.end(), {a + n, a - n, b - n, a + n, b - n, b + n});
  }
  if (roundJoins) {
    // a small fan at each inner joint (and the ends) hides the gaps of sharp turns
    constexpr int kSides = 10;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Vec2 c = pts[i];
      for (int k = 0; k < kSides; ++k) {
        const float a0 = 6.2831853f * k / kSides, a1 = 6.2831853f * (k + 1) / kSides;
        tris.insert(tris.end(), {c, c + Vec2{std::cos(a0), std::sin(a0)} * half, c + Vec2{std::cos(a1), std::sin(a1)} * half});
      }
    }
  }
  return tris;
}

}  // namespace eng

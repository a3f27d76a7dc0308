#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Object.h"

namespace eng {
namespace {

// The corners of the fans at the joints: the same ten directions for every line.
struct Fan {
  Vec2 dir[11];
  Fan() {
    for (int k = 0; k <= 10; ++k) dir[k] = {std::cos(6.2831853f * k / 10), std::sin(6.2831853f * k / 10)};
  }
};

}  // namespace

std::vector<Vec2> LineRenderer::worldPoints() const {
  if (useWorldSpace) return points;
  std::vector<Vec2> out;
  out.reserve(points.size());
  const Affine w = transform().world();
  for (Vec2 p : points) out.push_back(w.apply(p));
  return out;
}

std::vector<Vec2> LineRenderer::triangulate() const {
  std::vector<Vec2> tris;
  triangulate(tris);
  return tris;
}

void LineRenderer::triangulate(std::vector<Vec2>& tris) const {
  const std::size_t n = points.size();
  if (n < 2 || width <= 0) return;
  const Affine w = useWorldSpace ? Affine{} : transform().world();
  auto at = [&](std::size_t i) { return useWorldSpace ? points[i % n] : w.apply(points[i % n]); };
  const std::size_t count = loop ? n + 1 : n;  // a loop comes back to its first point
  const float half = width * 0.5f;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const Vec2 a = at(i), b = at(i + 1);
    const Vec2 dir = (b - a).normalized();
    if (dir == Vec2{}) continue;
    const Vec2 nrm{-dir.y * half, dir.x * half};
    tris.insert(tris.end(), {a + nrm, a - nrm, b - nrm, a + nrm, b - nrm, b + nrm});
  }
  if (roundJoins) {
    // a small fan at each inner joint (and the ends) hides the gaps of sharp turns
    static const Fan fan;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 c = at(i);
      for (int k = 0; k < 10; ++k) tris.insert(tris.end(), {c, c + fan.dir[k] * half, c + fan.dir[k + 1] * half});
    }
  }
}

}  // namespace eng

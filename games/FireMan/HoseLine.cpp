/*
 * Rebuilds the hose's curve on each late update from the reel's point and the nozzle's current
 * place, and hands the same points to both lines.
 */
#include "games/FireMan/HoseLine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace FireMan {
namespace {
constexpr int kSegments = 16;
}

void HoseLine::lateUpdate() {
  eng::Object* n = nozzle.get();
  if (!n) return;
  const eng::Vec2 end = n->transform().world().apply(nozzleBack);
  // A quadratic curve whose middle hangs below both ends.
  const eng::Vec2 mid{(reel.x + end.x) / 2, std::min(reel.y, end.y) - sag};
  std::vector<eng::Vec2> points;
  points.reserve(kSegments + 1);
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments, u = 1 - t;
    points.push_back(reel * (u * u) + mid * (2 * u * t) + end * (t * t));
  }
  // The outline copies the points and the tube then takes them; in the other order the outline
  // would get an emptied list.
  if (eng::LineRenderer* o = outline.get()) o->points = points;
  if (eng::LineRenderer* t = tube.get()) t->points = std::move(points);
}

}  // namespace FireMan

#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::awake() { RectTransform::of(object()); }

void Graphic::turnedCorners(Rect r, Vec2 out[4]) const {
  out[0] = {r.x, r.y};
  out[1] = {r.x + r.w, r.y};
  out[2] = {r.x + r.w, r.y + r.h};
  out[3] = {r.x, r.y + r.h};
  const float degrees = transform().rotation();
  if (std::abs(degrees) < 1e-3f) return;
  auto* rt = get<RectTransform>();
  const Rect own = rt ? rt->screenRect() : r;
  const Vec2 pivot = rt ? Vec2{own.x + own.w * rt->pivot.x, own.y + own.h * rt->pivot.y} : r.center();
  const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < 4; ++i) {
    const Vec2 d = out[i] - pivot;
    out[i] = pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
  }
}

}  // namespace eng

/*
 * Scatters streaks over its object's rectangle once, then slides each down and left every frame
 * and wraps it to the top.
 */
#include "games/FindPairs/RainFall.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace FindPairs {

void RainFall::start() {
  const eng::Rect area = eng::RectTransform::of(object()).rect();
  eng::Random& r = eng::random();
  for (int i = 0; i < count; ++i) {
    eng::Object& drop = eng::Object::create("Drop" + std::to_string(i + 1), &object());
    // Placed from the rectangle's top left, spread over its whole height from the start.
    eng::RectTransform::of(drop).place({0, 1}, streakSize, {r.range(0.f, area.w), -r.range(0.f, area.h)});
    drop.add<eng::Image>(streak).raycastTarget = false;
    drops.push_back(drop);
    speeds_.push_back(r.range(speedRange.x, speedRange.y));
  }
}

void RainFall::update() {
  const eng::Rect area = eng::RectTransform::of(object()).rect();
  const float dt = eng::time().deltaTime();
  for (std::size_t i = 0; i < drops.size(); ++i) {
    eng::Object* d = drops[i].get();
    // A destroyed streak keeps its slot, so drops and speeds_ stay matched by index.
    if (!d) continue;
    auto& rt = eng::RectTransform::of(*d);
    eng::Vec2 p = rt.anchoredPosition();
    p.y -= speeds_[i] * dt;
    p.x -= speeds_[i] * dt * slant;
    // The range reaches past the right edge because streaks drift left: falling 640 units at slant
    // 0.17 shifts one by about 109, which would leave the lower right corner bare.
    if (p.y < -area.h - streakSize.y) p = {eng::random().range(0.f, area.w + area.h * slant), streakSize.y / 2};
    rt.setAnchoredPosition(p);
  }
}

}  // namespace FindPairs

#include "games/BattleshipsWorld/TransitionRain.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace BattleshipsWorld {

bool RainScale(float aspect, eng::Vec2 aspectRange, eng::Vec2 scaleX, eng::Vec2 scaleY, eng::Vec2& out) {
  const float r = (aspect - aspectRange.x) / (aspectRange.y - aspectRange.x);
  if (!(r >= 0) || !std::isfinite(r)) return false;  // below the range, or not a number
  out = {scaleX.x + r * (scaleX.y - scaleX.x), scaleY.x + r * (scaleY.y - scaleY.x)};
  return true;
}

void TransitionRain::Build(int count) {
  eng::Random& random = eng::random();
  for (int i = 0; i < count; ++i) {
    eng::Object& drop = eng::Object::create("Drop", &object());
    const float length = random.range(46.f, 80.f);
    eng::RectTransform::of(drop).place({0.5f, 0.5f}, {length * 0.25f, length},
                                       {random.range(-area.x / 2, area.x / 2), random.range(-area.y / 2, area.y / 2)});
    drop.transform().setLocalRotation(std::atan2(-fall.x, -fall.y) * -eng::kRadToDeg);
    auto& image = drop.add<eng::Image>("battleshipsworld/raindrop");
    image.raycastTarget = false;
    drops.push_back(drop);
  }
}

void TransitionRain::update() {
  const float dt = eng::time().deltaTime();
  for (const eng::Ref<eng::Object>& d : drops) {
    eng::Object* drop = d.get();
    if (!drop) continue;
    eng::RectTransform& rt = eng::RectTransform::of(*drop);
    eng::Vec2 p = rt.anchoredPosition() + fall * dt;
    if (p.y < -area.y / 2) {  // back to the top, along its own slant
      p.y += area.y;
      p.x += area.y * (fall.x / fall.y);
    }
    if (p.x < -area.x / 2) p.x += area.x;
    if (p.x > area.x / 2) p.x -= area.x;
    rt.setAnchoredPosition(p);
  }
}

}  // namespace BattleshipsWorld

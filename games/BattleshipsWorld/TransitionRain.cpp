/*
 * Scatters streaks over an area and moves them along one slant, wrapping them at the edges so that
 * the same objects serve for as long as the rain lasts. Build makes them for a scale of 1, and
 * update respreads them whenever the object's scale has changed. RainScale is a pure calculation
 * that turns a screen's aspect into such a scale.
 */
#include "games/BattleshipsWorld/TransitionRain.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace BattleshipsWorld {

bool RainScale(float aspect, eng::Vec2 aspectRange, eng::Vec2 scaleX, eng::Vec2 scaleY, eng::Vec2& out) {
  // Aspect 2 in a range of 1.5 to 2.5 gives r = 0.5, so a scaleX of (1, 2) yields 1.5.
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
    // Tilts the streak to lie along its path: a fall of (-160, -900) gives about -10 degrees.
    drop.transform().setLocalRotation(std::atan2(-fall.x, -fall.y) * -eng::kRadToDeg);
    auto& image = drop.add<eng::Image>("battleshipsworld/raindrop");
    image.raycastTarget = false;
    drops.push_back(drop);
  }
}

void TransitionRain::update() {
  // The controller widens the rain for wide screens through its scale: the streaks spread over
  // the wider area (their own size stays).
  const eng::Vec3 scale = transform().localScale();
  const eng::Vec2 span{area.x * scale.x, area.y * scale.y};
  // This is 1 on both axes unless the scale changed since the last frame; going from 1 to 1.5
  // moves a streak at x = 200 to 300.
  const eng::Vec2 stretch{scale.x / spread_.x, scale.y / spread_.y};
  spread_ = {scale.x, scale.y};
  const float dt = eng::time().deltaTime();
  for (const eng::Ref<eng::Object>& d : drops) {
    eng::Object* drop = d.get();
    if (!drop) continue;
    eng::RectTransform& rt = eng::RectTransform::of(*drop);
    const eng::Vec2 was = rt.anchoredPosition();
    eng::Vec2 p = eng::Vec2{was.x * stretch.x, was.y * stretch.y} + fall * dt;
    if (p.y < -span.y / 2) {  // back to the top, along its own slant
      p.y += span.y;
      // With the default fall and a span of 900, the streak goes up 900 and 160 to the right,
      // which may carry it past the side, hence the wrap below.
      p.x += span.y * (fall.x / fall.y);
    }
    if (p.x < -span.x / 2) p.x += span.x;
    if (p.x > span.x / 2) p.x -= span.x;
    rt.setAnchoredPosition(p);
  }
}

}  // namespace BattleshipsWorld

#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

bool SkeletonAnimation::setRig(const std::string& rig) {
  RigPtr data = RigData::load(rig);
  if (!data) return false;
  setRig(std::move(data));
  return true;
}

void SkeletonAnimation::setRig(RigPtr rig) { state_.setRig(std::move(rig)); }

void SkeletonAnimation::awake() { hookEvents(); }

void SkeletonAnimation::hookEvents() {
  // Rig events reach the object's listeners as animation events named as in the rig.
  state_.eventFired.subscribe(this, [this](int, const std::string&, const AnimationEvent& e) {
    anim::dispatchEvent(object(), e);
  });
}

void SkeletonAnimation::update() {
  const Time& t = Engine::current().time();
  state_.update(realTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

Affine SkeletonAnimation::placement() const {
  Affine a = transform().world();
  if (flipX) {
    Affine flip;
    flip.a = -1;
    a = a * flip;
  }
  return a;
}

Affine SkeletonGraphic::placement() const {
  Affine s;
  s.a = s.d = unitsPerRigUnit;
  return SkeletonAnimation::placement() * s;
}

void SkeletonAnimation::collectDraws(DrawSink& sink) {
  const RigPtr& rig = state_.rig();
  if (!rig) return;
  const Affine base = placement();
  const float depth = transform().position().z;
  const auto& pose = state_.pose();
  SpriteQuad q;
  q.sortingLayer = sortingLayer;
  q.sortingOrder = sortingOrder;
  int i = 0;
  q.tint = color;
  for (int part : state_.drawOrder()) {
    const RigPart& p = rig->parts[static_cast<std::size_t>(part)];
    const std::string& sprite = state_.sprite(part);
    const SpriteInfo* info = sprite.empty() ? nullptr : SpriteLibrary::shared().info(sprite);
    if (!info) continue;
    // The quad's origin is the picture's centre; the part's origin is its pivot.
    const Vec2 size = info->size();
    Affine centre;
    centre.tx = (0.5f - p.pivot.x) * size.x;
    centre.ty = (0.5f - p.pivot.y) * size.y;
    q.sprite = sprite;
    q.world = base * pose[static_cast<std::size_t>(part)] * centre;
    // Later parts a hair nearer, so the rig keeps its own order among equal sorting keys.
    q.depth = depth - 1e-4f * static_cast<float>(i++);
    sink.quad(q);
  }
}

}  // namespace eng

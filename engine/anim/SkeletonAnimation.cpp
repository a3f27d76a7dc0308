#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/RigQuads.h"
#include "engine/core/Object.h"

namespace eng {

void SkeletonAnimation::awake() { hookEvents(object()); }

void SkeletonAnimation::update() { advance(); }

void SkeletonAnimation::collectDraws(DrawSink& sink) {
  Affine base = transform().world();
  if (flipX) {
    Affine flip;
    flip.a = -1;
    base = base * flip;
  }
  const float depth = transform().position().z;
  SpriteQuad& q = quad_;
  q.flipX = q.flipY = false;
  q.blend = BlendMode::Normal;
  q.sortingLayer = sortingLayer;
  q.sortingOrder = sortingOrder;
  q.tint = color;
  int i = 0;
  forEachRigQuad(state_, base, [&](const std::string& sprite, Vec2, const Affine& placed) {
    q.sprite = sprite;
    q.world = placed;
    // Later parts a hair nearer, so the rig keeps its own order among equal sorting keys.
    q.depth = depth - 1e-4f * static_cast<float>(i++);
    sink.quad(q);
  });
}

}  // namespace eng

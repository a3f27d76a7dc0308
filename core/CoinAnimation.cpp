/*
 * The clip itself times the landing: start() puts an event at its last moment, and
 * onAnimationEvent() answers that event with the burst and the removal. Nothing else ends the
 * flight, so a coin without an Animation component is removed at once.
 */
#include "core/CoinAnimation.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"

namespace {
constexpr const char* kLanded = "CoinLanded";
}  // namespace

void CoinAnimation::start() {
  if (!anim) anim = get<eng::Animation>();
  eng::Animation* a = anim.get();
  if (!a) {
    eng::log::error("CoinAnimation on \"{}\": no animation component; the coin is removed", object().path());
    object().destroy();
    return;
  }
  auto clip = std::make_shared<eng::AnimationClip>("test");
  // With duration 1 the keys fall at 0, 0.5 and 1 s, and the landing event falls on the last key.
  eng::AnimationCurve x{{0.f, startPos.x}, {duration * 0.5f, mid.x}, {duration, end.x}};
  eng::AnimationCurve y{{0.f, startPos.y}, {duration * 0.5f, mid.y}, {duration, end.y}};
  x.smoothTangents();
  y.smoothTangents();
  clip->setCurve("", eng::AnimatedProperty::PositionX, x);
  clip->setCurve("", eng::AnimatedProperty::PositionY, y);
  clip->addEvent(duration, kLanded);
  a->addClip(clip, "test");
  a->play("test");
}

void CoinAnimation::onAnimationEvent(const eng::AnimationEvent& event) {
  if (event.name != kLanded) return;
  if (eng::ParticleEmitter* p = ps.get()) {
    p->transform().setPosition(eng::Vec3{end.x, end.y, 0});
    p->emit(kLandingStars);
  }
  object().destroy();
}

#pragma once
// CoinAnimation: one coin of a coin flight. On its first frame it builds its flight as a clip
// (start, through mid at half time, to end, smooth curves) and plays it; at the end it bursts
// seven stars where it lands and deletes itself.
#include "core/seams/Sound.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class ParticleEmitter;
}  // namespace eng

class CoinAnimation : public eng::Component, public eng::AnimationEventListener {
 public:
  static constexpr int kLandingStars = 7;
  eng::Vec3 startPos, mid, end;  ///< startPos: the flight's start (start() is the first-frame hook)
  float duration = 1;
  eng::Ref<eng::ParticleEmitter> ps;
  eng::Ref<eng::Animation> anim;
  SoundClip coinsSound;

  void onAnimationEvent(const eng::AnimationEvent& event) override;

 protected:
  void start() override;
};

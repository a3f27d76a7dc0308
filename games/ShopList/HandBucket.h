#pragma once
// The bucket the tutorial hand carries: shown while the hand holds (its "Hold" gesture), gone
// when it lets go or taps, so the demonstration looks like a child's drag from shelf to cart.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace ShopList {

class HandBucket : public eng::Component, public eng::AnimationEventListener {
 public:
  /// The carried picture, a child of the hand.
  eng::Ref<eng::SpriteRenderer> picture;

  /// The bucket to carry at the next hold.
  void Carry(const std::string& sprite);
  void Hide();
  bool carrying() const;

  void onAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace ShopList

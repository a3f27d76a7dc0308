#pragma once
// Sounds an animation plays at chosen frames: its events call PlaySound or PlaySound2 by name.
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {
class Object;
}

class AnimationSoundEvent : public eng::Component, public eng::AnimationEventListener {
 public:
  enum class Type { Effect = 0, Narration = 1, Background = 2 };

  eng::ClipPtr sound;
  eng::ClipPtr sound2;
  Type type = Type::Effect;

  /// Plays `sound` as an effect, a narration (the current language's clip) or a background.
  void PlaySound();
  /// The same with `sound2`.
  void PlaySound2();

  /// What an animation event calls: the function named by the event ("PlaySound" or
  /// "PlaySound2") on every AnimationSoundEvent of the object; false when none answered.
  static bool Receive(eng::Object& object, std::string_view function);

 protected:
  /// A clip event names the function to call ("PlaySound" or "PlaySound2").
  void onAnimationEvent(const eng::AnimationEvent& event) override;

 private:
  void Play(const eng::ClipPtr& clip) const;
};

#pragma once
// Fade: the one full-screen colour overlay of the run. Two images lie on top of everything, a
// standard one and an additive one (the wrong-answer flash); each fade is its own routine on
// this component: a rise from one colour to another, a hold and a fall back, all on real time.
// Calls are neither queued nor cancelled.
#include <functional>

#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class Fade : public Singleton<Fade> {
 public:
  enum Option { Standard = 0, Additive = 1 };
  using Callback = std::function<void()>;

  eng::Ref<eng::Image> imageStandard;
  eng::Ref<eng::Image> imageAdditive;

  /// Rise from `start` to `end` over `raise` s, hold `duration` real seconds, fall back over `raise` s.
  void FadeTo(eng::Color start, eng::Color end, Option option, float raise, float duration, Callback raiseCallback = {},
              Callback durationCallback = {}, Callback endCallback = {});
  /// FadeTo from transparent black to opaque black.
  void FadeToBlack(Option option, float raise, float duration, Callback raiseCallback = {}, Callback durationCallback = {},
                   Callback endCallback = {});
  /// FadeTo from transparent white to opaque white.
  void FadeToWhite(Option option, float raise, float duration, Callback raiseCallback = {}, Callback durationCallback = {},
                   Callback endCallback = {});
  /// Rise and hold on the standard image; the screen keeps `end`.
  void FadeHalf(eng::Color start, eng::Color end, float raise, float duration, Callback raiseCallback = {},
                Callback durationCallback = {});
  /// Rise only, on the standard image.
  void FadeBack(eng::Color start, eng::Color end, float raise, Callback raiseCallback = {});

  /// Fades still running.
  int running() const { return running_; }

 protected:
  void OnAwakeCallback() override;

 private:
  enum class Shape { Full, Half, Back };
  eng::Routine Run(eng::Ref<eng::Image> image, eng::Color start, eng::Color end, float raise, float duration, Shape shape,
                   Callback raiseCallback, Callback durationCallback, Callback endCallback);
  eng::Ref<eng::Image> imageFor(Option option) const { return option == Additive ? imageAdditive : imageStandard; }
  int running_ = 0;
};

namespace presentation {

/// Builds the fade overlay (a canvas over everything with its two images) as a root object.
eng::Object& buildFade();

}  // namespace presentation

#include "presentation/Fade.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ManagerPalette.h"

// The ramps run on real time like the hold: an overlay must open and close while the game is
// paused too, or a fade begun under a time scale of 0 would cover the screen for good.

namespace {
/// Below this alpha an overlay shows nothing and is switched off when its fade ends.
constexpr float kVisibleAlpha = 0.05f;
}  // namespace

void Fade::OnAwakeCallback() {
  if (eng::Image* i = imageStandard.get()) i->setEnabled(false);
  if (eng::Image* i = imageAdditive.get()) i->setEnabled(false);
}

void Fade::FadeTo(eng::Color start, eng::Color end, Option option, float raise, float duration, Callback raiseCallback,
                  Callback durationCallback, Callback endCallback) {
  startRoutine(Run(imageFor(option), start, end, raise, duration, Shape::Full, std::move(raiseCallback),
                   std::move(durationCallback), std::move(endCallback)));
}

void Fade::FadeToBlack(Option option, float raise, float duration, Callback raiseCallback, Callback durationCallback,
                       Callback endCallback) {
  FadeTo(ManagerPalette::TransparentBlack, eng::Color::black(), option, raise, duration, std::move(raiseCallback),
         std::move(durationCallback), std::move(endCallback));
}

void Fade::FadeToWhite(Option option, float raise, float duration, Callback raiseCallback, Callback durationCallback,
                       Callback endCallback) {
  FadeTo(ManagerPalette::TransparentWhite, eng::Color::white(), option, raise, duration, std::move(raiseCallback),
         std::move(durationCallback), std::move(endCallback));
}

void Fade::FadeHalf(eng::Color start, eng::Color end, float raise, float duration, Callback raiseCallback,
                    Callback durationCallback) {
  startRoutine(Run(imageStandard, start, end, raise, duration, Shape::Half, std::move(raiseCallback),
                   std::move(durationCallback), {}));
}

void Fade::FadeBack(eng::Color start, eng::Color end, float raise, Callback raiseCallback) {
  startRoutine(Run(imageStandard, start, end, raise, 0, Shape::Back, std::move(raiseCallback), {}, {}));
}

eng::Routine Fade::Run(eng::Ref<eng::Image> image, eng::Color start, eng::Color end, float raise, float duration, Shape shape,
                       Callback raiseCallback, Callback durationCallback, Callback endCallback) {
  ++running_;
  if (!image) eng::log::warn("Fade: the overlay image is missing; the fade runs its callbacks without showing");
  auto show = [&image](eng::Color c) {
    if (eng::Image* i = image.get()) i->color = c;
  };
  show(start);
  if (eng::Image* i = image.get()) i->setEnabled(true);
  float t = 0;
  while (t < raise) {
    co_await eng::nextFrame();
    t += eng::time().unscaledDeltaTime();
    show(eng::Color::lerp(start, end, eng::clamp01(t / raise)));
  }
  if (raiseCallback) raiseCallback();
  if (shape != Shape::Back) {
    co_await eng::waitRealSeconds(duration);
    if (durationCallback) durationCallback();
  }
  eng::Color last = shape == Shape::Full ? start : end;
  if (shape == Shape::Full) {
    t = 0;
    while (t < raise) {
      co_await eng::nextFrame();
      t += eng::time().unscaledDeltaTime();
      show(eng::Color::lerp(end, start, eng::clamp01(t / raise)));
    }
    if (endCallback) endCallback();
  }
  if (eng::Image* i = image.get()) i->setEnabled(last.a >= kVisibleAlpha);
  --running_;
}

namespace presentation {

eng::Object& buildFade() {
  eng::Object& root = eng::Object::create("Fade");
  eng::Canvas& canvas = root.add<eng::Canvas>();
  canvas.sortingOrder = 32000;  // above every other canvas of the game
  auto overlay = [&root](const char* name, eng::BlendMode blend) -> eng::Image& {
    eng::Object& o = eng::Object::create(name, &root);
    eng::RectTransform::of(o).stretch();
    eng::Image& image = o.add<eng::Image>();
    image.blend = blend;
    image.raycastTarget = true;  // a covered screen takes no presses
    image.setEnabled(false);     // off until a fade shows it
    return image;
  };
  eng::Image& standard = overlay("Standard", eng::BlendMode::Normal);
  eng::Image& additive = overlay("Additive", eng::BlendMode::Additive);
  additive.raycastTarget = false;  // the flash lasts a tenth of a second and must not eat a tap
  Fade& fade = root.add<Fade>();
  fade.imageStandard = standard;
  fade.imageAdditive = additive;
  return root;
}

}  // namespace presentation

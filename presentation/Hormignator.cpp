#include "presentation/Hormignator.h"

#include <algorithm>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

/// A hole that can be filled now: there, and shown.
eng::Image* fillable(const eng::Ref<eng::Image>& hall) {
  eng::Image* img = hall.get();
  return img && img->isActiveAndEnabled() ? img : nullptr;
}

/// Moves a user-interface object so that its pivot lies on the middle of another one.
void placeOn(eng::Object& mover, const eng::Image& target) {
  auto* rt = mover.get<eng::RectTransform>();
  auto* to = target.object().get<eng::RectTransform>();
  if (!rt || !to) return;
  const eng::Rect r = rt->rect();
  const eng::Vec2 at{r.x + rt->pivot.x * r.w, r.y + rt->pivot.y * r.h};
  rt->setAnchoredPosition(rt->anchoredPosition() + (to->rect().center() - at));
}

}  // namespace

void Hormignator::start() {
  started_ = true;
  Rest();
  Run();
}

// A routine ends with its object's activity; the holes still waiting are filled once it is back.
void Hormignator::onEnable() {
  if (started_) Run();
}

void Hormignator::onDisable() { running_ = false; }

void Hormignator::Run() {
  if (running_ || !isActiveAndEnabled()) return;
  running_ = true;
  startRoutine(FillHalls());
}

void Hormignator::Fill(eng::Image& hall) {
  const eng::Ref<eng::Image> ref = hall;
  if (std::find(halls.begin() + static_cast<std::ptrdiff_t>(next_), halls.end(), ref) != halls.end()) return;
  hall.fillAmount = 0;
  halls.push_back(ref);
  // The routine ends after the last hole; a hole added after that starts it again.
  if (started_) Run();
}

eng::Routine Hormignator::FillHalls() {
  while (next_ < halls.size()) {
    if (!fillable(halls[next_])) {  // hidden or gone already: nothing to wait for
      ++next_;
      continue;
    }
    co_await eng::waitSeconds(waitBefore);
    const eng::Ref<eng::Image> hall = halls[next_];  // the list may grow while this one fills
    if (eng::Image* img = fillable(hall)) {
      Pour(*img);
      co_await eng::waitSeconds(kThrowTime);
      float t = 0;
      while (t < kFillTime) {
        eng::Image* now = hall.get();
        if (!now) break;
        now->fillAmount = t / kFillTime;
        t += eng::time().deltaTime();
        co_await eng::nextFrame();
      }
      if (eng::Image* done = hall.get()) {
        done->fillAmount = 1;
        ++filled_;
      }
      Rest();
    }
    ++next_;
  }
  running_ = false;
}

void Hormignator::Pour(eng::Image& hall) {
  if (eng::SkeletonGraphic* mixer = hormiAnim.get()) mixer->setAnimation(0, "throw2", true);
  if (eng::SkeletonGraphic* concrete = concreteAnim.get()) {
    if (concreteToHall) placeOn(concrete->object(), hall);
    concrete->object().setActive(true);
    concrete->setAnimation(0, "throw", false);
  }
}

void Hormignator::Rest() {
  if (eng::SkeletonGraphic* mixer = hormiAnim.get()) mixer->setAnimation(0, "wheel", true);
  if (eng::SkeletonGraphic* concrete = concreteAnim.get()) {
    concrete->clearTrack(0);
    concrete->object().setActive(false);
  }
}

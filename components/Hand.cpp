/*
 * Drives a pointing hand through looping demonstrations made of timed steps. Each looping
 * demonstration first stops the previous one, then enters a private loop function in which every
 * step starts its successor from its callback and the last step calls the loop again. Tracing is
 * different: it is one endless coroutine. Gestures are animator states started by name and not
 * waited for, so the rhythm comes from After and Travel alone. The builders at the end assemble
 * the object, whose child picture the gestures scale.
 */
#include "components/Hand.h"

#include <memory>

#include "components/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kTimeSlack = 1e-4f;  // frame times summed in floats fall a hair short
}  // namespace

void Hand::awake() {
  if (!animator) animator = get<eng::Animator>();
}

void Hand::Play(const char* state) {
  if (eng::Animator* a = animator.get())
    a->play(state);
  else
    eng::log::warn("Hand \"{}\": no animator for the gesture \"{}\"", object().path(), state);
}

void Hand::Click() { Play("Click"); }
void Hand::Hold() { Play("Hold"); }
void Hand::Release() { Play("Release"); }
void Hand::Pos(eng::Vec3 pos) { transform().setPosition(pos); }

void Hand::After(float seconds, std::function<void()> then) {
  // The callback usually starts the next step, which puts its own handle in `routine` in place of
  // this finished one.
  routine = startRoutine(Mossbright::Utils::ActionRoutine(seconds, std::move(then)));
}

void Hand::Travel(eng::Vec3 target, float time, std::function<void()> then) {
  routine = startRoutine(TravelRoutine(target, time, std::move(then)));
}

// The parameters are taken by value because the coroutine goes on after the call that started it
// has returned.
eng::Routine Hand::TravelRoutine(eng::Vec3 target, float time, std::function<void()> then) {
  const eng::Vec3 from = transform().position();
  float t = 0;
  // Waiting a frame first keeps `then` from running inside startRoutine, even when time is 0.
  // Otherwise a step started by `then` would store its handle in `routine` and Travel's own
  // assignment would then overwrite it.
  co_await eng::nextFrame();
  while (true) {
    t += eng::time().unscaledDeltaTime();
    // A time of 0 or less skips the division and goes straight to the target. The clamp keeps a
    // curve that overshoots from carrying the hand past either end.
    const float k = eng::clamp01(time > 0 ? moveCurve.evaluate(t / time) : 1.f);
    transform().setPosition(eng::Vec3::lerp(from, target, k));
    // With a time of 2, a sum of 1.99995 already counts as finished, which saves a needless extra
    // frame.
    if (t >= time - kTimeSlack) break;
    co_await eng::nextFrame();
  }
  if (then) then();
}

void Hand::Click(eng::Vec3 pos) {
  // Stopping belongs here and not in ClickLoop: the loop is re-entered from the callback of its
  // own step, where a stop would hit the routine that is still running it. The other
  // demonstrations are split in the same way.
  StopHand();
  ClickLoop(pos);
}

void Hand::ClickLoop(eng::Vec3 pos) {
  Pos(pos);
  // Taps fall about 1, 3, 5 seconds after the start: one second before each tap and one after it.
  After(1, [this, pos] {
    Click();
    After(1, [this, pos] { ClickLoop(pos); });
  });
}

void Hand::ClickStatic() {
  StopHand();
  ClickStaticLoop();
}

void Hand::ClickStaticLoop() {
  After(1, [this] {
    Click();
    After(1, [this] { ClickStaticLoop(); });
  });
}

void Hand::ClickTravelClick(eng::Vec3 start, eng::Vec3 end) {
  StopHand();
  ClickTravelClickLoop(start, end);
}

// One round takes about six seconds: tap at 1, leave at 2, arrive at 4, tap at 5, and back to the
// start at 6.
void Hand::ClickTravelClickLoop(eng::Vec3 start, eng::Vec3 end) {
  Pos(start);
  After(1, [this, start, end] {
    Click();
    After(1, [this, start, end] {
      Travel(end, 2, [this, start, end] {
        After(1, [this, start, end] {
          Click();
          After(1, [this, start, end] { ClickTravelClickLoop(start, end); });
        });
      });
    });
  });
}

void Hand::HoldAndTravel(eng::Vec3 start, eng::Vec3 end, float time) {
  StopHand();
  HoldAndTravelLoop(start, end, time);
}

void Hand::HoldAndTravelLoop(eng::Vec3 start, eng::Vec3 end, float time) {
  Pos(start);
  After(1, [this, start, end, time] {
    Hold();
    // The drag begins together with the press gesture. A round lasts about time + 1.5 seconds, so
    // 3.5 for a drag of 2.
    Travel(end, time, [this, start, end, time] {
      Release();
      After(0.5f, [this, start, end, time] { HoldAndTravelLoop(start, end, time); });
    });
  });
}

void Hand::HoldAndTrace(std::vector<Pair> path, float speed, float delay) {
  StopHand();
  if (path.size() < 2) {
    eng::log::error("Hand \"{}\": a path to trace needs two points or more, got {}; nothing shown", object().path(), path.size());
    return;
  }
  // Written as a negation so that NaN, which fails every comparison, is refused as well.
  if (!(speed > 0)) {
    eng::log::error("Hand \"{}\": tracing speed {} is not positive; nothing shown", object().path(), speed);
    return;
  }
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += eng::Vec2::distance(path[i - 1].pos.xy(), path[i].pos.xy());
  if (length <= 0 && delay == 0) {
    // Every pass would end within the frame it began: nothing to wait on, ever.
    eng::log::error("Hand \"{}\": the path has no length and no delay; nothing shown", object().path());
    return;
  }
  routine = startRoutine(TraceRoutine(std::move(path), speed, delay));
}

eng::Routine Hand::TraceRoutine(std::vector<Pair> path, float speed, float delay) {
  if (delay != 0) co_await eng::waitSeconds(delay);
  const std::size_t n = path.size();
  while (true) {
    for (std::size_t i = 1; i < n; ++i) {
      // A jump flag on a point means the stretch after it is not drawn. With points 0 to 3 and the
      // flag on 1, the hand traces 0 to 1, lifts, and goes on with 2 to 3. The test on n keeps the
      // extra ++i inside the path, so a flag on the last point but one has no effect.
      if (path[i - 1].jump && i < n - 1) {
        Release();
        ++i;
        co_await eng::waitSeconds(0.2);
      }
      Hold();
      // Only x and y of the points count; the hand is traced at z 0.
      const eng::Vec3 a{path[i - 1].pos.xy(), 0}, b{path[i].pos.xy(), 0};
      // Seconds for this stretch: 6 units at speed 3 take 2. Two equal points give 0, and the loop
      // below is skipped without a wait.
      const float d = eng::Vec3::distance(a, b) / speed;
      float t = 0;
      while (t < d) {
        co_await eng::nextFrame();
        t += eng::time().deltaTime();
        transform().setPosition(eng::Vec3::lerp(a, b, eng::clamp01(t / d)));
      }
    }
    if (delay != 0) co_await eng::waitSeconds(delay);
  }
}

void Hand::TravelTo(eng::Vec3 pos, float time, std::function<void()> endCallback) { Travel(pos, time, std::move(endCallback)); }

void Hand::StopHand() {
  // Later steps exist only inside the callback of the waiting one, so stopping that one routine
  // ends the whole chain.
  stopRoutine(routine);
  routine = {};
}

void Hand::ButtonEnable(bool active) {
  if (eng::Button* b = button.get()) b->setEnabled(active);
  if (eng::Image* i = image.get()) i->setEnabled(active);
}

void Hand::ButtonCallback() {
  if (callbackAction) callbackAction();
}

namespace components {
namespace {

/// The hand's animator with its gestures, each scaling the child "Picture".
Hand& addGestures(eng::Object& o) {
  eng::Animator& animator = o.add<eng::Animator>();
  // Gestures run on real time like the waits in TravelRoutine, so both keep the same pace when
  // game time is scaled.
  animator.setUseRealTime(true);
  // Each gesture fires an event of its own name as it begins (sound hooks listen for these).
  auto gesture = [](const char* name, std::initializer_list<std::pair<float, float>> scale) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    // The curves find their target by the name "Picture", so both builders must give the child
    // exactly that name.
    clip->setCurve("Picture", eng::AnimatedProperty::ScaleX, eng::AnimationCurve(scale));
    clip->setCurve("Picture", eng::AnimatedProperty::ScaleY, eng::AnimationCurve(scale));
    clip->addEvent(0, name);
    return clip;
  };
  auto idle = std::make_shared<eng::AnimationClip>("Idle");
  idle->setCurve("Picture", eng::AnimatedProperty::ScaleX, {{0.f, 1.f}});
  animator.addState("Idle", idle);
  animator.addState("Click", gesture("Click", {{0.f, 1.f}, {0.15f, 0.8f}, {0.3f, 1.f}}));
  // Hold ends at scale 0.8 and Release begins there, so the picture does not jump in size between
  // them.
  animator.addState("Hold", gesture("Hold", {{0.f, 1.f}, {0.15f, 0.8f}}));
  animator.addState("Release", gesture("Release", {{0.f, 0.8f}, {0.15f, 1.f}}));
  Hand& hand = o.add<Hand>();
  hand.animator = animator;
  return hand;
}

}  // namespace

Hand& buildHand(eng::Object* parent) {
  eng::Object& o = eng::Object::create("Hand", parent);
  eng::Object& picture = eng::Object::create("Picture", &o);
  eng::SpriteRenderer& sprite = picture.add<eng::SpriteRenderer>("presentation/hand");
  sprite.pivot = {0.3f, 0.9f};  // the fingertip is where the hand points
  sprite.sortingOrder = 1000;
  return addGestures(o);
}

Hand& buildUiHand(eng::Object& canvas) {
  eng::Object& o = eng::Object::create("Hand", &canvas);
  eng::RectTransform& rt = eng::RectTransform::of(o);
  rt.place({0, 0}, {120, 150});
  rt.pivot = {0.3f, 0.9f};  // the fingertip is where the hand points
  eng::Object& picture = eng::Object::create("Picture", &o);
  eng::RectTransform& pic = eng::RectTransform::of(picture);
  pic.stretch();
  pic.pivot = {0.3f, 0.9f};  // it presses about the fingertip
  // The picture takes no pointer hits, so a press reaches the button beneath the hand.
  picture.add<eng::Image>("presentation/hand").raycastTarget = false;
  return addGestures(o);
}

}  // namespace components

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "tests/support/Headless.h"

namespace {

class AnimationPlay : public test::Headless {
 protected:
  AnimationPlay() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
  }
};

// Records events with the frame they arrived in.
struct EventLog : eng::Component, eng::AnimationEventListener {
  // Holds frame numbers rather than seconds, so a test can compare them exactly.
  std::vector<std::pair<std::string, std::int64_t>> events;
  void onAnimationEvent(const eng::AnimationEvent& e) override {
    events.push_back({e.name, eng::Engine::current().time().frameCount()});
  }
};

// Stands in for a sprite renderer or a UI image.
struct Look : eng::Component, eng::AnimationTarget {
  // Starts white, so a test can tell that a clip fading alpha alone left red at 1.
  eng::Color color = eng::Color::white();
  std::string sprite;
  float fill = 0;
  eng::Color animatedColor() const override { return color; }
  void setAnimatedColor(eng::Color c) override { color = c; }
  void setAnimatedSprite(const std::string& s) override { sprite = s; }
  void setAnimatedFloat(const std::string& channel, float v) override {
    // Other channel names are dropped, so fill stays 0 unless the clip names this one.
    if (channel == "fillAmount") fill = v;
  }
};

// Both keys have their time as value and a slope of 1, so an object's x is the number of seconds
// its clip has played.
std::shared_ptr<eng::AnimationClip> clip(const char* name, float length, bool loop = false) {
  auto c = std::make_shared<eng::AnimationClip>(name);
  eng::AnimationCurve linear;  // x = t
  linear.addKey({0, 0, 1, 1});
  linear.addKey({length, length, 1, 1});
  c->setCurve("", eng::AnimatedProperty::PositionX, linear);
  c->setLooping(loop);
  return c;
}

TEST_F(AnimationPlay, AnimatorStateFiresItsEventAtTheRightFrameAndMovesOnAtItsEnd) {
  eng::Object& brax = eng::Object::create("Brax");
  auto& log = brax.add<EventLog>();
  auto ok = clip("ok", 1);
  // 0.51 s lies between the ends of frame 30 (0.5 s) and frame 31 (0.517 s), so rounding in the
  // frame step cannot push the event into a neighbouring frame.
  ok->addEvent(0.51f, "cheer");
  auto& animator = brax.add<eng::Animator>();
  animator.addState("idle", clip("idle", 0.5f, true));
  animator.addState("ok", ok);
  // The test sets no trigger but win, so the return to idle that it waits for comes from this
  // transition when the one-second state ends.
  animator.addTransition("ok", "idle", "");
  animator.addTransition("", "ok", "win");
  frames(1);  // start: the default state
  EXPECT_EQ(animator.currentState(), "idle");

  animator.setTrigger("win");
  // Read before stepping: the next frame, the first to see the trigger, is pressed + 1.
  const std::int64_t pressed = engine->time().frameCount();
  frames(1);
  EXPECT_EQ(animator.currentState(), "ok");
  // The limit is twice the state's 60 frames, so an animator that never moves on fails the test
  // instead of hanging it.
  ASSERT_TRUE(framesUntil([&] { return animator.currentState() == "idle"; }, 120));
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].first, "cheer");
  // The trigger is taken in frame pressed+1 and that frame's 1/60 s plays: 0.51 s is passed in
  // the 31st frame of the state.
  EXPECT_EQ(log.events[0].second, pressed + 31);
  EXPECT_EQ(engine->time().frameCount(), pressed + 60);  // the state's 1 s, then back to idle
}

TEST_F(AnimationPlay, AnimatorSpeedTimeScaleRealTimeAndEnabledFlag) {
  struct Case {
    const char* name;
    float speed, timeScale;
    bool realTime, enabled;
    float expectedX;  // after 30 frames of 1/60 s
  };
  // Thirty frames make 0.5 s. Speed 2 doubles that to 1.0, and time scale 0 holds x at 0 unless
  // the animator runs on real time.
  const Case cases[] = {
      {"plain", 1, 1, false, true, 0.5f},
      {"double speed", 2, 1, false, true, 1.0f},
      {"paused game", 1, 0, false, true, 0},
      {"paused game, real time", 1, 0, true, true, 0.5f},
      {"disabled", 1, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine is shared by all the cases, so each one sets its own time scale and does not
    // inherit the paused one.
    engine->time().setTimeScale(c.timeScale);
    eng::Object& o = eng::Object::create("Mover");
    auto& a = o.add<eng::Animator>();
    // At 4 s the clip is far longer than the 1 s the fastest case plays, so no case reaches its
    // end.
    a.addState("run", clip("run", 4));
    a.setSpeed(c.speed);
    a.setUseRealTime(c.realTime);
    a.setEnabled(c.enabled);
    frames(30);
    EXPECT_NEAR(o.transform().localPosition().x, c.expectedX, 1e-3);
    o.destroy();
  }
}

// The coin flight: a clip built at run time with two curves through three keys and an event at
// its end, on which the coin deletes itself.
TEST_F(AnimationPlay, RunTimeClipPassesThroughItsKeysAndItsEventDeletesTheCoin) {
  const float duration = 0.8f;
  const eng::Vec2 start{0, 0}, mid{2, 3}, end{4, 0};
  // A Ref turns false once its object is gone, which the last check relies on; a plain reference
  // would dangle after the event.
  eng::Ref<eng::Object> coin = &eng::Object::create("Coin");
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->setCurve("", eng::AnimatedProperty::PositionX, eng::AnimationCurve{{0, start.x}, {duration * 0.5f, mid.x}, {duration, end.x}});
  clip->setCurve("", eng::AnimatedProperty::PositionY, eng::AnimationCurve{{0, start.y}, {duration * 0.5f, mid.y}, {duration, end.y}});
  clip->addEvent(duration, "Arrived");
  auto& anim = coin->add<eng::Animation>();
  anim.addClip(clip, "test");
  std::int64_t arrivedAt = -1;
  eng::Vec2 arrivedPos;
  anim.eventFired.subscribe([&](const eng::AnimationEvent& e) {
    EXPECT_EQ(e.name, "Arrived");
    arrivedAt = engine->time().frameCount();
    // Taken before destroy. It matches the last key only if the curves are applied before the
    // event of the same frame fires.
    arrivedPos = coin->transform().position().xy();
    coin->destroy();
  });
  ASSERT_TRUE(anim.play("test"));
  const std::int64_t started = engine->time().frameCount();
  frames(24);  // 0.4 s: the middle key
  EXPECT_NEAR(coin->transform().position().x, mid.x, 1e-3);
  EXPECT_NEAR(coin->transform().position().y, mid.y, 1e-3);
  EXPECT_GT(coin->transform().position().y, 0);
  // 24 + 30 = 54 frames, so the engine runs on past the arrival in frame 48 with the coin already
  // gone.
  frames(30);
  EXPECT_EQ(arrivedAt, started + 48);  // 0.8 s = 48 frames
  EXPECT_NEAR(arrivedPos.x, end.x, 1e-3);
  EXPECT_FALSE(coin);
}

TEST_F(AnimationPlay, LoopingClipFiresItsEventsOncePerPass) {
  eng::Object& o = eng::Object::create("Blink");
  auto& log = o.add<EventLog>();
  auto c = clip("blink", 0.25f, true);
  c->addEvent(0, "open");
  c->addEvent(0.2f, "shut");
  auto& anim = o.add<eng::Animation>();
  anim.addClip(c, "blink");
  anim.play("blink");
  // Called directly, with no engine frame in between, so one step has to find each event it jumps
  // over: shut at 0.2, 0.45, 0.7 and 0.95.
  anim.advance(1.0f);  // four whole passes in one step (a long frame)
  int open = 0, shut = 0;
  for (const auto& [name, frame] : log.events) (name == "open" ? open : shut)++;
  EXPECT_EQ(shut, 4);
  EXPECT_EQ(open, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0
  EXPECT_TRUE(anim.isPlaying());
}

TEST_F(AnimationPlay, ClipAnimatesColourSpriteFillActiveAndChildren) {
  eng::Object& root = eng::Object::create("Root");
  eng::Object& arm = eng::Object::create("Arm", &root);
  auto& look = root.add<Look>();
  auto c = std::make_shared<eng::AnimationClip>();
  c->setCurve("", eng::AnimatedProperty::ColorA, eng::AnimationCurve{{0, 1}, {1, 0}});
  c->setCurve("", eng::AnimatedProperty::Float, eng::AnimationCurve{{0, 0}, {1, 1}}, "fillAmount");
  c->setSpriteKey("", 0, "brax/face_happy");
  c->setSpriteKey("", 0.5f, "brax/face_wink");
  c->setCurve("Arm", eng::AnimatedProperty::Rotation, eng::AnimationCurve{{0, 0}, {1, 90}});
  c->setActiveKey("Arm", 0, true);
  c->setActiveKey("Arm", 0.75f, false);
  // Sampling needs neither a component nor a frame. At 0.25 s only the keys at time 0 have been
  // reached, so the first sprite shows and the arm is active.
  c->sample(root, 0.25f);
  EXPECT_EQ(look.sprite, "brax/face_happy");
  EXPECT_TRUE(arm.activeSelf());
  // 0.8 s is past the sprite key at 0.5 and the active key at 0.75. It is also past the middle of
  // the one-second curves, so the checks below ask only for the right side of half-way, not for an
  // exact easing.
  c->sample(root, 0.8f);
  EXPECT_EQ(look.sprite, "brax/face_wink");
  EXPECT_FALSE(arm.activeSelf());
  EXPECT_LT(look.color.a, 0.5f);
  EXPECT_EQ(look.color.r, 1);  // other channels untouched
  EXPECT_GT(look.fill, 0.5f);
  EXPECT_GT(arm.transform().localRotation(), 45);
}

TEST(AnimationCurves, SmoothTangentsPassThroughKeysFlatAtTheEnds) {
  // The last gap is 2 s where the others are 1 s, so a slope that ignored spacing would show: key
  // 2 would get (4 - 2) / 2 = 1 instead of 2/3.
  const eng::AnimationCurve c{{0, 0}, {1, 2}, {2, 0}, {4, 4}};
  for (const auto& k : c.keys()) EXPECT_FLOAT_EQ(c.evaluate(k.time), k.value);
  EXPECT_FLOAT_EQ(c.keys().front().outTangent, 0);
  EXPECT_FLOAT_EQ(c.keys().back().inTangent, 0);
  EXPECT_FLOAT_EQ(c.keys()[1].outTangent, 0);  // (0 - 0) / 2: the peak is flat
  EXPECT_FLOAT_EQ(c.keys()[2].outTangent, 2.f / 3);  // (4 - 2) / (4 - 1)
  // Outside the keys the curve holds its first or last value and does not extend the slope.
  EXPECT_FLOAT_EQ(c.evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.evaluate(9), 4);
  EXPECT_LT(c.evaluate(0.5f), 2);
  EXPECT_GT(c.evaluate(0.5f), 0);
}

}  // namespace

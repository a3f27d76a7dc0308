#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/support/Headless.h"

namespace {

constexpr double kFrame = 1.0 / 64;

/// The hand in an empty scene, with every gesture written down with the real time it began.
class TutorialHand : public test::Headless {
 protected:
  TutorialHand() {
    platform->setFrameSeconds(kFrame);
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
    hand = &components::buildHand();
    hand->animator->eventFired.subscribe([this](const eng::AnimationEvent& e) { gestures.push_back({e.name, now()}); });
    frames(1);
  }
  double now() const { return engine->time().realtime(); }
  /// Runs frames for `seconds` of real time, calling `each` after every frame.
  template <class F> void run(double seconds, F&& each) {
    const double until = now() + seconds;
    while (now() < until - 1e-9) {
      frames(1);
      each();
    }
  }
  void run(double seconds) {
    run(seconds, [] {});
  }
  eng::Vec3 at() const { return hand->transform().position(); }
  /// When each gesture of a kind began, relative to `t0`.
  std::vector<double> times(const std::string& name, double t0) const {
    std::vector<double> out;
    for (const auto& g : gestures)
      if (g.name == name && g.time >= t0) out.push_back(g.time - t0);
    return out;
  }
  struct Gesture {
    std::string name;
    double time;
  };
  Hand* hand = nullptr;
  std::vector<Gesture> gestures;
};

/// Within two frames: a gesture plays on the animator's update after the step that asked for it.
void expectTimes(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 2 * kFrame) << "gesture " << i;
}

TEST_F(TutorialHand, ClickTapsOneSecondAfterTheCallThenEveryTwoSeconds) {
  const double t0 = now();
  hand->Click(eng::Vec3{2, 1, 0});
  EXPECT_EQ(at(), (eng::Vec3{2, 1, 0}));
  run(7.5);
  expectTimes(times("Click", t0), {1, 3, 5, 7});
  EXPECT_EQ(at(), (eng::Vec3{2, 1, 0}));
}

TEST_F(TutorialHand, StepsWaitInRealTimeWhileTheGameIsPaused) {
  engine->time().setTimeScale(0);
  const double t0 = now();
  hand->Click(eng::Vec3{});
  run(3.5);
  expectTimes(times("Click", t0), {1, 3});
}

TEST_F(TutorialHand, HoldAndTravelPressesArrivesReleasesAndStartsAgain) {
  hand->moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};
  const eng::Vec3 a{-3, 0, 0}, b{3, 2, 0};
  const double t0 = now();
  hand->HoldAndTravel(a, b, 2);
  double arrived = -1, backAtStart = -1;
  run(5, [&] {
    if (arrived < 0 && at() == b) arrived = now() - t0;
    if (arrived >= 0 && backAtStart < 0 && at() == a) backAtStart = now() - t0;
  });
  expectTimes(times("Hold", t0), {1, 4.5});
  expectTimes(times("Release", t0), {3});
  EXPECT_NEAR(arrived, 3, 2 * kFrame);
  EXPECT_NEAR(backAtStart, 3.5, 2 * kFrame);
}

TEST_F(TutorialHand, TheDefaultCurveJumpsToTheTargetOnTheFirstMovingFrame) {
  hand->Pos({0, 0, 0});
  bool done = false;
  hand->TravelTo({4, 0, 0}, 1, [&] { done = true; });
  frames(1);
  EXPECT_EQ(at(), (eng::Vec3{4, 0, 0}));
  EXPECT_FALSE(done) << "the travel still waits out its time";
  run(1.05);
  EXPECT_TRUE(done);
}

TEST_F(TutorialHand, HoldAndTraceLiftsAtAJumpAndStartsAgainAtTheFirstPoint) {
  // A(0,0) -> B(2,0), jump, C(2,3) -> D(5,3), then A again; at 4 units a second.
  const std::vector<Pair> path = {{{0, 0, 7}, false}, {{2, 0, 0}, true}, {{2, 3, 0}, false}, {{5, 3, 0}, false}};
  const double t0 = now();
  hand->HoldAndTrace(path, 4, 0);
  std::vector<eng::Vec3> seen;
  run(2.6, [&] { seen.push_back(at()); });
  // One lift per pass, 0.2 s after reaching B: 0.5 s for A-B, 0.2 s lifted, 0.75 s for C-D.
  const std::vector<double> releases = times("Release", t0);
  ASSERT_GE(releases.size(), 1u);
  EXPECT_NEAR(releases[0], 0.5, 2 * kFrame);
  const std::vector<double> holds = times("Hold", t0);
  ASSERT_GE(holds.size(), 3u);
  EXPECT_NEAR(holds[0], 0, 2 * kFrame);
  EXPECT_NEAR(holds[1], 0.7, 2 * kFrame) << "down again on C after 0.2 s";
  EXPECT_NEAR(holds[2], 1.45, 2 * kFrame) << "the next pass begins at A at once";
  for (const eng::Vec3& p : seen) {
    EXPECT_EQ(p.z, 0.f) << "traced in the plane";
    const bool onAB = p.y == 0 && p.x >= 0 && p.x <= 2;
    const bool onCD = p.y == 3 && p.x >= 2 && p.x <= 5;
    EXPECT_TRUE(onAB || onCD) << "never between B and C: (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(TutorialHand, TracingRefusesPathsItCouldNeverWaitOn) {
  struct Case {
    std::vector<Pair> path;
    float speed, delay;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{}, 1, 0, "needs two points or more, got 0"},
      {{{{1, 1, 0}, false}}, 1, 1, "needs two points or more, got 1"},
      {{{{1, 1, 0}, false}, {{1, 1, 5}, false}}, 1, 0, "the path has no length and no delay"},
      {{{{0, 0, 0}, false}, {{1, 0, 0}, false}}, 0, 0, "tracing speed 0 is not positive"},
  };
  for (const Case& c : cases) {
    eng::log::clear();
    hand->Pos({9, 9, 0});
    hand->HoldAndTrace(c.path, c.speed, c.delay);
    run(0.5);
    EXPECT_TRUE(eng::log::contains(c.line)) << c.line;
    EXPECT_EQ(at(), (eng::Vec3{9, 9, 0}));
    EXPECT_FALSE(hand->routine);
  }
  // A path of no length is fine with a delay: the pass waits it out.
  hand->HoldAndTrace({{{1, 1, 0}, false}, {{1, 1, 0}, false}}, 1, 0.5f);
  run(1.2);
  EXPECT_EQ(times("Hold", 0).size(), 2u);
}

TEST_F(TutorialHand, StopHandDuringATravelLeavesTheHandThereAndClickRestartsCleanly) {
  hand->moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};
  hand->ClickTravelClick({0, 0, 0}, {4, 0, 0});
  run(3);  // tapped at 1 s, travelling since 2 s: half-way
  const eng::Vec3 stopped = at();
  EXPECT_NEAR(stopped.x, 2, 0.1);
  hand->StopHand();
  run(3);
  EXPECT_EQ(at(), stopped);
  EXPECT_EQ(times("Click", 0).size(), 1u) << "the chain ended at the travel";
  const double t0 = now();
  hand->Click({-1, 1, 0});
  EXPECT_EQ(at(), (eng::Vec3{-1, 1, 0}));
  run(3.5);
  expectTimes(times("Click", t0), {1, 3});
}

TEST_F(TutorialHand, TravelToRunsBesideTheDemonstrationAndTakesOverItsStep) {
  const double t0 = now();
  hand->ClickStatic();
  int arrived = 0;
  hand->Pos({0, 0, 0});
  hand->TravelTo({1, 1, 0}, 0.5f, [&] { ++arrived; });
  hand->StopHand();  // the travel holds the step now: it is the one cut
  run(3.5);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(at(), (eng::Vec3{0, 0, 0}));
  expectTimes(times("Click", t0), {1, 3});
}

}  // namespace

/*
 * Checks the order and frame in which coroutine routines start, wait, resume and end. Runner's
 * routines write what happened and on which frame into a log, and each test starts some of them,
 * moves the headless engine forward with frames(n) and compares the log. The second half replaces
 * the log of frames with wait conditions that themselves start routines, stop their own routine or
 * throw, as these run while the scheduler is in the middle of a pass. Expected frame numbers count
 * from the engine's start, so a frames() call added before a routine starts shifts them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/routine/Waits.h"
#include "tests/support/Headless.h"

namespace {
// Hosts the routines under test. A routine runs on startRoutine up to its first co_await, and what
// follows each co_await runs in a later frame unless a nested routine ended in the current one.
struct Runner : eng::Component {
  std::vector<std::string> log;
  std::int64_t frame() const { return eng::time().frameCount(); }
  // Writes the name and the current frame, as in "next@2", so one comparison of the log covers
  // both order and timing.
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(frame())); }

  eng::Routine frames3() {
    mark("begin");
    co_await eng::nextFrame();
    mark("next");
    co_await eng::waitFrames(2);
    mark("two");
  }
  eng::Routine gameSeconds(double s) {
    co_await eng::waitSeconds(s);
    mark("game");
  }
  eng::Routine realSeconds(double s) {
    co_await eng::waitRealSeconds(s);
    mark("real");
  }
  bool flag = false;
  // The lambda reads flag through this, so the component has to live as long as the routine waits.
  eng::Routine until() {
    co_await eng::waitUntil([this] { return flag; });
    mark("until");
  }
  eng::Routine child() {
    mark("child-begin");
    co_await eng::nextFrame();
    mark("child-end");
  }
  // Awaiting child() directly runs it inside this routine, with no startRoutine and no handle of
  // its own here; compare waiter, which waits for a routine started separately.
  eng::Routine parent() {
    mark("parent-begin");
    co_await child();
    mark("parent-end");
  }
  eng::Routine forever() {
    for (;;) {
      co_await eng::nextFrame();
      mark("tick");
    }
  }
  // Wakes when the other routine is over, whether it returned or was stopped; the test with
  // forever() relies on the second case, as that one never returns.
  eng::Routine waiter(eng::RoutineHandle other) {
    co_await eng::waitFor(other);
    mark("other-done");
  }
  eng::Routine thrower() {
    co_await eng::nextFrame();
    throw std::runtime_error("broken wire");
  }
};
}  // namespace

class CoreRoutines : public test::Headless {
 protected:
  // Made on first use, so a test can run frames before the object exists and start its routines at
  // a known frame.
  Runner& runner() {
    if (!r) r = &eng::Object::create("Runner").add<Runner>();
    return *r;
  }
  Runner* r = nullptr;
};

TEST_F(CoreRoutines, RunAtOnceThenResumeOnLaterFrames) {
  frames(1);
  auto& run = runner();
  // Started on frame 1, it logs "begin" inside this call. nextFrame resumes on frame 2, and
  // waitFrames(2) counts from there, giving frame 4.
  run.startRoutine(run.frames3());
  EXPECT_EQ(run.log, (std::vector<std::string>{"begin@1"}));
  frames(4);
  EXPECT_EQ(run.log, (std::vector<std::string>{"begin@1", "next@2", "two@4"}));
}

TEST_F(CoreRoutines, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  auto& run = runner();
  // A scale of 0 stops game time, so only the real-time wait can end: 0.5 s at 60 frames a second
  // is frame 30.
  engine->time().setTimeScale(0);
  run.startRoutine(run.gameSeconds(0.5));
  run.startRoutine(run.realSeconds(0.5));
  frames(40);  // 0.67 s of real time, no game time
  EXPECT_EQ(run.log, (std::vector<std::string>{"real@30"}));
  engine->time().setTimeScale(2);
  frames(15);  // 0.25 s real = 0.5 s game
  EXPECT_EQ(run.log, (std::vector<std::string>{"real@30", "game@55"}));
}

TEST_F(CoreRoutines, WaitUntilChecksEveryFrame) {
  auto& run = runner();
  run.startRoutine(run.until());
  frames(3);
  EXPECT_TRUE(run.log.empty());
  run.flag = true;  // already true: still resumes on a frame pass, not at once
  EXPECT_TRUE(run.log.empty());
  frames(1);
  EXPECT_EQ(run.log, (std::vector<std::string>{"until@4"}));
}

TEST_F(CoreRoutines, NestedRoutineResumesItsCallerTheMomentItEnds) {
  frames(1);
  auto& run = runner();
  // The child begins in the parent's frame, and the parent goes on in the frame the child ends. A
  // scheduler that woke the parent on its next pass would log parent-end@3.
  run.startRoutine(run.parent());
  frames(2);
  EXPECT_EQ(run.log, (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@2", "parent-end@2"}));
}

TEST_F(CoreRoutines, StoppingByHandleEndsItAndWakesItsWaiters) {
  frames(1);
  auto& run = runner();
  eng::RoutineHandle h = run.startRoutine(run.forever());
  run.startRoutine(run.waiter(h));
  frames(2);
  // The handle reads as ended right after the stop, but the waiter wakes only on the next pass, at
  // frame 4. No tick@4 may appear.
  run.stopRoutine(h);
  EXPECT_FALSE(engine->routines().running(h));
  frames(2);
  EXPECT_EQ(run.log, (std::vector<std::string>{"tick@2", "tick@3", "other-done@4"}));
  run.stopRoutine(h);  // stopping twice is harmless
}

TEST_F(CoreRoutines, RoutinesEndWithTheirObjectDeactivationOrScene) {
  auto& run = runner();
  eng::RoutineHandle h = run.startRoutine(run.forever());
  frames(1);
  // Deactivation ends the routine at once, with no frame in between. Activating the object again
  // brings nothing back, so a new routine is started for the destroy check.
  run.object().setActive(false);
  EXPECT_FALSE(engine->routines().running(h));
  run.object().setActive(true);
  h = run.startRoutine(run.forever());
  run.object().destroy();
  frames(1);
  EXPECT_FALSE(engine->routines().running(h));
  EXPECT_EQ(engine->routines().count(), 0u);
  frames(2);

  buildList().set(0, "A", [](eng::Scene&) {
    auto& rr = eng::Object::create("R").add<Runner>();
    rr.startRoutine(rr.forever());
  });
  engine->start();
  EXPECT_EQ(engine->routines().count(), 1u);
  // Reloading the scene builds a second R with its own routine. A count of 2 would mean that the
  // routine of the deleted R was still scheduled.
  engine->scenes().load(0);
  frames(1);
  EXPECT_EQ(engine->routines().count(), 1u);  // the old scene's routine ended, the new one runs
}

TEST_F(CoreRoutines, AnExceptionEndsOnlyThatRoutine) {
  auto& run = runner();
  eng::RoutineHandle bad = run.startRoutine(run.thrower());
  eng::RoutineHandle good = run.startRoutine(run.forever());
  frames(2);
  EXPECT_FALSE(engine->routines().running(bad));
  EXPECT_TRUE(engine->routines().running(good));
  EXPECT_TRUE(eng::log::contains("broken wire"));
  // Both entries are ticks of the good routine, on frames 1 and 2. The thrower leaves on frame 1
  // and writes none.
  EXPECT_EQ(run.log.size(), 2u);
}

TEST_F(CoreRoutines, RoutinesDoNotStartOnInactiveObjects) {
  auto& run = runner();
  run.object().setActive(false);
  // The refused start gives back a handle that tests false, and the reason goes to the log.
  EXPECT_FALSE(run.startRoutine(run.forever()));
  EXPECT_TRUE(eng::log::contains("Routine not started"));
}

// ---- wait conditions that run game code --------------------------------------------------

namespace {
/// A component whose wait conditions start routines, stop their own routine or throw.
struct Conditions : eng::Component {
  std::vector<std::string> log;
  // The routine that condition() stops. It is assigned from startRoutine's result, which is early
  // enough because the condition is first asked on a later frame pass.
  eng::RoutineHandle self;
  int spawn = 0;       // routines the condition starts before it answers
  bool stopSelf = false;
  bool fail = false;
  int passes = 0;

  eng::Routine idle() {
    for (;;) co_await eng::nextFrame();
  }
  // The order matters: routines are started first, then the own routine is stopped, then the
  // throw. With stopSelf it still answers true, so a scheduler that trusted the answer would
  // resume a routine that has just ended.
  bool condition() {
    ++passes;
    for (int i = 0; i < spawn; ++i) startRoutine(idle());  // grows the scheduler's list under the check
    if (stopSelf) stopRoutine(self);
    if (fail) throw std::runtime_error("loose cable");
    return spawn > 0 || stopSelf;
  }
  eng::Routine waiting() {
    co_await eng::waitUntil([this] {
      const bool answer = condition();
      return answer && passes > 0;  // reads its capture again after the condition ran
    });
    log.push_back("resumed");
  }
  eng::Routine holding(bool* freed);
};

/// Marks its flag when the routine frame holding it is freed.
struct FreedMark {
  bool* freed;
  ~FreedMark() { *freed = true; }
};

// The loop never finishes, so mark is destroyed only when the routine's frame is freed. The flag
// behind the pointer must outlive the routine.
eng::Routine Conditions::holding(bool* freed) {
  FreedMark mark{freed};
  for (;;) co_await eng::nextFrame();
}
}  // namespace

TEST_F(CoreRoutines, AConditionMayStartRoutinesStopItsOwnRoutineOrThrow) {
  struct Case {
    const char* name;
    int spawn;
    bool stopSelf, fail;
    bool resumed;
  };
  for (const Case& c : {Case{"starts 64 routines", 64, false, false, true},
                        Case{"stops its own routine", 0, true, false, false},
                        Case{"starts routines, then stops its own", 64, true, false, false},
                        Case{"throws", 0, false, true, false}}) {
    SCOPED_TRACE(c.name);
    // The "loose cable" check below is made per case, so lines from an earlier case must not
    // remain.
    eng::log::clear();
    auto& host = eng::Object::create("Host").add<Conditions>();
    host.spawn = c.spawn;
    host.stopSelf = c.stopSelf;
    host.fail = c.fail;
    host.self = host.startRoutine(host.waiting());
    EXPECT_NO_THROW(frames(2));
    EXPECT_EQ(host.log, c.resumed ? std::vector<std::string>{"resumed"} : std::vector<std::string>{});
    EXPECT_FALSE(engine->routines().running(host.self));
    EXPECT_EQ(host.passes, 1) << "the condition of an ended routine is not asked again";
    EXPECT_EQ(eng::log::contains("loose cable"), c.fail);
    // Destroying the host also ends the idle routines its condition started, 64 in two of the
    // cases, so the count must come back to 0 before the next case.
    host.object().destroy();
    frames(1);
    EXPECT_EQ(engine->routines().count(), 0u);
  }
}

TEST_F(CoreRoutines, AfterAThrowingConditionStoppedRoutinesAreStillFreedAtOnce) {
  auto& host = eng::Object::create("Host").add<Conditions>();
  host.fail = true;
  host.startRoutine(host.waiting());
  bool freed = false;
  eng::RoutineHandle h = host.startRoutine(host.holding(&freed));
  // The condition throws during this pass. The stop after it shows that the scheduler does not
  // still believe it is inside a pass, which would put off the freeing.
  EXPECT_NO_THROW(frames(1));
  host.stopRoutine(h);  // outside any pass: freed now, not at some later pass
  EXPECT_TRUE(freed);
}

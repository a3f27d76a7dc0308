// Routines that give values, and waiting for several routines and waits at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/Waits.h"
#include "tests/support/Headless.h"

namespace {

/// Marks its line in the log when the routine frame holding it goes, ended or stopped.
struct Leaving {
  // Points at the host's log, which has to outlive the routine frame holding this object.
  std::vector<std::string>* log;
  std::string name;
  ~Leaving() { log->push_back(name + " gone"); }
};

/// A quiz host: questions answered after some frames, a race of cars, a timer.
struct Host : eng::Component {
  std::vector<std::string> log;
  std::int64_t frame() const { return eng::time().frameCount(); }
  // Stamps the line with the current frame: "sum 5@2" means the sum was 5 and was marked in frame
  // 2.
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(frame())); }

  /// Answers `value` after `frames` frames (0: at once, without waiting).
  eng::RoutineOf<int> answer(int frames, int value) {
    // Declared before the wait, so its line is written even when the routine is stopped while
    // waiting.
    Leaving leaving{&log, "answer " + std::to_string(value)};
    // With 0 frames no wait is reached, and the routine ends without ever suspending.
    if (frames > 0) co_await eng::waitFrames(frames);
    co_return value;
  }
  eng::RoutineOf<std::string> name(int frames, std::string value) {
    co_await eng::waitFrames(frames);
    co_return value;
  }
  eng::RoutineOf<int> broken(int frames) {
    co_await eng::waitFrames(frames);
    throw std::runtime_error("the buzzer fell off");
  }
  // Passes values up through two levels: each answer ends into this routine, and its total ends
  // into the caller.
  eng::RoutineOf<int> sum() {
    const int a = co_await answer(1, 2);
    const int b = co_await answer(0, 3);  // ends at once: the caller goes on in the same frame
    co_return a + b;
  }
  eng::Routine drive(std::string car, int frames) {
    // Tells a stopped car from one that finished: both leave "gone", but only the latter has
    // "arrives" before it.
    Leaving leaving{&log, car};
    co_await eng::waitFrames(frames);
    mark(car + " arrives");
  }

  eng::Routine askSum() {
    mark("sum " + std::to_string(co_await sum()));
  }
  eng::Routine askBroken(bool catchIt) {
    if (!catchIt) {
      co_await broken(1);
      mark("never");
    }
    try {
      co_await broken(1);
    } catch (const std::exception& e) {
      mark(std::string("caught ") + e.what());
    }
  }
  eng::Routine race() {
    // The results come in the order of the operands, not of their ending; the wait has a value
    // too, which is why three names are bound.
    auto [red, blue, timer] = co_await eng::waitAll(answer(3, 30), name(1, "blue"), eng::waitSeconds(0.05));
    mark("all " + std::to_string(red) + " " + blue);
    (void)timer;
  }
  eng::Routine firstCar() {
    auto first = co_await eng::waitAny(drive("red", 4), drive("blue", 2), answer(6, 1));
    // The index is the operand's position in the call, so 1 stands for the blue car.
    mark("first " + std::to_string(first.index()));
  }
  /// A question with a time limit: the answer comes after `frames`, the limit is `limit` s of
  /// game time, and a real-time limit of `realLimit` s guards a paused game.
  eng::Routine timedQuestion(int frames, double limit, double realLimit) {
    // The result holds only the winner's value, so std::get<0> is valid only after the index has
    // been checked to be 0.
    auto r = co_await eng::waitAny(answer(frames, 42), eng::waitSeconds(limit), eng::waitRealSeconds(realLimit));
    if (r.index() == 0)
      mark("result: answered " + std::to_string(std::get<0>(r)));
    else
      mark(r.index() == 1 ? "result: game time out" : "result: real time out");
  }
  eng::Routine allWithBroken() {
    try {
      // The failure after two frames must end the join at once, long before the operands that need
      // ten.
      co_await eng::waitAll(drive("slow", 10), broken(2), answer(10, 5));
      mark("never");
    } catch (const std::exception& e) {
      mark(std::string("caught ") + e.what());
    }
  }
  eng::Routine quickest() {
    // The first operand is finished as soon as it is started, so the join is decided before the
    // second gets its turn.
    auto r = co_await eng::waitAny(answer(0, 9), drive("unstarted", 1));
    mark("quickest " + std::to_string(std::get<0>(r)));
  }
  eng::Routine nothingToWaitFor() {
    co_await eng::waitAll();
    mark("nothing");
  }
};

}  // namespace

class CoreRoutineValues : public test::Headless {
 protected:
  // Creates the host on first use, in whichever engine is current, so a test can replace the
  // engine and get a new host.
  Host& host() {
    if (!h) h = &eng::Object::create("Host").add<Host>();
    return *h;
  }
  // Picks out the log lines beginning with `prefix`. It reads through `h`, so host() must have
  // been called before.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : h->log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // Belongs to the engine's object and dies with it; set it to null whenever the engine is
  // replaced.
  Host* h = nullptr;
};

TEST_F(CoreRoutineValues, AwaitingARoutineOfValuesGivesItsValueTheMomentItEnds) {
  frames(1);
  host().startRoutine(host().askSum());
  frames(3);
  // Started in frame 1, the first answer takes one frame and the second none, so 2 + 3 is marked
  // in frame 2.
  EXPECT_EQ(lines("sum"), (std::vector<std::string>{"sum 5@2"}));
  EXPECT_EQ(lines("answer"), (std::vector<std::string>{"answer 2 gone", "answer 3 gone"}));
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(CoreRoutineValues, AnExceptionEndingARoutineOfValuesReachesItsCaller) {
  frames(1);
  host().startRoutine(host().askBroken(true));
  eng::RoutineHandle uncaught = host().startRoutine(host().askBroken(false));
  frames(3);
  EXPECT_EQ(lines("caught"), (std::vector<std::string>{"caught the buzzer fell off@2"}));
  EXPECT_TRUE(lines("never").empty());
  EXPECT_FALSE(engine->routines().running(uncaught));
  EXPECT_EQ(eng::log::count("the buzzer fell off"), 1) << "logged once, by the routine that did not catch it";
}

TEST_F(CoreRoutineValues, WaitAllGivesEveryValueOnceTheLastEnds) {
  frames(1);
  host().startRoutine(host().race());
  frames(5);
  // The slowest answer needs three frames from frame 1, hence frame 4, although the name was ready
  // in frame 2.
  EXPECT_EQ(lines("all"), (std::vector<std::string>{"all 30 blue@4"}));
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(CoreRoutineValues, WaitAnyGoesOnWithTheFirstAndStopsTheOthers) {
  frames(1);
  host().startRoutine(host().firstCar());
  frames(8);
  // The blue car needs two frames from frame 1. The caller goes on before the losers are torn
  // down, so their lines follow its own, with no arrival for the red car.
  EXPECT_EQ(host().log, (std::vector<std::string>{"blue arrives@3", "blue gone", "first 1@3", "red gone", "answer 1 gone"}));
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(CoreRoutineValues, ATimedQuestionEndsByTheClockEachLimitNames) {
  struct Case {
    const char* name;
    int answerFrames;
    // A time scale of 0 stops game time, so `limit` can then never be reached while `realLimit`
    // still runs.
    double timeScale, limit, realLimit;
    std::string expected;
  };
  for (const Case& c : {Case{"answered in time", 3, 1, 1, 1, "result: answered 42@4"},
                        Case{"game time runs out", 30, 1, 0.1, 5, "result: game time out@7"},
                        Case{"paused: only real time runs out", 300, 0, 0.1, 0.25, "result: real time out@16"}}) {
    SCOPED_TRACE(c.name);
    // The old engine goes before the next one is built, and with it the host that `h` points to;
    // each case thus starts counting frames afresh.
    engine = nullptr;
    h = nullptr;
    auto p = std::make_unique<eng::HeadlessPlatform>();
    // The plain pointer is taken here because the next line moves ownership into the engine.
    platform = p.get();
    engine = std::make_unique<eng::Engine>(std::move(p));
    frames(1);
    engine->time().setTimeScale(c.timeScale);
    host().startRoutine(host().timedQuestion(c.answerFrames, c.limit, c.realLimit));
    frames(20);
    // Counted from frame 1, 0.1 s of game time ends six frames later in frame 7, and 0.25 s of
    // real time fifteen frames later in frame 16.
    EXPECT_EQ(lines("result"), (std::vector<std::string>{c.expected}));
    EXPECT_EQ(engine->routines().count(), 0u) << "the losers are stopped";
  }
}

TEST_F(CoreRoutineValues, JoinsEndAtOnceFailFastAndStopWithTheirOwner) {
  frames(1);
  auto& run = host();
  run.startRoutine(run.quickest());
  run.startRoutine(run.nothingToWaitFor());
  // No frame has run since the start: startRoutine carries a routine on until its first real wait,
  // and this one has none.
  EXPECT_EQ(lines("quickest"), (std::vector<std::string>{"quickest 9@1"}));
  EXPECT_EQ(lines("unstarted"), std::vector<std::string>{}) << "an operand after the winner never starts";
  EXPECT_EQ(lines("nothing"), (std::vector<std::string>{"nothing@1"}));

  run.startRoutine(run.allWithBroken());
  frames(3);
  // Two frames after frame 1, when the broken operand throws.
  EXPECT_EQ(lines("caught"), (std::vector<std::string>{"caught the buzzer fell off@3"}));
  EXPECT_EQ(lines("slow"), (std::vector<std::string>{"slow gone"})) << "stopped, not arrived";
  EXPECT_EQ(engine->routines().count(), 0u);

  run.startRoutine(run.race());
  run.startRoutine(run.firstCar());
  frames(1);
  // There are only two joins, so more than four running means that their operands are counted as
  // well.
  EXPECT_GT(engine->routines().count(), 4u);
  run.object().setActive(false);  // the owner goes away: every operand stops with it
  EXPECT_EQ(engine->routines().count(), 0u);
  // Longer than any operand still had to go, so one that survived would have had time to write its
  // line.
  frames(10);
  EXPECT_TRUE(lines("all").empty());
  EXPECT_TRUE(lines("first").empty());
}

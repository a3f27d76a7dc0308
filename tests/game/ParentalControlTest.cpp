// The parental gate, played with a finger on its keys: the right product lets the adult's action
// through 0.42 s of real time later; anything else asks again, and closing never lets it through.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "menus/ParentalControl.h"
#include "tests/game/NavigationFixture.h"

namespace {

// Drives the parental gate over the Menu scene and counts in passed how often the guarded action
// ran. Tests that play the panel call open first and read both factors from its labels, because
// the question is drawn at random and cannot be known beforehand. Typing and checking go through
// taps that run frames, so time moves on while a test types. The last test builds bare gates and
// calls their callbacks directly, which lets it play thousands of runs.
class ParentalGate : public test::Navigation {
 protected:
  ParentalGate() { startAt("Menu"); }
  // The callback is static and captures this fixture, so it must not outlive the counter it
  // increments.
  ~ParentalGate() override { ParentalControl::solutionCallback = nullptr; }

  void open() {
    ParentalControl::Open([this] { ++passed; });
    ASSERT_TRUE(framesUntil([&] { return shown("ParentalControl/Board"); }, 10));
    frames(1);  // the question is drawn on the panel's first frame
  }
  // Call this only while the board exists, as the result of find is dereferenced at once.
  std::string text(const std::string& path) { return find("ParentalControl/Board/" + path + "/Label")->get<eng::Text>()->text; }
  int first() { return std::stoi(text("First")); }
  int second() { return std::stoi(text("Second")); }
  std::string answer() { return text("AnswerBox"); }
  // Each digit costs two frames, one for the press and one for the release, so typing 12 takes
  // four.
  void type(const std::string& digits) {
    for (char d : digits) tap(std::string("ParentalControl/Board/Key") + d);
  }
  void check() { tap("ParentalControl/Board/Check"); }
  // find also returns hidden objects, so this tells whether the gate exists, not whether it is
  // visible.
  bool gateShown() { return find("ParentalControl") != nullptr; }

  int passed = 0;
};

TEST_F(ParentalGate, TheRightProductLetsTheActionThroughAfterTheDelayEvenWithTheGameTimeStopped) {
  open();
  EXPECT_TRUE(ParentalControl::parentalControlOpened);
  type(std::to_string(first() * second()));
  EXPECT_EQ(answer(), std::to_string(first() * second()));
  // With the scale at 0 game time stands still, so the action can arrive only if its delay runs on
  // real time.
  engine->time().setTimeScale(0);
  check();
  const double checkedAt = engine->time().realtime();
  ASSERT_TRUE(framesUntil([&] { return passed > 0; }, 120));
  // checkedAt is read after the tap's two frames, so the measured wait can differ slightly from
  // the delay; 0.05 s is three frames at 60 a second.
  EXPECT_NEAR(engine->time().realtime() - checkedAt, ParentalControl::kSolutionDelay, 0.05);
  frames(2);
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(gateShown());
  EXPECT_FALSE(ParentalControl::parentalControlOpened);
  engine->time().setTimeScale(1);
}

TEST_F(ParentalGate, KeysPressedWhileTheRightAnswerWaitsDoNotRunTheActionTwice) {
  open();
  type(std::to_string(first() * second()));
  check();
  // This check and the digit after it take four frames, about 0.07 s at 60 a second, so both land
  // inside the 0.42 s wait.
  check();
  type("1");
  frames(60);
  EXPECT_EQ(passed, 1);
}

TEST_F(ParentalGate, AnythingButTheProductAsksAgainWithAnEmptyAnswer) {
  struct Case {
    const char* what;
    std::function<std::string(int)> typed;
  };
  // For a product of 12 these type nothing, 012, 121 and 13; the leading zero must count as a
  // wrong answer.
  const Case cases[] = {
      {"nothing typed", [](int) { return std::string(); }},
      {"a leading zero", [](int z) { return "0" + std::to_string(z); }},
      {"one digit too many", [](int z) { return std::to_string(z) + "1"; }},
      {"one more", [](int z) { return std::to_string(z + 1); }},
  };
  open();
  for (const Case& c : cases) {
    // Read afresh for each case, since a failed check may have replaced the factors.
    const int z = first() * second();
    type(c.typed(z));
    check();
    // About 0.67 s, past the delay, so a wrongly accepted answer would have raised passed by now.
    frames(40);
    EXPECT_EQ(passed, 0) << c.what;
    EXPECT_TRUE(gateShown()) << c.what;
    EXPECT_EQ(answer(), "") << c.what;
    EXPECT_FALSE(text("First").empty()) << c.what << ": a question is shown";
  }
}

TEST_F(ParentalGate, ClosingByItsKeyOrTheBackKeyNeverRunsTheActionAndLeavesTheMenuWhereItIs) {
  // The first pass uses the close key, the second Escape. The right answer is typed but never
  // checked.
  for (int way = 0; way < 2; ++way) {
    open();
    type(std::to_string(first() * second()));
    if (way == 0) tap("ParentalControl/Board/Close");
    else {
      engine->input().tapKey(eng::Key::Escape);
      frames(2);
    }
    frames(60);
    EXPECT_FALSE(gateShown()) << way;
    EXPECT_FALSE(ParentalControl::parentalControlOpened) << way;
    EXPECT_EQ(passed, 0) << way;
    EXPECT_EQ(activeName(), "Menu") << way;
    EXPECT_FALSE(engine->quitRequested()) << way;
  }
}

TEST_F(ParentalGate, TheFactorsAreDrawnBetweenOrderedBoundsAndShownWithTheirProduct) {
  open();
  std::set<int> seen;
  for (int i = 0; i < 150; ++i) {
    const int x = first(), y = second();
    EXPECT_GE(x, ParentalControl::kLowest);
    EXPECT_LE(x, ParentalControl::kHighest);
    EXPECT_GE(y, ParentalControl::kLowest);
    EXPECT_LE(y, ParentalControl::kHighest);
    // Factors 3 and 4 are stored as 34; pairs keep distinct numbers as long as the second factor
    // is below ten.
    seen.insert(x * 10 + y);
    check();  // nothing typed: a new question
  }
  EXPECT_GT(seen.size(), 10u) << "the questions vary";
}

TEST_F(ParentalGate, ThePanelShowsItsKeysOnTheBoardOverAShadedMenu) {
  open();
  frames(2);
  auto& renderer = engine->service<eng::Renderer>();
  const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
  std::filesystem::create_directories(dir);
  // The picture stays in the temporary folder, while the colour checks below read the renderer
  // itself.
  EXPECT_TRUE(renderer.saveScreenshot((dir / "parental_gate.png").string()));
  auto colourAt = [&](eng::Vec2 p) { return renderer.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); };
  auto near = [](eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
  };
  // A key's face, beside its digit; the answer box's white; the shade darkens the menu's corner.
  const eng::Vec2 key = test::screenOf(*find("ParentalControl/Board/Key7")) + eng::Vec2{-40, 0};
  EXPECT_TRUE(near(colourAt(key), eng::Color::rgb(0xA9D1FF)));
  const eng::Vec2 box = test::screenOf(*find("ParentalControl/Board/AnswerBox")) + eng::Vec2{-80, 0};
  EXPECT_TRUE(near(colourAt(box), eng::Color::rgb(0xFFFFFF)));
  const eng::Color corner = colourAt({4, 746});
  EXPECT_LT(corner.r + corner.g + corner.b, 1.5f) << "the menu under the panel is shaded: " << corner.r << "," << corner.g << "," << corner.b;
}

// A child tapping the panel at random: 10,000 runs of random presses over its twelve keys, each
// run ending at the close key or after 30 presses. A run passes when the action runs. The bound
// is the chance of a single random guess among the products the gate can ask for.
TEST_F(ParentalGate, RandomKeyPressesPassAtMostAsOftenAsARandomGuess) {
  eng::Random& random = engine->random();
  std::set<int> products;
  // Starting y at x skips mirrored pairs, and the set merges equal products: 2 × 6 and 3 × 4 would
  // both be 12. Fewer distinct products mean a higher guess rate.
  for (int x = ParentalControl::kLowest; x <= ParentalControl::kHighest; ++x)
    for (int y = x; y <= ParentalControl::kHighest; ++y) products.insert(x * y);
  const double guessRate = 1.0 / static_cast<double>(products.size());

  constexpr int kRuns = 10000, kPresses = 30;
  int passedRuns = 0;
  for (int run = 0; run < kRuns; ++run) {
    eng::Object& panel = eng::Object::create("Gate");
    auto& gate = panel.add<ParentalControl>();
    gate.firstNumb = eng::Object::create("First", &panel).add<eng::Text>();
    gate.secondNumb = eng::Object::create("Second", &panel).add<eng::Text>();
    gate.awnser = eng::Object::create("Answer", &panel).add<eng::Text>();
    frames(1);
    const int before = passed;
    // Open is not used here, so the action is set by hand for each run.
    ParentalControl::solutionCallback = [this] { ++passed; };
    eng::Ref<ParentalControl> alive(gate);
    // No frames run between presses, so a right answer's delayed action cannot arrive inside this
    // loop.
    for (int p = 0; p < kPresses && alive; ++p) {
      const int key = random.range(0, 12);
      if (key < 10) alive->CallbackNumber(key);
      else if (key == 10) alive->CheckAwnser();
      else alive->CallbackClose();
    }
    if (alive) frames(30);  // a right answer's action comes 0.42 s after the check
    // Comparing with the count before the run adds at most one pass per run.
    if (passed > before) ++passedRuns;
    if (alive) alive->CallbackClose();
    frames(1);
  }
  const double rate = static_cast<double>(passedRuns) / kRuns;
  std::printf("random presses passed the gate in %d of %d runs (%.2f %%); a random guess: %.2f %%\n", passedRuns, kRuns,
              100 * rate, 100 * guessRate);
  EXPECT_LE(rate, guessRate);
}

}  // namespace

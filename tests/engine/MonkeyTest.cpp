// The monkey feeds random presses, drags and taps through the input queue into a real scene.
#include <array>
#include <filesystem>
#include <map>
#include <numeric>
#include <sstream>

#include "app/Launcher.h"
#include "app/Options.h"
#include "engine/input/Monkey.h"
#include "engine/input/PointerDispatcher.h"
#include "games/Showcase/ShowcaseScene.h"
#include "tests/game/TempFolder.h"
#include "tests/support/GamePlaces.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using MonkeyRun = test::Headless;

TEST_F(MonkeyRun, PlaysTheShowcaseThroughTheInputQueue) {
  test::loadScene(*engine, "Showcase", Showcase::buildScene);
  auto& monkey = engine->service<eng::Monkey>();
  monkey.start(300, 7);
  int presses = 0;
  ASSERT_TRUE(framesUntil([&] {
    presses += engine->input().pointerDown();
    return monkey.done();
  }, 20000));
  EXPECT_EQ(monkey.actionsDone(), 300);
  EXPECT_GE(presses, 250) << "most actions arrive as presses in their own frame";
  EXPECT_FALSE(engine->input().pointerHeld());
}

// The keyboard paths are tried as well as the pointer's: one action in five presses one of the
// keys the monkey was given, and no other key.
TEST_F(MonkeyRun, PressesTheKeysItIsGivenAndNoOthers) {
  test::loadScene(*engine, "Showcase", Showcase::buildScene);
  auto& monkey = engine->service<eng::Monkey>();
  monkey.start(400, 9, {eng::Key::Escape, eng::Key::Space});
  std::array<int, eng::kKeyCount> pressed{};
  ASSERT_TRUE(framesUntil([&] {
    for (int k = 0; k < eng::kKeyCount; ++k) pressed[std::size_t(k)] += engine->input().keyDown(static_cast<eng::Key>(k));
    return monkey.done();
  }, 20000));
  const int back = pressed[std::size_t(eng::Key::Escape)], space = pressed[std::size_t(eng::Key::Space)];
  EXPECT_GT(back, 20);
  EXPECT_GT(space, 20);
  EXPECT_EQ(back + space, std::accumulate(pressed.begin(), pressed.end(), 0)) << "no key it was not given";
  EXPECT_EQ(monkey.keyPresses(), (std::vector<std::int64_t>{back, space}));
  EXPECT_EQ(monkey.actionsDone(), 400);
}

TEST_F(MonkeyRun, SameSeedSamePresses) {
  auto pressesOf = [&](std::uint32_t seed) {
    auto& monkey = engine->service<eng::Monkey>();
    monkey.start(40, seed);
    std::vector<float> xs;
    framesUntil([&] {
      if (engine->input().pointerDown()) xs.push_back(engine->input().pointerPosition().x);
      return monkey.done();
    }, 5000);
    return xs;
  };
  EXPECT_EQ(pressesOf(3), pressesOf(3));
  EXPECT_NE(pressesOf(3), pressesOf(4));
}

// A run cut short by --frames only settles the action under way: the frames after the limit
// must not go on feeding new ones.
TEST_F(MonkeyRun, StopReleasesTheHeldPressAndFeedsNoMore) {
  test::loadScene(*engine, "Showcase", Showcase::buildScene);
  auto& monkey = engine->service<eng::Monkey>();
  monkey.start(500, 7);
  ASSERT_TRUE(framesUntil([&] { return engine->input().pointerHeld(); }, 100));
  const std::int64_t before = monkey.actionsDone();
  monkey.stop();
  ASSERT_TRUE(framesUntil([&] { return monkey.done(); }, 3));
  frames(60);
  EXPECT_FALSE(engine->input().pointerHeld());
  EXPECT_EQ(monkey.actionsDone(), before + 1) << "the held press was released, and nothing came after it";
}

// The back key quits from the title screen: the child starts the game again and plays on, so
// every action is still fed, and the profile of the first session is loaded by the next.
TEST(MonkeyCommand, TheBackKeyOnTheTitleScreenQuitsAndTheGameStartsAgain) {
  test::TempFolder data;
  app::ParseResult p =
      app::parseOptions({"--headless", "--scene", "Lobby", "--monkey", "150", "--seed", "1", "--data-dir", data.path().string()});
  ASSERT_TRUE(p.ok()) << p.error;
  eng::log::clear();
  EXPECT_EQ(app::launch(p.options), 0);
  EXPECT_GE(eng::log::count("the game quit after"), 1);
  EXPECT_TRUE(eng::log::contains("Monkey: 150 actions")) << "every action fed across the sessions";
  EXPECT_TRUE(eng::log::contains("the game started again"));
}

// Developer keys are pressed only in developer mode, as a child's keyboard never reaches them.
TEST(MonkeyCommand, DeveloperKeysOnlyWithDev) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--dev" : "without --dev");
    test::TempFolder data;
    std::vector<std::string> args = {"--headless", "--scene", "Showcase", "--monkey", "300", "--seed", "2", "--data-dir",
                                     data.path().string()};
    if (developer) args.push_back("--dev");
    app::ParseResult p = app::parseOptions(args);
    ASSERT_TRUE(p.ok()) << p.error;
    eng::log::clear();
    EXPECT_EQ(app::launch(p.options), 0);
    std::string summary;
    for (const auto& l : eng::log::lines())
      if (l.text.rfind("Monkey: 300 actions", 0) == 0) summary = l.text;
    // "...; keys pressed: back 12, Space 9, W 3, ..."
    std::map<std::string, int> pressed;
    const std::size_t from = summary.find("keys pressed: ");
    ASSERT_NE(from, std::string::npos) << summary;
    std::istringstream list(summary.substr(from + 14, summary.find(';', from) - from - 14));
    for (std::string entry; std::getline(list >> std::ws, entry, ',');) {
      const std::size_t space = entry.find(' ');
      pressed[entry.substr(0, space)] = std::atoi(entry.c_str() + space + 1);
    }
    auto presses = [&](const std::string& key) { return pressed.count(key) ? pressed[key] : -1; };
    EXPECT_GT(presses("back"), 0) << summary;
    EXPECT_GT(presses("Space"), 0) << summary;
    for (const char* key : {"W", "S", "1", "4"}) {
      if (developer) EXPECT_GT(presses(key), 0) << key << " in: " << summary;
      else EXPECT_EQ(presses(key), -1) << key << " in: " << summary;
    }
  }
}

TEST(MonkeyCommand, ShowcaseRunEndsCleanAndWritesTheScreenshot) {
  const auto shot = std::filesystem::temp_directory_path() / "qv-monkey-test.png";
  std::filesystem::remove(shot);
  app::ParseResult p = app::parseOptions({"--headless", "--scene", "Showcase", "--monkey", "200", "--seed", "5", "--screenshot", shot.string()});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(app::launch(p.options), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

// A start scene that never opened (refused, unknown) is logged before the monkey starts; the
// run must still fail, or it would pass having played in another scene. The command line
// refuses such scenes before the game starts; the launcher's own check is for any other caller.
TEST(MonkeyCommand, StartSceneThatDidNotOpenFailsTheRun) {
  const auto data = std::filesystem::temp_directory_path() / "qv-monkey-start-scene";
  struct Case {
    std::string scene;
    bool developer;
    int code;
  };
  std::vector<Case> cases = {
      {"Cast", false, 1},  // a developer scene without --dev
      {"Cast", true, 0},   // the same scene with it
      {"NoSuchScene", false, 1},
      {"9999", false, 1},  // a build index that holds nothing
  };
  if (const std::string unbuilt = test::unbuiltGamePlace(); !unbuilt.empty()) cases.push_back({unbuilt, false, 1});  // a game not built yet
  for (const Case& c : cases) {
    app::Options o;
    o.headless = true;
    o.monkey = 20;
    o.seed = 3;
    o.dataDir = data.string();
    o.scene = c.scene;
    o.developer = c.developer;
    EXPECT_EQ(app::launch(o), c.code) << c.scene;
  }
  std::filesystem::remove_all(data);
}

}  // namespace

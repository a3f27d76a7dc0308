// The monkey feeds random presses, drags and taps through the input queue into a real scene.
#include <filesystem>

#include "app/Launcher.h"
#include "app/Options.h"
#include "engine/input/Monkey.h"
#include "engine/input/PointerDispatcher.h"
#include "games/Showcase/ShowcaseScene.h"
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
  const Case cases[] = {
      {"Cast", false, 1},  // a developer scene without --dev
      {"Cast", true, 0},   // the same scene with it
      {"NoSuchScene", false, 1},
      {"5", false, 1},     // a game's place, not built yet
  };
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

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

TEST(MonkeyCommand, ShowcaseRunEndsCleanAndWritesTheScreenshot) {
  const auto shot = std::filesystem::temp_directory_path() / "qv-monkey-test.png";
  std::filesystem::remove(shot);
  app::ParseResult p = app::parseOptions({"--headless", "--scene", "Showcase", "--monkey", "200", "--seed", "5", "--screenshot", shot.string()});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(app::launch(p.options), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

}  // namespace

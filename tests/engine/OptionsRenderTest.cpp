// The command line's screenshot and monkey options.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "app/Launcher.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "tests/game/TempFolder.h"

namespace {

TEST(OptionsRender, ScreenshotAndMonkey) {
  auto ok = app::parseOptions({"--screenshot", "out.png", "--monkey", "500"});
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.options.screenshot, "out.png");
  EXPECT_EQ(ok.options.monkey, 500);
  // The default has to lie outside the valid range, since 0 is itself an accepted count.
  EXPECT_EQ(app::parseOptions({}).options.monkey, -1) << "no monkey unless asked";
  struct Case { std::vector<std::string> args; const char* error; };
  // A leading minus does not turn -3 into an option: it is taken as the value and gets the number
  // error. A flag with nothing after it gets the missing-value error.
  const Case cases[] = {
      {{"--monkey", "-3"}, "--monkey needs a whole number of actions, 0 or more, not '-3'"},
      {{"--monkey", "lots"}, "--monkey needs a whole number of actions, 0 or more, not 'lots'"},
      {{"--monkey"}, "Option --monkey needs a value (see --help)"},
      {{"--screenshot"}, "Option --screenshot needs a value (see --help)"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::parseOptions(c.args).error, c.error);
  EXPECT_NE(app::usage().find("--screenshot FILE"), std::string::npos);
  EXPECT_NE(app::usage().find("--monkey N"), std::string::npos);
}

// A screenshot that could not be written whole used to end the run with 0 and a cut-off PNG.
TEST(OptionsRender, AScreenshotThatCannotBeWrittenFailsTheRun) {
  test::TempFolder dir;
  // Returns the exit code of a two-frame run. Clearing the log first makes the counts below cover
  // a single run.
  auto run = [&](const std::string& shot) {
    app::ParseResult p = app::parseOptions(
        {"--headless", "--scene", "Showcase", "--frames", "2", "--data-dir", dir.path().string(), "--screenshot", shot});
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to return
    // an int.
    EXPECT_TRUE(p.ok()) << p.error;
    eng::log::clear();
    return app::launch(p.options);
  };
  const std::string good = (dir.path() / "shot.png").string();
  EXPECT_EQ(run(good), 0);
  // Decoding the file shows more than its existence would: the image must load and have the
  // expected width.
  SDL_Surface* png = IMG_Load(good.c_str());
  ASSERT_NE(png, nullptr) << "a whole PNG: " << IMG_GetError();
  EXPECT_EQ(png->w, 1334);
  SDL_FreeSurface(png);

  // Here the file cannot even be opened, as its folder does not exist.
  EXPECT_EQ(run((dir.path() / "no-such-folder" / "shot.png").string()), 1);
  EXPECT_EQ(eng::log::count("Screenshot could not be written"), 1);
  // This device can be opened but fails writes for lack of space, so it covers the failure after
  // opening. It comes last because the skip leaves the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(run("/dev/full"), 1);
  EXPECT_EQ(eng::log::count("No space left on device"), 1);
}

}  // namespace

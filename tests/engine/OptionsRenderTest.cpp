// The command line's screenshot and monkey options.
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(OptionsRender, ScreenshotAndMonkey) {
  auto ok = app::parseOptions({"--screenshot", "out.png", "--monkey", "500"});
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.options.screenshot, "out.png");
  EXPECT_EQ(ok.options.monkey, 500);
  EXPECT_EQ(app::parseOptions({}).options.monkey, -1) << "no monkey unless asked";
  struct Case { std::vector<std::string> args; const char* error; };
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

}  // namespace

/*
 * Parses two headless command lines to check that the developer flag is off by default and on with
 * --dev, which the usage text must name.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(DeveloperOption, DeveloperKeysAreOffUnlessAskedFor) {
  EXPECT_FALSE(app::parseOptions({"--headless", "--frames", "300"}).options.developer);
  app::ParseResult dev = app::parseOptions({"--headless", "--dev", "--frames", "300"});
  ASSERT_TRUE(dev.ok()) << dev.error;
  EXPECT_TRUE(dev.options.developer);
  EXPECT_EQ(dev.options.frames, 300);
  EXPECT_NE(app::usage().find("--dev"), std::string::npos);
}

}  // namespace

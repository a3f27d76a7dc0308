// Without a display the game says so in one line that points to --headless, and fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Launcher.h"
#include "app/Options.h"

namespace {

/// Unsets an environment variable for the test's lifetime.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  ~Unset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(LauncherDisplay, NoDisplayPointsToHeadlessAndFails) {
  Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  app::ParseResult p = app::parseOptions({"--scene", "Showcase", "--frames", "1"});
  ASSERT_TRUE(p.ok());
  testing::internal::CaptureStderr();
  const int code = app::launch(p.options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace

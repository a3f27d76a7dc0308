/*
 * Answers the engine's questions from plain fields, which the setters change between frames, and
 * records screen saver and rumble requests so the caller can check them afterwards. No real clock
 * is read and nothing waits, so a run goes as fast as the machine allows while game time advances
 * evenly.
 */
#pragma once
// The platform of tests, bots and benchmarks: a fixed frame time, input injected by the
// caller, no display and no sound card.
#include <string>

#include "engine/platform/Platform.h"

namespace eng {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

  bool headless() const override { return true; }
  double nextFrameSeconds() override { return frameSeconds_; }
  // Leaves the input queue alone and reports no wish to quit, so ending the loop is up to the
  // caller.
  bool pollEvents(Input&) override { return true; }
  ScreenSize screenSize() const override { return screen_; }
  std::string systemLocale() const override { return locale_; }
  std::string defaultDataFolder() const override { return dataFolder_; }
  void setScreenSaverEnabled(bool enabled) override { screenSaverEnabled_ = enabled; }
  void vibrate() override { ++vibrations_; }

  void setFrameSeconds(double s) { frameSeconds_ = s; }
  void setScreenSize(ScreenSize s) { screen_ = s; }
  void setSystemLocale(std::string locale) { locale_ = std::move(locale); }
  void setDefaultDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
  bool screenSaverEnabled() const { return screenSaverEnabled_; }
  int vibrations() const { return vibrations_; }

 private:
  double frameSeconds_;
  ScreenSize screen_{};
  std::string locale_ = "en_US";
  std::string dataFolder_ = "quorvalen-data";
  bool screenSaverEnabled_ = true;
  int vibrations_ = 0;
};

}  // namespace eng

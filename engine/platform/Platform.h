#pragma once
// What the engine asks of the machine it runs on. The SDL platform opens a window; the headless
// platform runs with a fixed clock and injected input, needing no display or sound card.
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Input;

struct ScreenSize {
  int width = 1334;
  int height = 750;
};

class Platform {
 public:
  virtual ~Platform() = default;
  /// True when nothing is shown and nothing is heard.
  virtual bool headless() const = 0;
  /// Real seconds the frame about to start counts for (waits for the display where there is one).
  virtual double nextFrameSeconds() = 0;
  /// Moves pending window, key and pointer events into the input queue; false once the user
  /// asked to quit (closed the window).
  virtual bool pollEvents(Input& input) = 0;
  /// The size of the drawing area in pixels.
  virtual ScreenSize screenSize() const = 0;
  /// The system language as a locale name such as "ca_ES" or "ja".
  virtual std::string systemLocale() const = 0;
  /// The folder where the game may keep its files by default.
  virtual std::string defaultDataFolder() const = 0;
  /// Lets the screen dim and sleep, or keeps it awake.
  virtual void setScreenSaverEnabled(bool enabled) = 0;
  /// A short rumble where the device has one.
  virtual void vibrate() = 0;
};

}  // namespace eng

#pragma once
// A short rumble where the device has one (the platform decides; headless counts them).
#include "engine/core/Engine.h"

namespace eng {

/// Asks the running platform for a short vibration; a no-op where there is no rumble.
inline void vibrate() {
  if (Engine::exists()) Engine::current().platform().vibrate();
}

}  // namespace eng

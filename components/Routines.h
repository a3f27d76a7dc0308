#pragma once
// Timed helpers that a component starts with startRoutine(...): a delayed call in real time and
// a progress loop in game time. They run on the component that started them and end with it.
#include <functional>

#include "engine/routine/Routine.h"

namespace Mossbright {

class Routines {
 public:
  /// Receives the progress of a loop: elapsed ÷ duration, never 0, last call 1 or a little more.
  using FloatMethod = std::function<void(float)>;

  /// Waits `wait` seconds of real time (the time scale does not matter), then calls `a` once.
  static eng::Routine Do(float wait, std::function<void()> a);
  /// Calls `method` once a frame with the elapsed fraction of `duration` (game time) until it is used up.
  static eng::Routine DoWhile(float duration, FloatMethod method);
  /// The progress loop of DoWhile, then calls `a` once.
  static eng::Routine DoWhileDo(float duration, FloatMethod method, std::function<void()> a);
};

}  // namespace Mossbright

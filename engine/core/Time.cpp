#include "engine/core/Time.h"

namespace eng {

int Time::beginFrame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  if (realSeconds > kMaxFrame) realSeconds = kMaxFrame;
  ++frame_;
  unscaledDelta_ = realSeconds;
  delta_ = realSeconds * scale_;
  realtime_ += unscaledDelta_;
  time_ += delta_;
  fixedBudget_ += delta_;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting into an extra step now and then.
  while (fixedBudget_ + 1e-9 >= kFixedStep) {
    fixedBudget_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace eng

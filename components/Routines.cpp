#include "components/Routines.h"

#include "engine/core/Engine.h"
#include "engine/routine/Waits.h"

namespace Mossbright {

namespace {

// The method is never called with 0: the first call comes after one frame has passed.
eng::Routine progressLoop(float duration, Routines::FloatMethod method) {
  if (!(duration > 0)) co_return;  // also ends at once on a NaN duration
  float f = 0;
  do {
    co_await eng::nextFrame();
    f += eng::time().deltaTime();
    if (method) method(f / duration);
  } while (f < duration);
}

}  // namespace

eng::Routine Routines::Do(float wait, std::function<void()> a) {
  co_await eng::waitRealSeconds(wait);
  if (a) a();
}

eng::Routine Routines::DoWhile(float duration, FloatMethod method) {
  co_await progressLoop(duration, std::move(method));
}

eng::Routine Routines::DoWhileDo(float duration, FloatMethod method, std::function<void()> a) {
  co_await progressLoop(duration, std::move(method));
  if (a) a();
}

}  // namespace Mossbright

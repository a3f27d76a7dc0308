/*
 * Drives the image's fill amount from one endless routine, started on the first frame, through
 * pause, fill, hold and reset.
 */
#include "presentation/Lightning.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"

void Lightning::start() { startRoutine(Strike()); }

eng::Routine Lightning::Strike() {
  for (;;) {
    co_await eng::waitSeconds(eng::random().range(timeRange.x, timeRange.y));
    float t = 0;
    while (t < lightningTime) {
      // The image is looked up again after each wait; without one the timing simply runs on.
      if (eng::Image* img = get<eng::Image>()) img->fillAmount = t / lightningTime;
      co_await eng::nextFrame();
      t += eng::time().deltaTime();
    }
    if (eng::Image* img = get<eng::Image>()) img->fillAmount = 1;
    co_await eng::waitSeconds(extraLightningTime);
    if (eng::Image* img = get<eng::Image>()) img->fillAmount = 0;
  }
}

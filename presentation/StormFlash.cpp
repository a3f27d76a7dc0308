/*
 * Starts the music and one endless routine that waits, plays the thunder and fades the image.
 */
#include "presentation/StormFlash.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"

void StormFlash::start() {
  seams::sound().PlayBackground(stormBg);
  startRoutine(Flash());
}

eng::Routine StormFlash::Flash() {
  const eng::Color white = eng::Color::white();
  for (;;) {
    co_await eng::waitSeconds(eng::random().range(timeRange.x, timeRange.y));
    seams::sound().PlayEffect(thunder);
    float t = 0;
    while (t < flashTime) {
      // With maxAlpha 0.6 and flashTime 0.45, alpha is 0.6 at first and 0.3 after 0.225 s.
      if (eng::Image* img = get<eng::Image>()) img->color = white.withAlpha(maxAlpha * (1 - t / flashTime));
      co_await eng::nextFrame();
      t += eng::time().deltaTime();
    }
    // The loop ends before drawing alpha 0.
    if (eng::Image* img = get<eng::Image>()) img->color = white.withAlpha(0);
  }
}

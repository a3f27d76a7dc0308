/*
 * Shows a list of sprites on a sprite mask in turn, each for frameDuration seconds. start looks up
 * the mask, StartAnimation begins a pass, and a finished pass begins another, destroys rootObject
 * or just ends.
 */
#include "presentation/MaskAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteMask.h"
#include "engine/routine/Waits.h"

void MaskAnimator::start() {
  routine = {};
  mask = get<eng::SpriteMask>();
  if (!mask) eng::log::error("MaskAnimator on \"{}\": the object has no sprite mask to animate", object().path());
}

void MaskAnimator::StartAnimation() { routine = startRoutine(Pass()); }

eng::Routine MaskAnimator::Pass() {
  if (sprites.empty()) {
    // A loop over no pictures would restart within the frame for ever.
    eng::log::error("MaskAnimator on \"{}\": no pictures to show", object().path());
    co_return;
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (eng::SpriteMask* m = mask.get()) m->sprite = sprites[i];
    co_await eng::waitSeconds(frameDuration);
  }
  if (loop) {
    // The stored handle becomes the new pass's, which is the one onDestroy then stops; with loop
    // set, selfDestroy is not consulted.
    routine = startRoutine(Pass());
  } else if (selfDestroy) {
    if (eng::Object* o = rootObject.get()) o->destroy();
  }
}

void MaskAnimator::onDestroy() {
  stopRoutine(routine);
  routine = {};
}

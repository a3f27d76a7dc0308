/*
 * Turns requested amounts and character indexes into calls on the ShowFill and ShowColours hooks.
 * SetAmount swaps the running coroutine for a new one, which moves the fill a little each frame.
 * SetAmountInstant leaves that coroutine alone, so the next animated frame overwrites what it
 * showed.
 */
#include "components/FillBar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"

float FillBar::clampAmount(float f, const char* who) {
  if (std::isnan(f)) {
    eng::log::error("{}: amount is not a number; showing 0", who);
    return 0;
  }
  return eng::clamp01(f);
}

void FillBar::SetCharacter(int characterIndex) {
  if (characterIndex >= 0 && characterIndex < kCharacterCount) {
    colours_ = characterBars[static_cast<std::size_t>(characterIndex)];
  } else {
    eng::log::error("{} on {}: character {} has no colour set; using Extra", typeName(), object().path(), characterIndex);
    colours_ = characterBars[static_cast<std::size_t>(index(Characters::Extra))];
  }
  ShowColours(colours_);
}

void FillBar::SetAmount(float f) {
  OnSetAmount(f);
  const float target = clampAmount(f, "SetAmount");
  if (routineRunning) {
    stopRoutine(routine_);  // the fill stays where it stands; the new animation starts there
    // A stopped routine never reaches its own last line, so the flag has to be cleared here.
    routineRunning = false;
  }
  routine_ = startRoutine(FillRoutine(target));
  // An inactive bar runs no routines: show the target now rather than lose it.
  if (!routineRunning && !routine_) ShowFill(target);
}

void FillBar::SetAmountInstant(float f) { ShowFill(clampAmount(f, "SetAmountInstant")); }

eng::Routine FillBar::FillRoutine(float target) {
  routineRunning = true;
  const float from = Fill();
  for (float t = 0; t < fillTime;) {
    // Going from 0.2 to 0.8, the fill is 0.5 at 0.21 of 0.42 seconds.
    ShowFill(from + (target - from) * (t / fillTime));
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  // The loop shows only values short of the end, so the exact target is set here.
  ShowFill(target);
  routineRunning = false;
}

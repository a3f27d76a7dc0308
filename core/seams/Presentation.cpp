#include "core/seams/Presentation.h"

#include "core/seams/NotWired.h"

namespace seams {

PresentationSeam::PresentationSeam()
    : RatiosInitialize([] { notWired("Ratios.Initialize (screen ratios untouched)"); }),
      FadeAdditive([](eng::Color, eng::Color, float, float) { notWired("Fade.FadeTo (no wrong-answer flash)"); }),
      ChangeTransition([](eng::Object&) { notWired("GameTransition.ChangeTransition (the transition keeps its look)"); }) {}

PresentationSeam& presentation() {
  static PresentationSeam s;
  return s;
}

}  // namespace seams

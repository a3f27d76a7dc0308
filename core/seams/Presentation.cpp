#include "core/seams/Presentation.h"

#include "core/ManagerScenes.h"
#include "core/seams/NotWired.h"

namespace seams {

PresentationSeam::PresentationSeam()
    : RatiosInitialize([] { notWired("Ratios.Initialize (screen ratios untouched)"); }),
      FadeAdditive([](eng::Color, eng::Color, float, float) { notWired("Fade.FadeTo (no wrong-answer flash)"); }),
      ChangeTransition([](eng::Object&) { notWired("GameTransition.ChangeTransition (the transition keeps its look)"); }),
      GoToScene([](const std::string& scene) {
        // Without the fades the scene still changes, only without the white veil.
        notWired("Transition.GoToScene (scenes change without the fade)");
        ManagerScenes::LoadScene(scene);
      }) {}

PresentationSeam& presentation() {
  static PresentationSeam s;
  return s;
}

}  // namespace seams

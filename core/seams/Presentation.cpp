/*
 * Fills the presentation seam with default functions that look up the fade, the transition
 * component or the scene curtain at call time, so building the seam needs none of them. When the
 * target is absent they log a warning and carry on without the effect. Callers share one instance,
 * built on first use, whose members can be replaced.
 */
#include "core/seams/Presentation.h"

#include "core/ManagerScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "presentation/Fade.h"
#include "presentation/GameTransition.h"
#include "presentation/Ratios.h"
#include "presentation/Transition.h"

namespace seams {

PresentationSeam::PresentationSeam()
    : RatiosInitialize([] { Ratios::Initialize(); }),
      FadeAdditive([](eng::Color start, eng::Color end, float raise, float duration) {
        if (Fade* f = Fade::Instance())
          f->FadeTo(start, end, Fade::Additive, raise, duration);
        else
          eng::log::warn("No fade overlay in this run: the flash is not shown");
      }),
      ChangeTransition([](eng::Object& background) {
        if (GameTransition* t = background.get<GameTransition>())
          t->ChangeTransition();
        else
          eng::log::warn("\"{}\" has no GameTransition: the transition keeps its look", background.path());
      }),
      GoToScene([](const std::string& scene) {
        if (Transition* t = Transition::Instance()) {
          t->GoToScene(scene);
        } else {
          // Without a curtain the scene is still loaded directly, so a caller can count on the
          // scene change being requested either way.
          eng::log::warn("No scene curtain in this run: \"{}\" loads without the fade", scene);
          ManagerScenes::LoadScene(scene);
        }
      }) {}

PresentationSeam& presentation() {
  static PresentationSeam s;
  return s;
}

}  // namespace seams

#include "presentation/Transition.h"

#include "core/ManagerScenes.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "presentation/Fade.h"

void Transition::OnAwakeCallback() {
  fadeColor.a = 1;
  fadeColor1 = fadeColor.withAlpha(0);
}

void Transition::GoToScene(const std::string& scene) {
  Fade* fade = Fade::Instance();
  if (!fade) {
    eng::log::warn("Transition to \"{}\" without the fade overlay: loading it uncovered", scene);
    ManagerScenes::LoadScene(scene);
    return;
  }
  eng::Ref<Transition> self(*this);
  fade->FadeBack(fadeColor1, fadeColor, kCoverSeconds, [self, scene] {
    if (Transition* t = self.get()) t->startRoutine(t->LoadBehindCurtain(scene));
  });
}

eng::Routine Transition::LoadBehindCurtain(std::string scene) {
  eng::SceneOperationPtr load = ManagerScenes::LoadScene(scene);
  while (!load->done && !load->failed) co_await eng::nextFrame();
  // A load that failed (logged by the scene manager) must not leave the child before a blank
  // screen: the curtain opens on the scene that is still there.
  if (load->failed) eng::log::warn("Transition: \"{}\" could not be loaded; uncovering the current scene", scene);
  if (Fade* fade = Fade::Instance()) fade->FadeBack(fadeColor, fadeColor1, kClearSeconds);
}

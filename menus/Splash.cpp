/*
 * Runs the opening as one routine: the first panel, the second with its jingle, then the lobby.
 * Sequence waits for each fade to end, so the panels change places only while the veil is opaque.
 * References are looked up again after every wait, so a destroyed object merely loses its step.
 */
#include "menus/Splash.h"

#include <algorithm>

#include "core/ManagerScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"

namespace Menu {

void Splash::start() { startRoutine(Sequence()); }

// Fades by elapsed time, not by frames: from 1 to 0, 0.25 seconds in gives an alpha of 0.5.
eng::Routine Splash::FadeVeil(float from, float to) {
  const eng::Color white = eng::Color::white();
  float t = 0;
  while (t < kFadeSeconds) {
    if (eng::Image* veil = foreground.get()) veil->color = white.withAlpha(from + (to - from) * std::min(t / kFadeSeconds, 1.f));
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
  }
  // The loop's last step falls short of the end, so the exact final alpha is set here.
  if (eng::Image* veil = foreground.get()) veil->color = white.withAlpha(to);
}

eng::Routine Splash::Sequence() {
  if (eng::Image* veil = foreground.get()) veil->color = eng::Color::white();
  if (eng::Object* p = panel1.get()) p->setActive(true);
  if (eng::Object* p = panel2.get()) p->setActive(false);
  co_await FadeVeil(1, 0);
  co_await eng::waitSeconds(2);
  co_await FadeVeil(0, 1);
  if (eng::Object* p = panel1.get()) p->setActive(false);
  if (eng::Object* p = panel2.get()) p->setActive(true);
  seams::sound().PlayEffect(mossbrightyeah);
  co_await FadeVeil(1, 0);
  co_await eng::waitSeconds(4);
  // With --scene the launcher has already gone where it was asked; the splash does not follow.
  const std::string& asked = eng::Engine::current().settings().startScene;
  if (!asked.empty()) {
    eng::log::info("Splash: start scene \"{}\" asked for; the lobby is not loaded", asked);
    co_return;
  }
  ManagerScenes::LoadScene("Lobby");
}

}  // namespace Menu

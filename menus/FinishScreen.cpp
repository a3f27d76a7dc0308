/*
 * On start the screen reads the level's victory flag once and lets it choose the narration and
 * which of the two texts shows. Restarting replays that same level and then destroys the screen's
 * root, while returning loads the menu scene.
 */
#include "menus/FinishScreen.h"

#include "components/Utils.h"
#include "core/Level.h"
#include "core/ManagerScenes.h"
#include "core/seams/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Menu {

void FinishScreen::start() {
  // Without a given root the screen's own object is the one a restart destroys.
  if (!subsceneParent) subsceneParent = object();
  Level* lv = level.get();
  if (!lv) {
    eng::log::warn("FinishScreen \"{}\": no level was given; only the way back to the menu is offered", object().path());
    if (eng::Object* o = restartControl.get()) o->setActive(false);
    if (eng::Object* o = winText.get()) o->setActive(false);
    if (eng::Object* o = loseText.get()) o->setActive(false);
    return;
  }
  const bool won = lv->victory;
  seams::sound().PlayNarration(won ? winAudio : loseAudio);
  if (eng::Object* o = winText.get()) o->setActive(won);
  if (eng::Object* o = loseText.get()) o->setActive(!won);
}

void FinishScreen::RestartCallback() {
  Level* lv = level.get();
  if (!lv) {
    eng::log::warn("FinishScreen \"{}\": restart pressed with no level to replay", object().path());
    return;
  }
  lv->Restart();
  eng::Ref<eng::Object> parent = subsceneParent;
  // The lambda carries its own reference, so it needs no member of this screen when it runs.
  startRoutine(Mossbright::Utils::ActionRoutine(0, [parent] {
    if (eng::Object* o = parent.get()) o->destroy();
  }));
}

void FinishScreen::ReturnCallback() { ManagerScenes::LoadScene("Menu"); }

}  // namespace Menu

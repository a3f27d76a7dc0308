/*
 * Press and release only play a sound and the button's animation states; the click does the work.
 * It takes the shared canRaycast latch, turns history mode on and starts a routine that loads the
 * chapter after a short delay.
 */
#include "menus/HistoyMode.h"

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "core/seams/Sound.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"

namespace {
void play(eng::Object& o, const std::string& state) {
  if (auto* a = o.get<eng::Animator>()) a->play(state);
}
}  // namespace

void HistoyMode::onPointerDown(const eng::PointerEventData&) {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
  play(object(), "clickButt_History");
}

void HistoyMode::onPointerUp(const eng::PointerEventData&) { play(object(), "eraseButt_History"); }

void HistoyMode::onPointerClick(const eng::PointerEventData&) {
  // Under the open language panel, or with a load already under way, the button only clicks.
  if (!SubMenuButton::canRaycast) return;
  SubMenuButton::canRaycast = false;
  SubMenuCreator::buttonIndex = 0;
  // Set before the load, so the mode is already on when the chapter's first scene starts.
  if (Main* m = Main::Instance()) m->historyMode = true;
  startRoutine(LoadStoryMode());
}

eng::Routine HistoyMode::LoadStoryMode() {
  co_await eng::waitSeconds(kLoadDelay);
  seams::sound().StopType(SoundNarration);
  // Chapters count from zero: index 0 loads scene 0, index 1 loads scene kScenesPerChapter.
  ManagerScenes::LoadScene(SubMenuCreator::index * kScenesPerChapter);
}

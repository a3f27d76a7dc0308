/*
 * A click closes the shared canRaycast latch and starts a routine that waits, silences the
 * narration and loads the gallery scene; press and release only animate the button and play its
 * sound.
 */
#include "menus/LoadPuzzle.h"

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Sound.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "menus/SubMenuButton.h"
#include "presentation/GameTransition.h"

namespace Puzzle {

// Happens as soon as the button exists, not on a tap, so merely opening the menu changes the
// transition's characters.
void LoadPuzzle::awake() { GameTransition::characters = Characters::Extra; }

void LoadPuzzle::playState(const char* state) {
  if (eng::Animator* a = get<eng::Animator>()) a->play(state);
}

void LoadPuzzle::onPointerDown(const eng::PointerEventData&) {
  playState("clickButt");
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

void LoadPuzzle::onPointerUp(const eng::PointerEventData&) { playState("eraseButt"); }

void LoadPuzzle::onPointerClick(const eng::PointerEventData&) {
  if (!SubMenuButton::canRaycast) return;
  // Closed at once, with the chapter buttons: a second tap, or a chapter, must not start a second load.
  SubMenuButton::canRaycast = false;
  startRoutine(Open());
}

eng::Routine LoadPuzzle::Open() {
  co_await eng::waitSeconds(kLoadDelay);
  // Stopped only after the wait, so a spoken line runs on while the button springs back.
  seams::sound().StopType(SoundNarration);
  ManagerScenes::LoadScene("Puzzle");
}

}  // namespace Puzzle

/*
 * Passes presses on the broom to the controller, which holds the shared state: broomPicked, the
 * sound and the position.
 */
#include "games/TidyUp/Broom.h"

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "games/TidyUp/Controller.h"

namespace TidyUp {

void Broom::onPointerDown(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!c || e.finger != 0 || c->gameFinished || c->hasFinish || c->broomPicked) return;
  if (!c->mss) c->mss = seams::sound().PlaySound(audioBroom, true, 1, ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
  c->broomPicked = true;
  c->FollowFinger(e.worldPosition);
}

void Broom::onPointerUp(const eng::PointerEventData& e) {
  // Another finger lifting must not drop the broom that finger 0 holds.
  if (e.finger != 0) return;
  if (Controller* c = controller.get()) c->ResetBroom();
}

}  // namespace TidyUp

/*
 * Switches a spot between empty, leak and duck, and keeps the controller's counters in step. A
 * leak adds to activeLeaks and spotsUsed, a duck to spotsUsed alone, and whatever ends either one
 * takes the same amounts off again. SetAsEmpty changes only what the spot shows, so its callers do
 * the counting.
 */
#include "games/Topos/Leak.h"

#include "core/Main.h"
#include "core/seams/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "games/Topos/Controller.h"

namespace Topos {

void Leak::start() {
  // Only direct children are searched, and the first emitter found ends the loop, so the order in
  // which children are created matters.
  for (std::size_t i = 0; i < object().childCount() && !drop; ++i)
    if (auto* e = object().child(i)->get<eng::ParticleEmitter>()) drop = *e;
}

void Leak::SetAsLeak() {
  // When the leak cannot be shown, nothing is counted and the old patch stays.
  if (!ShowLeak()) return;
  HidePlug();
  if (Controller* c = controller.get()) {
    ++c->activeLeaks;
    ++c->spotsUsed;
    c->LeakSprang(*this);
  }
}

void Leak::SetAsFakeLeak() {
  if (!ShowDecoy(Controller::kDecoyFrames)) return;
  HidePlug();
  if (Controller* c = controller.get()) ++c->spotsUsed;
}

void Leak::SetAsEmpty() { ShowNothing(); }

void Leak::DecoyLifeOver() {
  if (Controller* c = controller.get()) --c->spotsUsed;
  SetAsEmpty();
}

void Leak::HidePlug() {
  if (eng::Image* p = plug.get()) p->object().setActive(false);
}

void Leak::onPointerDown(const eng::PointerEventData&) {
  Controller* c = controller.get();
  // Only play counts: the spots are not for tapping on the transition screen or behind the pop-up.
  if (!c || c->gameFinished || c->transitionMode) return;
  c->StopTutorial();
  if (state == LeakStatus::LEAK) {
    if (eng::ParticleEmitter* d = drop.get()) d->play();
    SetAsEmpty();
    --c->activeLeaks;
    c->ReduceTimeToSpawnLeak();
    // Must come before Plugged, which works out the bar from the score.
    ++c->leakScore;
    seams::sound().PlayEffect(c->concreteSplash);
    --c->spotsUsed;
    c->Plugged(*this);
  } else if (state == LeakStatus::FAKELEAK) {
    SetAsEmpty();
    eng::log::warn("#### FAKE LEAK HIT!");
    if (Main* m = Main::Instance()) {
      m->OnAnswerWrongDuckLevel(c);
      seams::sound().PlayEffect(m->duckError);
    }
    // A tapped duck frees its spot but leaves leakScore and activeLeaks as they were.
    --c->spotsUsed;
    c->DuckUpset(*this);
  }
}

}  // namespace Topos

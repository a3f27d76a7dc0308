#include "games/FireMan/OnFire.h"

#include "core/Main.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Waits.h"
#include "games/FireMan/Controller.h"

namespace FireMan {
namespace {
/// Physics steps between two puffs of steam while the water hits a fire.
constexpr int kStepsPerPuff = 6;
}  // namespace

void OnFire::awake() {
  reactiveFire = 0;
  isExtinguishing = isDude = false;
  if (eng::Object* h = holder()) startPos = h->transform().position();
}

eng::Object* OnFire::holder() const {
  eng::Object* fire = leakAnim.get();
  return fire ? fire->parent() : nullptr;
}

float OnFire::fireScale() const {
  eng::Object* h = holder();
  return h ? h->transform().localScale().x : 0.f;
}

void OnFire::SetHolder(float scale, eng::Vec3 position) {
  eng::Object* h = holder();
  if (!h) return;
  h->transform().setLocalScale(scale);
  h->transform().setPosition(position);
}

void OnFire::SetAsLeak() {
  if (!ShowLeak()) return;
  if (Controller* c = controller.get()) c->FireBroke(*this);
}

void OnFire::SetAsFakeLeak() { ShowDecoy(kDecoyFrames); }

void OnFire::SetAsEmpty() {
  const bool wasBurning = state == LeakStatus::LEAK;
  ShowNothing();
  SetHolder(kFullScale, startPos);
  if (eng::ParticleEmitter* s = steam.get()) s->stop();
  if (wasBurning)
    if (Controller* c = controller.get()) c->FireOut(*this);
}

void OnFire::update() {
  Spot::update();  // the decoy's life, frame by frame
  Controller* c = controller.get();
  if (!c || !isExtinguishing || state != LeakStatus::LEAK) return;
  reactiveFire += eng::time().deltaTime();
  if (reactiveFire <= c->fireReActivation) return;
  eng::Object* h = holder();
  if (!h) return;
  if (fireScale() < kFullScale) {
    h->transform().setLocalScale(fireScale() + c->fireScaleRed);
    h->transform().setPosition(h->transform().position() + eng::Vec3{0, kRisePerFrame, 0});
  } else {
    // Grown back: exactly its starting size and place, so spray after spray never leaves it
    // floating off its sill or a little bigger than it began.
    SetHolder(kFullScale, startPos);
    reactiveFire = 0;
    isExtinguishing = false;
  }
}

void OnFire::onTriggerStay(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (c && &other == c->hoseCol.get()) Spray();
}

void OnFire::onTriggerExit(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c || &other != c->hoseCol.get()) return;
  if (state == LeakStatus::LEAK) isExtinguishing = true;
  if (eng::ParticleEmitter* s = steam.get()) s->stop();
}

void OnFire::Spray() {
  Controller* c = controller.get();
  if (!c || c->gameFinished) return;
  if (state == LeakStatus::LEAK) {
    if (isExtinguishing) {
      isExtinguishing = false;  // the water is back; the fire shrinks again from the next step
      return;
    }
    const float s = fireScale();
    const eng::Vec3 small = c->minSize;
    if (s < small.x && s < small.y && s < small.z) {
      PutOut();
      return;
    }
    if (eng::Object* h = holder()) {
      h->transform().setLocalScale(s - c->fireScaleRed);
      h->transform().setPosition(h->transform().position() - eng::Vec3{0, kSinkPerStep, 0});
    }
    if (eng::ParticleEmitter* st = steam.get(); st && puffSteps_++ % kStepsPerPuff == 0) st->emit(1);
  } else if (state == LeakStatus::FAKELEAK && !isDude) {
    startRoutine(DecoySprayed());
  }
}

void OnFire::PutOut() {
  eng::Vec3 at = transform().position();
  if (eng::Object* h = holder()) at = h->transform().position();
  seams::rewards().StarsExplosionAt(Controller::kFireOutStars, at, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  SetAsEmpty();
}

// The child sprayed someone who must stay dry: one gentle error however long the water stays on
// them, and a second later they go inside. Only the decoy that was sprayed goes: when the spot
// has emptied meanwhile (its 600 frames ran out) and a fire has broken out there, that fire stays.
eng::Routine OnFire::DecoySprayed() {
  isDude = true;
  if (Controller* c = controller.get()) c->DecoySprayed(*this);
  co_await eng::waitFor(SetAsEmptyAfter(1.0));
  isDude = false;
}

}  // namespace FireMan

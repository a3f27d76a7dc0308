#include "games/SleepSheep/Controller.h"

#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/SleepSheep/NightSky.h"
#include "games/SleepSheep/Sheep.h"

namespace SleepSheep {
namespace {
/// The transition picture ends this size, in the middle of the screen.
constexpr float kTransitionEndScale = 0.75f;
/// Suvi wakes this long after the bump.
constexpr float kWakeDelay = 0.1f;
/// The hush is heard whole before the pop-up comes.
constexpr float kAfterHush = 0.1f;
/// Stars of the wallet's standard spread once the game is won.
constexpr int kWinStars = 60;
}  // namespace

void Controller::awake() { Sheep::cc = *this; }

void Controller::onDestroy() {
  if (Sheep::cc.get() == this) Sheep::cc = {};
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  startRoutine(MoveObj(eng::instantiate(transTemplate, transitionObj)));
}

// While the story is told, the picture of Suvi's room shrinks a little into the middle.
eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  eng::Object* o = go.get();
  if (!o) co_return;
  const float scale = o->transform().localScale().x;
  const eng::Vec3 from = o->transform().localPosition();
  float t = 0;
  while (t < transitionSeconds && transitionMode) {
    o = go.get();
    if (!o) co_return;
    const float k = t / transitionSeconds;
    const float s = scale + (kTransitionEndScale - scale) * k;
    o->transform().setLocalScale({s, s, 0});
    o->transform().setLocalPosition({from.x * (1 - k), from.y * (1 - k), 0});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  firstTime = true;
  FallAsleep();
  ownTimer = 0;
}

void Controller::FallAsleep() {
  if (eng::SkeletonAnimation* s = suvi.get()) {
    s->setTimeScale(1);
    s->setAnimation(0, "falling_sleep", false);
    s->addAnimation(0, "sleep", true);
  }
}

void Controller::WakeSuvi() { startRoutine(WakeAfter(kWakeDelay)); }

eng::Routine Controller::WakeAfter(float seconds) {
  co_await eng::waitSeconds(seconds);
  // Awake she stays, sitting up in bed, until the child starts the lullaby again.
  if (!dead) co_return;
  if (eng::SkeletonAnimation* s = suvi.get()) {
    s->setAnimation(0, "wake", false);
    s->addAnimation(0, "idle", true);
  }
}

float Controller::LullabyLength() const {
  if (backgroundSound.empty()) {
    eng::log::warn("Sleepy sheep: no lullaby is set; the game lasts {} s", defaultNanaTime);
    return defaultNanaTime;
  }
  const std::optional<float> length = seams::sound().Length(backgroundSound);
  if (!length || !(*length > 0)) {
    eng::log::warn("Sleepy sheep: the lullaby \"{}\" cannot be read; the game lasts {} s", backgroundSound.name, defaultNanaTime);
    return defaultNanaTime;
  }
  return *length;
}

void Controller::Update2() {
  // The lullaby is silent while Suvi is awake, so its time stands still too.
  if (!dead) ownTimer += eng::time().deltaTime();
  if (nanaTime > 0 && ownTimer >= nanaTime && !victory) {
    seams::sound().StopType(SoundBackground);
    victory = true;
  }
  if (NightSky* s = sky.get()) s->Show(nanaTime > 0 ? ownTimer / nanaTime : 0);
  if (handJump) {
    if (Hand* h = hand.get()) {
      h->object().setActive(true);
      if (eng::Object* p = handPoint.get()) h->Click(p->transform().position());
    }
    handJump = false;
    firstTime = false;
  }
}

void Controller::HideHand() {
  if (Hand* h = hand.get()) {
    h->StopHand();
    h->object().setActive(false);
  }
}

void Controller::Win() {
  if (ending_ || gameFinished) return;
  ending_ = true;
  startRoutine(SleepSounds());
}

eng::Routine Controller::SleepSounds() {
  seams::sound().PlayEffect(shh);
  const float hush = seams::sound().Length(shh).value_or(0);
  co_await eng::waitSeconds(hush + kAfterHush);
  if (gameFinished) co_return;  // ended meanwhile (the developer's win key)
  End(true);
  seams::rewards().StandardStars(kWinStars);
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
}

void Controller::End2() {
  HideHand();
  seams::sound().PlayNarration(endNarr.name);
}

void Controller::Restart2() { ManagerScenes::LoadScene("SleepSheep"); }

}  // namespace SleepSheep

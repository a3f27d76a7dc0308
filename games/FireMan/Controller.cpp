#include "games/FireMan/Controller.h"

#include <cmath>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/Spot.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/FireMan/OnFire.h"

namespace FireMan {
namespace {
/// Seconds Brax talks when play starts, while the instruction is said.
constexpr double kTalkSeconds = 4;
/// The hand presses this far below a fire's middle and drags up onto it.
constexpr float kHandReach = 1.1f;
constexpr float kHandSeconds = 1.2f;
}  // namespace

void Controller::awake() {
  ResetSpawning();  // no time gone, the starting interval
  OnFire::controller = this;
  if (eng::ParticleEmitter* w = water.get()) w->stop(true);
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transitionPref) return;
  startRoutine(Pulse(eng::instantiate(transitionPref, transitionObj)));
}

// The picture of the transition breathes gently while the story is told.
eng::Routine Controller::Pulse(eng::Ref<eng::Object> picture) {
  float t = 0;
  while (transitionMode) {
    eng::Object* o = picture.get();
    if (!o) co_return;
    o->transform().setLocalScale(1 + 0.03f * std::sin(t * 4));
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  eng::Object* h = hose.get();
  eng::Object* area = h && h->childCount() > 0 ? h->child(0) : nullptr;
  if (auto* col = area ? area->get<eng::CircleCollider2D>() : nullptr) {
    hoseCol = *col;
    col->setEnabled(false);
  }
  handActive = true;
  if (ProgressBarUI* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  startRoutine(TalkAWhile());
}

eng::Routine Controller::TalkAWhile() {
  if (eng::SkeletonAnimation* b = brax.get()) b->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(kTalkSeconds);
  eng::SkeletonAnimation* b = brax.get();
  if (b && b->state().current(0) == "talk") b->setAnimation(0, "idle", true);
}

void Controller::Update2() {
  if (SpawnDue(eng::time().deltaTime(), activeFires, firemanScore)) SpawnLeak();
  FollowFinger();
  if (firemanScore >= scoretoWin) {
    End(true);
    if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
    StopWater();
    return;  // nothing more this frame: a finger coming down now must not turn the water on again
  }
  const eng::Input& in = eng::input();
  if (in.pointerDown(0)) {
    // A press on the interface (the side menu's button) is no spray.
    auto& dispatcher = eng::Engine::current().service<eng::PointerDispatcher>();
    if (!dispatcher.overUi(in.pointerPosition(0))) StartWater();
  }
  if (in.pointerUp(0) && spraying_) {
    StopWater();
    seams::sound().StopType(SoundEffect);
  }
}

void Controller::FollowFinger() {
  eng::Object* h = hose.get();
  eng::Camera* cam = eng::Camera::main();
  const eng::Input& in = eng::input();
  if (!h || !cam) return;
  // Until a finger has touched the screen the nozzle waits where the scene put it.
  if (!in.pointerHeld(0) && !in.pointerUp(0) && !fingerSeen_) return;
  fingerSeen_ = true;
  const eng::Vec2 at = cam->screenToWorld(in.pointerPosition(0));
  h->transform().setPosition(eng::Vec3{at.x, std::fmin(at.y, hoseCap), 0});
}

void Controller::StartWater() {
  if (spraying_) return;
  spraying_ = true;
  StopTutorial();
  if (eng::ParticleEmitter* w = water.get()) w->play();
  if (eng::Object* j = jet.get()) j->setActive(true);
  if (eng::CircleCollider2D* col = hoseCol.get()) col->setEnabled(true);
  waterLoop_ = seams::sound().PlaySound(waterSound, true, 1, ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
}

void Controller::StopWater() {
  spraying_ = false;
  if (eng::ParticleEmitter* w = water.get()) w->stop();
  if (eng::Object* j = jet.get()) j->setActive(false);
  if (eng::CircleCollider2D* col = hoseCol.get()) col->setEnabled(false);
  if (waterLoop_) seams::sound().StopSound(waterLoop_);
  waterLoop_ = {};
}

void Controller::SpawnLeak() {
  if (firemanScore >= scoretoWin || fireSpots.empty()) return;
  OnFire* spot = components::PickEmptySpot<OnFire>(fireSpots);
  if (!spot) {
    eng::log::warn("NO SPOTS LEFT TO OPEN FIRE");
    return;
  }
  if (DrawDecoy()) spot->SetAsFakeLeak();
  else spot->SetAsLeak();
}

void Controller::FireBroke(OnFire& spot) {
  ++activeFires;
  if (!transitionMode) seams::sound().PlayEffect(fireUp);
  if (!handActive) return;
  Hand* h = hand.get();
  eng::Object* fire = spot.holder();
  if (!h || !fire || h->object().activeSelf()) return;  // the hand shows one fire at a time
  h->object().setActive(true);
  const eng::Vec3 middle = fire->transform().position();
  h->HoldAndTravel(middle - eng::Vec3{0, kHandReach, 0}, middle, kHandSeconds);
}

void Controller::FireOut(OnFire& spot) {
  (void)spot;
  seams::sound().PlayEffect(fireDown);
  ++firemanScore;
  --activeFires;
  ReduceTimeToSpawnLeak();  // each fire put out brings the next a little sooner
  if (ProgressBarUI* bar = progressBar.get()) bar->SetAmount(static_cast<float>(firemanScore) / static_cast<float>(scoretoWin));
  React("ok");
}

void Controller::DecoySprayed(OnFire&) {
  if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
  eng::vibrate();
  if (!decoyNarration.empty()) seams::sound().PlayNarration(decoyNarration);
  React("wrong");
}

void Controller::React(const char* animation) {
  if (eng::SkeletonAnimation* b = brax.get()) {
    b->setAnimation(0, animation, false);
    b->addAnimation(0, "idle", true);
  }
}

void Controller::StopTutorial() {
  if (!handActive) return;
  handActive = false;
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
}

void Controller::End2() {
  for (const auto& ref : fireSpots)
    if (eng::Object* s = ref.get()) s->setActive(false);
  seams::rewards().StarsExplosion(kWinStars, {10, 30}, {0.8f, 1.f}, {1, 2});
  // Only the water stops: the win tune the end has just started plays on.
  StopWater();
  StopTutorial();
}

void Controller::Restart2() { ManagerScenes::LoadScene(gameID); }

}  // namespace FireMan

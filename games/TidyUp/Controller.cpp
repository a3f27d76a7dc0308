#include "games/TidyUp/Controller.h"

#include <algorithm>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/TidyUp/Broom.h"
#include "games/TidyUp/DynamicObjects.h"
#include "games/TidyUp/StaticObjects.h"

namespace TidyUp {
namespace {
/// The transition picture ends this size, in the middle of the screen.
constexpr float kTransitionEndScale = 0.75f;
/// The hand's drag of the first toy and its sweep, in seconds.
constexpr float kHandTravel = 2;
/// The stars of a toy put away.
constexpr int kPlaceStars = 40;
constexpr seams::Span kStarSpeed{10, 30}, kStarLife{0.3f, 0.4f}, kStarSize{0.3f, 1};
/// The room's last stars, when the floor is clean.
constexpr int kWinStars = 60;

/// How long a narration of the current set speaks (0 when the set does not have it).
float NarrationLength(const std::string& name) {
  const eng::ClipPtr c = ManagerSound::NarrationClip(name);
  return c ? static_cast<float>(c->length()) : 0.f;
}
}  // namespace

void Controller::awake() {
  DynamicObjects::controller = *this;
  StaticObjects::controller = *this;
  Broom::controller = *this;
}

void Controller::onDestroy() {
  ResetBroom();
  if (DynamicObjects::controller.get() == this) DynamicObjects::controller = {};
  if (StaticObjects::controller.get() == this) StaticObjects::controller = {};
  if (Broom::controller.get() == this) Broom::controller = {};
}

// ---------- the transition ----------

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  startRoutine(MoveObj(eng::instantiate(transTemplate, transitionObj)));
}

// While Brax says what a mess the room is, its picture shrinks a little into the middle.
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

// ---------- play ----------

void Controller::Start2() {
  if (eng::Object* b = broom.get()) broomStart = b->transform().position();
  // The floor is dusty from the start; the toys lie on the dust.
  if (eng::ParticleEmitter* dust = rubbish.get(); dust && dust->particleCount() == 0) dust->emit(dustCount);
  TalkWhile(NarrationLength(instructionSound.name));  // Brax says what to do
  eng::Object* first = tutorialObj.get();
  Hand* h = hand.get();
  if (!first || !h || objects.empty()) return;
  h->object().setActive(true);
  h->HoldAndTravel(first->transform().position(), eng::Vec3{PlacePosition(0), 0}, kHandTravel);
}

void Controller::Update2() {
  if (!allPlaced() && canHint) {
    timeCounter += eng::time().deltaTime();
    if (timeCounter >= hintTime) {
      timeCounter = 0;
      hint = true;
    }
  }

  if (broomPicked) {
    if (eng::Camera* cam = eng::Camera::main()) FollowFinger(cam->screenToWorld(eng::input().pointerPosition(0)));
    const int dust = rubbish ? rubbish->particleCount() : 0;
    if (dust < minPartWin && !hasFinish) {
      eng::log::info("FINISH");
      startRoutine(WinRoutine());
    } else if (dust < handGoneBelow() && !hasFinish && hand) {
      // The child sweeps for real now: the hand has shown what it had to.
      hand->object().destroy();
      hand = {};
    }
  }

  if (eng::Engine::current().settings().developer && eng::input().keyDown(eng::Key::Space) && !allPlaced()) PutEverythingAway();
}

int Controller::handGoneBelow() const { return std::min(kHandGoneBelow, dustCount * 4 / 5); }

void Controller::ToyPicked(DynamicObjects&) { seams::sound().PlayEffect(pickSound); }

void Controller::MouseUp(int index) {
  if (index < 0 || index >= static_cast<int>(objects.size())) return;
  const eng::Vec2 at = PlacePosition(index);
  if (eng::Object* p = objects[static_cast<std::size_t>(index)].get()) p->destroy();
  HideHand();
  ++objectsCount;
  seams::rewards().StarsExplosionAt(kPlaceStars, eng::Vec3{at, 0}, kStarSpeed, kStarLife, kStarSize);
  Main* m = Main::Instance();
  if (m) m->OnAnswerGoodCoinLevel(this);
  PlayBrax("ok");
  if (allPlaced()) {
    if (m) m->OnAnswerGoodLevel(this);
    // After the praise, Brax says what comes next: now the broom.
    if (!sweepNarr.empty()) TalkWhile(seams::sound().PlayNarration(sweepNarr).value_or(0));
    ShowBroom();
  }
  timeCounter = 0;
}

void Controller::ToyMissed(DynamicObjects& toy, const eng::Collider2D& collider) {
  // Let go over another toy's place, the child thought it belonged there: a gentle "not there,
  // look at the shapes". Let go anywhere else on the floor it simply goes back.
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    const StaticObjects* s = place(i);
    if (!s || s == toy.stObj.get() || (s->isBucket && toy.isBucket)) continue;
    if (!s->Holds(collider) && !s->Covers(toy.transform().position().xy())) continue;
    if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
    PlayBrax("wrong");
    seams::sound().StopType(SoundNarration);
    if (!shapeNarr.empty()) seams::sound().PlayNarration(shapeNarr);
    return;
  }
}

bool Controller::BucketHolds(const eng::Collider2D& collider, eng::Vec2 at) const {
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    const StaticObjects* s = place(i);
    if (s && s->isBucket && (s->Holds(collider) || s->Covers(at))) return true;
  }
  return false;
}

void Controller::BucketAreasChanged() {
  isBucket = false;
  for (int i = 0; i < static_cast<int>(objects.size()); ++i)
    if (const StaticObjects* s = place(i); s && s->isBucket && s->inArea) isBucket = true;
}

StaticObjects* Controller::place(int index) const {
  if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
  eng::Object* o = objects[static_cast<std::size_t>(index)].get();
  return o && !o->destroyPending() ? o->get<StaticObjects>() : nullptr;
}

eng::Vec2 Controller::PlacePosition(int index) const {
  if (index < 0 || index >= static_cast<int>(placePositions.size())) return {};
  return placePositions[static_cast<std::size_t>(index)];
}

// ---------- the broom ----------

void Controller::ShowBroom() {
  eng::Object* b = broom.get();
  if (!b) return;
  b->setActive(true);
  Hand* h = hand.get();
  if (!h) return;
  h->object().setActive(true);
  h->HoldAndTravel(b->transform().position(), sweepTo, kHandTravel);
}

void Controller::FollowFinger(eng::Vec2 world) {
  if (eng::Object* b = broom.get()) b->transform().setPosition(eng::Vec3{world, broomStart.z});
}

void Controller::ResetBroom() {
  if (mss) seams::sound().StopSound(mss);
  mss = {};
  if (eng::Object* b = broom.get()) b->transform().setPosition(broomStart);
  broomPicked = false;
}

eng::Routine Controller::WinRoutine() {
  hasFinish = true;
  co_await eng::waitSeconds(kWinDelay);
  if (eng::ParticleEmitter* dust = rubbish.get()) dust->stop();
  ResetBroom();
  if (gameFinished) co_return;  // ended meanwhile (the developer's win key)
  End(true);
  seams::rewards().StandardStars(kWinStars);
}

// ---------- the end ----------

void Controller::End2() {
  HideHand();
  ResetBroom();
  PlayBrax("ok");
  seams::sound().PlayNarration(endNarr.name);
}

void Controller::Restart2() { ManagerScenes::LoadScene("TidyUp&Clean"); }

// ---------- helpers ----------

void Controller::PutEverythingAway() {
  for (std::size_t i = 0; i < toys.size(); ++i) {
    DynamicObjects* toy = toys[i].get();
    if (!toy || toy->isConnected) continue;
    toy->PutAway();
    if (i < objects.size())
      if (eng::Object* p = objects[i].get()) p->destroy();
    ++objectsCount;
  }
  HideHand();
  ShowBroom();
}

void Controller::HideHand() {
  if (Hand* h = hand.get()) {
    h->StopHand();
    h->object().setActive(false);
  }
}

void Controller::PlayBrax(const char* animation) {
  eng::SkeletonAnimation* b = brax.get();
  if (!b) return;
  stopRoutine(talk_);
  b->setAnimation(0, animation, false);
  b->addAnimation(0, "idle", true);
}

void Controller::TalkWhile(float seconds) {
  eng::SkeletonAnimation* b = brax.get();
  if (!b || !(seconds > 0)) return;
  // A cheer or a head shake begun this frame plays out first; the talk follows it.
  const std::string now = b->state().current(0);
  if (now == "ok" || now == "wrong") {
    b->setAnimation(0, now, false);
    b->addAnimation(0, "talk", true);
  } else {
    b->setAnimation(0, "talk", true);
  }
  stopRoutine(talk_);
  talk_ = startRoutine(TalkFor(seconds));
}

eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  eng::SkeletonAnimation* b = brax.get();
  if (!b) co_return;
  const std::string now = b->state().current(0);
  if (now == "talk" || now == "idle") b->setAnimation(0, "idle", true);  // a later cheer plays on
}

}  // namespace TidyUp

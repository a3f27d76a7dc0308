#include "games/Helicopter/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "components/Draws.h"
#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/Utils.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "games/Helicopter/Builds.h"
#include "games/Helicopter/Card.h"
#include "games/Helicopter/FinishLoop.h"
#include "games/Helicopter/TopSkyController.h"
#include "games/Helicopter/TouchArea.h"
#include "games/Helicopter/Tree.h"
#include "games/Helicopter/WindMill.h"
#include "presentation/Parallax.h"

namespace Helicopter {
namespace {
/// Where the obstacles live; they go all at once when the finish begins.
constexpr const char* kObstaclesPath = "City(Clone)/Objects";
/// The sky once the storm has passed, and how long it takes to clear.
const eng::Color kClearSky = eng::Color::rgb(0xCDE8FF);
constexpr float kClearSeconds = 4;
/// Seconds between two blinks of the helicopter while it is safe after a crash.
constexpr float kBlinkSeconds = 0.08f;
/// Seconds between two reminders to fly lower.
constexpr float kTooHighGap = 10;

float wrapDegrees(float a) {
  a = std::fmod(a, 360.f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}
}  // namespace

void Controller::awake() {
  Builds::controller = *this;
  Card::controller = *this;
  WindMill::controller = *this;
  Tree::controller = *this;
  TopSkyController::controller = *this;
  FinishLoop::controller = *this;
  TouchArea::controller = *this;
  // A game played before may have left the shared scenery factor changed.
  Parallax::speedScale = 1;
  if (eng::Object* heli = heliTrans.get()) {
    if (!heliRB) heliRB = heli->get<eng::Rigidbody2D>();
    if (!heliCollider) heliCollider = heli->get<eng::Collider2D>();
    if (!heliAnim) heliAnim = heli->getInChildren<eng::SkeletonAnimation>(true);
    if (!pose) pose = heli->child(0);
  } else {
    eng::log::error("Helicopter: the scene has no helicopter (heliTrans)");
  }
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
  Parallax::speedScale = 0;
  if (eng::Rigidbody2D* rb = heliRB.get()) rb->setGravityScale(0);
}

void Controller::Start2() {
  currBuilds.assign(static_cast<std::size_t>(std::max(0, maxBuildsInCam)), 0);
  buildsSpawns = 0;
  if (eng::Rigidbody2D* rb = heliRB.get()) {
    rb->setGravityScale(0);
    rb->setVelocity({});
    rb->setLinearDamping(heliDamping);
  }
  if (eng::Collider2D* col = heliCollider.get()) col->setEnabled(false);
  if (Hand* h = hand.get()) h->object().setActive(false);
  pressed = false;
  // The countdown: nothing answers the finger until the flight starts.
  gameFinished = true;
  gameTimeMode = false;
  Parallax::isMoving = true;
  Parallax::speedScale = lowSpeed;
  if (eng::Object* touch = touchDetection.get()) touch->setActive(false);
  if (eng::Object* s = storm.get())
    if (eng::Object* flashes = s->find("StormCanvas")) flashes->setActive(true);
  StartPositions();
  startRoutine(Mossbright::Utils::ActionRoutine(countdownTimer, [this] { RealStart(); }));
}

void Controller::StartPositions() {
  eng::Object* heli = heliTrans.get();
  const eng::Camera* cam = eng::Camera::main();
  if (!heli || !cam) return;
  eng::Vec3 at = heli->transform().localPosition();
  at.x = cam->screenToWorld({0, 0}).x + heliScreenOffset;
  heli->transform().setLocalPosition(at);
}

void Controller::RealStart() {
  if (finished_) return;  // ended meanwhile (the developer's win key)
  if (eng::Rigidbody2D* rb = heliRB.get()) rb->setGravityScale(heliGravityScale);
  if (eng::Collider2D* col = heliCollider.get()) col->setEnabled(true);
  gameFinished = false;
  flying_ = true;
  if (eng::Object* touch = touchDetection.get()) touch->setActive(true);
  if (Hand* h = hand.get()) {
    // "Hold to climb": the hand presses below the helicopter's way, holds and lifts a little.
    h->object().setActive(true);
    const eng::Vec3 at = h->transform().position();
    h->HoldAndTravel(at, at + eng::Vec3{0, 0.5f, 0}, 1.4f);
  }
  Ramp(realSpeed, 1);
}

void Controller::Ramp(float targetSpeed, float duration) {
  // One ramp at a time: the one running stops here, whoever started it, so two never fight
  // over the speed and the one that ends first cannot say no ramp runs.
  stopRoutine(speedRoutine);
  isRoutineRunning = false;
  speedRoutine = startRoutine(ChangeSpeed(targetSpeed, duration));
}

eng::Routine Controller::ChangeSpeed(float targetSpeed, float changeSpeedDuration) {
  isRoutineRunning = true;
  const float s0 = Parallax::speedScale;
  const float goal = targetSpeed != 0 ? 1.f : 0.f;
  // No last write: a ramp towards 0 leaves the world crawling, never quite still.
  for (float t = 0; t < changeSpeedDuration; t += eng::time().deltaTime()) {
    Parallax::speedScale = s0 + (goal - s0) * t / changeSpeedDuration;
    co_await eng::nextFrame();
  }
  isRoutineRunning = false;
}

float Controller::TiltFor(float verticalSpeed) const {
  const float f = eng::clamp01((verticalSpeed + 5) / 10);
  return -0.5f * heliTiltMax + 1.5f * heliTiltMax * f;
}

void Controller::ShowRotation(float tilt) {
  tilt_ = tilt;
  // The tilt and the loop are one rotation: the loop turns the tilted helicopter round.
  if (eng::Object* p = pose.get()) p->transform().setLocalRotation(wrapDegrees(tilt_ + loopAngle_));
}

void Controller::Update2() {
  if (!flying_) return;
  const eng::Rigidbody2D* rb = heliRB.get();
  ShowRotation(TiltFor(rb ? rb->velocity().y : 0));
}

void Controller::StartUp() {
  if (gameFinished || pressed || !flying_) return;
  pressed = true;
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
  upRoutineStarted_ = true;
  routineUp = startRoutine(RoutineUp());
}

eng::Routine Controller::RoutineUp() {
  if (eng::Rigidbody2D* rb = heliRB.get()) rb->setVelocity({rb->velocity().x, heliImpulseForce});
  for (;;) {
    if (eng::Rigidbody2D* rb = heliRB.get())
      rb->addForce({0, heliNormalForce * eng::time().deltaTime() * rb->mass()}, eng::ForceMode::Impulse);
    co_await eng::nextFrame();
  }
}

void Controller::EndUp() {
  if (!upRoutineStarted_) return;
  pressed = false;
  stopRoutine(routineUp);
  // Held against the ceiling, the helicopter's body stands still and may have just dozed off;
  // gravity alone never wakes a sleeping body, so it would hang there. Setting its velocity
  // wakes it and it sinks.
  if (eng::Rigidbody2D* rb = heliRB.get()) rb->setVelocity(rb->velocity());
}

void Controller::HitObstacle() {
  if (heliInvencible || !flying()) return;
  ++crashes;
  if (eng::ParticleEmitter* ps = crashPS.get()) {
    if (eng::Object* heli = heliTrans.get()) ps->transform().setPosition(heli->transform().position());
    ps->emit(24);
  }
  seams::sound().PlayEffect(crashEffect);
  eng::vibrate();
  Parallax::speedScale = lowSpeed;
  stopRoutine(respawnRoutine_);
  respawnRoutine_ = startRoutine(HeliRespawn());
  Ramp(Parallax::speedScale, 1);  // back up to full speed in a second
  PlayPilot("wrong");
}

void Controller::SetShown(bool on) {
  eng::Object* p = pose.get();
  if (!p) return;
  const float a = on ? 1.f : 0.25f;
  for (eng::SkeletonAnimation* rig : p->getAllInChildren<eng::SkeletonAnimation>(true)) rig->color.a = a;
  for (eng::SpriteRenderer* sr : p->getAllInChildren<eng::SpriteRenderer>(true)) sr->color.a = a;
}

eng::Routine Controller::HeliRespawn() {
  heliInvencible = true;
  if (eng::SkeletonAnimation* anim = heliAnim.get()) {
    anim->setAnimation(0, "hit", false);
    anim->addAnimation(0, "hit", false);
    anim->addAnimation(0, "idle", true);
  }
  // The helicopter blinks, gently, while it cannot crash again.
  bool on = true;
  float sinceBlink = 0;
  for (float t = 0; t < kSafeSeconds; t += eng::time().deltaTime()) {
    sinceBlink += eng::time().deltaTime();
    if (sinceBlink >= kBlinkSeconds) {
      sinceBlink = 0;
      on = !on;
      SetShown(on);
    }
    co_await eng::nextFrame();
  }
  heliInvencible = false;
  SetShown(true);
}

void Controller::HitCard(Card& card) {
  if (!flying()) return;
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  ++cardsCont;
  if (eng::Text* t = cardsNumber.get()) t->text = std::to_string(cardsCont);
  seams::rewards().StarsExplosionAt(kCardStars, card.transform().position(), {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (eng::SpriteRenderer* sr = card.face()) sr->setEnabled(false);
  stopRoutine(acrobaticRoutine_);
  acrobaticRoutine_ = startRoutine(HeliAcrobatic());
  PlayPilot("ok");
}

eng::Routine Controller::HeliAcrobatic() {
  for (float t = 0; t < acrobaticTime; t += eng::time().deltaTime()) {
    loopAngle_ = 360 * t / acrobaticTime;
    ShowRotation(tilt_);
    co_await eng::nextFrame();
  }
  loopAngle_ = 0;
  ShowRotation(tilt_);
}

int Controller::PickBuild() {
  const int n = static_cast<int>(levelBuilds.size());
  const int ring = static_cast<int>(currBuilds.size());
  // How many buildings ago each picture was last used (`ring` for none of the last ones): the
  // draw is among the pictures used longest ago, which are those not in the ring when any are.
  // The same as drawing until a picture is not in the ring, but it ends however few there are.
  std::vector<int> age(static_cast<std::size_t>(n), ring);
  for (int k = ring - 1; k >= 0; --k) {
    const int i = currBuilds[static_cast<std::size_t>(((buildsSpawns - 1 - k) % ring + ring) % ring)];
    if (i >= 0 && i < n) age[static_cast<std::size_t>(i)] = k;
  }
  const int oldest = *std::max_element(age.begin(), age.end());
  if (oldest < ring && !thinPoolSaid_) {
    thinPoolSaid_ = true;
    eng::log::warn("Helicopter: {} building pictures for a town that shows {} different ones in a row; a picture comes back sooner", n,
                      ring + 1);
  }
  std::vector<int> pool;
  for (int i = 0; i < n; ++i)
    if (age[static_cast<std::size_t>(i)] == oldest) pool.push_back(i);
  return pool[static_cast<std::size_t>(Mossbright::IntDraw(0, static_cast<int>(pool.size())))];
}

bool Controller::SameBuild(int index) {
  if (std::find(currBuilds.begin(), currBuilds.end(), index) != currBuilds.end()) return true;
  if (currBuilds.empty()) return false;
  currBuilds[static_cast<std::size_t>(buildsSpawns)] = index;
  buildsSpawns = (buildsSpawns + 1) % static_cast<int>(currBuilds.size());
  return false;
}

std::string Controller::GetBuild() {
  // The bar shows the buildings counted before this one, as a share of maxBuilds: a real
  // division, and a town with no count to reach shows it full.
  if (ProgressBarUI* bar = progressBar.get())
    bar->SetAmount(maxBuilds > 0 ? std::min(1.f, static_cast<float>(buildsCont) / static_cast<float>(maxBuilds)) : 1.f);
  ++buildsCont;
  if (victory) return {};
  if (levelBuilds.empty()) {
    if (!noPicturesSaid_) eng::log::error("Helicopter: no building pictures; the buildings stay empty");
    noPicturesSaid_ = true;
    return {};
  }
  const int index = PickBuild();
  if (SameBuild(index) && !currBuilds.empty()) {
    // Every picture is among the last ones (too few pictures): it is remembered all the same.
    currBuilds[static_cast<std::size_t>(buildsSpawns)] = index;
    buildsSpawns = (buildsSpawns + 1) % static_cast<int>(currBuilds.size());
  }
  return levelBuilds[static_cast<std::size_t>(index)];
}

void Controller::HitSky() {
  if (!flying()) return;  // the settling writes the speed itself
  inSky_ = true;
  Ramp(0, 1);
  stopRoutine(tooHighRoutine_);
  tooHighRoutine_ = startRoutine(TooHigh());
}

void Controller::OutSky() {
  inSky_ = false;
  stopRoutine(tooHighRoutine_);
  if (!flying()) return;
  Ramp(1, 1);  // back up to full speed, from however slow the world has become
}

eng::Routine Controller::TooHigh() {
  co_await eng::waitSeconds(kTooHighSeconds);
  const double now = eng::time().time();
  if (!inSky_ || !flying() || now < lastTooHigh_ + kTooHighGap) co_return;
  lastTooHigh_ = now;
  seams::sound().PlayNarration(tooHighNarr);
  PlayPilot("talk");
  co_await eng::waitSeconds(1.5);
  if (eng::SkeletonAnimation* p = pilot.get(); p && p->state().current(0) == "talk") p->setAnimation(0, "idle", true);
}

void Controller::StartTrancision() {
  // The finishing scenery may come round again after the last pass: the finish begins once,
  // so the game ends once and opens one jigsaw picture.
  if (finishStarted_) return;
  finishStarted_ = true;
  eng::Scene* scene = object().scene();
  eng::Object* obstacles = scene ? scene->find(kObstaclesPath) : nullptr;
  if (obstacles) {
    // The windmills go in a puff of stars.
    for (WindMill* w : obstacles->getAllInChildren<WindMill>())
      if (!w->isHelix && w->shown()) seams::rewards().StarsExplosionAt(12, w->transform().position() + eng::Vec3{0, 1.2f, 0}, {1, 4}, {0.4f, 0.7f}, {0.2f, 0.4f});
    obstacles->setActive(false);
  } else {
    eng::log::error("Helicopter: no '{}' in the scene; the obstacles stay until they come round", kObstaclesPath);
  }
  victory = true;
  startRoutine(FinishRoutine());
  startRoutine(ClearSky());
}

eng::Routine Controller::ClearSky() {
  eng::Object* s = storm.get();
  if (s) {
    if (eng::Object* rain = s->find("Rain"))
      if (auto* ps = rain->get<eng::ParticleEmitter>()) ps->stop();
    if (eng::Object* flashes = s->find("StormCanvas")) flashes->setActive(false);
  }
  eng::Camera* cam = eng::Camera::main();
  if (!cam) co_return;
  // The sky brightens and the storm clouds melt away.
  const eng::Color from = cam->background;
  auto show = [this, from](float f) {
    if (eng::Camera* c = eng::Camera::main()) c->background = eng::Color::lerp(from, kClearSky, f);
    if (eng::Object* st = storm.get())
      for (eng::SpriteRenderer* cloud : st->getAllInChildren<eng::SpriteRenderer>()) cloud->color.a = 1 - f;
  };
  for (float t = 0; t < kClearSeconds; t += eng::time().deltaTime()) {
    show(t / kClearSeconds);
    co_await eng::nextFrame();
  }
  show(1);
}

eng::Routine Controller::FinishRoutine() {
  co_await eng::waitSeconds(kFinishWait);
  if (finished_) co_return;
  gameFinished = true;
  flying_ = false;
  EndUp();
  stopRoutine(speedRoutine);
  isRoutineRunning = false;
  // The loop in progress, if any, becomes part of the rotation that settles to level.
  stopRoutine(acrobaticRoutine_);
  const float r0 = wrapDegrees(tilt_ + loopAngle_);
  loopAngle_ = 0;
  tilt_ = r0;
  if (eng::Rigidbody2D* rb = heliRB.get()) {
    rb->setVelocity({});
    rb->setGravityScale(0);
  }
  if (Hand* h = hand.get()) h->object().destroy();
  eng::Object* heli = heliTrans.get();
  const eng::Vec3 p0 = heli ? heli->transform().localPosition() : eng::Vec3{};
  const eng::Vec3 p1{p0.x, 0, p0.z};
  for (float t = 0; t < kSettleSeconds; t += eng::time().deltaTime()) {
    const float f = t / kSettleSeconds;
    ShowRotation(r0 * (1 - f));
    if (eng::Object* h = heliTrans.get()) h->transform().setLocalPosition(p0 + (p1 - p0) * f);
    if (eng::Rigidbody2D* rb = heliRB.get()) rb->setVelocity({});
    Parallax::speedScale = realSpeed * (1 - f);
    co_await eng::nextFrame();
  }
  ShowRotation(0);
  End(true);
}

void Controller::End2() {
  finished_ = true;
  eng::log::info("Helicopter: the flight ends with {} cards and {} crashes", cardsCont, crashes);
  flying_ = false;
  EndUp();
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
  Parallax::speedScale = 1;
  Parallax::isMoving = false;
  seams::sound().PlayNarration(endNarr);
  // The bar and the counter go under the pop-up with the rest of the flight.
  if (eng::Object* hud = object().find("Hud")) hud->setActive(false);
  SetShown(true);
  PlayPilot("ok");
}

void Controller::Restart2() { ManagerScenes::LoadScene("Helicopter"); }

void Controller::PlayPilot(const char* animation) {
  if (eng::SkeletonAnimation* p = pilot.get()) {
    p->setAnimation(0, animation, false);
    p->addAnimation(0, "idle", true);
  }
}

}  // namespace Helicopter

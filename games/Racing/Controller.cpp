#include "games/Racing/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "components/Operations.h"
#include "components/Utils.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Racing/DotRow.h"
#include "games/Racing/RacingTrain.h"
#include "presentation/Parallax.h"

namespace Racing {
namespace {
/// The answer boxes: their size and the gap between them, canvas units, and where their row
/// sits below the top of the screen.
constexpr eng::Vec2 kBoxSize{210, 196};
constexpr float kBoxGap = 36, kBoxRowY = -306;
/// Seconds Brax talks while the instruction is said when play starts.
constexpr float kTalkSeconds = 3.5f;

std::string numberClip(int n) { return "Number" + std::to_string(n); }
}  // namespace

void Controller::awake() {
  RacingTrain::controller = this;
  // A game played before may have left the shared scenery factor changed.
  Parallax::speedScale = 1;
  eng::Camera* cam = mainCamera.get() ? mainCamera.get() : eng::Camera::main();
  eng::Object* mount = brax.get();
  if (!cam || !mount) {
    eng::log::error("Racing: no {} for the camera to follow the truck", cam ? "point on the truck" : "camera");
    return;
  }
  mainCamera = cam;
  const eng::Vec3 at = mount->transform().position();
  cam->transform().setPosition(eng::Vec3{at.x - camOffset, at.y, cameraZ});
  cam->object().setParent(mount, true);
}

void Controller::onDestroy() { StopEngine(); }

// The engine's hum is a sound kept across scene loads: it goes with the race, whichever way the
// race ends (the finish, a replay, the back button).
void Controller::StopEngine() {
  if (engineLoop_) seams::sound().StopSound(engineLoop_);
  engineLoop_ = {};
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transitionPref) return;
  startRoutine(Pulse(eng::instantiate(transitionPref, transitionObj)));
}

// The picture of the transition rocks gently, as if the truck were already on its way.
eng::Routine Controller::Pulse(eng::Ref<eng::Object> picture) {
  float t = 0;
  while (transitionMode) {
    eng::Object* o = picture.get();
    if (!o) co_return;
    o->transform().setLocalRotation(1.5f * std::sin(t * 5));
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  startRoutine(Start3());
  GenerateSum();
  awnserNum = awnsers::TWO;
  Parallax::isMoving = false;
  Parallax::speedScale = 1;
  LayoutBoxes();
}

eng::Routine Controller::Start3() {
  co_await eng::nextFrame();
  // The hand taps the box with the right sum: the last such box, should there be more than one.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i] != operation.z) continue;
    eng::Object* box = boxes[i].get();
    Hand* h = hand.get();
    if (!box || !h) continue;
    h->object().setActive(true);
    const eng::Rect r = eng::RectTransform::of(*box).rect();
    h->Click(eng::Vec3{r.center().x, r.center().y - r.h * 0.12f, 0});
  }
  // The sum is said after the instruction, which the game root has just queued.
  SaySum(false);
  talkRoutine_ = startRoutine(TalkFor(kTalkSeconds));
}

void Controller::GenerateSum() {
  // Sums never pass 9: drawn up to the smaller of maxValue and 9 (the same as drawing again
  // until one is at most 9, without the chance of drawing for ever).
  const int top = std::min(maxValue, kHighestAnswer);
  operation = Mossbright::Operations::Addition(std::min(minValue, top), top);
  const int count = BoxCount(awnserNum);
  if (count >= 3) ShowBox(third.get());
  if (count >= 4) ShowBox(fourth.get());

  const AnswerDraw draw = DrawAnswers(operation.z, count, minValue, maxValue);
  if (draw.widened && !widenedSaid_) {
    widenedSaid_ = true;
    eng::log::info("Racing: [{}, {}) holds too few wrong answers for {} boxes; they are drawn from [{}, {}) when needed", minValue,
                   maxValue, count, draw.low, draw.high);
  }
  answers = draw.values;
  Mossbright::Utils::ShuffleArray(answers);

  if (eng::Text* q = textBoxAwnser.get()) q->text = std::to_string(operation.x) + "+" + std::to_string(operation.y);
  if (DotRow* d = dotsX.get()) d->Show(operation.x);
  if (DotRow* d = dotsY.get()) d->Show(operation.y);
  for (std::size_t i = 0; i < answers.size() && i < textBox.size(); ++i) {
    if (eng::Text* t = textBox[i].get()) t->text = std::to_string(answers[i]);
    if (DotRow* d = boxDots[i].get()) d->Show(answers[i]);
  }
  wrongTaps_ = 0;
  ++questionsAsked;
  LayoutBoxes();
}

void Controller::ShowBox(eng::Object* box) {
  if (!box || box->activeSelf()) return;
  seams::sound().PlayEffect(siren);
  box->setActive(true);
  startRoutine(PopIn(*box));
}

int Controller::shownBoxes() const {
  int n = 0;
  for (const auto& b : boxes)
    if (b && b->activeSelf()) ++n;
  return n;
}

void Controller::LayoutBoxes() {
  const int n = shownBoxes();
  int k = 0;
  for (const auto& ref : boxes) {
    eng::Object* b = ref.get();
    if (!b || !b->activeSelf()) continue;
    const float x = (static_cast<float>(k++) - static_cast<float>(n - 1) / 2) * (kBoxSize.x + kBoxGap);
    eng::RectTransform::of(*b).place({0.5f, 1}, kBoxSize, {x, kBoxRowY});
  }
}

void Controller::SaySum(bool cutWhatIsSaid) {
  auto& s = seams::sound();
  if (cutWhatIsSaid) s.StopType(SoundNarration);
  float seconds = 0;
  for (const std::string& clip : {numberClip(operation.x), std::string("Plus"), numberClip(operation.y)})
    seconds += s.PlayNarration(clip).value_or(0);
  if (cutWhatIsSaid && seconds > 0) {
    stopRoutine(talkRoutine_);
    talkRoutine_ = startRoutine(TalkFor(seconds));
  }
}

void Controller::CheckAnswer(int box) {
  if (!answering()) return;
  if (box < 0 || box >= static_cast<int>(answers.size())) return;  // a box not in play
  const auto i = static_cast<std::size_t>(box);
  if (eng::Object* b = boxes[i].get(); !b || !b->activeInHierarchy()) return;
  if (answers[i] != operation.z) {
    WrongAnswer(box);
    return;
  }
  const int solved = operation.z;
  bool racing = false;
  if (RacingTrain* truck = player.get())
    if (eng::Object* line = finishLine.get()) racing = truck->transform().position().x < line->transform().position().x;
  CorrectAnswer(box);
  if (racing) GenerateSum();
  // "Five!", then the next sum.
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(numberClip(solved));
  if (racing) SaySum(false);
}

void Controller::CorrectAnswer(int box) {
  if (!firstAnswer) {
    firstAnswer = true;
    engineLoop_ = seams::sound().PlaySound(engineSound, true, 1, 1, SoundEffect);
    if (Hand* h = hand.get()) h->object().destroy();
    hand = {};
    if (eng::SpriteRenderer* lights = startLights.get()) lights->sprite = "racing/start_lights_green";
  }
  StopHint();
  stopRoutine(sirenRoutine_);
  sirenRoutine_ = startRoutine(FadeSiren(0.15f, 5));
  // Stars burst from the box that was right, before a new question moves the boxes.
  eng::Object* b = boxes[static_cast<std::size_t>(box)].get();
  eng::Camera* cam = mainCamera.get();
  if (b && cam) {
    const eng::Vec2 at = cam->screenToWorld(eng::RectTransform::of(*b).screenRect().center());
    seams::rewards().StarsExplosionAt(kAnswerStars, eng::Vec3{at, 0}, {2, 6}, {0.4f, 0.7f}, {0.15f, 0.35f});
  }
  React("ok");
  SpeedBoost();
}

void Controller::SpeedBoost() {
  if (gameFinished) return;
  seams::sound().PlayEffect(boostSound);
  boostTimer += boostDuration;
  if (RacingTrain* truck = player.get()) truck->speed = boostSpeed;
}

void Controller::WrongAnswer(int) {
  if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
  React("wrong");
  ++wrongTaps_;
  // Once the hand has gone, a child stuck on a question gets the right box jumping a little.
  if (wrongTaps_ >= kWrongTapsBeforeHint && !hand) {
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (answers[i] == operation.z && boxes[i]) {
        StopHint();
        hintBox_ = boxes[i];
        hintRoutine_ = startRoutine(Hint(boxes[i]));
      }
  }
  SaySum(true);
}

void Controller::Update2() {
  RacingTrain* truck = player.get();
  eng::Object* line = finishLine.get();
  if (!truck || !line) return;
  const float lineX = line->transform().position().x;
  if (eng::Camera* cam = mainCamera.get(); !cameraStopped_ && cam && cam->transform().position().x > lineX) StopCamera();
  if (truck->transform().position().x > lineX) {
    FinishLine();
    return;
  }
  if (boostTimer > 0) {
    boostTimer -= eng::time().deltaTime();
  } else if (firstAnswer) {
    truck->speed = playerSpeed;
    sceneryRolling_ = true;
    boostTimer = 0;
  }
  // The scenery waits for the first cruise and stops with the view at the finish. Said every
  // frame: a strip that starts late sets every strip moving.
  Parallax::isMoving = sceneryRolling_ && !cameraStopped_;
  // The scenery passes as fast as the truck goes.
  Parallax::speedScale = playerSpeed > 0 ? truck->speed / playerSpeed : 1;
  const float spin = truck->speed == boostSpeed ? 1.5f : truck->speed == playerSpeed ? 0.5f : 0.f;
  for (const auto& w : {playerWheelFront, playerWheelBack})
    if (eng::SkeletonAnimation* wheel = w.get()) wheel->setTimeScale(spin);
}

void Controller::StopCamera() {
  if (cameraStopped_) return;
  cameraStopped_ = true;
  if (eng::Camera* cam = mainCamera.get()) cam->object().setParent(nullptr, true);
  Parallax::isMoving = false;
  if (eng::Object* c = clouds.get()) c->setParent(nullptr, true);
  // The view has stopped at the finish: the questions are over and fade away while the truck
  // rolls over the line.
  FadeOutAnswers();
}

void Controller::FadeOutAnswers() {
  if (answersFading_) return;
  answersFading_ = true;
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
  if (eng::CanvasGroup* g = canvas.get()) {
    g->interactable = false;
    g->blocksRaycasts = false;
  }
  startRoutine(FadeCanvas(canvas, 1, 0, fadeTimer));
}

void Controller::FinishLine() {
  // The line and the trigger tagged "End" both lead here, and the truck drives on after the end:
  // the race is won once, so the second jigsaw flag waits for a second win.
  if (finished_ || gameFinished) return;
  finished_ = true;
  seams::sound().StopAll();
  seams::sound().PlayNarration("Racing_End");
  seams::rewards().StandardStars(60);
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  StopCamera();  // and the answers fade, if they were not fading yet
  stopRoutine(sirenRoutine_);
  sirenRoutine_ = startRoutine(FadeSiren(0.2f, 9));
  End(true);
}

void Controller::End2() {
  // The answers go under the pop-up (at once, when the game ends without reaching the line).
  if (eng::Object* c = object().find("Canvas")) c->setActive(false);
  StopEngine();
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
  Parallax::isMoving = false;
  if (RacingTrain* truck = player.get()) truck->speed = 5;
  for (const auto& w : {playerWheelFront, playerWheelBack})
    if (eng::SkeletonAnimation* wheel = w.get()) wheel->setTimeScale(2);
  if (eng::SkeletonAnimation* s = suvi.get()) {
    s->setAnimation(0, "ok", false);
    s->addAnimation(0, "ok", false);
    s->addAnimation(0, "idle", true);
  }
  React("ok");
}

void Controller::Toot() {
  seams::sound().PlayEffect(hornSound);
  stopRoutine(talkRoutine_);
  talkRoutine_ = startRoutine(TalkFor(1.2f));
}

void Controller::Restart2() { ManagerScenes::LoadScene("Racing"); }

void Controller::React(const char* animation) {
  stopRoutine(talkRoutine_);
  if (eng::SkeletonAnimation* b = braxRig.get()) {
    b->setAnimation(0, animation, false);
    b->addAnimation(0, "idle", true);
  }
}

eng::Routine Controller::TalkFor(float seconds) {
  if (eng::SkeletonAnimation* b = braxRig.get()) b->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(seconds);
  eng::SkeletonAnimation* b = braxRig.get();
  if (b && b->state().current(0) == "talk") b->setAnimation(0, "idle", true);
}

eng::Routine Controller::FadeSiren(float aTime, int it) {
  eng::SpriteRenderer* s = sirenSprite.get();
  if (!s || aTime <= 0) co_return;
  const float a0 = s->color.a;
  auto paint = [this](float alpha) {
    if (eng::SpriteRenderer* sr = sirenSprite.get()) sr->color = eng::Color::white().withAlpha(eng::clamp01(alpha));
  };
  for (int i = 0; i < it; ++i) {
    for (float t = 0; t < 1; t += eng::time().deltaTime() / aTime) {
      paint(a0 + (1 - a0) * t);
      co_await eng::nextFrame();
    }
    for (float t = 0; t < 1; t += eng::time().deltaTime() / aTime) {
      paint(1 - t);
      co_await eng::nextFrame();
    }
  }
  paint(0);
}

eng::Routine Controller::FadeCanvas(eng::Ref<eng::CanvasGroup> group, float startAlpha, float endAlpha, float duration) {
  const double from = eng::time().time();
  if (eng::CanvasGroup* g = group.get()) g->alpha = startAlpha;
  while (duration > 0 && eng::time().time() < from + duration) {
    co_await eng::nextFrame();
    const float p = eng::clamp01(static_cast<float>((eng::time().time() - from) / duration));
    if (eng::CanvasGroup* g = group.get()) g->alpha = startAlpha + (endAlpha - startAlpha) * p;
  }
  if (eng::CanvasGroup* g = group.get()) g->alpha = endAlpha;
}

// A new box pops up with a little overshoot.
eng::Routine Controller::PopIn(eng::Ref<eng::Object> box) {
  constexpr float kSeconds = 0.35f;
  for (float t = 0; t < kSeconds; t += eng::time().deltaTime()) {
    eng::Object* b = box.get();
    if (!b) co_return;
    const float u = t / kSeconds;
    b->transform().setLocalScale(0.3f + 0.7f * u + 0.25f * std::sin(u * 3.14159f));
    co_await eng::nextFrame();
  }
  if (eng::Object* b = box.get()) b->transform().setLocalScale(1);
}

void Controller::StopHint() {
  stopRoutine(hintRoutine_);
  if (eng::Object* b = hintBox_.get()) b->transform().setLocalScale(1);
  hintBox_ = {};
}

// The right box jumps three times, gently, to say "here!".
eng::Routine Controller::Hint(eng::Ref<eng::Object> box) {
  constexpr float kSeconds = 1.2f;
  for (float t = 0; t < kSeconds; t += eng::time().deltaTime()) {
    eng::Object* b = box.get();
    if (!b) co_return;
    b->transform().setLocalScale(1 + 0.14f * std::abs(std::sin(t / kSeconds * 3 * 3.14159f)));
    co_await eng::nextFrame();
  }
  if (eng::Object* b = box.get()) b->transform().setLocalScale(1);
}

}  // namespace Racing

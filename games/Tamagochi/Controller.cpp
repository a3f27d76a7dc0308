/*
 * Leads the truck through hose, soap, brush, hose again, spray and rag, with `nextPhase` naming
 * the step that is due. SelectTool dresses the one shared tool object for that step, Update2 keeps
 * it at the finger, and the area methods turn rubbing into sound, particles and a countdown in
 * `dragAcc`. When the countdown is over, DragingArea calls ChangePhase to move on and then Praise,
 * until the rag's step calls End. A visible `currTool` means that a tool is held, and rubbing
 * without one has no effect.
 */
#include "games/Tamagochi/Controller.h"

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Tamagochi/DragArea.h"
#include "games/Tamagochi/ToolButton.h"

namespace Tamagochi {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * eng::clamp01(t); }

eng::Vec2 lerp(eng::Vec2 a, eng::Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

/// Tints a button and its icon (its first child).
void tintButton(eng::Object* button, eng::Color c) {
  if (!button) return;
  if (auto* sr = button->get<eng::SpriteRenderer>()) sr->color = c;
  if (eng::Object* icon = button->child(0))
    if (auto* sr = icon->get<eng::SpriteRenderer>()) sr->color = c;
}

// How each tool is held, turned about the screen's axis (degrees, counter-clockwise).
constexpr std::array<float, kToolCount> kToolRotation = {0, -150, 190, -30, 0};

}  // namespace

void Controller::awake() {
  DragArea::controller = *this;
  ToolButton::controller = *this;
}

void Controller::onDestroy() {
  // Cleared only while it still points here: another controller may have registered itself before
  // this one is destroyed, and its entry must stay.
  if (DragArea::controller.get() == this) DragArea::controller = {};
  if (ToolButton::controller.get() == this) ToolButton::controller = {};
}

bool Controller::toolShown() const {
  eng::Object* t = currTool.get();
  return t && t->activeSelf();
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
}

void Controller::Start2() {
  if (eng::SkeletonAnimation* truck = vordelAnim.get())
    truck->color = {vorrdelStartColor, vorrdelStartColor, vorrdelStartColor, 1};
  // Kept because Update2 sets the emitter's rate to 0 when the finger lets go, and DragingArea
  // needs the original rate to bring the stars back.
  if (eng::ParticleEmitter* stars = particleStars.get()) particleStarRate = stars->rateOverTime;
  // One entry for the tool's button and one for each pose of the way over the truck.
  pairs.assign(handPoses.size() + 1, Pair{});
  startRoutine(HandSetUp());
  ChangePhase();
}

eng::Routine Controller::HandSetUp() {
  co_await eng::nextFrame();  // the buttons have taken their places
  // ChangePhase has already traced the path once in Start2. This second call reads the button's
  // position again a frame later.
  if (!gameFinished) TraceHand();
}

void Controller::ShowHand(bool on) {
  Hand* h = hand.get();
  // Only the picture is switched. The hand's own object stays as it is, so TraceHand can give it a
  // path while it is hidden.
  if (eng::Object* picture = h ? h->object().child(0) : nullptr) picture->setActive(on);
}

void Controller::TraceHand() {
  Hand* h = hand.get();
  if (!h) return;
  pairs.resize(handPoses.size() + 1);
  // The path starts at the button of the step that is due. With three poses there are four
  // entries: the button at 0 and the poses at 1 to 3. Without a step or a button, entry 0 keeps
  // its earlier value.
  const int i = index(nextPhase);
  if (i >= 0)
    if (eng::Object* button = toolsImages[static_cast<std::size_t>(i)].get()) pairs[0] = {button->transform().position(), false};
  for (std::size_t k = 0; k < handPoses.size(); ++k) pairs[k + 1] = {handPoses[k], false};
  h->HoldAndTrace(pairs, handSpeed, 0);
}

void Controller::SetDirt(float alpha) {
  if (eng::SpriteRenderer* dirt = dirtImage.get()) dirt->color = eng::Color::white().withAlpha(eng::clamp01(alpha));
}

void Controller::SetFoam(float alpha) {
  if (eng::SpriteRenderer* foam = foamImage.get()) foam->color = eng::Color::white().withAlpha(eng::clamp01(alpha));
}

void Controller::SetToolChild(int child, bool on) {
  eng::Object* t = currTool.get();
  if (eng::Object* c = t ? t->child(static_cast<std::size_t>(child)) : nullptr) c->setActive(on);
}

void Controller::PlayTruck(const char* animation) {
  if (eng::SkeletonAnimation* truck = vordelAnim.get()) {
    truck->setAnimation(0, animation, false);
    truck->addAnimation(0, "idle", true);
  }
}

void Controller::PlayBrax(const char* animation, bool thenTalk) {
  if (eng::SkeletonAnimation* brax = braxAnim.get()) {
    brax->setAnimation(0, animation, false);
    if (thenTalk) brax->addAnimation(0, "talk", false);
    brax->addAnimation(0, "idle", true);
  }
}

void Controller::ChangePhase() {
  // Remembered because the switch overwrites `nextPhase`, while the old step's button still has to
  // be dimmed at the end.
  const WashingPhase old = nextPhase;
  dragAcc = dragDuration;
  // The tool goes even if the finger is still down, so the next step needs its own call of
  // SelectTool.
  if (eng::Object* t = currTool.get()) t->setActive(false);
  ShowHand(true);
  switch (old) {
    case WashingPhase::None:
      nextPhase = WashingPhase::Hose;
      seams::sound().PlayNarration(hoseNarr);
      break;
    case WashingPhase::Hose:
      // The hose comes up twice, and this flag tells the two apart. It is false after the first
      // rinse, which leads to the soap, and the brush sets it, so the second rinse leads to the
      // spray. That makes six steps in all.
      if (!hasBrush) {
        nextPhase = WashingPhase::Soap;
        seams::sound().PlayNarration(soapNarr);
      } else {
        nextPhase = WashingPhase::Spray;
        seams::sound().PlayNarration(sprayNarr);
        PlayTruck("arm");
      }
      SetToolChild(kWaterChild, false);
      break;
    case WashingPhase::Soap:
      nextPhase = WashingPhase::Brush;
      SetToolChild(kFoamChild, false);
      seams::sound().PlayNarration(brushNarr);
      break;
    case WashingPhase::Brush:
      nextPhase = WashingPhase::Hose;
      hasBrush = true;
      SetToolChild(kFoamChild, false);
      seams::sound().PlayNarration(cleanNarr);
      break;
    case WashingPhase::Spray:
      nextPhase = WashingPhase::Rag;
      SetToolChild(kSprayChild, false);
      seams::sound().PlayNarration(ragNarr);
      PlayTruck("arm");
      break;
    // The only case that leaves `nextPhase` unchanged: there is no step after the rag.
    case WashingPhase::Rag:
      PlayTruck("arm2");
      eng::log::info("END");
      if (eng::ParticleEmitter* stars = particleStars.get()) stars->stop();
      End(true);
      break;
  }
  // These run after the rag's End too: the win effect stops, the rag's button lights up and
  // dims at once, and the hidden hand gets its path again.
  seams::sound().StopType(SoundEffect);
  ChangeUIActive(index(nextPhase), index(old));
  TraceHand();
}

void Controller::ChangeUIActive(int indexActive, int indexDesactive) {
  auto button = [this](int i) -> eng::Object* {
    // An index outside the tools gives no button, which covers the start, when no step came
    // before.
    return i >= 0 && i < kToolCount ? toolsImages[static_cast<std::size_t>(i)].get() : nullptr;
  };
  if (eng::Object* lit = button(indexActive)) {
    tintButton(lit, eng::Color::white());
    seams::sound().PlayEffect(unlockPhase);
    if (auto* a = lit->get<eng::Animator>()) a->play("buttonAnim");
    if (eng::Object* g = glow.get()) {
      // The glow takes over the button's x and y but keeps its own depth.
      g->transform().setPosition(eng::Vec3{lit->transform().position().xy(), g->transform().position().z});
      g->setActive(!gameFinished);
    }
  }
  if (indexDesactive >= 0) tintButton(button(indexDesactive), desactivateColor);
}

void Controller::SelectTool(WashingPhase phase) {
  // After the end the rag stays on its button, or rubbing it would end the game a second time.
  if (gameFinished || phase != nextPhase || phase == WashingPhase::None) return;
  eng::Object* t = currTool.get();
  if (!t) return;
  const auto i = static_cast<std::size_t>(index(phase));
  t->setActive(true);
  if (auto* sr = t->get<eng::SpriteRenderer>()) {
    // Picture and pivot change together, as both belong to the same tool and the pivot decides
    // which point of the picture sits at the finger.
    sr->sprite = toolsSprites[i];
    sr->pivot = toolsPivots[i];
  }
  t->transform().setRotation(kToolRotation[i]);
  if (eng::Camera* cam = eng::Camera::main())  // at the finger from its first frame
    t->transform().setPosition(eng::Vec3{cam->screenToWorld(eng::input().pointerPosition(0)), 0});
  switch (phase) {
    case WashingPhase::Hose:
      SetToolChild(kWaterChild, true);
      // The hose sounds from the moment it is picked up, while the soap, brush and rag loops wait
      // for AreaEnter. Letting go or finishing the step stops it through StopType.
      seams::sound().PlaySound(hoseLoop, true, 1, ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
      break;
    case WashingPhase::Soap:
    case WashingPhase::Brush:
      SetToolChild(kFoamChild, true);
      break;
    case WashingPhase::Spray:
      SetToolChild(kSprayChild, true);
      if (eng::Object* mist = t->child(kSprayChild)) mist->transform().setLocalPosition(eng::Vec3{maskInitialPos, 0});
      break;
    case WashingPhase::Rag:
    case WashingPhase::None:
      break;
  }
}

// Shows again which tool is due and changes nothing about the progress of the step.
void Controller::HintTool() {
  if (gameFinished || transitionMode || nextPhase == WashingPhase::None) return;
  if (eng::Object* b = toolsImages[static_cast<std::size_t>(index(nextPhase))].get())
    if (auto* a = b->get<eng::Animator>()) a->play("buttonAnim");
  PlayBrax("wrong", false);
  ShowHand(true);
  TraceHand();
}

void Controller::Update2() {
  const eng::Input& in = eng::input();
  // Letting go hides the tool but leaves `dragAcc` alone, so a step may be finished in several
  // rubs.
  if (in.pointerUp(0) && toolShown()) {
    currTool->setActive(false);
    seams::sound().StopType(SoundEffect);
    // The emitter is left playing with a rate of 0, so stars already out are not cut off here, and
    // DragingArea only has to restore the rate.
    if (eng::ParticleEmitter* stars = particleStars.get(); stars && stars->isPlaying()) stars->rateOverTime = 0;
    ShowHand(true);  // the finger let go before the step was done: the hand shows the way again
  }
  if (!toolShown()) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  eng::Vec2 at = cam->screenToWorld(in.pointerPosition(0));
  // The hose's jet reaches down from where the finger holds it: never above the truck's roof.
  if (nextPhase == WashingPhase::Hose && at.y > maxPosY) at.y = maxPosY;
  currTool->transform().setPosition(eng::Vec3{at, 0});
}

void Controller::AreaEnter() {
  if (gameFinished || !toolShown()) return;
  ShowHand(false);
  isInArea = true;
  switch (nextPhase) {
    case WashingPhase::Soap:
    case WashingPhase::Brush:
      // The handle is kept so that AreaExit and End2 can stop this very loop.
      currEfect = seams::sound().PlaySound(nextPhase == WashingPhase::Soap ? soapLoop : brushLoop, true, 1,
                                           ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
      if (eng::ParticleEmitter* b = particleBubles.get()) b->play();
      break;
    case WashingPhase::Spray:
      // A finger that leaves and returns during one puff finds the routine still running. Without
      // this test two routines would move the same mist.
      if (!isSprayRoutine) startRoutine(SprayRoutine());
      break;
    case WashingPhase::Rag:
      currEfect = seams::sound().PlaySound(ragLoop, true, 1, ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
      break;
    case WashingPhase::Hose:
    case WashingPhase::None:
      break;
  }
}

void Controller::AreaExit() {
  // The hose and the spray have no loop in `currEfect`: the hose sounds for as long as it is held,
  // and the spray routine stops by itself once `isInArea` is false.
  if (nextPhase == WashingPhase::Soap || nextPhase == WashingPhase::Brush || nextPhase == WashingPhase::Rag) {
    if (eng::ParticleEmitter* b = particleBubles.get()) b->stop();
    if (currEfect) seams::sound().StopSound(currEfect);
    currEfect = {};
  }
  isInArea = false;
}

void Controller::DragingArea() {
  if (gameFinished || !toolShown()) return;
  dragAcc -= eng::time().deltaTime();
  const bool done = dragAcc <= kStepDoneAt;
  // A finished step shows its end picture: the last rinse leaves no mud at all.
  const float p = done ? 1.f : 1 - dragAcc / dragDuration;
  switch (nextPhase) {
    case WashingPhase::Hose:
      // The mud fades in three stages that join up: the first rinse goes from 1 to `semiAlfa`, the
      // brush from there to `BrushAlfa`, and the second rinse from there to 0. Changing one end
      // without its neighbour would make the mud jump between steps. The second rinse also takes
      // the foam away.
      if (!hasBrush) {
        SetDirt(lerp(1.f, semiAlfa, p));
      } else {
        SetDirt(lerp(BrushAlfa, 0.f, p));
        SetFoam(1 - p);
      }
      break;
    case WashingPhase::Soap:
      SetFoam(p);
      break;
    case WashingPhase::Brush:
      SetDirt(lerp(semiAlfa, BrushAlfa, p));
      break;
    case WashingPhase::Rag: {
      // Brings the truck from the dull tint given in Start2 up to its full colours.
      const float grey = lerp(vorrdelStartColor, 1.f, p);
      if (eng::SkeletonAnimation* truck = vordelAnim.get()) truck->color = {grey, grey, grey, 1};
      if (eng::ParticleEmitter* stars = particleStars.get()) {
        if (!stars->isPlaying()) stars->play();
        stars->rateOverTime = particleStarRate;
      }
      break;
    }
    // Spraying changes no picture of the truck, yet its countdown runs like that of the other
    // steps.
    case WashingPhase::Spray:
    case WashingPhase::None:
      break;
  }
  if (!done) return;
  ++stepsDone;
  ChangePhase();
  // Tested after ChangePhase, because the rag's step ends the game in there and End2 has its own
  // cheer.
  if (!gameFinished) Praise();
}

// Runs after ChangePhase, so `nextPhase` already names the step to come. After the second rinse it
// is Spray, and the arm wave started there is left to play.
void Controller::Praise() {
  seams::rewards().StarsExplosionAt(25, praiseAt, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  // Before the spray and the rag the truck waves its arm (ChangePhase); after the other steps it hops.
  if (nextPhase != WashingPhase::Spray && nextPhase != WashingPhase::Rag) PlayTruck("happy");
  PlayBrax("ok", true);  // Brax cheers, then tells the next step
}

// Each turn of the outer loop is one puff: a sound, and the mist sliding from `maskInitialPos` to
// `maskFinalPos` in `sprayTime` seconds. Hiding the tool breaks a puff off, while leaving the
// truck lets it finish first.
eng::Routine Controller::SprayRoutine() {
  while (true) {
    isSprayRoutine = true;
    seams::sound().PlaySound(sprayLoop, false, 1, ManagerSound::FLAG_PRIORITY_LOW, SoundEffect);
    float c = 0;
    while (c < sprayTime && toolShown()) {
      if (eng::Object* mist = currTool->child(kSprayChild))
        mist->transform().setLocalPosition(eng::Vec3{lerp(maskInitialPos, maskFinalPos, c / sprayTime), 0});
      c += eng::time().deltaTime();
      co_await eng::nextFrame();
    }
    // Reset before either exit below, or AreaEnter could never start the spray again.
    isSprayRoutine = false;
    if (!toolShown()) co_return;
    if (eng::Object* mist = currTool->child(kSprayChild)) mist->transform().setLocalPosition(eng::Vec3{maskInitialPos, 0});
    if (!isInArea || gameFinished) co_return;
  }
}

void Controller::End2() {
  ShowHand(false);
  seams::sound().PlayNarration(endNarr);
  // The finger may still be down: the tool goes, its sounds and bubbles with it.
  if (eng::Object* t = currTool.get()) t->setActive(false);
  if (eng::ParticleEmitter* b = particleBubles.get()) b->stop();
  if (currEfect) seams::sound().StopSound(currEfect);
  currEfect = {};
  isInArea = false;
  if (eng::Object* g = glow.get()) g->setActive(false);
  PlayBrax("ok", false);
}

void Controller::Restart2() {
  // No field is reset by hand: `hasBrush`, `stepsDone` and the rest rely on the scene being loaded
  // anew.
  ManagerScenes::LoadScene("Tamagochi");
}

}  // namespace Tamagochi

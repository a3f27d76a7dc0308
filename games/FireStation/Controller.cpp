/*
 * Runs the round from one tangle to the next as a chain of routines. Start2 shows the first tangle
 * and opens the choice; SelectPipe closes it and starts ColorHose, which fills the tube and judges
 * it. A wrong pipe reopens the choice on the same tangle, while a right one hands over to
 * WaterHose, which sprays, hides the tangle and calls ChangeHoseSprite for the next one or the
 * end. canSelect is the gate they share, and activeHose with iterationsDone says which tangle is
 * on show and how many have been.
 */
#include "games/FireStation/Controller.h"

#include "audio/ManagerSound.h"
#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/FireStation/Pipe.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/Tube.h"

namespace FireStation {
namespace {

/// How long a narration of the current set speaks, if the set has it.
float narrationSeconds(const std::string& name, float otherwise) {
  const eng::ClipPtr c = ManagerSound::NarrationClip(name);
  return c ? static_cast<float>(c->length()) : otherwise;
}

// Child 0 of a tangle is its outlet; a missing tangle, outlet or emitter gives null, which callers
// test.
eng::ParticleEmitter* sprayOf(eng::Object* tangle) {
  eng::Object* outlet = tangle ? tangle->child(0) : nullptr;
  return outlet ? outlet->get<eng::ParticleEmitter>() : nullptr;
}

}  // namespace

void Controller::awake() { Pipe::controller = this; }

// Clears the shared pointer only if it still names this controller, so one that has registered
// since stays connected to the pipes.
void Controller::onDestroy() {
  if (Pipe::controller.get() == this) Pipe::controller = nullptr;
}

eng::Object* Controller::PipeObject(int pipe) const {
  switch (pipe) {
    case 1: return pipe1.get();
    case 2: return pipe2.get();
    case 3: return pipe3.get();
    default: return nullptr;
  }
}

// Null before the first tangle, when activeHose is -1, and also once HideHose has switched the
// picture off.
const HoseSprite* Controller::ShownHose() const {
  if (activeHose < 0 || activeHose >= static_cast<int>(correctHose.size())) return nullptr;
  const HoseSprite& h = correctHose[static_cast<std::size_t>(activeHose)];
  const eng::Object* img = h.hoseImg.get();
  return img && img->activeSelf() ? &h : nullptr;
}

Tube* Controller::ShownTube(int pipe) const {
  const HoseSprite* h = ShownHose();
  if (!h || pipe < 1 || pipe > 3) return nullptr;
  // The outlet takes child 0, so the pipe number is the child index as it stands.
  eng::Object* tube = h->hoseImg->child(static_cast<std::size_t>(pipe));
  return tube ? tube->get<Tube>() : nullptr;
}

// The choice stays closed during the transition until Start2 opens it.
void Controller::TransitionStart(eng::Object* transitionObj) {
  canSelect = false;
  if (!transitionObj || !transition) return;
  startRoutine(GrowIn(eng::instantiate(transition, transitionObj)));
}

eng::Routine Controller::GrowIn(eng::Ref<eng::Object> picture) {
  // The fire station grows from small to its size while the story is told.
  float t = 0;
  // At least one second, which also keeps the division below away from zero. The scale runs from
  // 0.6 to 1, so halfway through it is 0.8.
  const float span = std::max(transitionSeconds, 1.f);
  while (t < span && transitionMode) {
    eng::Object* o = picture.get();
    if (!o) co_return;
    const float k = 0.6f + 0.4f * std::min(1.f, t / span);
    o->transform().setLocalScale(k);
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  // Leaving transition mode early ends the loop at a smaller scale, so the full size is set here.
  if (eng::Object* o = picture.get()) o->transform().setLocalScale(1.f);
}

void Controller::Start2() {
  canSelect = true;
  ChangeHoseSprite();
  startRoutine(HandRoutine());
  if (playInstructionOnEnter) startRoutine(Talk(narrationSeconds(instructionSound.name, 3.f)));
}

eng::Routine Controller::HandRoutine() {
  co_await eng::nextFrame();
  const HoseSprite* shown = ShownHose();
  eng::Object* pipe = shown ? PipeObject(shown->correct) : nullptr;
  Hand* h = hand.get();
  if (!pipe || !h) co_return;  // a tangle without a right pipe gets no hint
  const eng::Vec3 at = pipe->transform().position();
  h->Click(eng::Vec3{at.x, layout::kHandPointY, at.z});
}

eng::Routine Controller::Talk(float seconds) {
  eng::SkeletonAnimation* b = brax.get();
  if (!b) co_return;
  b->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(seconds);
  // Goes back to idle only if the talking still plays, so a reaction to a pipe chosen meanwhile is
  // not cut off.
  if (eng::SkeletonAnimation* still = brax.get(); still && still->state().current(0) == "talk")
    still->setAnimation(0, "idle", true);
}

void Controller::Update2() {
  // The hint is for the first tangle only.
  if (iterationsDone > 1)
    if (Hand* h = hand.get()) {
      h->object().destroy();
      hand = nullptr;
    }
}

void Controller::End2() {
  canSelect = false;
  if (eng::Object* n = numbers.get()) n->setActive(false);  // the pop-up lies over the plates
}

void Controller::ChangeHoseSprite() {
  // iterationsDone counts tangles shown, not solved. With 5 iterations the fifth is shown at count
  // 4, and the call after it is solved finds 5 and ends the game.
  if (iterationsDone >= iterations) {
    End(true);
    return;
  }
  std::vector<int> fresh;
  auto gather = [&] {
    fresh.clear();
    for (std::size_t i = 0; i < correctHose.size(); ++i)
      if (!correctHose[i].hasApeared && correctHose[i].hoseImg) fresh.push_back(static_cast<int>(i));
  };
  gather();
  if (fresh.empty()) {
    // Fewer tangles than a game needs: play them again rather than wait for one never shown.
    if (!warnedRepeat_)
      eng::log::warn("FireStation: all {} tangles have been shown and the game needs {}; tangles repeat from now on",
                     correctHose.size(), iterations);
    warnedRepeat_ = true;
    // The tangle just played keeps its mark so it does not come twice in a row: with three
    // tangles, the other two become fresh again.
    for (std::size_t i = 0; i < correctHose.size(); ++i)
      if (static_cast<int>(i) != activeHose) correctHose[i].hasApeared = false;
    gather();
    if (fresh.empty() && activeHose >= 0 && activeHose < static_cast<int>(correctHose.size()) &&
        correctHose[static_cast<std::size_t>(activeHose)].hoseImg)
      fresh.push_back(activeHose);  // one tangle only: it comes again
  }
  if (fresh.empty()) {
    eng::log::error("FireStation: there is no tangle left to show; the game ends here");
    End(true);
    return;
  }
  activeHose = fresh[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(fresh.size())))];
  HoseSprite& h = correctHose[static_cast<std::size_t>(activeHose)];
  h.hoseImg->setActive(true);
  h.hasApeared = true;
  ++iterationsDone;
}

// Stops the spray and empties all three tubes before switching the tangle off, so a tangle that is
// repeated starts dry.
void Controller::HideHose(int i) {
  if (i < 0 || i >= static_cast<int>(correctHose.size())) return;
  eng::Object* tangle = correctHose[static_cast<std::size_t>(i)].hoseImg.get();
  if (!tangle) return;
  if (eng::ParticleEmitter* spray = sprayOf(tangle)) spray->stop(true);
  for (std::size_t k = 1; k <= 3; ++k)
    if (eng::Object* tube = tangle->child(k))
      if (Tube* t = tube->get<Tube>()) t->SetFill(0);
  tangle->setActive(false);
}

void Controller::SelectPipe(int pipe) {
  if (!canSelect || gameFinished || transitionMode) return;
  Tube* tube = ShownTube(pipe);
  if (!tube) {
    eng::log::warn("FireStation: pipe {} has no tube in the tangle on show", pipe);
    return;
  }
  // Closed before the routine starts, so a second tap cannot fill another tube while this one is
  // being judged.
  canSelect = false;
  seams::sound().PlayEffect(hoseBubbles);
  seams::sound().StopType(SoundNarration);
  // ShownTube has already refused numbers outside 1 to 3, so the index stays within 0 to 2.
  seams::sound().PlayNarration(pipeNarration[static_cast<std::size_t>(pipe - 1)]);
  startRoutine(ColorHose(*tube, pipe));
}

// Plays the reaction once and queues a looping idle behind it.
void Controller::React(const char* animation) {
  if (eng::SkeletonAnimation* b = brax.get()) {
    b->setAnimation(0, animation, false);
    b->addAnimation(0, "idle", true);
  }
}

eng::Routine Controller::ColorHose(eng::Ref<Tube> tube, int pipe) {
  // The water runs into the chosen tube: it turns from its own colour to the water's.
  for (float t = 0; t < colorLerpTime; t += eng::time().deltaTime()) {
    // The tube is looked up each frame because the tangle may go during the wait. With 0.8 seconds
    // to fill, 0.4 gives half.
    if (Tube* tb = tube.get()) tb->SetFill(t / colorLerpTime);
    co_await eng::nextFrame();
  }
  // The loop stops short of a full tube, so the last step is set here.
  if (Tube* tb = tube.get()) tb->SetFill(1);

  const HoseSprite* shown = ShownHose();
  Main* root = Main::Instance();
  if (shown && pipe == shown->correct) {
    if (root) root->OnAnswerGoodCoinLevel(this);
    eng::Vec3 at = PipeObject(pipe) ? PipeObject(pipe)->transform().position() : eng::Vec3{};
    at.y = layout::kPlateY;
    seams::rewards().StarsExplosionAt(40, at, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
    if (root) root->OnAnswerGoodLevel(this);
    React("ok");
    // The count already includes the tangle on show: the first one fills drop 0.
    const std::size_t drop = static_cast<std::size_t>(iterationsDone - 1);
    if (drop < drops.size())
      if (eng::SpriteRenderer* d = drops[drop].get()) d->sprite = dropFull;
    // Only the water routine lets the child choose again, once the next tangle is on show.
    startRoutine(WaterHose(activeHose));
    co_return;
  }
  // The child sees the water stop at the closed end; then the error, Brax's head shake and the hint.
  co_await eng::waitSeconds(kWrongWait);
  root = Main::Instance();  // looked up again after the wait
  if (root) root->OnAnswerWrongDuckLevel(this);
  React("wrong");
  seams::sound().PlayNarration(closedNarration);
  // The tube is emptied before the choice reopens, so the retry starts from its own colour.
  if (Tube* tb = tube.get()) tb->SetFill(0);
  if (!gameFinished) canSelect = true;
}

eng::Routine Controller::WaterHose(int i) {
  seams::sound().PlayEffect(waterPipesEffect);
  co_await eng::waitSeconds(kSprayDelay);
  if (i >= 0 && i < static_cast<int>(correctHose.size()))
    if (eng::ParticleEmitter* spray = sprayOf(correctHose[static_cast<std::size_t>(i)].hoseImg.get())) spray->play();
  co_await eng::waitSeconds(kSprayTime);
  // Hiding must come before choosing: when only one tangle exists the same object is shown again,
  // and hiding it afterwards would leave the screen without one.
  HideHose(i);
  ChangeHoseSprite();
  // ChangeHoseSprite may have ended the game instead of showing a tangle, and then the choice
  // stays closed.
  if (!gameFinished) canSelect = true;
}

void Controller::Restart2() {
  for (HoseSprite& h : correctHose) h.hasApeared = false;
  ManagerScenes::LoadScene("FireStation");
}

}  // namespace FireStation

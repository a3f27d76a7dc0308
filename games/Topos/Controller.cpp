/*
 * Runs the leak repair between the spots and the rest of the scene: Update2 decides when a leak or
 * duck appears and when the game is won, and the spots call back as they spring or are tapped. The
 * counters activeLeaks, spotsUsed and leakScore are shared: the spots change them as they change
 * state, and this code reads them to limit spawning, fill the bar and end the game.
 */
#include "games/Topos/Controller.h"

#include <cmath>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/Spot.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "games/Topos/Leak.h"
#include "presentation/Hormignator.h"

namespace Topos {
namespace {
/// Where the hand's fingertip goes on a leak: on the water, just above the crack.
constexpr eng::Vec3 kHandOnLeak{0.15f, 0.55f, 0};
/// Seconds Keld talks when play starts, while the instruction is said.
constexpr double kTalkSeconds = 3.5;
}  // namespace

void Controller::awake() {
  localTimer = 0;
  spotsUsed = 0;
  topoSpawn = maxSpawnTime;
  // The spots reach their controller through this one static reference, so it has to be set before
  // any spot is shown or tapped.
  Leak::controller = this;
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  startRoutine(Pulse(eng::instantiate(transTemplate, transitionObj)));
}

// The picture of the transition breathes gently while the story is told.
eng::Routine Controller::Pulse(eng::Ref<eng::Object> picture) {
  // The scale swings between 0.97 and 1.03, one breath taking 2π/4, about 1.6 seconds. The picture
  // is looked up again each frame, as it can be destroyed while the routine waits.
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
  handActive = true;
  if (ProgressBarUI* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  startRoutine(TalkAWhile());
}

eng::Routine Controller::TalkAWhile() {
  if (eng::SkeletonAnimation* k = keld.get()) k->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(kTalkSeconds);
  eng::SkeletonAnimation* k = keld.get();
  // Goes back to idle only if Keld is still talking: a leak plugged at second 3 has started "ok",
  // which must not be cut off at 3.5.
  if (k && k->state().current(0) == "talk") k->setAnimation(0, "idle", true);
}

void Controller::Update2() {
  // Spawning comes before the win test, yet no leak springs on the winning frame: SpawnLeak
  // refuses once leakScore has reached scoretoWin.
  if (SpawnDue(eng::time().deltaTime(), activeLeaks, leakScore)) SpawnLeak();
  if (leakScore >= scoretoWin && !gameFinished) {
    End(true);
    leakScore = 0;
  }
}

void Controller::SpawnLeak() {
  // spotsUsed counts leaks and ducks alike, so a wall full of either takes no more.
  if (topoSpots.empty() || leakScore >= scoretoWin || spotsUsed >= static_cast<int>(topoSpots.size())) return;
  Leak* spot = components::PickEmptySpot<Leak>(topoSpots);
  if (!spot) return;
  if (DrawDecoy()) {
    spot->SetAsFakeLeak();
    return;
  }
  // Until the first tap the hand moves to each new leak; a duck has returned above, so the hand
  // never points at one.
  if (handActive)
    if (Hand* h = hand.get()) {
      h->object().setActive(true);
      h->Click(spot->transform().position() + kHandOnLeak);
    }
  spot->SetAsLeak();
}

void Controller::LeakSprang(Leak&) {
  if (!transitionMode) seams::sound().PlayEffect(leakSpurt);
}

// Called after leakScore has gone up, so the bar includes this plug: 3 of 10 gives 0.3. Without a
// mixer the patch is filled at once.
void Controller::Plugged(Leak& spot) {
  if (eng::Image* patch = spot.plug.get()) {
    patch->object().setActive(true);
    if (Hormignator* m = mixer.get()) m->Fill(*patch);
    else patch->fillAmount = 1;
  }
  seams::rewards().StarsExplosionAt(kPlugStars, spot.transform().position() + kHandOnLeak, {0.5f, 6}, {0.5f, 0.8f}, {0.2f, 0.5f});
  if (ProgressBarUI* bar = progressBar.get()) bar->SetAmount(static_cast<float>(leakScore) / static_cast<float>(scoretoWin));
  React("ok");
}

void Controller::DuckUpset(Leak&) { React("wrong"); }

void Controller::React(const char* animation) {
  if (eng::SkeletonAnimation* k = keld.get()) {
    k->setAnimation(0, animation, false);
    k->addAnimation(0, "idle", true);
  }
}

void Controller::StopTutorial() {
  // Later taps stop here, as the hand is already destroyed.
  if (!handActive) return;
  handActive = false;
  if (Hand* h = hand.get()) h->object().destroy();
  hand = {};
}

void Controller::Restart2() { ManagerScenes::LoadScene("Topos"); }

}  // namespace Topos

/*
 * Turns a card over and keeps its state flags in step with the side drawn. A finger lifted on a
 * card in play starts Flip as a routine, whose end callback hands the card's id and place to
 * Controller::FlipCard; the controller answers with Action for a pair or startFlipBack for two
 * that differ. The turn is drawn as a width computed from `rotation`, with front and back swapped
 * at half time.
 */
#include "games/FindPairs/Card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/FindPairs/Controller.h"

namespace FindPairs {
namespace {

void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->setActive(on);
}

// picture() returns a reference, so a card without a renderer needs a string that outlives the
// call.
const std::string kNoPicture;
/// The narrowest the card gets on its edge, so its drawing never has no width at all.
constexpr float kEdge = 0.02f;

}  // namespace

void Card::start() {
  if (!effectTemplate) return;
  eng::Object& effect = eng::instantiate(effectTemplate, &object());
  anim = effect.get<eng::Animator>();
}

void Card::SetImage(int pictureId, int place, const std::string& image, Controller*) {
  id = pictureId;
  pos = place;
  if (eng::Object* f = front.get())
    if (auto* sr = f->get<eng::SpriteRenderer>()) sr->sprite = image;
  blocked = false;
  TurnBack();
}

void Card::TurnBack() {
  stopAllRoutines();  // a turn under way from the level before ends here
  fliping = false;
  hidden = true;
  setActive(front, false);
  setActive(back, true);
  rotation = 0;
  ShowTurn();
  // A hop ended by the stop above would otherwise leave the card enlarged.
  transform().setLocalScale(1.f);
}

void Card::Hide() {
  setActive(front, false);
  setActive(back, true);
  hidden = true;
  blocked = true;
}

void Card::Action() {
  if (eng::Animator* a = anim.get()) a->setTrigger("action");
  if (object().activeInHierarchy()) startRoutine(Hop());
}

// The card jumps a little off the table and settles, while the glow bursts behind it.
eng::Routine Card::Hop() {
  // The sine runs from 0 to pi over the hop, so the scale peaks at 1.12 after 0.175 seconds.
  constexpr float kTime = 0.35f, kHeight = 0.12f;
  float t = 0;
  while (t < kTime) {
    transform().setLocalScale(1 + kHeight * std::sin(std::numbers::pi_v<float> * t / kTime));
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  transform().setLocalScale(1.f);
}

const std::string& Card::picture() const {
  eng::Object* f = front.get();
  auto* sr = f ? f->get<eng::SpriteRenderer>() : nullptr;
  return sr ? sr->sprite : kNoPicture;
}

void Card::ShowTurn() {
  if (eng::Object* t = turn.get()) {
    // The cosine falls from 1 through 0 at 90 degrees to -1 at 180; its absolute value keeps the
    // card unmirrored. At 60 degrees the card is half as wide.
    const float width = std::max(kEdge, std::abs(std::cos(rotation * std::numbers::pi_v<float> / 180.f)));
    const eng::Vec3 s = t->transform().localScale();
    t->transform().setLocalScale(eng::Vec3{width, s.y, s.z});
  }
}

eng::Routine Card::Flip(float time, bool reveal, std::function<void()> endCallback) {
  // Names the side being turned to from the very start; until the turn is over it is `fliping`
  // that refuses another tap.
  hidden = !reveal;
  float timer = 0;
  bool half = false;
  fliping = true;
  rotation = 0;
  ShowTurn();
  auto halfWay = [&] {
    half = true;
    setActive(front, reveal);
    setActive(back, !reveal);
    if (Controller* c = controller.get()) seams::sound().PlayEffect(c->cardFlipSound);
  };
  while (timer < time) {
    co_await eng::nextFrame();
    timer += eng::time().deltaTime();
    rotation = std::min(180.f, timer / time * 180.f);
    ShowTurn();
    if (!half && timer > time / 2) halfWay();
  }
  if (!half) halfWay();  // a turn of no time at all
  rotation = 180;
  ShowTurn();
  if (endCallback) endCallback();
  fliping = false;
}

void Card::startFlipBack() { startRoutine(Flip(flipCoverTime, false, {})); }

void Card::onPointerUp(const eng::PointerEventData&) {
  Controller* c = controller.get();
  if (blocked || !hidden || fliping || !c || c->gameFinished || c->transitionMode) return;
  startRoutine(Flip(flipRevealTime, true, [this] {
    if (Controller* owner = controller.get()) owner->FlipCard(id, pos);
  }));
}

}  // namespace FindPairs

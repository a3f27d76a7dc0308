#include "games/ColorCreator/Controller.h"

#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/ColorCreator/Check.h"
#include "games/ColorCreator/ColorCopy.h"
#include "games/ColorCreator/Colours.h"
#include "games/ColorCreator/MixColors.h"

namespace ColorCreator {
namespace {

eng::SpriteRenderer* spriteOf(const eng::Ref<eng::Object>& o) { return o ? o->get<eng::SpriteRenderer>() : nullptr; }

eng::Vec2 at(const eng::Ref<eng::Object>& o) { return o ? o->transform().position().xy() : eng::Vec2{}; }

void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->setActive(on);
}

}  // namespace

void Controller::awake() {
  MixColors::controller = *this;
  MixColors::goRef = {};
  ColorCopy::controller = *this;
  Check::controller = *this;
}

void Controller::onDestroy() {
  // A cup still on the finger belongs to no scene once this one has gone.
  if (eng::Object* cup = MixColors::goRef.get()) cup->destroy();
  MixColors::goRef = {};
}

void Controller::SetTable(const MixTable& table) {
  colorMixes = rowsOf(table);
  colourNames.clear();
  for (std::size_t b = 0; b < table.mix.size(); ++b)
    for (std::size_t a = b; a < table.mix[b].size(); ++a) colourNames.push_back(table.mix[b][a]);
  white = table.paint(0).colour;
  red = table.paint(1).colour;
  yellow = table.paint(2).colour;
  blue = table.paint(3).colour;
}

eng::Color Controller::GetColorFomId(int id) const {
  switch (id) {
    case 0: return white;
    case 1: return red;
    case 2: return yellow;
    case 3: return blue;
    default:
      eng::log::error("Failed getting color from id");
      return eng::Color::black();
  }
}

eng::Color Controller::PotColour() const {
  const eng::SpriteRenderer* sr = spriteOf(colorMix);
  return sr ? sr->color : resetMix;
}

eng::Color Controller::TargetColour() const {
  const eng::SpriteRenderer* sr = spriteOf(targetSwatch);
  return sr ? sr->color : eng::Color::clear();
}

void Controller::SetPotColour(eng::Color c) {
  if (eng::SpriteRenderer* sr = spriteOf(colorMix)) sr->color = c;
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  while (t < transitionSeconds && transitionMode) {
    eng::Object* o = go.get();
    if (!o) co_return;
    const float f = t / transitionSeconds;
    const float s = s0 + (0.75f - s0) * f;
    o->transform().setLocalScale(eng::Vec3{s, s, o->transform().localScale().z});
    o->transform().setLocalPosition(eng::Vec3{p0.x * (1 - f), p0.y * (1 - f), p0.z});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  SetPotColour(resetMix);
  // The instruction first, then the colour to make, with Nilo telling it.
  if (!instructionSound.empty()) Talk(seams::sound().PlayNarration(instructionSound.name).value_or(0.f));
  ChangeMixToObtain();
  Hand();
  for (const auto& b : bucket) setActive(b, true);
}

void Controller::ChangeMixToObtain() {
  const std::optional<eng::Color> next = drawTarget(colorMixes, lastTarget, eng::random());
  if (!next) return;
  if (eng::SpriteRenderer* sr = spriteOf(targetSwatch)) sr->color = *next;
  lastTarget = *next;
  canPick = true;
  handOnCheck_ = false;
  SayTarget();
}

void Controller::SayTarget() {
  Talk(seams::sound().PlayNarration("ColorCreator_Make").value_or(0.f));
  SayColour(TargetColour());
}

void Controller::SayColour(eng::Color c) {
  for (const NamedColour& named : colourNames)
    if (named.colour == c && !named.clip.empty()) {
      Talk(seams::sound().PlayNarration(named.clip).value_or(0.f));
      return;
    }
}

bool Controller::handActive() const { return hand && hand->object().activeSelf(); }

void Controller::ShowHand(eng::Vec2 from) {
  if (::Hand* h = hand.get()) h->HoldAndTravel(eng::Vec3{from, 0}, eng::Vec3{at(colorMix), 0}, 2);
}

void Controller::Hand() {
  if (!hand) return;
  // Of the buckets whose paint makes the colour, the hand shows the last one in colour order.
  const eng::Color target = TargetColour();
  int shown = -1;
  for (std::size_t j = 0; j < colorMixes.size(); ++j)
    for (const eng::Color& m : colorMixes[j].mix)
      if (CompareColors(m, target)) shown = static_cast<int>(j);
  if (shown < 0) return;
  it = shown;
  ShowHand(at(colorMixes[static_cast<std::size_t>(shown)].paint));
}

void Controller::HandOrder() {
  translateHand = false;
  if (!handActive() || activeColor < 0 || activeColor >= static_cast<int>(colorMixes.size())) return;
  // The bucket that makes the colour with the paint already in the pot; when the first paint
  // cannot make it, the hand shows the reset button instead.
  const ColorMix& first = colorMixes[static_cast<std::size_t>(activeColor)];
  const eng::Color target = TargetColour();
  for (std::size_t j = 0; j < first.mix.size() && j < colorMixes.size(); ++j)
    if (CompareColors(first.mix[j], target)) {
      ShowHand(at(colorMixes[j].paint));
      return;
    }
  if (reset) hand->Click(eng::Vec3{at(reset), 0});
}

void Controller::StartColorMixOrder(eng::Color a) {
  stopRoutine(fillRoutine_);
  fillRoutine_ = startRoutine(ColorMixOrder(a));
}

void Controller::StartColorMixing(int id) {
  stopRoutine(blendRoutine_);
  blendRoutine_ = startRoutine(ColorMixing(id));
}

void Controller::StartHidePaintBucket(eng::Ref<eng::Object> go, bool pick) {
  stopRoutine(hideRoutine_);
  if (eng::Object* earlier = hiding_.get()) earlier->destroy();
  hideRoutine_ = startRoutine(HidePaintBucket(go, pick));
}

eng::Routine Controller::ColorMixOrder(eng::Color a) {
  co_await eng::waitSeconds(kFillDelay);
  if (eng::SpriteRenderer* sr = spriteOf(colorMix)) {
    sr->sortingOrder = 3;
    sr->color = a;
  }
  canReset = true;
}

eng::Routine Controller::ColorMixing(int id) {
  mixed = false;
  co_await eng::waitSeconds(kBlendDelay);
  if (activeColor < 0 || activeColor >= static_cast<int>(colorMixes.size()) || id < 0 || id >= kPaints) co_return;
  const eng::Color from = PotColour();
  const eng::Color to = colorMixes[static_cast<std::size_t>(activeColor)].mix[static_cast<std::size_t>(id)];
  const eng::Color poured = GetColorFomId(id);
  blending_ = true;
  eng::SpriteRenderer* s = swirl.get();
  if (s) s->object().setActive(true);
  float t = 0;
  while (true) {
    t += eng::time().deltaTime();
    const float f = std::min(t / kBlendSeconds, 1.f);
    SetPotColour(eng::Color::lerp(from, to, f));
    if ((s = swirl.get())) {
      // The second paint swirls round the pot (a turn seen from the side flips it over) and
      // fades into the first.
      s->color = poured.withAlpha(1 - f);
      const float turn = std::cos(f * 3 * 3.14159265f);
      s->transform().setLocalScale(eng::Vec3{turn, 1, 1});
    }
    if (t >= kBlendSeconds) break;
    co_await eng::nextFrame();
  }
  SetPotColour(to);
  if ((s = swirl.get())) s->object().setActive(false);
  blending_ = false;
  mixed = true;
  canReset = true;
  SayColour(to);
}

eng::Routine Controller::HidePaintBucket(eng::Ref<eng::Object> go, bool firstCol) {
  if (eng::Object* cup = go.get()) cup->setActive(false);
  hiding_ = go;
  co_await eng::waitSeconds(kHideDelay);
  setActive(paint, false);
  canPick = firstCol;
  // The finger may have let go of the cup meanwhile, and that took it away already.
  if (eng::Object* cup = go.get()) cup->destroy();
  hiding_ = {};
}

void Controller::StopPour() {
  stopRoutine(fillRoutine_);
  stopRoutine(blendRoutine_);
  stopRoutine(hideRoutine_);
  if (eng::Object* cup = hiding_.get()) cup->destroy();
  hiding_ = {};
  blending_ = false;
  if (eng::SpriteRenderer* s = swirl.get()) s->object().setActive(false);
  setActive(paint, false);
}

void Controller::CleanMix() {
  if (eng::SpriteRenderer* sr = spriteOf(colorMix)) {
    sr->color = resetMix;
    sr->sortingOrder = 2;
  }
  setActive(paint, false);
}

void Controller::ResetPot() {
  if (!canReset || gameFinished || transitionMode) return;
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
  // A pour under way ends here: its blend would tint the emptied pot again and its last step
  // would take picking away.
  StopPour();
  CleanMix();
  canPick = true;
  if (handActive()) {
    translateHand = false;
    handOnCheck_ = false;
    Hand();
  }
}

void Controller::CheckMix() {
  if (gameFinished || transitionMode) return;
  const eng::Color pot = PotColour();
  if (pot == yellow || pot == red || pot == blue || pot == white || pot == resetMix) {
    if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->duckError);
    eng::log::warn("COLORMIX NOT MIXED!!");
    seams::sound().PlayNarration("ColorCreator_TwoColours");
    // With the buckets closed (the same paint twice), the way on is the reset button.
    if (!canPick && reset) startRoutine(Nudge(reset));
    return;
  }
  deleteHand = true;
  // The cup of the second paint may still be on its way out; it must not close the buckets
  // after this check has opened them.
  StopPour();
  Main* m = Main::Instance();
  if (CompareColors(TargetColour(), pot)) {
    ++itDone;
    if (m) {
      m->OnAnswerGoodLevel(this);
      m->OnAnswerGoodCoinLevel(this);
    }
    React("ok");
    seams::rewards().StarsExplosionAt(60, transform().position(), {0.5f, 30}, {0.5f, 1}, {1, 1});
    if (itDone == iterations) {
      End(true);
    } else {
      ChangeMixToObtain();
    }
  } else {
    if (m) m->OnAnswerWrongLevel(this);
    React("wrong");
    SayTarget();
  }
  CleanMix();
  if (!gameFinished) canPick = true;
}

void Controller::Update2() {
  if (translateHand && canPick) HandOrder();
  // The hand taps the check button once the pot holds the colour: one call, since every call
  // starts the tapping over.
  if (handActive() && !handOnCheck_ && CompareColors(PotColour(), TargetColour()) && check) {
    hand->Click(eng::Vec3{at(check), 0});
    handOnCheck_ = true;
  }
  // Editing aid: Space empties the pot.
  if (eng::input().keyDown(eng::Key::Space) && eng::Engine::current().settings().developer) SetPotColour(resetMix);
  if (deleteHand && handActive()) {
    hand->StopHand();
    hand->object().setActive(false);
    deleteHand = false;
  }
  for (const auto& b : bucket)
    if (eng::SpriteRenderer* sr = spriteOf(b)) sr->color = canPick ? eng::Color::white() : inactive;
}

void Controller::End2() {
  // Only the developer's W ends the game in the middle of a pour or a drag.
  StopPour();
  if (eng::Object* cup = MixColors::goRef.get()) cup->destroy();
  canPick = false;
  for (const auto& b : bucket)
    if (eng::SpriteRenderer* sr = spriteOf(b)) sr->color = inactive;
}

void Controller::Restart2() {
  ManagerScenes::LoadScene("ColorCreator");
  seams::sound().StopType(SoundEffect);
}

void Controller::Talk(float seconds) {
  if (seconds <= 0 || !nilo) return;
  talkLeft_ += seconds;
  if (!talking_) startRoutine(TalkFor());
}

eng::Routine Controller::TalkFor() {
  // Nilo talks while the narration lasts; a cheer or a shake of the head plays out first.
  talking_ = true;
  while (talkLeft_ > 0) {
    eng::SkeletonAnimation* rig = nilo ? nilo->get<eng::SkeletonAnimation>() : nullptr;
    if (rig && rig->state().current(0) == "idle") rig->setAnimation(0, "talk", true);
    co_await eng::nextFrame();
    talkLeft_ -= eng::time().deltaTime();
  }
  talkLeft_ = 0;
  talking_ = false;
  if (eng::SkeletonAnimation* rig = nilo ? nilo->get<eng::SkeletonAnimation>() : nullptr)
    if (rig->state().current(0) == "talk") rig->setAnimation(0, "idle", true);
}

void Controller::React(const char* animation) {
  talkLeft_ = 0;  // what was being said is over; what follows the reaction is added after it
  eng::SkeletonAnimation* rig = nilo ? nilo->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  rig->setAnimation(0, animation, false);
  rig->addAnimation(0, "idle", true, 0);
}

eng::Routine Controller::Nudge(eng::Ref<eng::Object> button) {
  const float s0 = button ? button->transform().localScale().x : 1.f;
  for (float t = 0; t < 1.2f; t += eng::time().deltaTime()) {
    eng::Object* b = button.get();
    if (!b) co_return;
    const float s = s0 * (1 + 0.18f * std::abs(std::sin(t * 3.14159265f / 0.6f)));
    b->transform().setLocalScale(eng::Vec3{s, s, 1});
    co_await eng::nextFrame();
  }
  if (eng::Object* b = button.get()) b->transform().setLocalScale(eng::Vec3{s0, s0, 1});
}

}  // namespace ColorCreator

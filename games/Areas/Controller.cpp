/*
 * Runs the painting game from the transition to the last picture. ShowToPaint puts a picture on
 * the easel and resets the palette, SelectColor picks a paint, PaintArea applies it, and
 * CheckColors judges the result; HideDots then brings the next picture. prefInstance,
 * templateActive and selectedColor describe the picture in play, and areas() reads the painters
 * afresh from its children. locked_ is held from a right answer until the next picture is ready,
 * so that painting and checking are ignored meanwhile.
 */
#include "games/Areas/Controller.h"

#include <algorithm>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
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
#include "games/Areas/CheckButton.h"
#include "games/Areas/PaletteButton.h"
#include "games/Areas/Painter.h"

namespace Areas {

void Controller::awake() {
  // These references are static, one per class, so the controller that woke last is the one that
  // painters and buttons talk to.
  Painter::controller = *this;
  PaletteButton::controller = *this;
  CheckButton::controller = *this;
  selectedColor = -1;
  // A scene never won plays its first visit: the hand shows the way and wrong paint does not stick.
  Main* m = Main::Instance();
  // With no Main to ask, the game counts as not yet won and plays as a first visit.
  firstTime = !(m && m->IsWon(gameID));
  if (firstTime)
    if (eng::Object* h = canvasHand.get()) h->setActive(true);
}

// Gives null for a picture or colour out of range, -1 included. The pointer leads into templates,
// so it must not be kept across a change to those lists.
const eng::Color* Controller::colorOf(int picture, int index) const {
  if (picture < 0 || picture >= static_cast<int>(templates.size())) return nullptr;
  const std::vector<eng::Color>& colors = templates[static_cast<std::size_t>(picture)].colors;
  if (index < 0 || index >= static_cast<int>(colors.size())) return nullptr;
  return &colors[static_cast<std::size_t>(index)];
}

// Collects direct children only, in hierarchy order, skipping those without a Painter. The order
// matters: Start2 sends the hand to the first one. The list is empty while no picture is shown.
std::vector<Painter*> Controller::areas() const {
  std::vector<Painter*> out;
  if (eng::Object* picture = prefInstance.get())
    for (std::size_t i = 0; i < picture->childCount(); ++i)
      if (Painter* p = picture->child(i)->get<Painter>()) out.push_back(p);
  return out;
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

// Moves in a straight line from the starting scale and place to scale 0.75 at the parent's origin.
// From scale 0.3 and x 300, halfway gives 0.525 and 150. It stops early when transitionMode ends,
// and the object is looked up each frame because it may be destroyed between frames.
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
  if (ProgressBarUI* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  ShowToPaint();
  // The hand taps the paint of the first area, travels to the area and taps it, again and again.
  Hand* h = hand.get();
  // Read after ShowToPaint, since there are no painters before a picture is on the easel.
  const std::vector<Painter*> painters = areas();
  if (h && h->isActiveAndEnabled() && !painters.empty()) {
    const int paint = painters.front()->correctColor;
    const eng::SpriteRenderer* button =
        paint >= 0 && paint < static_cast<int>(colorButtons.size()) ? colorButtons[static_cast<std::size_t>(paint)].get() : nullptr;
    if (button)
      h->ClickTravelClick(eng::Vec3{button->transform().position().xy(), 0}, eng::Vec3{painters.front()->SpotWorld(), 0});
  }
  float talk = 0;
  if (!instructionSound.empty()) talk = seams::sound().PlayNarration(instructionSound.name).value_or(0.f);
  // A narration that is absent or gives no length leaves talk at 0, and then the talking animation
  // is not started, as nothing would time its end.
  if (talk > 0) {
    Suvi("talk");
    talkRoutine_ = startRoutine(TalkFor(talk));
  }
}

void Controller::ShowToPaint() {
  const int count = static_cast<int>(templates.size());
  if (count == 0) {
    eng::log::error("Areas: there is no picture to paint");
    return;
  }
  std::vector<int> fresh;
  for (int a = 0; a < count; ++a)
    if (!templates[static_cast<std::size_t>(a)].played) fresh.push_back(a);
  if (fresh.empty()) {
    // Fewer pictures than a game needs: they come round again, the one just painted last.
    eng::log::warn("Areas: all {} pictures have been shown in this game; they are shown again", count);
    for (int a = 0; a < count; ++a) {
      // Only the current picture stays marked, so it is not drawn twice running: with three
      // pictures and 1 active, fresh becomes 0 and 2. A lone picture must not be marked, or fresh
      // would stay empty and the draw below would have nothing to choose from.
      templates[static_cast<std::size_t>(a)].played = a == templateActive && count > 1;
      if (!templates[static_cast<std::size_t>(a)].played) fresh.push_back(a);
    }
  }
  // A first visit starts with picture 0; after that (or once it is shown) the draw is among the
  // pictures not shown yet, so it always ends.
  const bool first = firstTime && !templates[0].played;
  const int a = first ? 0 : fresh[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(fresh.size())))];
  ToPaint& picture = templates[static_cast<std::size_t>(a)];
  eng::Object* parent = frame.get();
  if (!picture.template_) {
    eng::log::error("Areas: picture {} has nothing to make it", a);
    return;
  }
  eng::Object& shown = eng::instantiate(picture.template_, parent, parent ? parent->transform().position() : eng::Vec3{});
  shown.transform().setLocalRotation(0);
  // This must be set before areas() is called below, and templateActive before
  // UpdatePaletteColors, because each reads the new value.
  prefInstance = shown;
  templateActive = a;
  picture.played = true;
  for (Painter* p : areas()) p->owner = a;
  UpdatePaletteColors();
}

void Controller::UpdatePaletteColors() {
  const std::vector<eng::Color>* colors = templateActive >= 0 ? &templates[static_cast<std::size_t>(templateActive)].colors : nullptr;
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    eng::SpriteRenderer* button = colorButtons[i].get();
    if (!button) continue;
    // A button beyond the picture's palette has no colour to give: it is put away.
    const bool used = colors && i < colors->size();
    button->object().setActive(used);
    if (!used) continue;
    button->color = (*colors)[i];
    button->transform().setLocalScale(1.f);
    if (eng::Object* halo = button->object().find("Halo")) halo->setActive(false);
  }
  // A new picture starts with no paint chosen, and PaintArea ignores touches until SelectColor
  // sets one.
  selectedColor = -1;
}

void Controller::SelectColor(int i) {
  if (transitionMode || templateActive < 0) return;  // no picture on the easel yet
  // The index must fit both the picture's colours and the row of buttons. A refused choice returns
  // before anything is changed, so the earlier paint stays selected.
  const eng::Color* colour = colorOf(templateActive, i);
  if (!colour || i >= static_cast<int>(colorButtons.size())) {
    eng::log::warn("Areas: there is no colour {} on this picture's palette; nothing is chosen", i);
    return;
  }
  // All buttons are put back first, so only the new choice is left enlarged with its halo on.
  for (const auto& ref : colorButtons)
    if (eng::SpriteRenderer* button = ref.get()) {
      button->transform().setLocalScale(1.f);
      if (eng::Object* halo = button->object().find("Halo")) halo->setActive(false);
    }
  seams::sound().PlayEffect(colorClick);
  eng::SpriteRenderer* chosen = colorButtons[static_cast<std::size_t>(i)].get();
  if (chosen) {
    chosen->transform().setLocalScale(kSelectedScale);
    if (eng::Object* halo = chosen->object().find("Halo")) halo->setActive(true);
  }
  selectedColor = i;
  // The colour's name, at once: a child who picks another colour hears the new one.
  const std::vector<std::string>& names = templates[static_cast<std::size_t>(templateActive)].colorNames;
  if (static_cast<std::size_t>(i) < names.size() && !names[static_cast<std::size_t>(i)].empty()) {
    seams::sound().StopType(SoundNarration);
    seams::sound().PlayNarration(names[static_cast<std::size_t>(i)]);
  }
}

// Applies the chosen paint whether it is right or wrong; judging is left to Update2 on a first
// visit and to CheckColors. The colour comes from the palette of the picture that owns the area,
// and isPainted is set only once the fill has really changed.
void Controller::PaintArea(Painter& area) {
  if (gameFinished || transitionMode || locked_ || selectedColor < 0) return;
  const eng::Color* colour = colorOf(area.owner, selectedColor);
  eng::SpriteRenderer* fill = area.render.get();
  if (!colour || !fill) return;
  fill->color = *colour;
  PlayAreaSound();
  area.isPainted = true;
}

void Controller::Update2() {
  const std::vector<Painter*> painters = areas();
  if (firstTime && !locked_) {
    // Until one area is right, a wrong colour is wiped at once (Suvi shakes her head at it).
    bool right = false, wiped = false;
    for (Painter* p : painters) {
      // Read before PaintedCorrectly, which wipes wrong paint. An area that was never painted is
      // not right either, but must not make Suvi shake her head.
      const bool painted = p->isPainted;
      if (p->PaintedCorrectly())
        right = true;
      else
        wiped = wiped || painted;
    }
    if (wiped) Suvi("wrong");
    if (right) {
      if (eng::Object* h = canvasHand.get()) h->setActive(false);
      // Ends the first-visit help for good: this block no longer runs, so wrong paint now stays
      // until the check button is pressed.
      firstTime = false;
      if (!dotsNarration.empty()) seams::sound().PlayNarration(dotsNarration);
    }
  }
  Hand* h = hand.get();
  // The hand has to be hidden for this to start, and showing it makes the test false next time, so
  // the narration is not restarted every frame. Once DestroyHand has run there is no hand and the
  // hint stays away.
  if (h && !painters.empty() && IsAllAreasColored(painters) && !h->object().activeSelf()) {
    // Every area has paint: the hand shows the check button.
    h->object().setActive(true);
    if (const eng::Object* button = check.get()) h->Click(eng::Vec3{button->transform().position().xy(), 0});
    if (!checkNarration.empty()) seams::sound().PlayNarration(checkNarration);
  }
  if (eng::Engine::current().settings().developer && eng::input().keyDown(eng::Key::A)) DebugNext();
}

// An empty list would count as all painted, which is why Update2 tests for that first.
bool Controller::IsAllAreasColored(const std::vector<Painter*>& paint) {
  return std::all_of(paint.begin(), paint.end(), [](const Painter* p) { return p && p->isPainted; });
}

// Clears the references as well, so later code sees no hand. CheckColors calls this for right and
// wrong answers alike, so the hand's help ends with the first check.
void Controller::DestroyHand() {
  if (eng::Object* h = canvasHand.get()) h->destroy();
  if (Hand* h = hand.get()) h->object().destroy();
  canvasHand = {};
  hand = {};
}

void Controller::CheckColors() {
  // Once a picture is right, nothing counts until the next one is on the easel: a second press
  // while it waits would count it twice.
  if (gameFinished || transitionMode || locked_ || !prefInstance) return;
  bool right = true;
  for (Painter* p : areas()) right = p->PaintedCorrectly() && right;  // every area is tested, so every wrong one is wiped
  DestroyHand();
  Main* m = Main::Instance();
  if (!right) {
    if (m) m->OnAnswerWrongLevel(this);
    Suvi("wrong");
    return;
  }
  ++iterationsDone;
  // Set before HideDots starts, which releases it once the next picture is up.
  locked_ = true;
  // The bar takes a fraction: one picture done out of four gives 0.25.
  if (ProgressBarUI* bar = progressBar.get()) bar->SetAmount(static_cast<float>(iterationsDone) / static_cast<float>(iterations));
  Suvi("ok");
  // The last picture ends the game through End and is not also reported through OnAnswerGoodLevel.
  const bool last = iterationsDone >= iterations;
  if (last) End(true);
  if (m) seams::sound().PlayEffect(m->scorePointsSound);
  seams::rewards().StarsExplosion(80, {10, 20}, {1, 3}, {0.3f, 1});
  startRoutine(HideDots());
  if (!last && m) m->OnAnswerGoodLevel(this);
}

// Hides the last child of the finished picture, pauses, then swaps the picture for the next. After
// the final one it stops early, leaving the picture on the easel and locked_ set.
eng::Routine Controller::HideDots() {
  if (eng::Object* picture = prefInstance.get())
    if (picture->childCount() > 0) picture->child(picture->childCount() - 1)->setActive(false);
  co_await eng::waitSeconds(kNextPictureSeconds);
  if (iterationsDone >= iterations) co_return;
  if (eng::Object* picture = prefInstance.get()) picture->destroy();
  ShowToPaint();
  // Released last, so no touch or check can act while the pictures are being exchanged.
  locked_ = false;
}

void Controller::AreaPainted() {
  PlayAreaSound();
  DestroyHand();
}

void Controller::PlayAreaSound() {
  if (areaSound.empty()) return;
  seams::sound().PlayEffect(areaSound[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(areaSound.size())))]);
}

// Swaps the picture without counting it or moving the bar. It is refused while locked_, since
// HideDots is then about to make the swap itself.
void Controller::DebugNext() {
  if (locked_ || iterationsDone >= static_cast<int>(templates.size())) return;
  if (eng::Object* picture = prefInstance.get()) picture->destroy();
  ShowToPaint();
}

eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  Suvi("idle");
}

// Idle and talk loop and leave the talk timer alone, which lets TalkFor call this for its own
// ending. Any other animation plays once with idle queued after it, and stops the timer first so
// that its idle does not cut the reaction short.
void Controller::Suvi(const char* animation) {
  eng::SkeletonAnimation* rig = suviAnim ? suviAnim->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  const std::string name = animation;
  if (name == "idle" || name == "talk") {
    rig->setAnimation(0, name, true);
    return;
  }
  stopRoutine(talkRoutine_);
  rig->setAnimation(0, name, false);
  rig->addAnimation(0, "idle", true, 0);
}

// Loads the whole scene anew, so the counters and the played marks need no resetting here.
void Controller::Restart2() {
  seams::sound().StopType(SoundEffect);
  ManagerScenes::LoadScene("Areas");
}

}  // namespace Areas

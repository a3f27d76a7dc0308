/*
 * Runs a tracing game: it draws letters, opens their pointers one by one, turns finger movement
 * into paint and judges it. Next2 puts a letter up, a press reported to NextPointer opens a
 * section, and Update2 paints and starts GoBack when needRedo is set. The last pointer leads to
 * LetterFinished, which schedules the next letter or the end. index, canPaint, needRedo and
 * positions carry the state between these steps, and busy() holds NextPointer off while a
 * rejection or a change of letter is under way.
 */
#include "games/Tracing/Controller.h"

#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "components/ProgressBar.h"
#include "components/Routines.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/Tracing/Letters.h"
#include "games/Tracing/Pointers.h"
#include "games/Tracing/StrokeLayout.h"
#include "games/Tracing/Trail.h"

namespace Tracing {
namespace {

/// Gap filling halves a jump until its pieces are this short at the least, so it always ends.
constexpr float kFinestGap = 0.01f;
/// The direction is judged over this many recorded points.
constexpr std::size_t kDirectionWindow = 10;

eng::Vec2 positionOf(const eng::Ref<Pointers>& p) {
  const Pointers* q = p.get();
  return q ? q->transform().position().xy() : eng::Vec2{};
}

}  // namespace

void Controller::awake() {
  Pointers::controller = this;
  Letters::controller = this;
  // A negative count would turn into a huge size, hence the max. -1 marks a step that has no
  // letter yet.
  itemIndexUsed.assign(static_cast<std::size_t>(std::max(iterations, 0)), -1);
}

void Controller::onDestroy() {
  // Another controller may have woken since and taken these shared references over; clearing them
  // then would cut off its letters.
  if (Pointers::controller.get() == this) Pointers::controller = {};
  if (Letters::controller.get() == this) Letters::controller = {};
}

Letters* Controller::letter() const { return itemUsing ? itemUsing->get<Letters>() : nullptr; }

Pointers* Controller::activePointer() const {
  // index equals the number of pointers once the last one is reached, so null is a normal answer
  // after a finished letter.
  if (index < 0 || index >= static_cast<int>(pointers.size())) return nullptr;
  return pointers[static_cast<std::size_t>(index)].get();
}

// ---- the transition picture -------------------------------------------------------------------

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  // Scale runs evenly to 0.75 while x and y run to 0: from scale 1, halfway gives 0.875. f stays
  // below 1, so the picture stops just short of the end values. A duration of zero skips the loop
  // and with it the division.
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

// ---- the letters of a game --------------------------------------------------------------------

void Controller::Start2() {
  if (ProgressBar* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  counterLetters = 0;
  itemIndexUsed.assign(static_cast<std::size_t>(std::max(iterations, 0)), -1);
  if (items.empty()) {
    eng::log::error("Tracing: there is no letter to trace; the game cannot start");
    return;
  }
  // The instruction comes first, then the letter's name: both are queued on the narration.
  if (auto length = seams::sound().PlayNarration(instructionSound.name)) talkSeconds_ += *length;
  Next();
}

void Controller::Next2() {
  LoadItem();
  ShowHand();
  if (Letters* l = letter())
    if (auto length = seams::sound().PlayNarration(l->clip)) talkSeconds_ += *length;
  // The instruction from Start2 and the letter's name add up to one talking spell. An older spell
  // is stopped first, or its end would switch to idle in the middle of this one. The sum is then
  // zeroed so the next letter counts only its own name.
  if (talkSeconds_ > 0) {
    stopRoutine(talking_);
    talking_ = startRoutine(Talk(talkSeconds_));
  }
  talkSeconds_ = 0;
}

int Controller::DrawLetter() {
  const int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  const std::size_t step = static_cast<std::size_t>(std::max(counterLetters, 0));
  const std::size_t earlier = std::min(step, itemIndexUsed.size());
  // Holds a letter only when LoadItem runs again for the same step, as the Space key makes it do;
  // otherwise it is -1 and excludes nothing.
  const int replaced = step < itemIndexUsed.size() ? itemIndexUsed[step] : -1;  // a letter swapped for another
  auto usedBefore = [&](int k) { return std::find(itemIndexUsed.begin(), itemIndexUsed.begin() + static_cast<std::ptrdiff_t>(earlier), k) != itemIndexUsed.begin() + static_cast<std::ptrdiff_t>(earlier); };
  // Drawn from the letters not traced yet this game, so the draw never has to try again.
  std::vector<int> pool;
  // With five letters and steps 0 and 1 holding 3 and 0, step 2 draws from 1, 2 and 4.
  for (int k = 0; k < n; ++k)
    if (!usedBefore(k) && k != replaced) pool.push_back(k);
  if (pool.empty()) {
    // Fewer letters than the game asks for: they come round again, though never the same
    // letter twice in a row while there is another.
    if (!repeatsLogged_) eng::log::warn("Tracing: letters to draw from: {}, for a game of {}; some come round again", n, iterations);
    repeatsLogged_ = true;
    const int previous = earlier > 0 ? itemIndexUsed[earlier - 1] : -1;
    for (int k = 0; k < n; ++k)
      if (k != previous && k != replaced) pool.push_back(k);
    // Happens with a single letter, or with two when one is the previous letter and the other is
    // being replaced. All are let back in, because the draw below needs a pool that is not empty.
    if (pool.empty())
      for (int k = 0; k < n; ++k) pool.push_back(k);
  }
  return pool[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(pool.size())))];
}

bool Controller::WrongLetter() const {
  const std::size_t step = static_cast<std::size_t>(counterLetters);
  if (step >= itemIndexUsed.size()) return false;
  for (std::size_t i = 0; i < step; ++i)
    if (itemIndexUsed[i] == itemIndexUsed[step]) return true;
  return false;
}

void Controller::LoadItem() {
  positions.clear();
  const int k = DrawLetter();
  if (k < 0) return;
  const std::size_t step = static_cast<std::size_t>(std::max(counterLetters, 0));
  // The step can lie past the size set from iterations, for example when that is 0; growing the
  // list keeps the write in range.
  if (step >= itemIndexUsed.size()) itemIndexUsed.resize(step + 1, -1);
  itemIndexUsed[step] = k;
  eng::Object& l = eng::instantiate(items[static_cast<std::size_t>(k)], &object());
  itemUsing = l;
  pointers.clear();
  // Entries keep the order of the letter's children, and index counts in that order. An entry can
  // be null, so its users test it first.
  for (std::size_t i = 0; i < l.childCount(); ++i) pointers.emplace_back(l.child(i)->get<Pointers>());
  index = 0;
  needRedo = canPaint = buttPressed = false;
  firstPoint = true;
  touchOnLetter_ = false;
  for (std::size_t i = 0; i < pointers.size(); ++i)
    if (Pointers* p = pointers[i].get()) p->object().setActive(i == 0);
}

void Controller::RemoveItem() {
  if (Trail* t = brushParent.get()) t->Clear();
  if (eng::Object* l = itemUsing.get()) l->destroy();
  // Cleared at once, so a GoBack still waiting finds that its letter is gone and leaves the new
  // one alone.
  itemUsing = {};
  pointers.clear();
  positions.clear();
}

void Controller::ShowHand() {
  eng::Object* h = hand.get();
  Hand* demo = h ? h->get<Hand>() : nullptr;
  if (!demo) return;
  std::vector<Pair> path;
  for (const eng::Ref<Pointers>& p : pointers)
    if (p) path.push_back({eng::Vec3{positionOf(p), 0}, p->pointerType == PointerType::EndPointer});
  // What the hand really traces: the lifts between strokes are skipped.
  float traced = 0;
  // With pointers A, B (end), C, D (end), the steps A-B and C-D count and the lift B-C does not.
  // The step into the last point counts whatever the flag before it.
  for (std::size_t i = 1; i < path.size(); ++i)
    if (!path[i - 1].jump || i + 1 == path.size()) traced += eng::Vec2::distance(path[i - 1].pos.xy(), path[i].pos.xy());
  if (path.size() < 2 || !(traced > 0.01f)) {
    // A pass with nothing to trace would come round again within its own frame, for ever.
    const Letters* l = letter();
    eng::log::warn("Tracing: the letter '{}' gives the hand no way to trace; the hand is not shown", l ? l->character : "?");
    demo->StopHand();
    h->setActive(false);
    return;
  }
  h->setActive(true);
  eng::Camera* cam = eng::Camera::main();
  // The width of one pixel in world units turns handSpeed into world speed: at 0.01 units a pixel,
  // 300 pixels a second become 3 units.
  const float unitsPerPixel = cam ? eng::Vec2::distance(cam->screenToWorld({0, 0}), cam->screenToWorld({1, 0})) : 0.01f;
  demo->HoldAndTrace(std::move(path), handSpeed * unitsPerPixel, 0);
}

// ---- painting ---------------------------------------------------------------------------------

bool Controller::Approximately(eng::Vec3 me, eng::Vec3 other, float allowedDifference) {
  return std::fabs(me.x - other.x) <= allowedDifference && std::fabs(me.y - other.y) <= allowedDifference;
}

void Controller::CreatePoint(eng::Vec3 pos) {
  if (Trail* t = brushParent.get()) t->AddDot(pos.xy());
}

void Controller::CreateMiddlePoint(eng::Vec3 initialPos, eng::Vec3 lastPos) {
  // Each call lays the halfway dot and goes into both halves while a half is still too long. With
  // maxDistance 1 and a jump of 3, the dot at 1.5 leaves halves of 1.5, so dots follow at 0.75 and
  // 2.25; their halves of 0.75 end it.
  const eng::Vec3 mid = (initialPos + lastPos) * 0.5f;
  CreatePoint(mid);
  if (eng::Vec3::distance(initialPos, mid) > std::max(maxDistance, kFinestGap) && !firstPoint) {
    CreateMiddlePoint(initialPos, mid);
    CreateMiddlePoint(mid, lastPos);
  }
}

void Controller::ChangeColor(eng::Color color) {
  if (Trail* t = brushParent.get()) t->SetColor(color);
}

void Controller::Update2() {
  eng::Engine& engine = eng::Engine::current();
  const eng::Input& in = engine.input();
  eng::Camera* cam = eng::Camera::main();
  const Letters* l = letter();
  const eng::Vec3 finger{cam ? cam->screenToWorld(in.pointerPosition(0)) : eng::Vec2{}, 0};
  // A new touch counts from where it lands: off the letter it waits until it slides on.
  if (in.pointerDown(0)) touchOnLetter_ = cam && l && l->Contains(finger.xy());
  if (cam && l && in.pointerHeld(0) && canPaint) {
    // Only the change from on to off the letter rejects. A finger that stays off has
    // touchOnLetter_ false and neither paints nor rejects again.
    if (l->Contains(finger.xy())) {
      touchOnLetter_ = true;
    } else if (touchOnLetter_) {
      touchOnLetter_ = false;
      RedoSection();
    }
    if (touchOnLetter_) Paint(finger);
    // Tested after painting, since both RedoSection and Paint can set it within this same update.
    if (needRedo) startRoutine(GoBack());
  }
  // Editing aid: another letter for the same step.
  if (engine.settings().developer && in.keyDown(eng::Key::Space) && itemUsing && !busy()) {
    // LoadItem does not take the old letter or its paint away, so RemoveItem has to come first.
    RemoveItem();
    LoadItem();
    ShowHand();
  }
  // canPaint is switched on after the painting above, so a newly pressed stroke paints from the
  // next update. Until buttPressed is cleared here, RedoSection ignores straying.
  if (buttPressed) {
    canPaint = true;
    buttPressed = false;
  }
}

void Controller::Paint(eng::Vec3 p) {
  // positions is emptied for each new section, so its first point has no earlier one to fill a gap
  // from.
  if (positions.empty()) {
    CreatePoint(p);
    firstPoint = false;
    positions.push_back(p);
    return;
  }
  // positions[0] is the newest point. A finger that hardly moves records nothing, which keeps its
  // jitter out of the direction test.
  if (Approximately(positions[0], p, minDistance)) return;
  const eng::Vec3 last = positions[0];
  CreatePoint(p);
  if (eng::Vec3::distance(p, last) > maxDistance && !firstPoint) CreateMiddlePoint(p, last);
  positions.insert(positions.begin(), p);
  // The tenth point triggers the test and the oldest is then dropped, leaving nine, so from there
  // on every recorded point is judged over a sliding window.
  if (positions.size() == kDirectionWindow) {
    // The finger's way over the window: the sum of its steps, the newest point minus the oldest.
    const eng::Vec2 d = (positions.front() - positions.back()).xy();
    // With expectDir (1, 0) and maxAngle 70, a way of (1, 1) is 45 degrees off and passes, while
    // (0, 1) is 90 degrees off and rejects the section.
    if (angleBetween(expectDir.xy(), d) > maxAngle) needRedo = true;
    positions.pop_back();
  }
}

void Controller::RedoSection() {
  if (!buttPressed) needRedo = true;
}

// ---- reaching pointers ------------------------------------------------------------------------

void Controller::Activate(int i) {
  if (i < 0 || i >= static_cast<int>(pointers.size())) return;
  Pointers* p = pointers[static_cast<std::size_t>(i)].get();
  if (!p) return;
  p->object().setActive(true);
  if (p->pointerType != PointerType::EndPointer && i + 1 < static_cast<int>(pointers.size())) {
    // Its arrow points at the pointer after it.
    const eng::Vec2 to = positionOf(pointers[static_cast<std::size_t>(i) + 1]) - positionOf(pointers[static_cast<std::size_t>(i)]);
    // An arrow at rotation 0 points along +x; a next pointer straight above gives 90 degrees.
    p->transform().setLocalRotation(std::atan2(to.y, to.x) * eng::kRadToDeg);
  }
}

void Controller::NextPointer(bool isClicked) {
  if (!canPaint && !isClicked) return;  // a stroke begins only with a press
  Pointers* current = activePointer();
  if (!current || busy()) return;
  seams::sound().PlayEffect(pointerSound);
  // The last pointer of the chain ends the stroke whatever its type, because there is no pointer
  // after it to take a direction from.
  const bool strokeEnds = current->pointerType == PointerType::EndPointer || index + 1 >= static_cast<int>(pointers.size());
  if (strokeEnds) {
    firstPoint = true;
    canPaint = false;
  } else {
    expectDir = eng::Vec3{(positionOf(pointers[static_cast<std::size_t>(index) + 1]) - positionOf(pointers[static_cast<std::size_t>(index)])).normalized(), 0};
    buttPressed = true;
    // Each section paints into its own zone, which lets GoBack remove that section alone.
    if (Trail* t = brushParent.get()) t->NewZone("Zone " + std::to_string(index));
  }
  current->object().setActive(false);
  ++index;
  if (index < static_cast<int>(pointers.size())) {
    Activate(index);
    positions.clear();
  } else {
    LetterFinished();
  }
  // Reaching the pointer wins over a rejection raised on the way and not yet acted on.
  needRedo = false;
}

void Controller::LetterFinished() {
  // Raised first, because the progress bar and the test for more letters below count this letter
  // as done: after the first of four the bar shows 0.25.
  ++counterLetters;
  seams::rewards().StarsExplosion(42, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  React("ok");
  if (ProgressBar* bar = progressBar.get())
    bar->SetAmount(iterations > 0 ? static_cast<float>(counterLetters) / static_cast<float>(iterations) : 1.f);
  // The hand shows the first letter only.
  if (eng::Object* h = hand.get()) h->destroy();
  hand = {};
  // Only NextLabel clears this. After the last letter it stays set, so NextPointer does nothing
  // while the end is on its way.
  betweenLetters_ = true;
  if (counterLetters < iterations)
    startRoutine(NextLabel());
  else
    startRoutine(Mossbright::Routines::Do(0.42f, [this] {
      if (!gameFinished) End(true);
    }));
}

eng::Routine Controller::NextLabel() {
  co_await eng::waitSeconds(2);
  betweenLetters_ = false;
  if (gameFinished) co_return;
  // The finished letter stays in view during the wait and goes just before its successor is asked
  // for.
  RemoveItem();
  Next();
}

eng::Routine Controller::GoBack() {
  rejecting_ = true;
  canPaint = needRedo = false;
  firstPoint = true;
  // Letter and section are noted before the wait, because the letter can be replaced during it;
  // the section is reopened only if the same letter is still up.
  const eng::Ref<eng::Object> rejected = itemUsing;
  const int section = index;
  if (Pointers* p = activePointer()) p->object().setActive(false);
  positions.clear();
  ChangeColor(errorColor);
  React("wrong");
  if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
  co_await eng::waitSeconds(1);
  if (rejected && itemUsing == rejected) {
    if (Trail* t = brushParent.get()) t->RemoveLastZone();
    ChangeColor(rightColor);
    // index names the pointer to reach, so the section began one before it: rejected on the way to
    // pointer 3, the child presses pointer 2 again. canPaint is off by now, so sliding onto it is
    // not enough.
    index = std::max(section - 1, 0);
    Activate(index);  // the section's first pointer, to be pressed again
  }
  // Outside the test above, so that a letter swapped during the wait does not leave busy() true.
  rejecting_ = false;
  co_await eng::nextFrame();
}

// ---- Suvi -------------------------------------------------------------------------------------

void Controller::React(const char* animation) {
  // A running Talk would set idle when its time is up and cut the reaction short, so it is stopped
  // before the animation changes.
  stopRoutine(talking_);
  talking_ = {};
  auto* rig = suviAnim ? suviAnim->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  rig->setAnimation(0, animation, false);
  rig->addAnimation(0, "idle", true);
}

eng::Routine Controller::Talk(float seconds) {
  if (auto* rig = suviAnim ? suviAnim->get<eng::SkeletonAnimation>() : nullptr) rig->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(seconds);
  // The rig is looked up afresh, as it may have gone during the wait.
  if (auto* rig = suviAnim ? suviAnim->get<eng::SkeletonAnimation>() : nullptr) rig->setAnimation(0, "idle", true);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Tracing"); }

}  // namespace Tracing

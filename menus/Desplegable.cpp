/*
 * Runs a fold-out menu in which an entry is a pair: a place-holder that the grid lays out and a
 * visible button that glides to it. Callback switches between Expand and Collapse, which show or
 * hide the place-holders and start the glides; Background then moves the panel to the last active
 * place-holder, so it has to follow that change. Level events fold the entries without a glide and
 * swap the options button for the return button. ResizeDisplay comes before all this, because it
 * measures the offset and height that Background uses.
 */
#include "menus/Desplegable.h"

#include <algorithm>
#include <cctype>

#include "components/Utils.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Profile.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Lenguage.h"
#include "menus/ParentsCorner.h"
#include "presentation/GridLayoutResize.h"

namespace {

void setShown(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* p = o.get()) p->setActive(on);
}

// No value means the object is gone, which callers must tell apart from an object standing at (0,
// 0).
std::optional<eng::Vec2> placeOf(const eng::Ref<eng::Object>& o) {
  if (eng::Object* p = o.get()) return eng::RectTransform::of(*p).anchoredPosition();
  return std::nullopt;
}

void moveTo(const eng::Ref<eng::Object>& o, eng::Vec2 at) {
  if (eng::Object* p = o.get()) eng::RectTransform::of(*p).setAnchoredPosition(at);
}

}  // namespace

void Desplegable::OnAwakeCallback() {
  inGame = false;
  collapsed = true;
  Level::OnStart.subscribe(this, [this](Level* l) { OnStartLevel(l); });
  Level::OnEnd.subscribe(this, [this](Level* l) { OnEndLevel(l); });
  Level::OnRestart.subscribe(this, [this](Level* l) { OnReplayLevel(l); });
  Menu::Lenguage::OnLenguageChange.subscribe(this, [this](const std::string& code) { OnLanguageChange(code); });
  subscribed_ = true;
  auto& profile = seams::profile();
  if (profile.Ready()) {
    OnLanguageChange(profile.Language());
  } else {
    profile.SubscribeDataLoad(this, [this] {
      // The first load is enough; later language changes arrive through OnLenguageChange.
      seams::profile().UnsubscribeDataLoad(this);
      OnLanguageChange(seams::profile().Language());
    });
  }
  // The sound entry shows the mute the child left on last time from the start, so its first
  // press is seen to do what it says.
  if (eng::Image* img = soundImage.get()) img->sprite = seams::sound().IsMuted() ? soundOff : soundOn;
  GridLayoutResize* grid = gridLayoutResize.get();
  // Cell sizes can be trusted only once the grid has finished measuring, so the layout waits for
  // it if need be.
  if (!grid || grid->finished)
    ResizeDisplay();
  else
    startRoutine(WaitForGrid());
}

void Desplegable::onDestroy() {
  // An object destroyed before OnAwakeCallback ran has nothing to unsubscribe.
  if (!subscribed_) return;
  for (Level::LevelEvent* e : {&Level::OnStart, &Level::OnEnd, &Level::OnRestart}) e->unsubscribe(static_cast<const void*>(this));
  Menu::Lenguage::OnLenguageChange.unsubscribe(static_cast<const void*>(this));
  seams::profile().UnsubscribeAll(this);
  subscribed_ = false;
}

// The grid is looked up again after every frame because it may be deleted meanwhile; the wait then
// ends and ResizeDisplay runs without it.
eng::Routine Desplegable::WaitForGrid() {
  // Until the grid is measured the panel keeps the layout it was built with.
  while (GridLayoutResize* grid = gridLayoutResize.get()) {
    if (grid->finished) break;
    co_await eng::nextFrame();
  }
  ResizeDisplay();
}

void Desplegable::ResizeDisplay() {
  if (GridLayoutResize* grid = gridLayoutResize.get()) {
    eng::GridLayout* layout = grid->layout.get();
    const eng::Vec2 cell = layout ? layout->cellSize : grid->cellSize;
    // A copy, so that the options and return buttons get the cell size without joining the entries
    // that fold.
    std::vector<eng::Ref<eng::Object>> buttons = expandedDisplay;
    buttons.push_back(optionsDisplay);
    buttons.push_back(returnDisplay);
    for (const eng::Ref<eng::Object>& b : buttons)
      if (eng::Object* o = b.get()) eng::RectTransform::of(*o).sizeDelta = cell;
    // Laying out now lets the position of optionsPos, read just below, reflect the new cells.
    if (forceCanvas && layout) layout->layoutNow();
  }
  const std::optional<eng::Vec2> options = placeOf(optionsPos);
  if (eng::RectTransform* bg = backgroundDisplay.get(); bg && options) {
    // With the panel at x -40 and the options at 10 the offset is -70, and the panel lands at -60,
    // 20 left of where it was. Each further call would shift it by another 20.
    backgroundOffsetX = bg->anchoredPosition().x - options->x - 20;
    backgroundY = bg->anchoredPosition().y;
    bg->setAnchoredPosition({options->x + backgroundOffsetX, backgroundY});  // where it rests behind the options
  }
  if (options) {
    moveTo(optionsDisplay, *options);
    moveTo(returnDisplay, *options);
  }
  Options(true);
  Return(false);
  hideExpanded();
  resized_ = true;
}

// Guards work that starts routines or changes the display from level events while the menu is
// inactive, whether by itself or through a parent.
bool Desplegable::inUse() const { return object().activeInHierarchy(); }

void Desplegable::playClick() {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

void Desplegable::Show() {
  if (eng::RectTransform* g = groupDisplay.get()) g->object().setActive(true);
}

void Desplegable::Hide() {
  if (eng::RectTransform* g = groupDisplay.get()) g->object().setActive(false);
}

void Desplegable::Options(bool active) {
  setShown(optionsPos, active);
  setShown(optionsDisplay, active);
}

void Desplegable::Return(bool active) {
  setShown(returnPos, active);
  setShown(returnDisplay, active);
}

void Desplegable::hideExpanded() {
  for (const auto& p : expandedPos) setShown(p, false);
  for (const auto& d : expandedDisplay) setShown(d, false);
}

// Glides from an earlier press must end before new ones start, or two routines would pull the same
// button to different places.
void Desplegable::stopGlides() {
  for (eng::RoutineHandle h : glides_) stopRoutine(h);
  glides_.clear();
}

void Desplegable::Callback() {
  playClick();
  if (collapsed)
    Expand();
  else
    Collapse();
  // Comes last, as the panel's goal depends on which place-holders were just shown or hidden.
  Background();
}

// The entries all start from the options button and fan out to their own place-holders. A
// place-holder is shown before its glide starts, so that the grid gives it a cell to aim at.
void Desplegable::Expand() {
  stopGlides();
  const eng::Vec2 from = placeOf(optionsPos).value_or(eng::Vec2{});
  // Places and buttons are paired by index; extras in the longer list are passed over.
  for (std::size_t i = 0; i < expandedPos.size() && i < expandedDisplay.size(); ++i) {
    setShown(expandedPos[i], true);
    glides_.push_back(startRoutine(FollowRoutine(expandedDisplay[i], from, expandedPos[i], true)));
  }
  collapsed = false;
}

// Buttons glide back from wherever they are now, so folding halfway through an unfold does not
// make them jump.
void Desplegable::Collapse() {
  stopGlides();
  for (std::size_t i = 0; i < expandedPos.size() && i < expandedDisplay.size(); ++i) {
    eng::Object* d = expandedDisplay[i].get();
    // An entry already folded away stays hidden: a glide would show it for the fold.
    if (d && d->activeSelf())
      glides_.push_back(startRoutine(FollowRoutine(expandedDisplay[i], eng::RectTransform::of(*d).anchoredPosition(), optionsPos, false)));
    // The place-holder goes at once, not after the glide, so Background already aims at the folded
    // size.
    setShown(expandedPos[i], false);
  }
  collapsed = true;
}

void Desplegable::Background() {
  if (!inUse()) return;
  // One panel move at a time: the new one takes over from the panel's current position.
  if (background_) stopRoutine(background_);
  background_ = startRoutine(BackgroundRoutine());
}

eng::Routine Desplegable::BackgroundRoutine() {
  eng::RectTransform* bg = backgroundDisplay.get();
  eng::RectTransform* group = groupPos.get();
  if (!bg || !group) co_return;
  // The place-holders just shown or hidden take their cells now, not at the end of the frame.
  if (GridLayoutResize* grid = gridLayoutResize.get())
    if (eng::GridLayout* layout = grid->layout.get()) layout->layoutNow();
  eng::Object* last = Mossbright::Utils::GetLastActive(group->object());
  if (!last) co_return;
  const eng::Vec2 start = bg->anchoredPosition();
  // The offset from ResizeDisplay is kept to whichever place is last: offset -70 and a last place
  // at x 210 give 140. The height never changes.
  const eng::Vec2 end{eng::RectTransform::of(*last).anchoredPosition().x + backgroundOffsetX, backgroundY};
  float t = 0;
  while (t < moveDuration) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    // Fetched again after each wait, since the panel may have been deleted in between.
    eng::RectTransform* panel = backgroundDisplay.get();
    if (!panel) co_return;
    const float k = moveDuration > 0 ? std::min(t / moveDuration, 1.f) : 1.f;
    panel->setAnchoredPosition(start + (end - start) * k);
  }
  // Sets the exact goal even when moveDuration is 0 and the loop never ran.
  if (eng::RectTransform* panel = backgroundDisplay.get()) panel->setAnchoredPosition(end);
  background_ = {};
}

// Reads the goal anew every frame, because the grid may still be moving the place-holder. From 0
// towards a goal at 100, half of moveDuration gives 50. If either object disappears the glide
// simply ends.
eng::Routine Desplegable::FollowRoutine(eng::Ref<eng::Object> t1, eng::Vec2 start, eng::Ref<eng::Object> t2, bool finalActive) {
  setShown(t1, true);
  moveTo(t1, start);
  float t = 0;
  while (t < moveDuration) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    const std::optional<eng::Vec2> target = placeOf(t2);
    if (!t1 || !target) co_return;
    const float k = moveDuration > 0 ? std::min(t / moveDuration, 1.f) : 1.f;
    moveTo(t1, start + (*target - start) * k);
  }
  // Unfolded entries stay visible; folded ones vanish on reaching the options button.
  setShown(t1, finalActive);
}

void Desplegable::CallbackLenguage() {
  playClick();
  if (!ClickLenguage.empty()) ClickLenguage(this);
}

void Desplegable::CallbackSound() {
  playClick();
  auto& sound = seams::sound();
  sound.Mute();
  // Read back after the change, so the picture and the saved setting both follow what the sound
  // system reports.
  const bool muted = sound.IsMuted();
  if (eng::Image* img = soundImage.get()) img->sprite = muted ? soundOff : soundOn;
  seams::profile().SetMuted(muted);
  seams::profile().DataSave();
}

void Desplegable::CallbackParents() {
  playClick();
  // Folds first, so the menu is already closing behind the parents' corner.
  Collapse();
  Background();
  menus::OpenParentsCorner();
}

void Desplegable::CallbackReturn() {
  inGame = false;
  Collapse();
  Return(false);
  Options(true);
  auto& sound = seams::sound();
  sound.StopType(SoundNarration);
  sound.StopType(SoundEffect);
  sound.StopType(SoundBackground);
  // Played after the effects are stopped, or the stop would cut off this click too.
  playClick();
  // Leaving by this button ends the story as the back button does: left on, the next chapter
  // chosen would be played as a story from its first scene, won or not.
  Level::gameMode = false;
  if (Main* m = Main::Instance()) m->historyMode = false;
  ManagerScenes::LoadScene("Menu");
  Background();
}

// Hides the entries directly, as play is starting, and leaves only the return button. The glides
// are stopped first, since a running one could show its entry again.
void Desplegable::OnStartLevel(Level*) {
  if (!inUse()) return;
  inGame = true;
  stopGlides();
  hideExpanded();
  collapsed = true;
  Options(false);
  Return(true);
  // A restart within the 0.1 seconds replaces the pending panel move instead of adding a second.
  if (pendingBackground_) stopRoutine(pendingBackground_);
  // The callback holds a checked handle, so it does nothing if the menu is deleted during the
  // delay.
  pendingBackground_ = startRoutine(Mossbright::Utils::ActionRoutine(0.1f, [self = eng::Ref<Desplegable>(*this)] {
    if (Desplegable* d = self.get()) d->Background();
  }));
}

void Desplegable::OnReplayLevel(Level* level) { OnStartLevel(level); }

// The reverse of OnStartLevel: the options button comes back, still folded, and the panel moves
// without a delay.
void Desplegable::OnEndLevel(Level*) {
  if (!inUse()) return;
  inGame = false;
  stopGlides();
  hideExpanded();
  collapsed = true;
  Options(true);
  Return(false);
  Background();
}

// The level argument is unused there, so null will do; like the event, this has no effect while
// the menu is inactive.
void Desplegable::ShowFolded() { OnEndLevel(nullptr); }

void Desplegable::OnLanguageChange(const std::string& code) {
  std::string upper = code;
  // Goes through unsigned char because toupper is undefined for negative values; "en" is shown as
  // "EN".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (eng::Text* t = lenguageText.get()) t->text = upper;
}

/*
 * Swaps a menu between two faces, the options with their entries and the back button, as levels
 * start and end. Level events and presses choose which objects are shown, then start Follow
 * routines that move the buttons to their place-holders. Glide handles sit in one list and
 * ShowMenu's handle apart, so a new face can stop what the last one left running. collapsed
 * decides whether the next options press unfolds or folds.
 */
#include "menus/Desplegable2.h"

#include <algorithm>
#include <cctype>

#include "core/Level.h"
#include "core/Main.h"
#include "core/seams/Profile.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ParentsCorner.h"
#include "presentation/GameTransition.h"

namespace {

void show(const eng::Ref<eng::RectTransform>& rt, bool on) {
  if (eng::RectTransform* r = rt.get()) r->object().setActive(on);
}

void setAlpha(const eng::Ref<eng::RectTransform>& rt, float alpha) {
  if (eng::RectTransform* r = rt.get())
    if (auto* group = r->object().get<eng::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

void Desplegable2::OnAwakeCallback() {
  clear = false;
  collapsed = true;
  show(languageT, false);
  show(languageTP, false);
  show(soundT, false);
  show(soundTP, false);
  show(parentsT, false);
  show(parentsTP, false);
  show(optionsT, true);
  show(optionsTP, true);
  show(backT, false);
  show(backTP, false);
  Level::OnTransition.subscribe(this, [this](Level* l) { OnTransitionLevel(l); });
  Level::OnStart.subscribe(this, [this](Level* l) { OnStartLevel(l); });
  Level::OnEnd.subscribe(this, [this](Level* l) { OnEndLevel(l); });
  subscribed_ = true;
  auto& profile = seams::profile();
  // Until the profile is ready the label waits for its load event; clear marks that this
  // subscription is still to be dropped, which UpdateLanguage does on its first run.
  if (profile.Ready()) {
    UpdateLanguage();
  } else {
    clear = true;
    profile.SubscribeDataLoad(this, [this] { UpdateLanguage(); });
  }
  profile.SubscribeChangeLenguage(this, [this] { UpdateLanguage(); });
  // The picture follows the mute state from the start: a child who starts muted must not see
  // "sound on" and have the first press seem to do nothing.
  showSoundPicture(seams::sound().IsMuted());
}

// Level's events are static and their handlers hold a bare this, so left subscribed they would
// call into a destroyed menu. subscribed_ is set only by the awake callback; an instance that
// never ran it removes nothing.
void Desplegable2::onDestroy() {
  if (!subscribed_) return;
  for (Level::LevelEvent* e : {&Level::OnTransition, &Level::OnStart, &Level::OnEnd}) e->unsubscribe(static_cast<const void*>(this));
  seams::profile().UnsubscribeAll(this);
  subscribed_ = false;
}

void Desplegable2::UpdateLanguage() {
  if (clear) {
    seams::profile().UnsubscribeDataLoad(this);
    clear = false;
  }
  std::string code = seams::profile().Language();
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (eng::Text* t = languageText.get()) t->text = code;
}

void Desplegable2::playClick() {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

void Desplegable2::showSoundPicture(bool muted) {
  if (eng::Image* img = soundImage.get()) img->sprite = muted ? soundOff : soundOn;
}

bool Desplegable2::showMenuPending() const { return eng::Engine::current().routines().running(showMenu_); }

// Has to run before new glides start: two Follow routines on one button would both write its
// position each frame and pull it towards different targets.
void Desplegable2::stopGlides(bool alsoShowMenu) {
  for (eng::RoutineHandle h : glides_) stopRoutine(h);
  glides_.clear();
  if (alsoShowMenu && showMenu_) {
    stopRoutine(showMenu_);
    showMenu_ = {};
  }
}

void Desplegable2::glide(const eng::Ref<eng::RectTransform>& follower, const eng::Ref<eng::RectTransform>& target,
                         std::optional<bool> show) {
  glides_.push_back(startRoutine(Follow(follower, target, show)));
}

void Desplegable2::CallbackOptions() {
  playClick();
  stopGlides();
  glide(backgroundT, backgroundTP);
  if (collapsed) {
    // The sound picture may have changed in the parents' corner meanwhile.
    showSoundPicture(seams::sound().IsMuted());
    show(languageTP, true);
    show(soundTP, true);
    show(parentsTP, true);
    // A fold fades these buttons towards 0, and one cut short leaves them half faded, so full
    // alpha is restored before they show.
    setAlpha(soundT, 1);
    setAlpha(languageT, 1);
    setAlpha(parentsT, 1);
    show(soundT, true);
    show(languageT, true);
    show(parentsT, true);
    glide(soundT, soundTP);
    glide(languageT, languageTP);
    glide(parentsT, parentsTP);
  } else {
    show(languageTP, false);
    show(soundTP, false);
    show(parentsTP, false);
    // Entries fold into the options button's place; the false makes Follow fade them on the way
    // and hide them on arrival.
    glide(soundT, optionsTP, false);
    glide(languageT, optionsTP, false);
    glide(parentsT, optionsTP, false);
  }
  collapsed = !collapsed;
}

void Desplegable2::CallbackSound() {
  playClick();
  auto& sound = seams::sound();
  sound.Mute();
  const bool muted = sound.IsMuted();
  showSoundPicture(muted);
  seams::profile().SetMuted(muted);
  seams::profile().DataSave();
}

void Desplegable2::CallbackLanguage() {
  playClick();
  ClickLanguage(this);
}

void Desplegable2::CallbackParents() {
  playClick();
  menus::OpenParentsCorner();
}

void Desplegable2::CallbackBack() {
  stopGlides();
  // Started before ClickBack is raised, so a listener that starts a level at once can still cancel
  // it through OnStartLevel; started afterwards, it would bring the options back over the running
  // level.
  showMenu_ = startRoutine(ShowMenu());
  playClick();
  ClickBack(this);
}

void Desplegable2::CallbackCards() {
  playClick();
  if (ClickCards.empty()) return;
  // Stored before the event is raised, so listeners can already read it; without a main camera the
  // earlier value stays.
  if (eng::Camera* cam = eng::Camera::main()) cameraCache = cam->object();
  ClickCards(this);
}

void Desplegable2::OnTransitionLevel(Level*) {
  if (!object().activeInHierarchy()) return;  // laid aside for the drop-down panel
  collapsed = false;
  // Nothing is shown, not even the backing panel: alone it would read as an empty button.
  for (auto* rt : {&languageT, &languageTP, &soundT, &soundTP, &parentsT, &parentsTP, &optionsT, &optionsTP, &backT, &backTP,
                   &backgroundT})
    show(*rt, false);
  stopGlides();
  // Follow runs on this component and moves positions only, so the hidden button travels too and
  // does not have to cross the screen once OnStartLevel shows it.
  glide(backT, backTP);
  glide(backgroundT, backgroundTP);
}

void Desplegable2::OnStartLevel(Level*) {
  if (!object().activeInHierarchy()) return;  // laid aside for the drop-down panel
  collapsed = false;
  for (auto* rt : {&languageT, &languageTP, &soundT, &soundTP, &parentsT, &parentsTP, &optionsT, &optionsTP}) show(*rt, false);
  show(backT, true);
  show(backTP, true);
  show(backgroundT, true);
  const int look = std::clamp(index(GameTransition::characters), 0, static_cast<int>(backButtonSprites.size()) - 1);
  if (look != index(GameTransition::characters))
    eng::log::error("Side menu: character {} has no back button; the first look is shown", index(GameTransition::characters));
  if (eng::Image* img = backButton.get()) img->sprite = backButtonSprites[static_cast<std::size_t>(look)];
  stopGlides();
  glide(backT, backTP);
  glide(backgroundT, backgroundTP);
}

void Desplegable2::OnEndLevel(Level*) {
  if (!object().activeInHierarchy()) return;  // laid aside for the drop-down panel
  stopGlides();
  showMenu_ = startRoutine(ShowMenu());
}

eng::Routine Desplegable2::ShowMenu() {
  // The backing panel goes with the button: on its own it would blank to an empty white square
  // for the whole pause.
  show(backT, false);
  show(backTP, false);
  show(backgroundT, false);
  co_await eng::waitSeconds(0.4);
  collapsed = true;
  for (auto* rt : {&languageT, &languageTP, &soundT, &soundTP, &parentsT, &parentsTP}) show(*rt, false);
  show(optionsT, true);
  show(optionsTP, true);
  show(backgroundT, true);
  // The wait is over, so the handle is dropped, and the false keeps stopGlides to the glides: this
  // routine must not stop itself.
  showMenu_ = {};
  stopGlides(false);
  glide(optionsT, optionsTP);
  glide(backgroundT, backgroundTP);
  if (eng::Image* img = backButton.get()) img->sprite = backButtonSprites[0];
}

// Each frame covers the share k = t / speed of the distance still left, not of the whole way, so
// the glide eases in from wherever the follower stands. With speed 0.25 and frames of 0.05 s, k is
// 0.2 then 0.4, leaving 0.8 * 0.6 = 0.48 of the way after two frames. At k = 1 it lands exactly.
eng::Routine Desplegable2::Follow(eng::Ref<eng::RectTransform> follower, eng::Ref<eng::RectTransform> target,
                                  std::optional<bool> on) {
  float t = 0;
  while (t < speed) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    eng::RectTransform* f = follower.get();
    eng::RectTransform* to = target.get();
    if (!f || !to) co_return;
    const float k = speed > 0 ? std::min(t / speed, 1.f) : 1.f;
    f->setAnchoredPosition(f->anchoredPosition() + (to->anchoredPosition() - f->anchoredPosition()) * k);
    if (on) setAlpha(follower, 1 - k);
  }
  if (on) {
    show(follower, *on);
  } else if (speed <= 0) {
    // With no duration the loop never runs, so the follower is put on its target here.
    if (eng::RectTransform* f = follower.get())
      if (eng::RectTransform* to = target.get()) f->setAnchoredPosition(to->anchoredPosition());
  }
}

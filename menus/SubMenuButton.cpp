/*
 * Serves both kinds of floating button: start fixes the resting place, update moves around it, and
 * a click leads through LoadScene to a delayed load. All buttons share canRaycast; a choice closes
 * it and the start of a button in the next scene opens it again. The chosen chapter and position
 * reach that scene through the static members of SubMenuCreator.
 */
#include "menus/SubMenuButton.h"

#include <cmath>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "core/seams/Sound.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "menus/SubMenuCreator.h"

void SubMenuButton::start() {
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  eng::Vec3 p = transform().localPosition();
  const eng::Object* parent = object().parent();
  const float parentScale = parent ? parent->transform().localScale().x : 1.f;
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.f;
  // Spreads a place laid out for a square screen: at 1334 by 750 the aspect is about 1.78, so x
  // 1.45 becomes about 2.58. Dividing by the parent's scale cancels the scaling the parent
  // applies.
  p.x = aspect * p.x / (parentScale != 0 ? parentScale : 1.f);
  transform().setLocalPosition(p);
  // Taken after the correction, because update rebuilds the position from it every frame.
  initialPos = p.xy();
  randomRange = {eng::random().range(rng.x, rng.y), eng::random().range(rng.x, rng.y)};
  canRaycast = true;
  anim = get<eng::Animator>();
}

void SubMenuButton::update() {
  const float t = static_cast<float>(eng::time().time());
  // The spans are full widths, hence the half: a span of 0.2 moves the button 0.1 to either side.
  transform().setLocalPosition(eng::Vec3{initialPos.x - std::cos(randomRange.x + t * speed) * floatSpanX * 0.5f,
                                         initialPos.y - std::sin(randomRange.y + t * speed) * floatSpanY * 0.5f, 0});
}

void SubMenuButton::playState(const std::string& state) {
  if (eng::Animator* a = anim.get()) a->play(state);
}

void SubMenuButton::onPointerDown(const eng::PointerEventData&) {
  if (!isMenu && canRaycast)
    if (SubMenuCreator* c = subMenuCreator.get()) c->ButtClick(buttonIndex);
  playState(isMenu ? "clickButt" : "clickButt_SubMenu");
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

void SubMenuButton::onPointerUp(const eng::PointerEventData&) {
  // Does not ask canRaycast, so a button still held when a choice closes it gets its normal
  // picture back.
  if (!isMenu)
    if (SubMenuCreator* c = subMenuCreator.get()) c->ButtUp(buttonIndex);
  playState(isMenu ? "eraseButt" : "eraseButt_SubMenu");
}

void SubMenuButton::onPointerClick(const eng::PointerEventData&) { startRoutine(LoadScene()); }

eng::Routine SubMenuButton::LoadScene() {
  if (!canRaycast) co_return;
  if (isMenu) {
    LoadSubMenu();
    co_return;
  }
  // Closed at once: a second quick tap would otherwise start a second load.
  canRaycast = false;
  co_await eng::waitSeconds(kLoadDelay);
  SubMenuCreator::buttonIndex = buttonIndex;
  // Scenes are numbered five to a chapter: position 3 of chapter 2 is 3 + 2 * 5 = 13.
  ManagerScenes::LoadScene(buttonIndex + SubMenuCreator::index * SubMenuCreator::kButtons);
}

void SubMenuButton::LoadSubMenu() {
  if (!canRaycast) return;
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(menuIntro);
  SubMenuCreator::index = buttonIndex;
  Main* m = Main::Instance();
  startRoutine(LoadCurrentScene(m ? m->CheckHistory(buttonIndex) : 0));
}

eng::Routine SubMenuButton::LoadCurrentScene(int nextGame) {
  canRaycast = false;
  co_await eng::waitSeconds(kLoadDelay);
  // Up to 4 the number is a position in the chapter just stored in index; a higher one opens the
  // sub-menu instead.
  if (nextGame <= 4) {
    SubMenuCreator::buttonIndex = nextGame;
    ManagerScenes::LoadScene(nextGame + SubMenuCreator::index * kScenesPerChapter);
  } else {
    ManagerScenes::LoadScene("SubMenu");
  }
}

/*
 * Drives a mini-game from its first frame to the scene that follows it. start() goes straight to
 * play or opens the transition, whose coroutine calls LevelStart() once the shared base is hidden.
 * From then on update() hands frames to Update2() until End() sets gameFinished; Restart() clears
 * it, and GoSubMenu() chooses the next scene. The screen objects belong to the Main root and are
 * shared between games, so they are looked up at each use and may be absent.
 */
#include "core/Level.h"

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "core/seams/EndPopUp.h"
#include "core/seams/Rewards.h"
#include "core/seams/SideMenu.h"
#include "core/seams/Ui.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "menus/ParentalControl.h"
#include "menus/ParentsCorner.h"
#include "menus/SubMenuCreator.h"
#include "presentation/GameTransition.h"

namespace {

bool storyMode() {
  Main* m = Main::Instance();
  return m && m->historyMode;
}

bool baseTransitionShowing() {
  Main* m = Main::Instance();
  eng::Object* base = m ? m->baseTransition.get() : nullptr;
  return base && base->activeSelf();
}

void playClick() {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

/// Deletes the game's transition content: everything under the background's first child.
void clearTransitionContent() {
  Main* m = Main::Instance();
  eng::Object* bg = m ? m->transitionBackground.get() : nullptr;
  eng::Object* container = bg ? bg->child(0) : nullptr;
  if (!container) return;
  // The container stays, because the next game's CommonTransition() looks it up as child 0.
  for (std::size_t i = 0; i < container->childCount(); ++i) container->child(i)->destroy();
}

}  // namespace

void Level::start() {
  gameMode = true;
  gameModeID = gameID;
  score = currentLevel = currentGap = 0;
  GameTransition::characters = character;
  Main* m = Main::Instance();
  if (!m) eng::log::warn("Game {} runs without the game root: no transition screen, sounds or progress", gameID);
  // A game already won skips the transition, except in story mode. IsWon() is false for a game of
  // no chapter, so that one gets the transition each time.
  if (m && m->IsWon(gameID) && !storyMode()) {
    LevelStart();
    return;
  }
  // This must come before CommonTransition(): Main's handler sets transitionSeconds, which
  // PlayTransButt() waits for, and activates the base, whose hiding ShowPlayTransition() waits
  // for.
  OnTransition(this);
  CommonTransition();
}

void Level::update() {
  eng::Engine& engine = eng::Engine::current();
  const eng::Input& in = engine.input();
  // With the parental gate or the parents' corner open, the back key is theirs: it closes them only.
  if (!transitionMode && in.keyDown(eng::Key::Escape) && !ParentalControl::parentalControlOpened && !ParentsCorner::shown) {
    if (Main* m = Main::Instance()) m->OnClickBack(nullptr);
    seams::sideMenu().OnEndLevel(nullptr);
  }
  // Developer keys: only with --dev, so a child at a keyboard cannot win or skip.
  if (engine.settings().developer) {
    if (in.keyDown(eng::Key::W) && !gameFinished) End(true);
    if (in.keyDown(eng::Key::S) && transitionMode) SkipTransition();
  }
  // Tested after the developer keys, so a win forced in this frame already holds Update2() back.
  if (!gameFinished && !transitionMode) Update2();
}

void Level::SkipTransition() {
  // Stopped before the base is hidden; otherwise the waiting coroutine would see it hidden and
  // call LevelStart() a second time.
  stopRoutine(routine);
  routine = {};
  if (Main* m = Main::Instance()) {
    if (eng::Object* base = m->baseTransition.get()) base->setActive(false);
    if (eng::Object* icon = m->transitionIcon.get()) icon->setActive(false);
  }
  clearTransitionContent();
  LevelStart();
}

void Level::LevelStart() {
  transitionMode = false;
  // Start2() runs before OnStart, so Main's handler reads the sounds and character as the game's
  // setup left them.
  Start2();
  OnStart(this);
}

void Level::CommonTransition() {
  transitionMode = true;
  Main* m = Main::Instance();
  eng::Object* bg = m ? m->transitionBackground.get() : nullptr;
  // The background is shared by every game: a game without a picture of its own gets the
  // background's own back, not the picture the previous game left on it.
  if (bg && !transitionBg.empty())
    seams::ui().ShowImage(*bg, transitionBg, transitionColor);
  else if (bg && !m->transitionBgDefault.empty())
    seams::ui().ShowImage(*bg, m->transitionBgDefault, m->transitionColorDefault);
  // The handle is kept so that SkipTransition() can stop this routine.
  routine = startRoutine(ShowPlayTransition());
  startRoutine(PlayTransButt());
  TransitionStart(bg ? bg->child(0) : nullptr);
}

eng::Routine Level::ShowPlayTransition() {
  eng::Ref<eng::Object> background;
  if (Main* m = Main::Instance()) background = m->transitionBackground;
  if (eng::Object* bg = background.get()) bg->transform().setLocalScale(0.f);
  float t = 0;
  // At 0.1 s of the default 0.2 s the scale is 0.5. A time of 0 skips the loop, and with it the
  // division.
  while (t < transitionAnimTime) {
    if (eng::Object* bg = background.get()) bg->transform().setLocalScale(t / transitionAnimTime);
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  // The loop ends before setting full size, so it is set here.
  if (eng::Object* bg = background.get()) bg->transform().setLocalScale(1.f);
  // The play button hides the base; with no transition screen at all there is nothing to wait for.
  co_await eng::waitWhile(baseTransitionShowing);
  playClick();
  seams::sound().StopType(SoundNarration);
  clearTransitionContent();
  if (Main* m = Main::Instance())
    if (eng::Object* icon = m->transitionIcon.get()) icon->setActive(false);
  routine = {};
  LevelStart();
}

eng::Routine Level::PlayTransButt() {
  co_await eng::waitSeconds(transitionSeconds);
  Main* m = Main::Instance();
  if (eng::Object* button = m ? m->transitionButton.get() : nullptr) seams::ui().PlayState(*button, "GrowButtAnim");
}

void Level::Next() {
  OnNext(this);
  // Tested before the increment: with iterations 5 and currentLevel starting at 0, five calls lead
  // to stages 1 to 5 and the sixth ends the game.
  if (currentLevel == iterations) {
    End(true);
    return;
  }
  ++currentLevel;
  Next2();
}

void Level::AddScore(int value) {
  score += value;
  OnScore(this);
  currentGap += value;
  if (score < 0) score = 0;
  if (currentGap >= congratsGap) {
    // Points beyond the gap are dropped, not carried over: with congratsGap 40, a gap of 35 plus
    // 10 points gives one congratulation and restarts from 0.
    currentGap = 0;
    OnCongrats(this);
  }
}

void Level::Answer(bool good) { (good ? OnAnswerGood : OnAnswerWrong)(this); }

void Level::End(bool won) {
  victory = won;
  gameFinished = true;
  if (eng::Object* popUp = endPopUp.get()) {
    popUp->setActive(true);
    seams::endPopUp().SetEndColor(*popUp, isClosingScene(gameID) ? Characters::Extra : character);
  }
  seams::rewards().StarsExplosion(300, {10, 30}, {0.8f, 1.f}, {1, 2});
  Main* m = Main::Instance();
  if (m) seams::sound().PlayEffect(m->winGameSound);
  End2();
  if (m) {
    // Called for a lost game too. When it returns true it has already spoken an end line, except
    // for a closing scene, so the praise is left to the other branch.
    if (m->UnlockPuzzle(gameID)) {
      if (eng::Object* popUp = endPopUp.get()) seams::endPopUp().PuzzleAnim(*popUp);
    } else {
      m->OnAnswerGoodLevel(this);
    }
  }
  // From here a back press leads to "Menu", even when the chapter is complete.
  gameMode = false;
}

void Level::Restart() {
  score = currentLevel = currentGap = 0;
  gameFinished = false;
  playClick();
  if (eng::Object* popUp = endPopUp.get()) {
    seams::endPopUp().DeleteCurrentEffect(*popUp);
    popUp->setActive(false);
  }
  // Start2() is not called again on a replay, so a game resets its own state in this hook.
  Restart2();
  OnRestart(this);
}

void Level::GoSubMenu() {
  if (eng::Object* popUp = endPopUp.get()) popUp->setActive(false);
  Main* m = Main::Instance();
  if (!isChapterGame(gameID) || isClosingScene(gameID)) {
    // A closing scene ends its chapter; a game of no chapter has no next scene.
    OnEnd(this);
    SubMenuCreator::buttonIndex = -1;
    ManagerScenes::LoadScene("Menu");
  } else if (!(m && m->IsWon(gameID + 1)) || storyMode()) {
    // OnEnd goes out before gameID changes and the load is requested, so Main records the win
    // under the scene just played.
    OnEnd(this);
    ++SubMenuCreator::buttonIndex;
    // LoadScene() adds 1 to reach the build index: gameID 1 becomes 2 here and opens build index
    // 3.
    ++gameID;
    ManagerScenes::LoadScene(gameID);
  } else {
    OnEnd(this);
    SubMenuCreator::buttonIndex = -1;
    ManagerScenes::LoadScene("SubMenu");
  }
  // Played last because Main's OnEnd handler stops all effects and would cut an earlier click
  // short.
  playClick();
}

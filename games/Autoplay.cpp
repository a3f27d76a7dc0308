#include "games/Autoplay.h"

#include "core/Level.h"
#include "core/Main.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "games/Bots.h"
#include "games/TouchPoint.h"

namespace game {
namespace {
Level* levelOf(eng::Scene& scene) {
  for (eng::Object* root : scene.rootObjects())
    if (Level* l = root->getInChildren<Level>()) return l;
  return nullptr;
}

/// The menu's back button, where the menu in use shows it over `scene`.
eng::Object* backControl(eng::Scene& scene) {
  eng::Scene& persistent = eng::Engine::current().scenes().persistent();
  for (eng::Scene* s : {&persistent, &scene})
    for (const char* path : {"Desplegable/Back", "DropDown/Buttons/Return"})
      if (eng::Object* o = s->find(path); o && o->activeInHierarchy()) return o;
  return nullptr;
}

/// The first active object under `root` whose name is one of the continue controls.
eng::Object* continueControl(eng::Object& root) {
  for (const char* name : {"Continue", "Next", "GoSubMenu"})
    if (eng::Object* o = root.find(name); o && o->activeInHierarchy()) return o;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (eng::Object* o = continueControl(*root.child(i))) return o;
  return nullptr;
}
}  // namespace

Autoplay::Autoplay(eng::Engine& engine) : engine_(engine) {
  engine.stage(eng::Stage::LateUpdate).subscribe(this, [this] { frame(); });
}

Autoplay::~Autoplay() { engine_.stage(eng::Stage::LateUpdate).unsubscribe(this); }

void Autoplay::finish(int code, const std::string& why) {
  if (result_) return;
  result_ = code;
  if (code == 0)
    eng::log::info("Autoplay: {}", why);
  else
    eng::log::error("Autoplay: {}", why);
}

void Autoplay::tap(eng::Vec2 screen) {
  engine_.input().press(screen);
  pressedAt_ = screen;
  releaseIn_ = 2;
  nextAction_ = engine_.time().time() + 0.6;
}

bool Autoplay::tapObject(eng::Object* o) {
  const std::optional<eng::Vec2> at = o ? touchPoint(*o) : std::nullopt;
  if (!at) return false;
  tap(*at);
  return true;
}

void Autoplay::frame() {
  if (releaseIn_ >= 0 && releaseIn_-- == 0) engine_.input().release(pressedAt_);
  if (result_) return;
  eng::Scene* scene = engine_.scenes().active();
  if (!scene) return;
  const double now = engine_.time().time();
  if (sceneObject_.get() != scene) {
    sceneObject_ = *scene;
    scene_ = scene->name();
    sceneSince_ = now;
    botStarted_ = false;
    if (levelOf(*scene)) {  // a game of the story is under way again
      reason_.clear();
      chapterClosed_ = false;
    }
    nextAction_ = now + 0.8;  // let the scene settle and its buttons start floating
  }
  if (now - sceneSince_ > kStuckSeconds) {
    finish(1, "\"" + scene_ + "\" has not moved on for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s; stopping");
    return;
  }
  if (now < nextAction_ || releaseIn_ >= 0) return;

  if (scene_ == "Splash") return;  // the splash moves on by itself
  if (scene_ == "Lobby") {
    tapObject(scene->find("Canvas/Play"));
    return;
  }
  if (scene_ == "Menu" || scene_ == "SubMenu") {
    if (chosen_) {
      chapterOver(*scene);
      return;
    }
    if (scene_ == "Menu") {
      Main* m = Main::Instance();
      const int next = m ? m->CheckHistory(chapter) : 0;
      if (next <= 4 && !engine_.scenes().buildList().at(chapter * kScenesPerChapter + next + 1))
        reason_ = "the story reached \"" + std::string(kGameSceneNames[static_cast<std::size_t>(chapter * kScenesPerChapter + next)]) +
                  "\", which is not built yet, and is back";
      chosen_ = tapObject(scene->find("Chapter" + std::to_string(chapter))) && next <= 4;
    } else {
      chosen_ = tapObject(scene->find("Story"));
    }
    return;
  }
  if (Level* level = levelOf(*scene)) {
    chosen_ = true;
    inGame(*level);
  }
}

void Autoplay::chapterOver(eng::Scene& scene) {
  const std::string why = (reason_.empty() ? std::string("the story is back") : reason_) + " in \"" + scene_ + "\"";
  const bool more = chapterClosed_ && (loop || chaptersPlayed_ + 1 < chapters);
  if (!more) {
    finish(0, why + "; done");
    return;
  }
  if (scene_ == "SubMenu") {  // the chapters are chosen on the chapter menu: go back to it
    if (!tapObject(backControl(scene))) finish(1, "the sub-menu shows no back button to go on to the next chapter");
    return;
  }
  ++chaptersPlayed_;
  chapter = (chapter + 1) % static_cast<int>(kChapterNames.size());
  chosen_ = false;
  chapterClosed_ = false;
  reason_.clear();
  eng::log::info("Autoplay: {}; on to chapter {}", why, chapter);
}

void Autoplay::inGame(Level& level) {
  Main* m = Main::Instance();
  if (level.transitionMode) {
    eng::Object* base = m ? m->baseTransition.get() : nullptr;
    if (base && base->activeInHierarchy() && !tapObject(m->transitionButton.get()))
      finish(1, "the transition screen of \"" + scene_ + "\" has no play button to press");
    return;
  }
  if (level.gameFinished) {
    eng::Object* popUp = level.endPopUp.get();
    // A game may hold its controls for a while before its pop-up opens (the helicopter's
    // countdown and its settling): wait for the pop-up; the stuck limit bounds the wait.
    if (popUp && !popUp->activeInHierarchy()) return;
    if (!popUp || !tapObject(continueControl(*popUp))) finish(1, "the end pop-up of \"" + scene_ + "\" has no continue control to press");
    return;
  }
  if (botStarted_) return;
  const BotFactory* bot = Bots::find(scene_);
  if (!bot) {
    finish(1, "\"" + scene_ + "\" has no bot; the game cannot play itself further");
    return;
  }
  // The next scene of the story may not be built yet; if so the story comes back to a menu.
  const int next = level.gameID + 1;
  if (isChapterGame(level.gameID) && !isClosingScene(level.gameID) && !engine_.scenes().buildList().at(next + 1))
    reason_ = "after \"" + scene_ + "\" the story reached \"" + std::string(kGameSceneNames[static_cast<std::size_t>(next)]) +
              "\", which is not built yet, and is back";
  else if (isClosingScene(level.gameID)) {
    reason_ = "the chapter's closing scene is over and the story is back";
    chapterClosed_ = true;
  }
  eng::Object& host = eng::Object::create("Bot", &level.object());
  (*bot)(host);
  botStarted_ = true;
}

}  // namespace game

#pragma once
// A headless game on the real build list (splash, lobby, menus, side menu, language panel)
// with small tap-to-win games at the game places a test asks for, an in-memory profile and
// recorders on the sound and reward seams, driven by pointer input as a child would.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "core/seams/Presentation.h"
#include "core/seams/Profile.h"
#include "core/seams/Reset.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "core/seams/Ui.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Bots.h"
#include "games/BuildList.h"
#include "menus/Desplegable.h"
#include "menus/Desplegable2.h"
#include "menus/MenuStyleSwitch.h"
#include "menus/LanguageChapterTitle.h"
#include "menus/Lenguage.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"
#include "presentation/Fade.h"
#include "presentation/GameTransition.h"
#include "tests/game/GameStatics.h"
#include "tests/support/Headless.h"

namespace test {

/// A game won by tapping its one button.
class TapGame : public Level {};

/// Taps whatever world object is named "WinButton" (or UI object), then nothing more.
inline eng::Vec2 screenOf(eng::Object& o) {
  if (auto* rt = o.get<eng::RectTransform>()) return rt->screenRect().center();
  eng::Camera* cam = eng::Camera::main();
  auto* sr = o.get<eng::SpriteRenderer>();
  return cam && sr ? cam->worldToScreen(sr->bounds().center()) : eng::Vec2{};
}

/// The bot of a tap game: presses and releases over its button, as a finger would.
class TapGameBot : public eng::Component {
 protected:
  void update() override {
    eng::Scene* s = eng::scenes().active();
    eng::Object* button = s ? s->find("WinButton") : nullptr;
    if (!button) return;
    if (step_ == 0) eng::input().press(screenOf(*button));
    if (step_ == 2) eng::input().release(screenOf(*button));
    ++step_;
  }

 private:
  int step_ = 0;
};

/// Clicks on the object end its level, won.
class WinOnClick : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<Level> level;
  void onPointerClick(const eng::PointerEventData&) override {
    if (Level* l = level.get(); l && !l->gameFinished) l->End(true);
  }
};

/// Builds a tap game for a gameID: camera, the controller, a win button and an end pop-up
/// whose "Continue" goes on.
inline void buildTapGame(int gameID) {
  eng::Object& cam = eng::Object::create("Main Camera");
  cam.add<eng::Camera>();
  eng::Object& go = eng::Object::create("Level");
  TapGame& level = go.add<TapGame>();
  level.gameID = gameID;
  level.character = static_cast<Characters>(gameID % 5);
  level.transitionSound = {"Transition" + std::to_string(gameID)};
  level.backgroundSound = {"Music" + std::to_string(gameID)};
  eng::Object& win = eng::Object::create("WinButton");
  win.add<eng::SpriteRenderer>("menus/lock");
  win.add<eng::BoundsHitTarget>();
  win.add<WinOnClick>().level = level;
  eng::Object& popUp = eng::Object::create("EndPopUp");
  popUp.add<eng::Canvas>().sortingOrder = 30;
  eng::RectTransform::of(popUp);
  eng::Object& next = eng::Object::create("Continue", &popUp);
  eng::RectTransform::of(next).place({0.5f, 0.5f}, {200, 120}, {0, 0});
  next.add<eng::Image>();
  auto& b = next.add<eng::Button>();
  b.onClick.subscribe([ref = eng::Ref<Level>(level)] {
    if (Level* l = ref.get()) l->GoSubMenu();
  });
  popUp.setActive(false);
  level.endPopUp = popUp;
}

class Navigation : public Headless, public CallLog {
 protected:
  Navigation() {
    resetGameStatics();
    LanguageChapterTitle::played = false;
    Desplegable2::ClickLanguage.clear();
    Desplegable2::ClickBack.clear();
    Desplegable2::ClickCards.clear();
    Desplegable::ClickLenguage.clear();
    Menu::Lenguage::OnLenguageChange.clear();
    game::Bots::clear();
    installRecorders();
    game::registerScenes(buildList());
    engine->service<eng::PointerDispatcher>();
  }
  /// Puts tap games (and their bots) at these games' places in the build list.
  void buildGames(std::set<int> gameIDs) {
    for (int g : gameIDs) {
      buildList().set(g + 1, std::string(kGameSceneNames[static_cast<std::size_t>(g)]), [g](eng::Scene&) { buildTapGame(g); });
      game::Bots::add(std::string(kGameSceneNames[static_cast<std::size_t>(g)]), [](eng::Object& host) { host.add<TapGameBot>(); });
    }
  }
  ~Navigation() override {
    engine.reset();
    clearLevelEvents();
    Desplegable2::ClickLanguage.clear();
    Desplegable2::ClickBack.clear();
    Desplegable::ClickLenguage.clear();
    Menu::Lenguage::OnLenguageChange.clear();
    menus::ForceMenuStyle(std::nullopt);
    game::Bots::clear();
    seams::resetAll();
    Level::gameMode = false;
  }

  /// The menu the game starts with, as --menu gives it.
  void useMenu(MenuStyle style) { menus::ForceMenuStyle(style); }
  /// Starts the game as the launcher does.
  void startGame() {
    engine->start();
    frames(2);
  }
  /// Starts the game and goes straight to a scene, as --scene does.
  void startAt(const std::string& scene) {
    engine->settings().startScene = scene;
    startGame();
    engine->scenes().load(scene);
    ASSERT_TRUE(waitScene(scene));
    frames(2);  // the buttons take their places on their first frame
  }

  std::string activeName() const { return engine->scenes().active() ? engine->scenes().active()->name() : ""; }
  /// Waits until the scene is active and the scene curtain has cleared (a covered screen
  /// takes no presses).
  bool waitScene(const std::string& name, int limit = 900) {
    return framesUntil([&] { return activeName() == name && !covered(); }, limit);
  }
  static bool covered() {
    Fade* fade = Fade::Instance();
    eng::Image* curtain = fade ? fade->imageStandard.get() : nullptr;
    return curtain && curtain->enabled();
  }
  /// Runs game seconds of frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  /// An object by path from a root, hidden or not: the active scene's, the side menu's or the root's.
  eng::Object* find(const std::string& path) const {
    if (eng::Object* o = engine->scenes().find(path)) return o;
    if (eng::Scene* s = engine->scenes().active())
      if (eng::Object* o = s->find(path)) return o;
    const std::string head = path.substr(0, path.find('/'));
    const std::string rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string();
    for (eng::Component* kept : {static_cast<eng::Component*>(Desplegable2::Instance()), static_cast<eng::Component*>(Desplegable::Instance()),
                                 static_cast<eng::Component*>(Main::Instance())})
      if (kept && kept->object().name() == head) return kept->object().find(rest);
    return nullptr;
  }
  /// A finger presses and lifts over a screen point.
  void tapAt(eng::Vec2 p) {
    engine->input().press(p);
    frames(1);
    engine->input().release(p);
    frames(1);
  }
  /// A finger taps an object (user interface or world); fails the test when it is missing.
  void tap(const std::string& path) {
    eng::Object* o = find(path);
    ASSERT_NE(o, nullptr) << "nothing to tap at " << path;
    tapAt(screenOf(*o));
  }
  /// The level of the active scene, if any.
  Level* level() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Level") : nullptr;
    return go ? go->get<Level>() : nullptr;
  }
  Main& root() const { return *Main::Instance(); }
  bool shown(const std::string& path) const {
    eng::Object* o = find(path);
    return o && o->activeInHierarchy();
  }
  void win(int gameID) { (*profile.puzzleLock)[static_cast<std::size_t>(2 * gameID)] = true; }

  User profile;
  eng::Event<> dataLoaded, languageChanged;
  int saves = 0;
  bool muted = false;
  std::vector<std::string> wins;

 private:
  void installRecorders() {
    recordProfile(profile, saves, wins);
    auto& p = seams::profile();
    // The rest of the profile manager, on the in-memory profile.
    p.Ready = [] { return Main::Instance() && Main::Instance()->UserInfo; };
    p.Language = [this] { return profile.Language.value_or(std::string()); };
    p.ChangeLanguage = [this](const std::string& code) {
      if (!Main::IsLanguage(code)) {
        eng::log::error("Language \"{}\" is not one of the game's languages; the profile keeps \"{}\"", code,
                        profile.Language.value_or("?"));
        return false;
      }
      profile.Language = code;
      ++saves;
      languageChanged();
      return true;
    };
    p.SetMuted = [this](bool m) { profile.Muted = m; };
    p.SubscribeDataLoad = [this](const void* owner, std::function<void()> fn) { dataLoaded.subscribe(owner, std::move(fn)); };
    p.SubscribeChangeLenguage = [this](const void* owner, std::function<void()> fn) {
      languageChanged.subscribe(owner, std::move(fn));
    };
    p.UnsubscribeDataLoad = [this](const void* owner) { dataLoaded.unsubscribe(owner); };
    p.UnsubscribeAll = [this](const void* owner) {
      dataLoaded.unsubscribe(owner);
      languageChanged.unsubscribe(owner);
    };
    auto& s = seams::sound();
    s.PlayEffect = [this](const SoundClip& c) { callLog.push_back("effect:" + c.name); };
    s.PlayBackground = [this](const SoundClip& c) { callLog.push_back("background:" + c.name); };
    s.StopType = [this](int t) { callLog.push_back("stop:" + std::to_string(t)); };
    s.StopAll = [this] { callLog.push_back("stopAll"); };
    s.Mute = [this] {
      muted = !muted;
      callLog.push_back("mute");
    };
    s.IsMuted = [this] { return muted; };
    s.PlayNarration = [this](const std::string& name) -> std::optional<float> {
      callLog.push_back("narration:" + name);
      return std::nullopt;
    };
    seams::rewards().StarsExplosion = [this](int n, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("stars:" + std::to_string(n));
    };
    seams::rewards().StandardStars = [this](int n) { callLog.push_back("standardStars:" + std::to_string(n)); };
    seams::ui().BindClick = [](eng::Object& o, std::function<void()> onClick) {
      eng::Button* b = o.get<eng::Button>();
      if (!b) b = &o.add<eng::Button>();
      b->onClick.subscribe(std::move(onClick));
    };
    seams::ui().PlayState = [](eng::Object&, const std::string&) {};
  }
};

}  // namespace test

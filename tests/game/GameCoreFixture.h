#pragma once
// A headless game with the real first scene (game root and transition screen), a small test
// level at every game's build index, marker scenes for the menus, an in-memory profile and
// recorders on the seams, so tests see what the child would see and hear.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/FirstScene.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "core/TransitionPlayButton.h"
#include "core/seams/EndPopUp.h"
#include "core/seams/Presentation.h"
#include "core/seams/Profile.h"
#include "core/seams/Reset.h"
#include "core/seams/Rewards.h"
#include "core/seams/SideMenu.h"
#include "core/seams/Sound.h"
#include "core/seams/Ui.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"
#include "presentation/GameTransition.h"
#include "tests/game/GameStatics.h"
#include "tests/support/Headless.h"

namespace test {

/// A mini-game that counts its hooks and places a picture on the transition screen.
class TestLevel : public Level {
 public:
  int transitionStarts = 0, starts = 0, updates = 0, nexts = 0, ends = 0, restarts = 0;
  bool sawContainer = false;

 protected:
  void TransitionStart(eng::Object* container) override {
    ++transitionStarts;
    sawContainer = container != nullptr;
    if (container) eng::Object::create("TestPicture", container);
  }
  void Start2() override { ++starts; }
  void Update2() override { ++updates; }
  void Next2() override { ++nexts; }
  void End2() override { ++ends; }
  void Restart2() override { ++restarts; }
};

/// Builds a test level scene for a gameID: the controller and its hidden end pop-up.
inline void buildTestLevel(int gameID) {
  eng::Object& go = eng::Object::create("Level");
  TestLevel& level = go.add<TestLevel>();
  level.gameID = gameID;
  level.character = static_cast<Characters>(gameID < 0 ? 0 : gameID % 5);
  level.transitionSound = {"Transition" + std::to_string(gameID)};
  level.backgroundSound = {"Music" + std::to_string(gameID)};
  level.instructionSound = {"Instruction" + std::to_string(gameID)};
  eng::Object& popUp = eng::Object::create("EndPopUp");
  popUp.setActive(false);
  level.endPopUp = popUp;
}

class GameCore : public Headless, public CallLog {
 protected:
  GameCore() {
    resetGameStatics();
    installRecorders();
    buildList().set(0, "Splash", core::buildFirstScene);
    for (int g = 0; g < kGameCount; ++g)
      buildList().set(g + 1, std::string(kGameSceneNames[static_cast<std::size_t>(g)]), [g](eng::Scene&) { buildTestLevel(g); });
    for (const char* name : {"Menu", "SubMenu", "Desplegable", "Lenguage", "Cards"})
      buildList().add(name, [name](eng::Scene&) { eng::Object::create(std::string(name) + "Marker"); });
  }
  ~GameCore() override {
    engine.reset();
    clearLevelEvents();
    seams::resetAll();
    Level::gameMode = false;
  }

  /// Starts the game as the launcher does and lets the side-menu load finish.
  void startGame() {
    engine->start();
    frames(2);
  }
  /// Loads a game by gameID and runs its first frame.
  TestLevel* playGame(int gameID) {
    ManagerScenes::LoadScene(gameID);
    frames(2);
    return level();
  }
  /// The test level of the active scene, if one is loaded.
  TestLevel* level() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Level") : nullptr;
    return go ? go->get<TestLevel>() : nullptr;
  }
  Main& root() const { return *Main::Instance(); }
  /// Presses the transition screen's play button.
  void pressPlay() { root().transitionButton->get<TransitionPlayButton>()->OnClick(); }
  /// Presses play and runs frames until the level plays (the screen grows in first).
  bool pressPlayAndWait(const Level& lv) {
    pressPlay();
    return framesUntil([&lv] { return !lv.transitionMode; }, 60);
  }
  /// Sets both jigsaw flags or the first one of a scene.
  void win(int gameID, bool twice = false) {
    (*profile.puzzleLock)[static_cast<std::size_t>(2 * gameID)] = true;
    if (twice) (*profile.puzzleLock)[static_cast<std::size_t>(2 * gameID + 1)] = true;
  }
  std::string activeName() const { return engine->scenes().active() ? engine->scenes().active()->name() : ""; }

  User profile;
  int saves = 0;
  std::vector<std::string> wins;
  std::map<std::string, float> narrationLengths;  ///< clips in the current set
  seams::SideMenuClick clickBack, clickLanguage;

 private:
  void installRecorders() {
    recordProfile(profile, saves, wins);
    auto& s = seams::sound();
    s.PlayEffect = [this](const SoundClip& c) { callLog.push_back("effect:" + c.name); };
    s.PlayBackground = [this](const SoundClip& c) { callLog.push_back("background:" + c.name); };
    s.StopType = [this](int t) { callLog.push_back("stop:" + std::to_string(t)); };
    s.Mute = [this] { callLog.push_back("mute"); };
    s.PlayNarration = [this](const std::string& name) -> std::optional<float> {
      callLog.push_back("narration:" + name);
      auto it = narrationLengths.find(name);
      return it == narrationLengths.end() ? std::nullopt : std::optional<float>(it->second);
    };
    auto& r = seams::rewards();
    r.StarsExplosion = [this](int n, seams::Span, seams::Span, seams::Span) { callLog.push_back("stars:" + std::to_string(n)); };
    r.InitializeParticles = [this](Characters c) { callLog.push_back("particles:" + std::to_string(index(c))); };
    auto& e = seams::endPopUp();
    e.SetEndColor = [this](eng::Object&, Characters c) { callLog.push_back("endColor:" + std::to_string(index(c))); };
    e.PuzzleAnim = [this](eng::Object&) { callLog.push_back("puzzleAnim"); };
    seams::presentation().FadeAdditive = [this](eng::Color, eng::Color, float, float) { callLog.push_back("flash"); };
    seams::ui().PlayState = [this](eng::Object&, const std::string& state) { callLog.push_back("state:" + state); };
    auto& m = seams::sideMenu();
    m.SubscribeClicks = [this](const void*, seams::SideMenuClick language, seams::SideMenuClick back) {
      callLog.push_back("subscribeClicks");
      clickLanguage = std::move(language);
      clickBack = std::move(back);
    };
    m.UnsubscribeClicks = [this](const void*) {
      clickLanguage = nullptr;
      clickBack = nullptr;
    };
    m.OnEndLevel = [this](Level*) { callLog.push_back("sideMenuEnd"); };
    m.OnStartLevel = [this](Level*) { callLog.push_back("sideMenuStart"); };
  }
};

}  // namespace test

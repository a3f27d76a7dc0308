#include "core/FirstScene.h"

#include "core/Main.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Object.h"
#include "menus/MenuScenes.h"

namespace core {

void buildFirstScene(eng::Scene&) {
  using eng::Object;
  // The root object survives every load, and so does the transition screen beneath it.
  Object& root = Object::create("Main");
  Object& base = Object::create("BaseTransition", &root);
  Object& background = Object::create("TransitionBackground", &base);
  Object::create("Content", &background);  // first child: a game's own transition content
  Object& icon = Object::create("TransitionIcon", &base);
  Object& button = Object::create("PlayButton", &base);
  button.add<TransitionPlayButton>();

  Main& main = root.add<Main>();
  main.clickButtonMenu = {"ClickButton"};
  main.scorePointsSound = {"ScorePoints"};
  main.winGameSound = {"WinGame"};
  main.duckError = {"DuckError"};
  main.GoodLevelVoice = {"GoodLevel1", "GoodLevel2", "GoodLevel3"};
  main.WrongLevelVoice = {"WrongLevel1", "WrongLevel2", "WrongLevel3"};
  main.endLevelVoice = {"EndLevel1", "EndLevel2"};
  main.baseTransition = base;
  main.transitionBackground = background;
  main.transitionIcon = icon;
  main.transitionButton = button;
  main.SoundSource = {"SoundSource", [](Object&) {}};

  icon.setActive(false);
  base.setActive(false);

  menus::buildSplash();
}

}  // namespace core

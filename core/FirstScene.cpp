#include "core/FirstScene.h"

#include <memory>

#include "audio/ManagerSoundSource.h"
#include "core/Main.h"
#include "core/TransitionPlayButton.h"
#include "core/Wallet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuScenes.h"
#include "presentation/Fade.h"
#include "presentation/GameTransition.h"
#include "presentation/Transition.h"
#include "presentation/TransitionCloudsMov.h"

namespace core {
namespace {

eng::Image& image(eng::Object& o, const char* sprite) {
  eng::Image& i = o.add<eng::Image>(sprite);
  i.raycastTarget = false;
  return i;
}

/// The play button grows and pulses once the introduction has been said.
void addPlayButtonAnimations(eng::Object& button) {
  eng::Animator& animator = button.add<eng::Animator>();
  animator.setUseRealTime(true);
  auto idle = std::make_shared<eng::AnimationClip>("Idle");
  idle->setCurve("", eng::AnimatedProperty::ScaleX, {{0.f, 1.f}});
  idle->setCurve("", eng::AnimatedProperty::ScaleY, {{0.f, 1.f}});
  auto grow = std::make_shared<eng::AnimationClip>("GrowButtAnim");
  for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY})
    grow->setCurve("", p, {{0.f, 1.f}, {0.4f, 1.3f}, {0.8f, 1.1f}, {1.2f, 1.3f}, {1.6f, 1.1f}});
  animator.addState("Idle", idle);
  animator.addState("GrowButtAnim", grow);
}

/// The shared transition screen: a canvas over the game with the panel the characters dress.
/// The panel's children are, in order, the game's own content, the tint band in the
/// character's colour, the play button and the drifting clouds.
void buildTransitionScreen(Main& main, eng::Object& root) {
  using eng::Object;
  using eng::RectTransform;
  Object& base = Object::create("BaseTransition", &root);
  base.add<eng::Canvas>().sortingOrder = 1000;

  Object& background = Object::create("TransitionBackground", &base);
  RectTransform::of(background).stretch();
  image(background, "presentation/transition_bg").raycastTarget = true;  // the game below takes no presses

  Object& content = Object::create("Content", &background);  // first child: a game's own transition content
  RectTransform::of(content).place({0.5f, 0.5f}, {760, 420}, {0, 40});

  Object& tint = Object::create("Tint", &background);
  RectTransform::of(tint).place({0.5f, 0.f}, {1334, 200}, {0, 100});
  image(tint, "presentation/transition_band");

  Object& button = Object::create("PlayButton", &background);
  RectTransform::of(button).place({0.5f, 0.f}, {190, 190}, {0, 110});
  image(button, "presentation/play_nilo").raycastTarget = true;
  button.add<eng::Button>();
  addPlayButtonAnimations(button);
  button.add<TransitionPlayButton>();

  Object& clouds = Object::create("Clouds", &background);
  RectTransform::of(clouds).place({0.5f, 1.f}, {520, 150});
  image(clouds, "presentation/clouds").color = eng::Color{1, 1, 1, 0.9f};
  TransitionCloudsMov& drift = clouds.add<TransitionCloudsMov>();
  drift.startPos = {420, -110, 0};
  drift.speed = 18;

  Object& icon = Object::create("TransitionIcon", &base);
  RectTransform::of(icon).place({0.f, 1.f}, {150, 150}, {105, -105});
  image(icon, "presentation/cam_nilo");

  GameTransition& look = background.add<GameTransition>();
  presentation::setCharacterLooks(look);

  main.baseTransition = base;
  main.transitionBackground = background;
  main.transitionBgDefault = "presentation/transition_bg";
  main.transitionIcon = icon;
  main.transitionButton = button;
  icon.setActive(false);
  base.setActive(false);
}

}  // namespace

void buildFirstScene(eng::Scene&) {
  using eng::Object;
  // The root object survives every load, and so does the transition screen beneath it.
  Object& root = Object::create("Main");
  Main& main = root.add<Main>();
  main.clickButtonMenu = {"ClickButton"};
  main.scorePointsSound = {"ScorePoints"};
  main.winGameSound = {"WinGame"};
  main.duckError = {"DuckError"};
  main.GoodLevelVoice = {"GoodLevel1", "GoodLevel2", "GoodLevel3", "GoodLevel4", "GoodLevel5", "GoodLevel6"};
  main.WrongLevelVoice = {"WrongLevel1", "WrongLevel2", "WrongLevel3", "WrongLevel4", "WrongLevel5"};
  main.endLevelVoice = {"EndLevel1", "EndLevel2", "EndLevel3", "EndLevel4", "EndLevel5"};
  main.SoundSource = ManagerSoundSource::DefaultTemplate();
  buildTransitionScreen(main, root);

  // The screen-wide fade, the scene curtain and the rewards live for the whole run too.
  presentation::buildFade();
  Object::create("Transition").add<Transition>();
  buildWallet();

  menus::buildSplash();
}

}  // namespace core

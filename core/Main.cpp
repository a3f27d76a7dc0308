#include "core/Main.h"

#include "core/Level.h"
#include "core/ManagerScenes.h"
#include "core/ParentSettings.h"
#include "core/SceneNames.h"
#include "core/seams/Presentation.h"
#include "core/seams/Profile.h"
#include "core/seams/Rewards.h"
#include "core/seams/SideMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menus/MenuStyleSwitch.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"

void Main::OnAwakeCallback() {
  UserInfo = seams::profile().DataLoad();
  if (!UserInfo) eng::log::error("The player profile could not be loaded; progress will not be kept");
  seams::rewards().SetMoney(UserInfo ? UserInfo->Money : 0, MaximumMoney);
  // Init takes the background, effects and narrations maxima in that order: `narrations` fills
  // the effects place and `effects` the narrations place, as the root has always been wired.
  seams::sound().Init(SoundSource, backgroundMusic, narrations, effects, globalSound);
  if (UserInfo && UserInfo->Muted) seams::sound().Mute();
  // What a parent set in the parents' corner: the volumes and the menu style.
  ParentSettings::Load(ParentSettings::PathBesideProfile());
  const ParentSettings& chosen = ParentSettings::current();
  seams::sound().SetTypeVolume(SoundBackground, chosen.music);
  seams::sound().SetTypeVolume(SoundEffect, chosen.effects);
  seams::sound().SetTypeVolume(SoundNarration, chosen.voices);
  menuStyle = chosen.menuStyle;
  seams::presentation().RatiosInitialize();
  ManagerScenes::Initialize();
  eng::Engine::current().platform().setScreenSaverEnabled(false);
  StartLevelEvents();
  CreateDesplegable();
}

void Main::StartLevelEvents() {
  wrongColorStart = wrongColor.withAlpha(0);
  Level::OnTransition.subscribe(this, [this](Level* l) { OnTransitionLevel(l); });
  Level::OnStart.subscribe(this, [this](Level* l) { OnStartLevel(l); });
  Level::OnRestart.subscribe(this, [this](Level* l) { OnRestartLevel(l); });
  Level::OnScore.subscribe(this, [this](Level* l) { OnScoreLevel(l); });
  Level::OnCongrats.subscribe(this, [this](Level* l) { OnCongratsLevel(l); });
  Level::OnEnd.subscribe(this, [this](Level* l) { OnEndLevel(l); });
  Level::OnAnswerGood.subscribe(this, [this](Level* l) { OnAnswerGoodCoinLevel(l); });
  Level::OnAnswerWrong.subscribe(this, [this](Level* l) { OnAnswerWrongDuckLevel(l); });
  subscribed_ = true;
}

void Main::CreateDesplegable() {
  // The "Cards" handler stays unsubscribed: no scene of the game is called "Cards".
  seams::sideMenu().SubscribeClicks(
      this, [this](Desplegable2* d) { OnClickLenguage(d); }, [this](Desplegable2* d) { OnClickBack(d); });
  menus::ApplyMenuStyle();
}

void Main::onDestroy() {
  // The root lives for the whole run; its subscriptions go only with it, so no handler is
  // ever left pointing at a deleted root.
  if (!subscribed_) return;
  for (Level::LevelEvent* e : {&Level::OnTransition, &Level::OnStart, &Level::OnRestart, &Level::OnScore, &Level::OnCongrats,
                               &Level::OnEnd, &Level::OnAnswerGood, &Level::OnAnswerWrong})
    e->unsubscribe(static_cast<const void*>(this));
  seams::sideMenu().UnsubscribeClicks(this);
  subscribed_ = false;
}

void Main::OnTransitionLevel(Level* level) {
  if (!level) return;
  std::optional<float> length = seams::sound().PlayNarration(level->transitionSound.name);
  if (length) {
    level->transitionSeconds = *length;
  } else {
    level->transitionSeconds = kFallbackTransitionSeconds;
    const std::string language = UserInfo ? UserInfo->Language.value_or("?") : std::string("?");
    if (level->transitionSound.empty())
      eng::log::info("Game {} has no transition narration; the play button grows after {} s", level->gameID,
                     kFallbackTransitionSeconds);
    else
      eng::log::info("Transition narration \"{}\" of game {} is not in the \"{}\" set; the play button grows after {} s",
                     level->transitionSound.name, level->gameID, language, kFallbackTransitionSeconds);
  }
  if (eng::Object* base = baseTransition.get()) base->setActive(true);
  if (eng::Object* icon = transitionIcon.get()) icon->setActive(true);
  if (eng::Object* bg = transitionBackground.get()) seams::presentation().ChangeTransition(*bg);
}

void Main::OnStartLevel(Level* level) {
  if (!level) return;
  seams::sound().StopType(SoundBackground);
  seams::sound().PlayBackground(level->backgroundSound);
  seams::rewards().InitializeParticles(level->character);
  if (level->playInstructionOnEnter) seams::sound().PlayNarration(level->instructionSound.name);
}

void Main::OnRestartLevel(Level* level) {
  if (!level) return;
  seams::sound().StopType(SoundNarration);
  seams::sound().StopType(SoundBackground);
  seams::sound().PlayBackground(level->backgroundSound);
  seams::sideMenu().OnStartLevel(level);
}

void Main::OnScoreLevel(Level*) { seams::sound().PlayEffect(scorePointsSound); }

void Main::OnCongratsLevel(Level*) {}

void Main::OnEndLevel(Level* level) {
  if (!level) return;
  if (level->victory) {
    seams::profile().ScoreLevel(1, ManagerScenes::activeScene);
    seams::profile().DataSave();
  }
  seams::sound().StopType(SoundNarration);
  seams::sound().StopType(SoundEffect);
  seams::sound().StopType(SoundBackground);
}

void Main::OnAnswerGoodCoinLevel(Level*) { seams::sound().PlayEffect(scorePointsSound); }

void Main::OnAnswerWrongDuckLevel(Level*) {
  seams::sound().PlayEffect(duckError);
  WrongFlash();
}

void Main::OnAnswerGoodLevel(Level*) { SayOneOf(GoodLevelVoice); }

void Main::OnAnswerWrongLevel(Level*) {
  seams::sound().StopType(SoundNarration);
  SayOneOf(WrongLevelVoice);
  WrongFlash();
}

void Main::WrongFlash() { seams::presentation().FadeAdditive(wrongColorStart, wrongColor, 0.05f, 0.f); }

void Main::SayOneOf(const std::vector<std::string>& names) {
  if (names.empty()) return;
  const int k = eng::random().range(0, static_cast<int>(names.size()));
  seams::sound().PlayNarration(names[static_cast<std::size_t>(k)]);
}

void Main::OnClickLenguage(Desplegable2*) {
  ManagerScenes::LoadSceneAdditiveMerge("Lenguage");
  SubMenuButton::canRaycast = false;
}

void Main::OnClickBack(Desplegable2*) {
  seams::sound().PlayEffect(clickButtonMenu);
  seams::sound().StopType(SoundNarration);
  seams::sound().StopType(SoundEffect);
  seams::sound().StopType(SoundBackground);
  // Back from a chapter's game goes to its sub-menu once the chapter is complete; the bonus
  // game belongs to no chapter and was opened from the chapter menu, so back goes there.
  const bool toSubMenu = Level::gameMode && isChapterGame(Level::gameModeID) && CheckHistory(SubMenuCreator::index) > 4;
  // Cleared on both ways out: left set after going to "Menu", a later back press in a
  // sub-menu would take the child to "SubMenu" again instead of "Menu".
  Level::gameMode = false;
  ManagerScenes::LoadScene(toSubMenu ? "SubMenu" : "Menu");
  historyMode = false;
}

void Main::OnClickCards(Desplegable2*) { ManagerScenes::LoadSceneAdditiveMerge("Cards"); }

bool Main::IsWon(int gameID) const {
  if (!UserInfo || !isChapterGame(gameID)) return false;
  const std::size_t first = static_cast<std::size_t>(2 * gameID);
  return UserInfo->puzzleLock && first < UserInfo->puzzleLock->size() && (*UserInfo->puzzleLock)[first];
}

bool Main::UnlockPuzzle(int gameID) {
  if (!UserInfo || !UserInfo->puzzleLock) {
    eng::log::error("Puzzle array is NULL!");
    return false;
  }
  if (!isChapterGame(gameID)) return false;  // a game of no chapter opens no picture
  auto& flags = *UserInfo->puzzleLock;
  const std::size_t first = static_cast<std::size_t>(2 * gameID);
  if (flags.size() < first + 2) {
    eng::log::error("The profile holds {} jigsaw flags, too few for game {}; no picture opened", flags.size(), gameID);
    return false;
  }
  if (!flags[first])
    flags[first] = true;
  else if (!flags[first + 1])
    flags[first + 1] = true;
  else
    return false;
  // Saved at once: the next save may never come (a lost game, a replay and the back button,
  // quitting), and the picture was just announced.
  seams::profile().DataSave();
  if (!isClosingScene(gameID)) SayOneOf(endLevelVoice);
  return true;
}

int Main::CheckHistory(int menuIndex) const {
  if (forceSubMenu) return 5;
  int k = 0;
  while (k < kScenesPerChapter && IsWon(menuIndex * kScenesPerChapter + k)) ++k;
  return k;
}

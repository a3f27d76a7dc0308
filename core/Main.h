#pragma once
// The game root: the one component that lives for the whole run. It starts the managers in a
// fixed order, reacts to every mini-game (shared sounds, the transition screen, the
// wrong-answer flash, wins, jigsaw pictures) and decides where the back button leads.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/MenuStyle.h"
#include "core/Singleton.h"
#include "core/User.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Level;
class Desplegable2;

class Main : public Singleton<Main> {
 public:
  /// Part of the save file's name.
  static inline const std::string GameName = "Quorvalen";
  /// Coin ceiling.
  static constexpr int MaximumMoney = 99;
  /// The valid language codes, in this order.
  static inline const std::array<std::string, 9> Languages = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"};
  /// True when the code is one of Languages.
  static bool IsLanguage(std::string_view code) { return std::find(Languages.begin(), Languages.end(), code) != Languages.end(); }
  /// Seconds the play button waits when the transition narration is missing from the set.
  static constexpr float kFallbackTransitionSeconds = 2.f;

  /// The menu the game uses; read when the menu is built at start-up and when a parent changes it.
  MenuStyle menuStyle = MenuStyle::Side;
  float globalSound = 1.f;
  float backgroundMusic = 1.f;
  float narrations = 1.f;
  float effects = 1.f;
  SoundClip scorePointsSound;
  SoundClip winGameSound;
  SoundClip duckError;
  std::vector<std::string> WrongLevelVoice;
  std::vector<std::string> GoodLevelVoice;
  std::vector<std::string> endLevelVoice;
  SoundClip clickButtonMenu;
  eng::Ref<eng::Object> baseTransition;
  eng::Ref<eng::Object> transitionButton;  ///< carries the animator with "GrowButtAnim"
  eng::Ref<eng::Object> transitionIcon;
  eng::Ref<eng::Object> transitionBackground;
  /// The transition background's own picture and tint, shown again for a game that sets no
  /// picture of its own (the background is shared by every game).
  std::string transitionBgDefault;
  eng::Color transitionColorDefault = eng::Color::white();
  bool historyMode = false;
  bool forceSubMenu = false;
  User* UserInfo = nullptr;
  eng::Template SoundSource;
  eng::Color wrongColor = {1, 0, 0, 1};
  eng::Color wrongColorStart;

  void StartLevelEvents();
  void CreateDesplegable();

  void OnTransitionLevel(Level* level);
  void OnStartLevel(Level* level);
  void OnRestartLevel(Level* level);
  void OnScoreLevel(Level* level);
  void OnCongratsLevel(Level* level);
  void OnEndLevel(Level* level);
  void OnAnswerGoodCoinLevel(Level* level);
  void OnAnswerWrongDuckLevel(Level* level);
  /// A random spoken praise.
  void OnAnswerGoodLevel(Level* level);
  /// A random spoken comfort line and the wrong-answer flash.
  void OnAnswerWrongLevel(Level* level);

  void OnClickLenguage(Desplegable2* desplegable);
  void OnClickBack(Desplegable2* desplegable);
  void OnClickCards(Desplegable2* desplegable);

  /// Sets the scene's next jigsaw flag and saves; false when nothing changed.
  bool UnlockPuzzle(int gameID);
  /// How many scenes of the chapter are won in story order, 0 to 5.
  int CheckHistory(int menuIndex) const;
  /// True when the scene's first jigsaw flag is set (it has been won).
  bool IsWon(int gameID) const;

 protected:
  void OnAwakeCallback() override;
  void onDestroy() override;

 private:
  void WrongFlash();
  void SayOneOf(const std::vector<std::string>& names);
  bool subscribed_ = false;
};

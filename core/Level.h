#pragma once
// Level: the base of every mini-game controller. It runs what all games share (the transition
// screen, the start of play, the per-frame call into the game, stages, score and
// congratulations, answers, the end with its pop-up and burst, replay and the way on) and
// announces each moment through nine static events. A game overrides the hooks ending in 2.
#include <string>

#include "core/Characters.h"
#include "core/Events.h"
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

class Level : public eng::Component {
 public:
  using LevelEvent = Events::LevelObj;

  static inline LevelEvent OnTransition, OnStart, OnEnd, OnNext, OnRestart, OnScore, OnCongrats, OnAnswerGood, OnAnswerWrong;
  /// A mini-game is running: set on a game's first frame, cleared by End and the back handler.
  static inline bool gameMode = false;
  /// The gameID of the game that last set gameMode (−1 for the bonus game).
  static inline int gameModeID = -1;

  std::string gameName;
  int iterations = 5;
  float gameTime = 60;
  int currentLevel = 0;
  bool gameFinished = false;
  bool gameTimeMode = false;
  bool transitionMode = false;
  bool victory = false;
  int gameID = 0;
  int score = 0;
  int congratsGap = 40;
  int currentGap = 0;
  SoundClip backgroundSound;
  bool playInstructionOnEnter = true;
  SoundClip instructionSound;
  eng::Ref<eng::Object> endPopUp;
  SoundClip transitionSound;
  std::string transitionBg;  ///< sprite name; empty: the background keeps its picture
  eng::Color transitionColor = eng::Color::white();
  float transitionSeconds = 0;
  float transitionAnimTime = 0.2f;
  Characters character = Characters::Nilo;
  eng::RoutineHandle routine;

  /// The current stage is over; ends the game after stage `iterations`.
  void Next();
  /// The game is over, won or lost.
  void End(bool victory);
  /// Adds points (may be negative), with a congratulation every congratsGap points.
  void AddScore(int value);
  /// Reports a good or a wrong answer.
  void Answer(bool good);
  /// Plays again after the end (the pop-up's replay control).
  void Restart();
  /// Goes on after the end (the pop-up's continue control).
  void GoSubMenu();

 protected:
  virtual void TransitionStart(eng::Object* transitionObj) { (void)transitionObj; }
  virtual void Start2() {}
  virtual void Update2() {}
  virtual void Next2() {}
  virtual void End2() {}
  virtual void Restart2() {}

  void start() final;
  void update() final;

 private:
  void LevelStart();
  void CommonTransition();
  eng::Routine ShowPlayTransition();
  eng::Routine PlayTransButt();
  void SkipTransition();
};

#pragma once
// The picture crossword played as a child would, through the pointer only: press play on the
// transition screen, then for each grid look for the word's three pictures in a line, put a
// finger on the first and slide it over the other two, and at the end press continue. The demo
// of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Crossword {

class Controller;

class Bot : public eng::Component {
 public:
  /// Finger speed in cells a second, and game seconds a child looks before tracing.
  float cellsPerSecond = 3.f;
  float lookSeconds = 0.6f;
  /// Game seconds one grid may take before the bot gives up.
  float puzzleTimeout = 30.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int wordsFound = 0;

  /// Puts a bot on `host` (an object of the crossword scene) that only traces: in the story the
  /// autoplay driver presses the transition's play and the pop-up's continue itself.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine TraceWord();
  bool PressContinue();
  void finish(bool won, const char* why);
};

}  // namespace Crossword

#pragma once
// The maze played as a child would, through the pointer only: press play on the transition
// screen, then for each maze put a finger on the ball and drag it along the way to the flag,
// never running far ahead of the ball; at the end press continue. The demo of --autoplay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Labyrinth {

class Controller;

class Bot : public eng::Component {
 public:
  /// Finger speed in cells per second, and how far ahead of the ball (in cells) it may lead.
  float cellsPerSecond = 4.f;
  float maxLead = 1.2f;
  /// Game seconds one maze may take before the bot gives up.
  float mazeTimeout = 60.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int mazesSolved = 0;
  bool pressedContinue = false;

  /// Puts a bot on `host` (an object of the maze scene) that only drags the ball: in the story
  /// the autoplay driver presses the transition's play and the pop-up's continue itself.
  static void playInStory(eng::Object& host);

  /// The world points the finger drags through on the maze being played: the centres of the
  /// start cell, every turn and the end cell. Empty when the maze has no way.
  static std::vector<eng::Vec2> dragPath(const eng::Object& maze, float* cellStep = nullptr);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine DragThroughMaze(Controller& c);
  /// True when it tapped an on-screen button (the press is dispatched next frame).
  bool PressContinue(Controller& c);
  void finish(bool won, const char* why);
};

}  // namespace Labyrinth

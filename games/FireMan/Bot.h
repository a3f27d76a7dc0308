#pragma once
// The firefighter played as a child would, through the pointer only: press play on the
// transition screen, then put a finger on each fire a moment after it breaks out and hold it
// there until the fire is out, leaving the cats and the nests dry; at the end press continue.
// The demo of --autoplay.
#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace FireMan {

class Controller;
class OnFire;

class Bot : public eng::Component {
 public:
  /// Seconds a child takes to see a new fire and reach it.
  float reactionSeconds = 0.6f;
  /// Seconds a finger holds on one fire before trying again (a fire outlasting it is held anew).
  float holdSeconds = 6.f;
  /// Game seconds the whole game may take before the bot gives up.
  float gameTimeout = 150.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int firesSprayed = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine SprayFires();
  eng::Routine HoldOn(eng::Ref<OnFire> fire, eng::Vec2 at);
  eng::Routine PressContinue();
  eng::Object* OldestFire(double now);
  void finish(bool won, const char* why);
  std::map<eng::Id, double> seenSince_;  // fires by spot, and when each was first seen
};

}  // namespace FireMan

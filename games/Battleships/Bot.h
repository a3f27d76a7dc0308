#pragma once
// The duel played through the pointer, as a child would. Alone it shoots once into open water
// and then at Keld's boats; in a match it first drags every boat from the panel onto its sea,
// presses the ready button, and then sinks Keld's boats. Run alone (--scene Battleships
// --autoplay) it picks the mode from the seed, presses play and continue, and reports the run.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Battleships {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Plays a match; none: drawn from the seed at start.
  std::optional<bool> playMatch;
  int shots = 0;

  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PlaceFleet();
  eng::Routine Shoot();
  std::optional<eng::Vec2> CellPoint(bool playerBoard, int x, int y) const;
  void finish(bool won, const char* why);
};

}  // namespace Battleships

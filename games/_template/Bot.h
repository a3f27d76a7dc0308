#pragma once
// The template game played through the pointer: press play, tap the target wherever it
// stands, press continue; the run is reported to game::BotRun.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameTemplate {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  int taps = 0;

 protected:
  void start() override;

 private:
  eng::Routine Play();
};

}  // namespace GameTemplate

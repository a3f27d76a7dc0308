#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlMixer.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  if (engine.platform().headless()) mixer_ = std::make_unique<SilentMixer>();
  else mixer_ = std::make_unique<SdlMixer>();
  // Real time, not game time: a paused game (time scale 0) still finishes its narration.
  engine.stage(Stage::Input).subscribe(this, [this] { mixer_->advance(engine_.time().unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
  engine_.stage(Stage::Input).unsubscribe(this);
  mixer_->stopAll();
}

}  // namespace eng

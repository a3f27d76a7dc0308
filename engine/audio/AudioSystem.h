#pragma once
// The audio service: owns the mixer the platform calls for (silent on the headless platform,
// SDL's device otherwise) and moves a silent mixer on by real time at the start of each frame.
#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSystem : public Service {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  Mixer& mixer() { return *mixer_; }

 private:
  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace eng

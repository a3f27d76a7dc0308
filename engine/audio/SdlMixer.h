#pragma once
// The mixer of the SDL platform: our voices mixed in SDL's audio callback.
#include <cstdint>

#include "engine/audio/Mixer.h"

namespace eng {

class SdlMixer : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;
  /// True when an audio device was opened.
  bool open() const { return device_ != 0; }
  bool silent() const override { return !open(); }
  /// Without a device the voices still run on real time, as on the silent mixer.
  void advance(double realSeconds) override {
    if (!open()) skip(realSeconds);
  }
  int deviceRate() const { return rate_; }

 protected:
  void lock() const override;
  void unlock() const override;

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  std::uint32_t device_ = 0;
  int rate_ = 48000;
  bool subsystem_ = false;
};

}  // namespace eng

/*
 * Plays the mixer's voices through an SDL audio device. The constructor opens and unpauses the
 * device, after which SDL pulls sound through the callback on its own thread, and lock and unlock
 * hold that thread off. If either setup step fails, device_ stays 0 and both locks do nothing.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

SdlMixer::SdlMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::error("Audio: SDL audio could not start ({}); the game plays silently", SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlMixer::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    log::error("Audio: no audio device could be opened ({}); the game plays silently", SDL_GetError());
    return;
  }
  // Set before unpausing, because the callback reads it on the audio thread.
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlMixer::~SdlMixer() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::lock() const {
  if (device_) SDL_LockAudioDevice(device_);
}
void SdlMixer::unlock() const {
  if (device_) SDL_UnlockAudioDevice(device_);
}

// A frame is two 4-byte floats, so 8192 bytes ask for 1024 frames.
void SdlMixer::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* mixer = static_cast<SdlMixer*>(self);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  // SDL holds the device lock while it runs the callback.
  mixer->mixInto(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), mixer->rate_);
}

}  // namespace eng

/*
 * Drives one mixer voice through a handle and keeps the settings itself, so they can be changed
 * before, during or after playing. Setters store the value first and pass it on only when there is
 * a voice; play() hands the stored values to the new one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

// Null when no engine exists, in which case play() does nothing.
Mixer* AudioSource::mixer() const {
  if (!Engine::exists()) return nullptr;
  return &Engine::current().service<AudioSystem>().mixer();
}

void AudioSource::onEnable() {
  if (playOnAwake_ && !awoke_) play();
  // Set on the first enabling whether or not it played, so enabling the component again does not
  // start the clip.
  awoke_ = true;
}
void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

void AudioSource::setClip(ClipPtr clip) {
  stop();
  clip_ = std::move(clip);
}
void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  if (voice_) mixer()->setVolume(voice_, mute_ ? 0.f : volume_);
}
void AudioSource::setPitch(float p) {
  pitch_ = std::clamp(p, Mixer::kMinPitch, Mixer::kMaxPitch);
  if (voice_) mixer()->setPitch(voice_, pitch_);
}
void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (voice_) mixer()->setLoop(voice_, loop);
}
// Muting sends the voice a volume of 0 but leaves volume_ alone, so unmuting brings back the
// level, including one set in the meantime.
void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (voice_) mixer()->setVolume(voice_, mute_ ? 0.f : volume_);
}

void AudioSource::play() {
  Mixer* m = mixer();
  if (!m) return;
  if (voice_) m->stop(voice_);
  // A time set beforehand is used once: setTime(12) and play() start at 12, and the next play()
  // starts at 0. On a disabled component the handle stays empty.
  voice_ = isActiveAndEnabled() ? m->play(clip_, mute_ ? 0.f : volume_, pitch_, loop_, pendingTime_) : VoiceId{};
  pendingTime_ = 0;
}
void AudioSource::stop() {
  if (voice_)
    if (Mixer* m = Engine::exists() ? &Engine::current().service<AudioSystem>().mixer() : nullptr) m->stop(voice_);
  voice_ = {};
}
void AudioSource::pause() {
  if (voice_) mixer()->setPaused(voice_, true);
}
void AudioSource::unPause() {
  if (voice_) mixer()->setPaused(voice_, false);
}
bool AudioSource::isPlaying() const { return voice_ && mixer()->active(voice_) && !mixer()->paused(voice_); }
bool AudioSource::isPaused() const { return voice_ && mixer()->paused(voice_); }
// Once the voice is no longer active, this reports the time waiting for the next play().
double AudioSource::time() const { return voice_ && mixer()->active(voice_) ? mixer()->position(voice_) : pendingTime_; }
void AudioSource::setTime(double seconds) {
  if (voice_ && mixer()->active(voice_)) mixer()->setPosition(voice_, seconds);
  else pendingTime_ = std::max(seconds, 0.0);
}

}  // namespace eng

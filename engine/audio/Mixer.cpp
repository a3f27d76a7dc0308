/*
 * Plays clips by resampling them from a fixed table of voices into one stereo float buffer.
 * Callers hold an index plus a generation number, and each operation looks that pair up under the
 * lock, so an id whose voice has ended is simply ignored. Mixing advances a fractional frame
 * position per voice, sums the voices and passes the sum through the limiter. A voice that ends
 * during mixing is only marked inactive; its clip is let go later by releaseFinished, or when play
 * reuses the slot. The silent mixer drives the same voices from elapsed time, either skipping them
 * forward or mixing them into a recording.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
// Call with the lock held, and don't use the pointer after unlocking. The generation check rejects
// an old id whose slot has since been given to another clip.
Mixer::Voice* Mixer::find(VoiceId v) {
  if (!v || v.index >= kVoices) return nullptr;
  Voice& voice = voices_[v.index];
  return voice.active && voice.gen == v.gen ? &voice : nullptr;
}
const Mixer::Voice* Mixer::find(VoiceId v) const { return const_cast<Mixer*>(this)->find(v); }

void Mixer::release(Voice& v) {
  v.active = false;
  v.clip.reset();
  v.samples.reset();
}

namespace {
// A position in frames from seconds, within 0 and the clip's end (where the voice ends, or
// wraps when it loops); a position that is not a number is the start.
double clampedFrame(double seconds, const AudioClip& clip) {
  // Written as a negated test so that NaN, which fails every comparison, lands here along with
  // zero and negatives.
  if (!(seconds > 0)) return 0;
  return std::min(seconds, clip.length()) * clip.sampleRate();
}
}  // namespace

VoiceId Mixer::play(const ClipPtr& clip, float volume, float pitch, bool loop, double startSeconds) {
  // Refusing empty clips here also keeps the frame count above zero for the fmod calls that wrap a
  // loop.
  if (!clip || clip->frames() == 0) {
    log::error("Audio: cannot play {}", clip ? "the empty clip '" + clip->name() + "'" : std::string("a missing clip"));
    return {};
  }
  SamplesPtr samples = clip->samples();  // decoded now, outside the lock, for a clip opened from its file
  if (!samples) {
    log::error("Audio: cannot play '{}': its samples could not be read", clip->name());
    return {};
  }
  lock();
  for (std::uint32_t i = 0; i < kVoices; ++i) {
    Voice& v = voices_[i];
    if (v.active) continue;
    v.clip = clip;
    v.samples = std::move(samples);
    v.channels = static_cast<std::size_t>(clip->channels());
    v.frame = clampedFrame(startSeconds, *clip);
    v.volume = std::max(volume, 0.f);
    v.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    v.loop = loop;
    v.paused = false;
    v.active = true;
    // The counter is shared by all slots, so reusing a slot gives it a new number and older ids
    // stop matching.
    v.gen = ++lastGen_;
    unlock();
    return {i, v.gen};
  }
  unlock();
  log::error("Audio: all {} voices are busy; '{}' is not played", kVoices, clip->name());
  return {};
}

void Mixer::stop(VoiceId id) {
  lock();
  if (Voice* v = find(id)) release(*v);
  unlock();
}

void Mixer::stopAll() {
  lock();
  for (Voice& v : voices_) release(v);
  unlock();
}

bool Mixer::active(VoiceId id) const {
  lock();
  const bool a = find(id) != nullptr;
  unlock();
  return a;
}

bool Mixer::paused(VoiceId id) const {
  lock();
  const Voice* v = find(id);
  const bool p = v && v->paused;
  unlock();
  return p;
}

void Mixer::setPaused(VoiceId id, bool paused) {
  lock();
  if (Voice* v = find(id)) v->paused = paused;
  unlock();
}

void Mixer::setVolume(VoiceId id, float volume) {
  lock();
  if (Voice* v = find(id)) v->volume = std::max(volume, 0.f);
  unlock();
}

void Mixer::setPitch(VoiceId id, float pitch) {
  lock();
  if (Voice* v = find(id)) v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  unlock();
}

void Mixer::setLoop(VoiceId id, bool loop) {
  lock();
  if (Voice* v = find(id)) v->loop = loop;
  unlock();
}

double Mixer::position(VoiceId id) const {
  lock();
  const Voice* v = find(id);
  // Divided by the clip's own rate, so this is time within the clip: at pitch 2 it grows by two
  // seconds per second played.
  const double s = v ? v->frame / v->clip->sampleRate() : 0.0;
  unlock();
  return s;
}

void Mixer::setPosition(VoiceId id, double seconds) {
  lock();
  if (Voice* v = find(id)) v->frame = clampedFrame(seconds, *v->clip);
  unlock();
}

int Mixer::activeVoices() const {
  lock();
  int n = 0;
  for (const Voice& v : voices_) n += v.active;
  unlock();
  return n;
}

void Mixer::setMasterVolume(float v) {
  lock();
  master_ = std::clamp(v, 0.f, 1.f);
  unlock();
}

void Mixer::skip(double seconds) {
  if (seconds <= 0) return;
  lock();
  for (Voice& v : voices_) {
    if (!v.active || v.paused) continue;
    const double frames = static_cast<double>(v.clip->frames());
    v.frame += seconds * v.pitch * v.clip->sampleRate();
    // A long skip can pass the end several times, hence fmod: frame 250 of a looping 100-frame
    // clip becomes 50.
    if (v.frame >= frames) {
      if (v.loop) v.frame = std::fmod(v.frame, frames);
      else release(v);
    }
  }
  unlock();
}

void Mixer::releaseFinished() {
  lock();
  // Inactive but still holding a clip means that mixInto ended the voice.
  for (Voice& v : voices_)
    if (!v.active && v.clip) release(v);
  unlock();
}

void Mixer::mixInto(float* out, int frames, int deviceRate) {
  // Called from the audio thread with the lock held by the device.
  for (Voice& v : voices_) {
    if (!v.active || v.paused) continue;
    const std::int16_t* s = v.samples->data();
    const std::size_t n = v.clip->frames();
    const std::size_t ch = v.channels, right = v.channels - 1;  // a mono clip is heard on both sides
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device moves 0.5 each
    // time.
    const double step = static_cast<double>(v.pitch) * v.clip->sampleRate() / deviceRate;
    const float gain = v.volume * master_ / 32768.f;
    // Without this check the first read below would be past the last sample.
    if (v.frame >= static_cast<double>(n)) {  // put at the very end by play or setPosition
      if (v.loop) v.frame = std::fmod(v.frame, static_cast<double>(n));
      else { v.active = false; continue; }
    }
    for (int i = 0; i < frames; ++i) {
      const std::size_t a = static_cast<std::size_t>(v.frame);
      // The last frame blends into the first when looping, which avoids a jump at the seam;
      // otherwise it blends with itself.
      const std::size_t b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
      const float t = static_cast<float>(v.frame - static_cast<double>(a));
      const float l0 = s[a * ch], l1 = s[b * ch], r0 = s[a * ch + right], r1 = s[b * ch + right];
      out[2 * i] += gain * (l0 + (l1 - l0) * t);
      out[2 * i + 1] += gain * (r0 + (r1 - r0) * t);
      v.frame += step;
      if (v.frame >= static_cast<double>(n)) {
        if (v.loop) v.frame = std::fmod(v.frame, static_cast<double>(n));
        else { v.active = false; break; }
      }
    }
  }
  // Runs even when no voice plays, because the limiter's delay still holds earlier frames that
  // must come out.
  limit(out, frames, deviceRate);
}

void Mixer::limit(float* out, int frames, int deviceRate) { limiter_.process(out, frames, deviceRate); }

void SilentMixer::advance(double realSeconds) {
  if (recordRate_ <= 0) {
    skip(realSeconds);
    return;
  }
  // Mixed for real, so a test hears what a sound card would have played.
  recordClock_ += realSeconds * recordRate_;
  const int frames = static_cast<int>(recordClock_);
  // The fraction carries over so that rounding never builds up: at 44100 Hz, two steps of 0.016 s
  // give 705 and then 706 frames.
  recordClock_ -= frames;
  if (frames <= 0) return;
  const std::size_t from = recorded_.size();
  // The new part must start at zero because mixInto adds to what is there.
  recorded_.resize(from + 2 * static_cast<std::size_t>(frames), 0.f);
  mixInto(recorded_.data() + from, frames, recordRate_);
  releaseFinished();
}

// Each call empties the recording, including the one with 0 that stops it, so read recorded()
// first.
void SilentMixer::record(int rate) {
  recordRate_ = rate;
  recordClock_ = 0;
  recorded_.clear();
}

}  // namespace eng

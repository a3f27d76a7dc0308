#pragma once
// The voices that play clips, mixed by us rather than by SDL_mixer: each voice has its own
// volume, pitch (by resampling), loop, pause and a playback position that can be read and set.
// The SDL mixer feeds SDL's audio device from its callback; the silent mixer of the headless
// platform moves every voice on by real time so clips still last their real length.
#include <cstdint>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace eng {

struct VoiceId {
  std::uint32_t index = 0;
  std::uint32_t gen = 0;  ///< 0 names no voice
  explicit operator bool() const { return gen != 0; }
  bool operator==(const VoiceId&) const = default;
};

class Mixer {
 public:
  static constexpr int kVoices = 64;
  static constexpr float kMinPitch = 0.05f, kMaxPitch = 4.f;

  virtual ~Mixer() = default;
  /// True when nothing is heard (the headless platform, or no audio device).
  virtual bool silent() const = 0;
  /// Moves every playing voice on by real seconds (silent mixer only; the device does it otherwise).
  virtual void advance(double /*realSeconds*/) {}

  /// Starts a clip from `startSeconds`; no voice (logged) when all are busy or the clip is empty.
  /// A clip opened from its file is decoded here, and its samples go once no voice plays it.
  VoiceId play(const ClipPtr& clip, float volume, float pitch, bool loop, double startSeconds = 0);
  /// Ends a voice; unknown or finished voices are ignored.
  void stop(VoiceId v);
  /// Ends every voice.
  void stopAll();
  /// True while the voice has not finished or been stopped (paused voices count as playing).
  bool active(VoiceId v) const;
  /// True while the voice is paused.
  bool paused(VoiceId v) const;
  /// Pauses or resumes a voice.
  void setPaused(VoiceId v, bool paused);
  /// Sets a voice's volume (0 or more).
  void setVolume(VoiceId v, float volume);
  /// Playback speed and pitch together; kept within kMinPitch..kMaxPitch.
  void setPitch(VoiceId v, float pitch);
  /// Makes a voice loop or end at the end of its clip.
  void setLoop(VoiceId v, bool loop);
  /// Playback position in seconds of the clip.
  double position(VoiceId v) const;
  /// Moves a voice to a position in seconds.
  void setPosition(VoiceId v, double seconds);
  /// Voices in use.
  int activeVoices() const;
  /// The volume applied on top of every voice.
  float masterVolume() const { return master_; }
  /// Sets the master volume (0 to 1).
  void setMasterVolume(float v);
  /// The last stage of the mix, which keeps it below full scale.
  const Limiter& limiter() const { return limiter_; }

 protected:
  struct Voice {
    ClipPtr clip;
    SamplesPtr samples;  // the clip's 16-bit samples, interleaved by channel
    std::size_t channels = 1;
    double frame = 0;  // position in frames of the clip
    float volume = 1, pitch = 1;
    bool loop = false, paused = false, active = false;
    std::uint32_t gen = 0;
  };
  /// Guards the voices against the audio thread.
  virtual void lock() const {}
  virtual void unlock() const {}
  /// Adds every playing voice into `out` (stereo interleaved) at the device rate, moving them on.
  void mixInto(float* out, int frames, int deviceRate);
  /// Keeps the mix below full scale by turning it down smoothly instead of clipping.
  void limit(float* out, int frames, int deviceRate);
  /// Moves every playing voice on by real seconds without producing sound.
  void skip(double seconds);
  /// Lets go of the clips of voices the audio thread finished (it never frees memory itself).
  void releaseFinished();

 private:
  /// Ends a voice and lets go of its clip (main thread, under the lock).
  static void release(Voice& v);
  Voice* find(VoiceId v);
  const Voice* find(VoiceId v) const;
  Voice voices_[kVoices];
  std::uint32_t lastGen_ = 0;
  float master_ = 1;
  Limiter limiter_;
};

/// The mixer of the headless platform: silent, but on time. A test can have it record what
/// it would have played instead.
class SilentMixer : public Mixer {
 public:
  bool silent() const override { return true; }
  void advance(double realSeconds) override;
  /// From now on, mixes the voices for real at `rate` into a recording (stereo interleaved,
  /// limited as on a sound card) instead of only moving them on; 0 stops recording.
  void record(int rate);
  const std::vector<float>& recorded() const { return recorded_; }

 private:
  int recordRate_ = 0;
  double recordClock_ = 0;
  std::vector<float> recorded_;
};

}  // namespace eng

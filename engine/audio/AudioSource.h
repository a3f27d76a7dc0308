#pragma once
// A component that plays one clip at a time: volume, pitch, loop, pause and a time position.
// It lives and dies with its object, so an object kept across scene loads keeps playing.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  const ClipPtr& clip() const { return clip_; }
  /// Changes the clip; a clip playing now is stopped.
  void setClip(ClipPtr clip);
  float volume() const { return volume_; }
  /// 0 silent, 1 as recorded.
  void setVolume(float v);
  float pitch() const { return pitch_; }
  /// 1 as recorded, 2 an octave up and twice as fast (kept within the mixer's range).
  void setPitch(float p);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  /// Plays the clip when the component is first enabled.
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  /// Plays the clip from the start (or restarts it).
  void play();
  void stop();
  void pause();
  void unPause();
  /// True while the clip is playing and not paused.
  bool isPlaying() const;
  bool isPaused() const;
  /// Playback position in seconds.
  double time() const;
  void setTime(double seconds);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  Mixer* mixer() const;
  ClipPtr clip_;
  VoiceId voice_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false, playOnAwake_ = false, awoke_ = false;
  double pendingTime_ = 0;
};

}  // namespace eng

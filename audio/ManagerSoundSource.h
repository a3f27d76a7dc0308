#pragma once
// One sound of the sound manager: a component on its own audio-source object, made from the
// manager's template for every play and deleted at every stop. Unless it loops it stops itself
// once its clip has played to the end.
#include "audio/ManagerSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class ManagerSoundSource : public eng::Component {
 public:
  eng::AudioSource* source = nullptr;  ///< the player on this object (found on awake when not set)
  eng::ClipPtr clip;
  bool loop = false;
  bool paused = false;
  ManagerSound::SourceList* reference = nullptr;  ///< the type list this source is in
  int channel = -1;

  /// Sets the clip, the loop and the channel, and remembers the type list.
  void Init(eng::ClipPtr clip, bool loop, int channel, ManagerSound::SourceList* reference);
  /// Starts the clip; unless it loops, the source stops itself when the clip has been heard whole.
  void Play();
  /// Pauses or resumes; a paused source keeps its place and is not started by HitNext.
  void Pause(bool paused);
  /// Stops at once, or fades out over `duration` real seconds and then stops.
  void Stop(float duration = 0);

  /// True once Play has run (a waiting source has not been started).
  bool Started() const { return started_; }
  /// True while a fade-out runs.
  bool Fading() const { return fading_; }
  float Volume() const;
  void SetVolume(float volume);
  void SetPitch(float pitch);

  /// The standard source object: an AudioSource and a ManagerSoundSource.
  static eng::Template DefaultTemplate();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  friend class ManagerSound;
  eng::Routine WatchEnd();
  eng::Routine FadeOut(float duration);
  eng::RoutineHandle watch_;
  bool started_ = false, fading_ = false, stopped_ = false;
};

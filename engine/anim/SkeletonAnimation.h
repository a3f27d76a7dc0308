#pragma once
// A skeletal rig on a scene object: it advances its tracks in its own update() (game time, or
// real time when asked) and draws its parts as sprite quads placed by the object's transform.
// Events and completions reach AnimationEventListener components on the object too.
#include <string>

#include "engine/anim/SkeletonState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class SkeletonAnimation : public Component, public Drawable {
 public:
  /// Loads the rig assets/art/<rig>/rig.json; false (logged) when it cannot.
  bool setRig(const std::string& rig);
  /// Uses rig data already loaded (shared between several characters).
  void setRig(RigPtr rig);
  /// The tracks, callbacks and pose.
  SkeletonState& state() { return state_; }
  /// The tracks, callbacks and pose.
  const SkeletonState& state() const { return state_; }

  /// Shortcuts to the state's tracks.
  bool setAnimation(int track, const std::string& name, bool loop) { return state_.setAnimation(track, name, loop); }
  /// Queues an animation after the current one of a track.
  bool addAnimation(int track, const std::string& name, bool loop, float delay = 0) { return state_.addAnimation(track, name, loop, delay); }
  /// Empties a track.
  void clearTrack(int track) { state_.clearTrack(track); }
  /// Playback speed of every track.
  void setTimeScale(float s) { state_.timeScale = s; }
  /// Holds the pose and stops advancing, or goes on.
  void setFrozen(bool frozen) { state_.frozen = frozen; }
  /// Advances by real time (ignoring the time scale) when on.
  void setUseRealTime(bool on) { realTime_ = on; }

  Color color = Color::white();
  int sortingLayer = 0, sortingOrder = 0;
  bool flipX = false;

  void collectDraws(DrawSink& sink) override;

 protected:
  void awake() override;
  void update() override;
  /// The map from rig space to the space the quads are given in.
  virtual Affine placement() const;

 private:
  void hookEvents();
  SkeletonState state_;
  bool realTime_ = false;
};

/// The user-interface variant: the same runtime, its quads given in canvas space (the rig
/// scaled by `unitsPerRigUnit`, as canvases measure in reference pixels).
class SkeletonGraphic : public SkeletonAnimation {
 public:
  float unitsPerRigUnit = 100;

 protected:
  Affine placement() const override;
};

}  // namespace eng

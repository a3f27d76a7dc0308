#pragma once
// RigPlayer: what the two rig components share, the world's SkeletonAnimation and the user
// interface's SkeletonGraphic: the rig's tracks with their shortcuts, and the advance of the
// tracks by game time (or real time) with the rig's events handed to the object's listeners.
#include <string>

#include "engine/anim/SkeletonState.h"

namespace eng {

class Object;

class RigPlayer {
 public:
  virtual ~RigPlayer() = default;
  /// Loads the rig assets/art/<rig>/rig.json; false (logged) when it cannot.
  bool setRig(const std::string& rig);
  /// Uses rig data already loaded (shared between several characters).
  void setRig(RigPtr rig);
  /// The tracks, callbacks and pose.
  SkeletonState& state() { return state_; }
  /// The tracks, callbacks and pose.
  const SkeletonState& state() const { return state_; }

  /// Plays an animation on a track now.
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

 protected:
  /// Rig events reach the AnimationEventListener components of `object`.
  void hookEvents(Object& object);
  /// Moves the tracks on by this frame's time.
  void advance();

  SkeletonState state_;

 private:
  bool realTime_ = false;
};

}  // namespace eng

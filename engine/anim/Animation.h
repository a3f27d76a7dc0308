#pragma once
// Legacy animation: clips added at run time under a name and played one at a time on the
// object, with their events. It advances in its own update(), in game time unless told to use
// real time.
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

class Animation : public Component {
 public:
  /// Adds (or replaces) a clip under a name.
  void addClip(AnimationClipPtr clip, const std::string& name);
  void removeClip(const std::string& name);
  bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }
  /// Plays a clip from its start; false (logged) when there is no clip of that name.
  bool play(const std::string& name);
  /// Stops the clip playing, leaving the pose where it is.
  void stop();
  bool isPlaying() const { return cursor_.clip && !cursor_.finished; }
  bool isPlaying(const std::string& name) const { return isPlaying() && playing_ == name; }
  /// Seconds into the clip playing.
  float time() const { return cursor_.time; }
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  void setUseRealTime(bool on) { realTime_ = on; }
  /// Plays the named clip when the component starts.
  void setPlayAutomatically(const std::string& name) { autoPlay_ = name; }
  /// Moves the clip on by `seconds` now (the component does this every frame).
  void advance(float seconds);

  /// Raised for every event of the clip playing, after the object's listeners.
  Event<const AnimationEvent&> eventFired;

 protected:
  void start() override;
  void update() override;

 private:
  std::map<std::string, AnimationClipPtr> clips_;
  std::string playing_, autoPlay_;
  ClipCursor cursor_;
  float speed_ = 1;
  bool realTime_ = false;
};

}  // namespace eng

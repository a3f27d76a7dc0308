#pragma once
// The runtime of a rig: tracks that play its animations (set one, queue one after the current
// with a delay, clear), a time scale, a freeze switch, callbacks for events and completions,
// and the pose of every part in rig space. Higher tracks override lower ones for what they key.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/RigData.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace eng {

class SkeletonState {
 public:
  SkeletonState() = default;
  explicit SkeletonState(RigPtr rig) { setRig(std::move(rig)); }
  /// Changes the rig; every track is cleared.
  void setRig(RigPtr rig);
  /// The rig played.
  const RigPtr& rig() const { return rig_; }

  /// Plays an animation on a track now, dropping what the track played and queued; false
  /// (logged) when the rig has no such animation.
  bool setAnimation(int track, const std::string& name, bool loop);
  /// Queues an animation to start `delay` seconds after the current one ends (at once, after
  /// the delay, on an empty track); false (logged) when the rig has no such animation.
  bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  /// Empties a track; the parts it keyed go back to lower tracks or their rest.
  void clearTrack(int track);
  /// Empties every track.
  void clearTracks();
  /// The animation a track plays now, or "".
  std::string current(int track) const;
  /// Seconds into the current animation of a track (looping folds back).
  float trackTime(int track) const;

  float timeScale = 1;
  /// A frozen skeleton keeps its pose and does not advance.
  bool frozen = false;

  /// Moves every track on by `seconds` (times timeScale) and poses the parts.
  void update(float seconds);
  /// Each part's placement in rig space, in the order of the rig's parts.
  const std::vector<Affine>& pose() const { return world_; }
  /// The picture a part shows now (its rest sprite, or the latest sprite key); "" for none.
  const std::string& sprite(int part) const;
  /// The part indices in drawing order.
  const std::vector<int>& drawOrder() const { return order_; }

  /// An event key was passed: track, animation name, event.
  Event<int, const std::string&, const AnimationEvent&> eventFired;
  /// An animation reached its end (every pass of a loop): track, animation name.
  Event<int, const std::string&> completed;
  /// An animation began on a track: track, animation name.
  Event<int, const std::string&> started;

 private:
  struct Entry {
    const RigAnimation* anim = nullptr;
    bool loop = false;
    float delay = 0;
    float time = 0;  // unwrapped seconds since it began (negative while its delay runs)
    bool begun = false;
    bool done = false;        // a non-looping animation reported its completion
    float startAt = -1;       // queued: the predecessor's time at which this one takes over
    std::uint64_t serial = 0;  // tells a replaced entry from the one a callback saw
  };
  struct Track {
    Entry current;
    std::vector<Entry> queue;
  };
  const RigAnimation* find(const std::string& name) const;
  Track& track(int index);
  void advanceTrack(int index, float dt);
  /// Fires the events and completions of the current entry from `from` to `to`; false when a
  /// callback replaced or cleared it.
  bool fireRange(int index, float from, float to, bool inclusive);
  bool still(int index, std::uint64_t serial) const;
  std::uint64_t nextSerial_ = 0;
  void computePose();

  RigPtr rig_;
  std::vector<Track> tracks_;
  std::vector<Affine> world_;
  std::vector<const std::string*> sprites_;  // into the rig's parts and keys
  // each part's position, rotation and scale while a pose is worked out (kept for the next)
  std::vector<Vec2> posed_, scaled_;
  std::vector<float> turned_;
  std::vector<int> order_;
};

}  // namespace eng

#pragma once
// Animator: named states on layers, each playing a clip, with transitions taken on a trigger
// or when a state's clip reaches its end. States are built in code. It advances in its own
// update(), in game time unless told to use real time (see README.md).
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

class Animator : public Component {
 public:
  /// Adds a state playing `clip` on a layer; the first state of a layer is its default.
  void addState(const std::string& name, AnimationClipPtr clip, int layer = 0, float speed = 1);
  /// Moves from state `from` ("" for any state) to `to` when `trigger` is set, or, with an
  /// empty trigger, when `from` has played `exitTime` of its clip (1 = its end).
  void addTransition(const std::string& from, const std::string& to, const std::string& trigger, float exitTime = 1);
  /// Plays a state from a normalised time (0 the start, 1 the end); false (logged) if unknown.
  bool play(const std::string& state, int layer = 0, float normalizedTime = 0);
  /// Sets a trigger; it stays set until a transition uses it or it is reset.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  /// The playback speed of every layer.
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  /// Advances by real time (ignores the time scale) when on.
  void setUseRealTime(bool on) { realTime_ = on; }
  /// The state a layer plays, or "".
  const std::string& currentState(int layer = 0) const;
  /// How far through its clip the layer's state is (beyond 1 for a loop's later passes is folded).
  float normalizedTime(int layer = 0) const;
  /// True while the layer's state plays and has not reached the end of a non-looping clip.
  bool isPlaying(int layer = 0) const;
  /// Moves the animation on by `seconds` now (the component does this every frame).
  void advance(float seconds);

  /// Raised for every event of the clips this animator plays, after the object's listeners.
  Event<const AnimationEvent&> eventFired;

 protected:
  void start() override;
  void update() override;

 private:
  struct State {
    AnimationClipPtr clip;
    float speed = 1;
  };
  struct Transition {
    std::string from, to, trigger;
    float exitTime = 1;
  };
  struct Layer {
    std::map<std::string, State> states;
    std::string defaultState, current;
    ClipCursor cursor;
  };
  Layer* layer(int index);
  void enter(Layer& l, const std::string& state, float normalizedTime);
  void fire(const AnimationEvent& e);

  std::vector<Layer> layers_;
  std::vector<Transition> transitions_;
  std::vector<std::string> triggers_;
  float speed_ = 1;
  bool realTime_ = false;
};

}  // namespace eng

/*
 * Plays one clip per layer and moves between named states. Each advance takes a layer through a
 * fixed order: a triggered transition, time and sampling, the events passed, then a transition on
 * progress through the clip. Layers share one list of triggers, so a trigger used by a lower layer
 * is gone for those above it. Event handlers may switch states or destroy the component, so both
 * are checked after they run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
const std::string kNone;
}

Animator::Layer* Animator::layer(int index) {
  if (index < 0 || index > 31) return nullptr;
  // Growing can move the layers in memory, so a Layer pointer or reference taken earlier must not
  // be used after this.
  if (static_cast<std::size_t>(index) >= layers_.size()) layers_.resize(static_cast<std::size_t>(index) + 1);
  return &layers_[static_cast<std::size_t>(index)];
}

void Animator::addState(const std::string& name, AnimationClipPtr clip, int layerIndex, float speed) {
  Layer* l = layer(layerIndex);
  if (!l || !clip) {
    log::error("Animator on '{}': state '{}' needs a clip and a layer from 0 to 31", object().path(), name);
    return;
  }
  l->states[name] = State{std::move(clip), speed};
  if (l->defaultState.empty()) l->defaultState = name;
}

void Animator::addTransition(const std::string& from, const std::string& to, const std::string& trigger, float exitTime) {
  transitions_.push_back({from, to, trigger, exitTime});
}

void Animator::enter(Layer& l, const std::string& state, float normalizedTime) {
  const State& s = l.states.at(state);
  l.current = state;
  // A fresh cursor carries nothing over from the state left behind, its finished flag included.
  l.cursor = ClipCursor{};
  l.cursor.clip = s.clip;
  l.cursor.loop = s.clip->looping();
  // Starting at 0.5 in a 2 second clip puts the cursor at 1 second; sampling there shows the new
  // pose without waiting for the next advance.
  l.cursor.time = std::clamp(normalizedTime, 0.f, 1.f) * s.clip->length();
  s.clip->sample(object(), l.cursor.time);
}

bool Animator::play(const std::string& state, int layerIndex, float normalizedTime) {
  Layer* l = layer(layerIndex);
  if (!l || !l->states.count(state)) {
    log::error("Animator on '{}' has no state '{}' on layer {}", object().path(), state, layerIndex);
    return false;
  }
  enter(*l, state, normalizedTime);
  return true;
}

void Animator::setTrigger(const std::string& name) {
  // A trigger set twice before it is used is stored once, so it causes one transition.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}
void Animator::resetTrigger(const std::string& name) { std::erase(triggers_, name); }

const std::string& Animator::currentState(int layerIndex) const {
  if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= layers_.size()) return kNone;
  return layers_[static_cast<std::size_t>(layerIndex)].current;
}

float Animator::normalizedTime(int layerIndex) const {
  if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= layers_.size()) return 0;
  const ClipCursor& c = layers_[static_cast<std::size_t>(layerIndex)].cursor;
  const float len = c.clip ? c.clip->length() : 0;
  return len > 0 ? c.time / len : 1;
}

bool Animator::isPlaying(int layerIndex) const {
  if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= layers_.size()) return false;
  const Layer& l = layers_[static_cast<std::size_t>(layerIndex)];
  return !l.current.empty() && !l.cursor.finished;
}

void Animator::start() {
  // A layer already set going by play() keeps its state.
  for (Layer& l : layers_)
    if (l.current.empty() && !l.defaultState.empty()) enter(l, l.defaultState, 0);
}

void Animator::update() {
  const Time& t = Engine::current().time();
  advance(realTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

void Animator::fire(const AnimationEvent& e) {
  // A listener may destroy this component, so self is tested before its own event is raised.
  Ref<Animator> self = this;
  anim::dispatchEvent(object(), e);
  if (self) eventFired(e);
}

void Animator::advance(float seconds) {
  Ref<Animator> self = this;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (!self) return;
    Layer& l = layers_[i];
    if (l.current.empty()) continue;
    // A trigger first: it may leave the state before this frame's time is spent.
    for (const Transition& tr : transitions_) {
      // Empty triggers belong to the progress pass below. A target this layer lacks leaves the
      // trigger set for another layer.
      if (tr.trigger.empty() || (!tr.from.empty() && tr.from != l.current) || !l.states.count(tr.to)) continue;
      if (std::find(triggers_.begin(), triggers_.end(), tr.trigger) == triggers_.end()) continue;
      resetTrigger(tr.trigger);
      enter(l, tr.to, 0);
      break;
    }
    // The speeds multiply: 0.1 seconds at speed 2 in a state of speed 0.5 moves the clip by 0.1
    // seconds.
    const float dt = seconds * speed_ * l.states.at(l.current).speed;
    const std::string state = l.current;
    // Events are gathered first and fired after the sample, so handlers run on the new pose and
    // not while the cursor is moving.
    std::vector<AnimationEvent> passed;
    l.cursor.advance(dt, [&](const AnimationEvent& e) { passed.push_back(e); });
    l.states.at(state).clip->sample(object(), l.cursor.time);
    for (const AnimationEvent& e : passed) {
      if (!self) return;
      fire(e);
    }
    if (!self) return;
    // A handler may have grown layers_, so the reference is taken afresh.
    Layer& after = layers_[i];
    if (after.current != state) continue;  // an event handler changed the state
    const float len = after.cursor.clip->length();
    const float done = len > 0 ? after.cursor.time / len : 1;
    for (const Transition& tr : transitions_) {
      // An empty from is compared as it stands here, unlike in the trigger pass, so leaving from
      // any state needs a trigger.
      if (!tr.trigger.empty() || tr.from != state || !after.states.count(tr.to)) continue;
      if (after.cursor.finished || done >= tr.exitTime) {
        enter(after, tr.to, 0);
        break;
      }
    }
  }
}

}  // namespace eng

/*
 * Plays one named clip at a time by moving a cursor, posing the object and then delivering the
 * events passed. The per-frame update only chooses the clock and hands over to advance().
 */
#include "engine/anim/Animation.h"

#include "engine/anim/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Animation::addClip(AnimationClipPtr clip, const std::string& name) {
  if (!clip) {
    log::error("Animation on '{}': clip '{}' is missing", object().path(), name);
    return;
  }
  clips_[name] = std::move(clip);
}

void Animation::removeClip(const std::string& name) {
  // Stopping first keeps playing_ from naming a clip that is no longer in the map.
  if (playing_ == name) stop();
  clips_.erase(name);
}

bool Animation::play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    log::error("Animation on '{}' has no clip '{}'", object().path(), name);
    return false;
  }
  playing_ = name;
  // A fresh cursor has not started, so events at time 0 fire on the first advance, even when the
  // same clip is replayed.
  cursor_ = ClipCursor{};
  cursor_.clip = it->second;
  cursor_.loop = it->second->looping();
  // Posing at once shows the first frame without waiting for the next update.
  it->second->sample(object(), 0);
  return true;
}

void Animation::stop() {
  cursor_ = ClipCursor{};
  playing_.clear();
}

void Animation::start() {
  // A clip already started by other code takes precedence over the automatic one.
  if (!autoPlay_.empty() && !isPlaying()) play(autoPlay_);
}

void Animation::update() {
  const Time& t = Engine::current().time();
  advance(realTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

void Animation::advance(float seconds) {
  if (!isPlaying()) return;
  // This shared pointer keeps the clip alive through sampling even if the cursor is reset
  // meanwhile.
  const AnimationClipPtr clip = cursor_.clip;
  std::vector<AnimationEvent> passed;
  // Events are copied out first, so handlers run with the cursor moved and the pose applied, and
  // may call play() or stop() themselves.
  cursor_.advance(seconds * speed_, [&](const AnimationEvent& e) { passed.push_back(e); });
  clip->sample(object(), cursor_.time);
  // A handler may destroy this component; the reference is tested after each call before any
  // member is used again.
  Ref<Animation> self = this;
  for (const AnimationEvent& e : passed) {
    anim::dispatchEvent(object(), e);
    if (!self) return;
    eventFired(e);
    if (!self) return;
  }
}

}  // namespace eng

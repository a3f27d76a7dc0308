/*
 * Plays a rig's animations on numbered tracks and works out where every part stands. An update
 * moves the tracks on one by one, raising callbacks as it goes, and then rebuilds the whole pose
 * from the rest pose, so nothing carries over from the last frame. A callback can replace or clear
 * the very entry that raised it; each played entry therefore has its own serial, and the advance
 * leaves a track once that serial is gone. Entry times run on unwrapped and are folded into the
 * duration only where they are reported or posed.
 */
#include "engine/anim/SkeletonState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Builds the matrix that scales first, then rotates, then moves. The y column carries the minus
// sign, so a turn of 90 degrees takes (1, 0) to (0, 1).
Affine place(Vec2 p, float degrees, Vec2 s) {
  const float r = degrees * kDegToRad, c = std::cos(r), n = std::sin(r);
  Affine a;
  a.a = c * s.x, a.b = n * s.x, a.c = -n * s.y, a.d = c * s.y, a.tx = p.x, a.ty = p.y;
  return a;
}
}  // namespace

void SkeletonState::setRig(RigPtr rig) {
  rig_ = std::move(rig);
  // The entries point at animations found in the old rig, so they must not outlive the change.
  tracks_.clear();
  order_.clear();
  if (rig_) {
    for (std::size_t i = 0; i < rig_->parts.size(); ++i) order_.push_back(static_cast<int>(i));
    // Stable, so parts with equal drawOrder keep the order the rig lists them in.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return rig_->parts[static_cast<std::size_t>(a)].drawOrder < rig_->parts[static_cast<std::size_t>(b)].drawOrder; });
  }
  computePose();
}

const RigAnimation* SkeletonState::find(const std::string& name) const {
  const RigAnimation* a = rig_ ? rig_->findAnimation(name) : nullptr;
  if (!a) log::error("Skeleton: rig '{}' has no animation '{}'", rig_ ? rig_->name : std::string("(none)"), name);
  return a;
}

SkeletonState::Track& SkeletonState::track(int index) {
  // Indices are held to 0 to 15, so 20 lands on track 15. Growing the vector can move the tracks,
  // which makes earlier references to them invalid.
  const std::size_t i = static_cast<std::size_t>(std::clamp(index, 0, 15));
  if (i >= tracks_.size()) tracks_.resize(i + 1);
  return tracks_[i];
}

bool SkeletonState::setAnimation(int index, const std::string& name, bool loop) {
  const RigAnimation* a = find(name);
  if (!a) return false;
  Track& t = track(index);
  t.queue.clear();
  // Only the entry is replaced here: `started` fires in the next update that advances the track,
  // and the pose changes then too. The new serial tells an advance under way that its entry is
  // gone.
  t.current = Entry{a, loop, 0, 0, false, false, -1, ++nextSerial_};
  return true;
}

bool SkeletonState::addAnimation(int index, const std::string& name, bool loop, float delay) {
  const RigAnimation* a = find(name);
  if (!a) return false;
  Track& t = track(index);
  Entry e{a, loop, std::max(delay, 0.f), 0, false, false, -1, ++nextSerial_};
  if (!t.current.anim && t.queue.empty()) {
    // An empty track starts it after the delay alone.
    e.time = -e.delay;
    // A delay of 0.5 starts the entry at -0.5; until its time reaches 0 it poses nothing and
    // current() reports no name.
    t.current = e;
  } else {
    t.queue.push_back(e);
  }
  return true;
}

void SkeletonState::clearTrack(int index) {
  // The empty Track has serial 0, which no played entry has because serials are counted from 1, so
  // still() fails for the entry that was cleared.
  if (index >= 0 && static_cast<std::size_t>(index) < tracks_.size()) tracks_[static_cast<std::size_t>(index)] = Track{};
  computePose();
}

void SkeletonState::clearTracks() {
  tracks_.clear();
  computePose();
}

std::string SkeletonState::current(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return {};
  const Entry& e = tracks_[static_cast<std::size_t>(index)].current;
  return e.anim && e.time >= 0 ? e.anim->name : std::string{};
}

float SkeletonState::trackTime(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return 0;
  const Entry& e = tracks_[static_cast<std::size_t>(index)].current;
  if (!e.anim || e.time < 0) return 0;
  if (e.loop && e.anim->duration > 0) return std::fmod(e.time, e.anim->duration);
  return std::min(e.time, e.anim->duration);
}

void SkeletonState::update(float seconds) {
  if (!rig_) return;
  if (!frozen) {
    const float dt = seconds * timeScale;
    // The size is read anew on each pass, since a callback can add or clear tracks.
    for (std::size_t i = 0; i < tracks_.size(); ++i) advanceTrack(static_cast<int>(i), dt);
  }
  // Posed even when frozen, so an animation set during the freeze shows its first frame.
  computePose();
}

bool SkeletonState::still(int index, std::uint64_t serial) const {
  return static_cast<std::size_t>(index) < tracks_.size() && tracks_[static_cast<std::size_t>(index)].current.serial == serial;
}

bool SkeletonState::fireRange(int index, float from, float to, bool inclusive) {
  constexpr float kSlack = 1e-5f;  // frame times add up in floats
  // A copy, because a callback can replace the entry while its events are still being walked.
  const Entry snapshot = tracks_[static_cast<std::size_t>(index)].current;
  const RigAnimation* anim = snapshot.anim;
  const float d = anim->duration;
  // A time is passed by this advance when it lies in (from, to], both ends moved by the same
  // slack, so a key a hair after one frame's end fires in that frame and not again in the next.
  auto passed = [&](float t, bool incl) { return (incl ? t >= from : t > from + kSlack) && t <= to + kSlack; };
  // A loop of zero length is treated as a single pass, as the looping path divides by the
  // duration.
  if (!snapshot.loop || d <= 0) {
    for (const AnimationEvent& ev : anim->events)
      if (passed(ev.time, inclusive)) {
        eventFired(index, anim->name, ev);
        if (!still(index, snapshot.serial)) return false;
      }
    // Time runs on past the end of a single pass, so `done` keeps later updates from reporting the
    // completion again.
    if (!snapshot.done && to >= d - kSlack) {
      tracks_[static_cast<std::size_t>(index)].current.done = true;
      completed(index, anim->name);
      if (!still(index, snapshot.serial)) return false;
    }
    return true;
  }
  // Each pass of the loop is walked in turn, its completion before the next pass's events. With a
  // duration of 2, going from 3.5 to 4.5 starts at pass 1 (base 2), completes it at 4, then fires
  // an event keyed at 0.1 as 4.1. One call covers at most 1000 passes.
  const float first = std::floor(from / d);
  for (int k = 0; k < 1000; ++k) {
    const float base = (first + static_cast<float>(k)) * d;
    if (base > to + kSlack) break;
    for (const AnimationEvent& ev : anim->events)
      if (passed(base + ev.time, inclusive && k == 0)) {
        eventFired(index, anim->name, ev);
        if (!still(index, snapshot.serial)) return false;
      }
    if (passed(base + d, false)) {
      completed(index, anim->name);
      if (!still(index, snapshot.serial)) return false;
    }
  }
  return true;
}

void SkeletonState::advanceTrack(int index, float dt) {
  constexpr float kSlack = 1e-5f;
  bool fresh = false;  // the entry just took over from the queue: its events at 0 fire
  // Each turn plays one entry and hands the unused time to the next, so one long frame can run
  // through several short queued animations. The guard ends the chain after 64 turns.
  for (int guard = 0; guard < 64; ++guard) {
    if (static_cast<std::size_t>(index) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(index)];
    Entry& e = t.current;
    if (!e.anim) return;
    const float from = e.time, to = e.time + dt;
    if (to < 0) {
      e.time = to;  // still waiting out its delay
      return;
    }
    const std::uint64_t serial = e.serial;
    // Normally the start of the range belongs to the previous advance. A new entry has none, so
    // its range includes the start and events at 0 are not lost.
    const bool inclusive = fresh || !e.begun;
    if (!e.begun) {
      e.begun = true;
      started(index, e.anim->name);
      if (!still(index, serial)) return;
    }
    // The queued animation takes over `delay` seconds after this one's end.
    if (!t.queue.empty() && t.queue.front().startAt < 0) {
      // After the end of the current animation (of the loop pass under way), then the delay.
      const float d = e.anim->duration;
      // For a loop of 2 seconds now at 3, the pass ends at ceil(1.5) * 2 = 4, and a delay of 0.5
      // makes startAt 4.5. The slack keeps a time of just 4 from waiting for another pass, and the
      // max grants at least one full pass. The result is stored once, so later frames do not push
      // it back.
      const float end = e.loop && d > 0 ? std::max(d, std::ceil((std::max(from, 0.f) - kSlack) / d) * d) : d;
      t.queue.front().startAt = end + t.queue.front().delay;
    }
    const float endAt = t.queue.empty() ? to : t.queue.front().startAt;
    const float stop = std::min(to, endAt);
    if (!fireRange(index, std::max(from, 0.f), stop, inclusive)) return;
    // Looked up again, because a callback that added a track may have moved the vector's elements.
    Track& after = tracks_[static_cast<std::size_t>(index)];
    after.current.time = to;
    if (after.queue.empty() || to < endAt - kSlack) return;
    // What is left after the handover goes to the new entry: with `to` at 2.1 and endAt at 2, it
    // starts at 0 and the next turn moves it 0.1 on.
    dt = std::max(to - endAt, 0.f);
    after.current = after.queue.front();
    after.queue.erase(after.queue.begin());
    after.current.time = 0;
    after.current.serial = ++nextSerial_;
    fresh = true;
  }
}

const std::string& SkeletonState::sprite(int part) const {
  static const std::string none;
  if (part < 0 || static_cast<std::size_t>(part) >= sprites_.size()) return none;
  return *sprites_[static_cast<std::size_t>(part)];
}

void SkeletonState::computePose() {
  world_.assign(rig_ ? rig_->parts.size() : 0, Affine{});
  // These pointers lead into the rig's own strings, so a change of rig has to pass through here
  // before sprite() is called again.
  sprites_.clear();
  if (!rig_) return;
  const std::size_t n = rig_->parts.size();
  std::vector<Vec2>& pos = posed_;
  std::vector<Vec2>& scl = scaled_;
  std::vector<float>& rot = turned_;
  pos.resize(n);
  scl.resize(n);
  rot.resize(n);
  sprites_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const RigPart& p = rig_->parts[i];
    pos[i] = p.position, rot[i] = p.rotation, scl[i] = p.scale, sprites_[i] = &p.sprite;
  }
  for (const Track& t : tracks_) {
    const Entry& e = t.current;
    if (!e.anim || e.time < 0) continue;
    float time = e.time;
    if (e.loop && e.anim->duration > 0) time = std::fmod(time, e.anim->duration);
    else time = std::min(time, e.anim->duration);
    for (const PartKeys& k : e.anim->parts) {
      const auto i = static_cast<std::size_t>(k.part);
      const RigPart& rest = rig_->parts[i];
      // Position and rotation keys are added to the rest value and scale keys multiply it. Each
      // track starts from rest rather than from the track below: with a rest x of 10, keys of 3
      // and then 5 give 15, not 18. Channels without keys keep what lower tracks set.
      if (!k.x.empty()) pos[i].x = rest.position.x + k.x.evaluate(time);
      if (!k.y.empty()) pos[i].y = rest.position.y + k.y.evaluate(time);
      if (!k.rotation.empty()) rot[i] = rest.rotation + k.rotation.evaluate(time);
      if (!k.scaleX.empty()) scl[i].x = rest.scale.x * k.scaleX.evaluate(time);
      if (!k.scaleY.empty()) scl[i].y = rest.scale.y * k.scaleY.evaluate(time);
      if (const std::string* picture = k.sprite.evaluate(time)) sprites_[i] = picture;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Affine local = place(pos[i], rot[i], scl[i]);
    const int parent = rig_->parts[i].parent;
    // Parents must come before their children in the rig's list; a parent not yet reached would
    // still be the identity here.
    world_[i] = parent >= 0 ? world_[static_cast<std::size_t>(parent)] * local : local;
  }
}

}  // namespace eng

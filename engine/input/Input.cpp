/*
 * Turns the queued raw events into per-frame key and finger state. Presses and releases are
 * stamped with the frame number, so a tap pressed and released within one frame reads as both down
 * and up, though not held.
 */
#include "engine/input/Input.h"

namespace eng {

int Input::touchCount() const {
  int n = 0;
  for (const auto& f : fingers_) n += f.held;
  return n;
}

void Input::beginFrame(std::int64_t frame) {
  frame_ = frame;
  for (const KeyEvent& e : keyQueue_) {
    KeyState& k = keys_[idx(e.key)];
    if (e.down && !k.held) {
      k.held = true;
      k.down = frame;
    } else if (!e.down && k.held) {
      k.held = false;
      k.up = frame;
    }
  }
  keyQueue_.clear();
  frameEvents_.clear();
  for (const PointerEvent& e : pointerQueue_) {
    if (!valid(e.finger)) continue;
    FingerState& f = fingers_[e.finger];
    // Set before the checks below, so even an ignored press moves the finger. Moves count without
    // a press, as a mouse hovers.
    f.position = e.position;
    if (e.phase == PointerPhase::Down) {
      if (f.held) continue;  // a second press without a release is ignored
      f.held = true;
      f.down = frame;
    } else if (e.phase == PointerPhase::Up) {
      if (!f.held) continue;
      f.held = false;
      f.up = frame;
    }
    frameEvents_.push_back(e);
  }
  pointerQueue_.clear();
}

// Only queues the releases; they take effect at the next beginFrame(), after events already
// waiting.
void Input::releaseAll() {
  for (int i = 0; i < kKeyCount; ++i)
    if (keys_[i].held) keyQueue_.push_back({static_cast<Key>(i), false});
  for (int f = 0; f < kMaxFingers; ++f)
    if (fingers_[f].held) pointerQueue_.push_back({f, PointerPhase::Up, fingers_[f].position});
}

}  // namespace eng

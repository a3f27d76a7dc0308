#pragma once
// Polled input state for the frame, fed from a queue of raw events that the platform (or a
// test, or a bot) pushes. Screen positions are in pixels with the origin at the bottom left.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace eng {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  int finger = 0;  ///< 0 is the primary pointer (mouse or first touch)
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
};

class Input {
 public:
  static constexpr int kMaxFingers = 10;

  bool keyDown(Key k) const { return keys_[idx(k)].down == frame_; }
  bool keyHeld(Key k) const { return keys_[idx(k)].held; }
  bool keyUp(Key k) const { return keys_[idx(k)].up == frame_; }
  bool ctrlHeld() const { return keyHeld(Key::LeftCtrl) || keyHeld(Key::RightCtrl); }

  bool pointerDown(int finger = 0) const { return valid(finger) && fingers_[finger].down == frame_; }
  bool pointerHeld(int finger = 0) const { return valid(finger) && fingers_[finger].held; }
  bool pointerUp(int finger = 0) const { return valid(finger) && fingers_[finger].up == frame_; }
  Vec2 pointerPosition(int finger = 0) const { return valid(finger) ? fingers_[finger].position : Vec2{}; }
  /// Fingers held right now.
  int touchCount() const;

  /// Queues a key press or release for the next frame.
  void pushKey(Key k, bool down) { keyQueue_.push_back({k, down}); }
  /// Queues a pointer event for the next frame.
  void pushPointer(const PointerEvent& e) { pointerQueue_.push_back(e); }
  /// Shortcuts for tests and bots: press, move and release the primary pointer.
  void press(Vec2 screen) { pushPointer({0, PointerPhase::Down, screen}); }
  void move(Vec2 screen) { pushPointer({0, PointerPhase::Move, screen}); }
  void release(Vec2 screen) { pushPointer({0, PointerPhase::Up, screen}); }
  void tapKey(Key k) { pushKey(k, true); pushKey(k, false); }

  /// Applies the queued events; called by the engine at the start of a frame.
  void beginFrame(std::int64_t frame);
  /// The pointer events applied this frame, in order (for the dispatcher of presses).
  const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }
  /// Forgets held keys and fingers (a lost window focus).
  void releaseAll();

 private:
  struct KeyState { std::int64_t down = -1, up = -1; bool held = false; };
  struct FingerState { std::int64_t down = -1, up = -1; bool held = false; Vec2 position; };
  struct KeyEvent { Key key; bool down; };
  static int idx(Key k) { return static_cast<int>(k); }
  static bool valid(int finger) { return finger >= 0 && finger < kMaxFingers; }

  std::int64_t frame_ = 0;
  std::array<KeyState, kKeyCount> keys_{};
  std::array<FingerState, kMaxFingers> fingers_{};
  std::vector<KeyEvent> keyQueue_;
  std::vector<PointerEvent> pointerQueue_;
  std::vector<PointerEvent> frameEvents_;
};

}  // namespace eng

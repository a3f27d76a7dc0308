#pragma once
// What a routine can wait for. Every wait names its clock, and every wait lasts at least until
// the next frame's routine pass, so a loop of waits can never spin within one frame.
#include <functional>

#include "engine/routine/Routine.h"

namespace eng {

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, Until, While, Routine, Child };

struct Wait {
  WaitKind kind = WaitKind::None;
  double amount = 0;  ///< frames or seconds
  std::function<bool()> predicate;
  RoutineHandle target;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// Resume on the next frame.
inline Wait nextFrame() { return {WaitKind::Frames, 1, {}, {}}; }
/// Resume after `frames` frames (at least one).
inline Wait waitFrames(int frames) { return {WaitKind::Frames, static_cast<double>(frames < 1 ? 1 : frames), {}, {}}; }
/// Resume once `seconds` of game time have passed (stands still at a time scale of 0).
inline Wait waitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}, {}}; }
/// Resume once `seconds` of real time have passed, whatever the time scale.
inline Wait waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}, {}}; }
/// Resume on the first frame pass where the condition holds. Under g++ 12 a lambda written inside
/// the co_await expression is destroyed twice: capture only trivially destructible things there
/// (this, ints, Refs); a captured shared_ptr or string is freed twice.
inline Wait waitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition), {}}; }
/// Resume on the first frame pass where the condition no longer holds.
inline Wait waitWhile(std::function<bool()> condition) { return {WaitKind::While, 0, std::move(condition), {}}; }
/// Resume once another routine has ended or been stopped.
inline Wait waitFor(RoutineHandle other) { return {WaitKind::Routine, 0, {}, other}; }

}  // namespace eng

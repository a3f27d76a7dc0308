#pragma once
// The scheduler keeps every running routine and resumes those whose wait is over, once per
// frame, in the order they were started. Routines started during a pass are first checked
// on the next pass. Frames of stopped routines are freed outside any routine. Wait conditions
// are game code: while one runs, no reference into the entry list is held.
//
// A routine that awaits other routines (one nested routine, or the operands of waitAll and
// waitAny) is their parent: they run with its owner, stop with it, and the one whose end
// completes the wait resumes the parent at once, in place.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace eng {

class Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Starts a routine owned by `owner` (may be none) and runs it up to its first wait. The
  /// value of a routine of values started this way is dropped.
  template <class T> RoutineHandle start(RoutineOf<T> routine, Id owner, std::string ownerName = {}) {
    return start(routine.release(), owner, std::move(ownerName));
  }
  RoutineHandle start(detail::Frame frame, Id owner, std::string ownerName);
  /// Stops a routine (and the routines it awaits). Unknown handles are ignored.
  void stop(RoutineHandle handle);
  /// True while the routine has neither ended nor been stopped.
  bool running(RoutineHandle handle) const;
  /// Resumes every routine whose wait is over.
  void resumeAll();
  /// Routines that are still running.
  std::size_t count() const;
  /// Stops everything (engine shutdown).
  void stopAll();

  // Used by the coroutine machinery.
  void setWait(std::uint32_t slot, Wait wait);
  void finished(std::uint32_t slot);
  std::coroutine_handle<> continuationOf(std::uint32_t slot);
  void failed(std::uint32_t slot, const char* what);
  bool startJoin(std::uint32_t slot, detail::JoinState& state, std::span<detail::Frame> operands);

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Entry {
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise = nullptr;
    std::uint32_t gen = 1;
    bool live = false;
    bool done = false;  // ended or stopped; the frame may still await freeing
    Id owner;
    std::string ownerName;
    Wait wait;
    double until = 0;
    std::int64_t suspendedFrame = 0;
    std::uint32_t parent = kNone;        // the routine awaiting this one
    std::uint32_t operand = 0;           // its place among what the parent awaits
    detail::JoinState* join = nullptr;   // what this routine awaits, while it awaits routines
  };
  std::uint32_t allocate(detail::Frame frame, Id owner, std::string ownerName);
  /// True when the routine's wait is over; may run its condition (game code).
  bool ready(std::uint32_t slot);
  bool askCondition(std::uint32_t slot);
  void stopForFailedCondition(std::uint32_t slot, const char* what);
  void resume(std::uint32_t slot);
  void markStopped(std::uint32_t slot);
  /// An operand of `parent` ended (or was stopped); returns the parent's handle when that
  /// completes its wait and it may go on at once.
  std::coroutine_handle<> operandEnded(std::uint32_t parent, std::uint32_t operand, bool failed, bool resumeNow);
  void stopOperands(std::uint32_t parent, std::uint32_t except);
  void collect();

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> snapshot_;
  std::vector<std::uint32_t> doneSlots_;  // ended or stopped, frames not yet freed
  int depth_ = 0;         // how many resumes are on the stack
  bool inPass_ = false;   // resumeAll is walking its snapshot
};

}  // namespace eng

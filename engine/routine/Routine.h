#pragma once
// Routines: C++20 coroutines that the engine resumes once per frame after update. A routine
// is started by a component (which owns it) and waits with co_await on one of the waits in
// Waits.h, on another routine, or on several at once (waitAll, waitAny).
//
//   Routine Door::open() {
//     co_await waitSeconds(0.5f);          // game time
//     co_await waitUntil([this] { return ready; });
//     co_await slide();                    // a nested routine, resumed as soon as it ends
//   }
//   startRoutine(open());
//
// A routine may give a value: RoutineOf<T> ends with co_return, and co_await gives the value.
//
//   RoutineOf<int> Quiz::askForAnswer() { ...; co_return picked; }
//   int picked = co_await askForAnswer();
//
// Member functions are the safe shape: a capturing lambda that is called and dropped leaves
// the coroutine with dangling captures.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace eng {

class Scheduler;

/// Names a started routine; reads as finished once it ends or is stopped.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t gen = 0;  ///< 0 names no routine
  constexpr bool operator==(const RoutineHandle&) const = default;
  explicit constexpr operator bool() const { return gen != 0; }
};

template <class T> class RoutineOf;
/// A routine that gives no value.
using Routine = RoutineOf<void>;

namespace detail {

/// What the scheduler knows of every routine's promise, whatever its value.
struct PromiseBase {
  Scheduler* scheduler = nullptr;
  std::uint32_t slot = 0;
  bool threw = false;  ///< ended by an exception
  /// Logs the exception in flight through the scheduler (the routine ends).
  void logException();
};

/// A routine's coroutine handed to the scheduler.
struct Frame {
  std::coroutine_handle<> handle;
  PromiseBase* promise = nullptr;
  explicit operator bool() const { return static_cast<bool>(handle); }
};

/// What an awaiting routine receives from a routine of values: the value or its exception.
template <class T> struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;
};
template <> struct Outcome<void> {};

enum class JoinMode { All, Any };

/// The bookkeeping of a routine that awaits other routines (one nested routine, or the
/// operands of waitAll / waitAny). It lives in the awaiting routine's frame.
struct JoinState {
  JoinMode mode = JoinMode::All;
  std::uint32_t* slots = nullptr;  ///< scheduler slot of each operand once started
  std::uint32_t count = 0;
  std::uint64_t valueOperands = 0;  ///< bit per operand that must deliver a value
  std::uint32_t pending = 0;        ///< operands still to end (All)
  int decided = -1;                 ///< the operand that ended it (Any) or failed it (All)
  bool starting = false;
  bool complete = false;
};

/// Starts the operands of a join in order and reports whether the awaiting routine suspends
/// (false: it is already complete and goes on at once).
bool startJoin(PromiseBase& awaiting, JoinState& state, std::span<Frame> operands);

struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(PromiseBase& p) noexcept;
  template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    return await_suspend(static_cast<PromiseBase&>(h.promise()));
  }
  void await_resume() noexcept {}
};

template <class T> struct PromiseOf : PromiseBase {
  Outcome<T>* sink = nullptr;  ///< set by the routine awaiting this one
  RoutineOf<T> get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  template <class U = T> void return_value(U&& value) {
    if (sink) sink->value.emplace(std::forward<U>(value));
  }
  void unhandled_exception() {
    threw = true;
    if (sink)
      sink->error = std::current_exception();  // the awaiting routine receives it
    else
      logException();
  }
};

template <> struct PromiseOf<void> : PromiseBase {
  Outcome<void>* sink = nullptr;
  RoutineOf<void> get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() {
    threw = true;
    logException();
  }
};

template <class T> class Join;

}  // namespace detail

template <class T>
class [[nodiscard]] RoutineOf {
 public:
  using promise_type = detail::PromiseOf<T>;
  using Handle = std::coroutine_handle<promise_type>;
  using value_type = T;

  RoutineOf(RoutineOf&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  RoutineOf& operator=(RoutineOf&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  RoutineOf(const RoutineOf&) = delete;
  RoutineOf& operator=(const RoutineOf&) = delete;
  ~RoutineOf() {
    if (h_) h_.destroy();
  }

  /// Awaiting a routine starts it (same owner) and resumes the caller the moment it ends, with
  /// its value. An exception that ends a routine of values reaches the caller.
  detail::Join<T> operator co_await() && noexcept;

  /// Where the value goes when this routine ends (the awaiting routine's storage).
  void deliverTo(detail::Outcome<T>* sink) {
    if (h_) h_.promise().sink = sink;
  }
  /// Hands the coroutine over (to the scheduler).
  detail::Frame release() noexcept {
    Handle h = std::exchange(h_, {});
    return {h, h ? &h.promise() : nullptr};
  }

 private:
  friend struct detail::PromiseOf<T>;
  explicit RoutineOf(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {

template <class T> RoutineOf<T> PromiseOf<T>::get_return_object() {
  return RoutineOf<T>(RoutineOf<T>::Handle::from_promise(*this));
}
inline RoutineOf<void> PromiseOf<void>::get_return_object() {
  return RoutineOf<void>(RoutineOf<void>::Handle::from_promise(*this));
}

/// The wait of a routine on one nested routine.
template <class T> class Join {
 public:
  explicit Join(RoutineOf<T> child) : child_(std::move(child)) {}
  bool await_ready() const noexcept { return false; }
  template <class P> bool await_suspend(std::coroutine_handle<P> awaiting) {
    if constexpr (!std::is_void_v<T>) child_.deliverTo(&outcome_);
    state_.slots = &slot_;
    state_.count = 1;
    state_.valueOperands = std::is_void_v<T> ? 0 : 1;
    Frame frame = child_.release();
    return startJoin(awaiting.promise(), state_, std::span<Frame>(&frame, 1));
  }
  T await_resume() {
    if constexpr (!std::is_void_v<T>) {
      if (outcome_.error) std::rethrow_exception(outcome_.error);
      return std::move(*outcome_.value);
    }
  }

 private:
  RoutineOf<T> child_;
  Outcome<T> outcome_;
  JoinState state_;
  std::uint32_t slot_ = 0;
};

}  // namespace detail

template <class T> detail::Join<T> RoutineOf<T>::operator co_await() && noexcept { return detail::Join<T>(std::move(*this)); }

}  // namespace eng

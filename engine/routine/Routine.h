#pragma once
// Routines: C++20 coroutines that the engine resumes once per frame after update. A routine
// is started by a component (which owns it) and waits with co_await on one of the waits in
// Waits.h, on another routine's handle, or on a nested Routine.
//
//   Routine Door::open() {
//     co_await waitSeconds(0.5f);          // game time
//     co_await waitUntil([this] { return ready; });
//     co_await slide();                    // a nested routine, resumed as soon as it ends
//   }
//   startRoutine(open());
//
// Member functions are the safe shape: a capturing lambda that is called and dropped leaves
// the coroutine with dangling captures.
#include <coroutine>
#include <cstdint>

namespace eng {

class Scheduler;

/// Names a started routine; reads as finished once it ends or is stopped.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t gen = 0;  ///< 0 names no routine
  constexpr bool operator==(const RoutineHandle&) const = default;
  explicit constexpr operator bool() const { return gen != 0; }
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  /// Awaiting a routine starts it (same owner) and resumes the caller the moment it ends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  NestedAwaiter operator co_await() && noexcept;
  /// Hands the coroutine over (to the scheduler).
  Handle release() noexcept {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace eng

#pragma once
// What a routine can wait for. Every wait names its clock, and every wait lasts at least until
// the next frame's routine pass, so a loop of waits can never spin within one frame.
//
// waitAll and waitAny wait for several routines and waits at once, each operand with its own
// clock as above:
//
//   auto [a, b] = co_await waitAll(raceCar(red), raceCar(blue));      // both values
//   auto first = co_await waitAny(askForAnswer(), waitSeconds(8));     // whichever ends first
//   if (first.index() == 0) picked = std::get<0>(first); else timedOut();
#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/routine/Routine.h"

namespace eng {

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, Until, While, Routine, Child };

struct Wait;
namespace detail {
void suspendOn(PromiseBase& waiting, Wait&& wait);
}

struct Wait {
  WaitKind kind = WaitKind::None;
  double amount = 0;  ///< frames or seconds
  std::function<bool()> predicate;
  RoutineHandle target;

  bool await_ready() const noexcept { return false; }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    detail::suspendOn(h.promise(), std::move(*this));
  }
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
/// Resume once another routine has ended or been stopped.
inline Wait waitFor(RoutineHandle other) { return {WaitKind::Routine, 0, {}, other}; }

namespace detail {
// g++ 12 destroys a temporary written inside a co_await expression twice when it is turned
// into a parameter of another type (a lambda into std::function): captured strings and
// shared_ptrs are freed twice. A condition written in place may therefore capture only what
// needs no destructor (this, numbers, Refs); anything else is named first, outside co_await.
template <class F>
inline constexpr bool kSafeInPlace = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

/// Resume on the first frame pass where the condition holds.
template <class F>
  requires std::is_invocable_r_v<bool, F&>
Wait waitUntil(F&& condition) {
  static_assert(detail::kSafeInPlace<F>,
                "waitUntil: a condition written inside co_await may capture only this, numbers and Refs (g++ 12 "
                "destroys it twice); name the condition first: auto done = [...] { ... }; co_await waitUntil(done);");
  return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition)), {}};
}
/// Resume on the first frame pass where the condition no longer holds.
template <class F>
  requires std::is_invocable_r_v<bool, F&>
Wait waitWhile(F&& condition) {
  static_assert(detail::kSafeInPlace<F>,
                "waitWhile: a condition written inside co_await may capture only this, numbers and Refs (g++ 12 "
                "destroys it twice); name the condition first: auto busy = [...] { ... }; co_await waitWhile(busy);");
  return {WaitKind::While, 0, std::function<bool()>(std::forward<F>(condition)), {}};
}

// ---- waiting for several at once -----------------------------------------------------

namespace detail {

/// A wait run as an operand of waitAll / waitAny.
inline Routine waitOperand(Wait wait) { co_await std::move(wait); }

inline Routine asOperand(Wait wait) { return waitOperand(std::move(wait)); }
template <class T> RoutineOf<T> asOperand(RoutineOf<T> routine) { return routine; }

template <class Op> struct OperandOf;
template <> struct OperandOf<Wait> {
  using type = void;
};
template <class T> struct OperandOf<RoutineOf<T>> {
  using type = T;
};
template <class Op> concept Awaited = requires { typename OperandOf<std::remove_cvref_t<Op>>::type; };

/// What an operand gives in the result: its value, or std::monostate for a wait or a routine
/// without a value.
template <class T> using ResultOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <JoinMode Mode, class... Ts> class JoinOf {
 public:
  static constexpr std::size_t kCount = sizeof...(Ts);
  static_assert(kCount <= 64, "waitAll / waitAny take at most 64 operands");

  explicit JoinOf(RoutineOf<Ts>... operands) : operands_(std::move(operands)...) {}

  bool await_ready() const noexcept { return false; }
  template <class P> bool await_suspend(std::coroutine_handle<P> awaiting) {
    std::array<Frame, kCount> frames{};
    prepare(frames, std::index_sequence_for<Ts...>{});
    state_.mode = Mode;
    state_.slots = slots_.data();
    state_.count = kCount;
    return startJoin(awaiting.promise(), state_, std::span<Frame>(frames.data(), kCount));
  }
  auto await_resume() {
    if constexpr (Mode == JoinMode::All)
      return all(std::index_sequence_for<Ts...>{});
    else
      return any(std::index_sequence_for<Ts...>{});
  }

 private:
  template <std::size_t... I> void prepare(std::array<Frame, kCount>& frames, std::index_sequence<I...>) {
    ((std::get<I>(operands_).deliverTo(&std::get<I>(outcomes_)),
      state_.valueOperands |= std::is_void_v<Ts> ? 0 : std::uint64_t{1} << I, frames[I] = std::get<I>(operands_).release()),
     ...);
  }
  template <std::size_t I> ResultOf<std::tuple_element_t<I, std::tuple<Ts...>>> take() {
    using T = std::tuple_element_t<I, std::tuple<Ts...>>;
    if constexpr (std::is_void_v<T>) {
      return {};
    } else {
      auto& o = std::get<I>(outcomes_);
      if (o.error) std::rethrow_exception(o.error);
      return std::move(*o.value);
    }
  }
  template <std::size_t... I> std::tuple<ResultOf<Ts>...> all(std::index_sequence<I...>) {
    // an operand that failed is reported first
    ((state_.decided == static_cast<int>(I) ? (void)take<I>() : void()), ...);
    return std::tuple<ResultOf<Ts>...>{take<I>()...};
  }
  template <std::size_t... I> std::variant<ResultOf<Ts>...> any(std::index_sequence<I...>) {
    std::optional<std::variant<ResultOf<Ts>...>> out;
    ((state_.decided == static_cast<int>(I) ? (void)out.emplace(std::in_place_index<I>, take<I>()) : void()), ...);
    return std::move(*out);
  }

  std::tuple<RoutineOf<Ts>...> operands_;
  std::tuple<Outcome<Ts>...> outcomes_;
  std::array<std::uint32_t, kCount> slots_{};
  JoinState state_;
};

}  // namespace detail

/// Resume once every operand (routines and waits) has ended; co_await gives a tuple of their
/// values (std::monostate for waits and routines without a value). Each operand runs with the
/// owner of the awaiting routine; an exception that ends a routine of values stops the
/// others and reaches the awaiting routine.
template <class... Ops>
  requires(detail::Awaited<Ops> && ...)
auto waitAll(Ops... operands) {
  return detail::JoinOf<detail::JoinMode::All, typename detail::OperandOf<Ops>::type...>(detail::asOperand(std::move(operands))...);
}

/// Resume the moment the first operand ends; the others are stopped. co_await gives a variant
/// whose index() names the operand that ended first, holding its value (std::monostate for
/// waits and routines without a value).
template <class... Ops>
  requires(sizeof...(Ops) > 0 && (detail::Awaited<Ops> && ...))
auto waitAny(Ops... operands) {
  return detail::JoinOf<detail::JoinMode::Any, typename detail::OperandOf<Ops>::type...>(detail::asOperand(std::move(operands))...);
}

}  // namespace eng

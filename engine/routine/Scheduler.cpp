/*
 * Runs coroutines from a table of slots. Starting a routine gives it a slot and runs it to its
 * first wait; the wait is recorded in its entry, and the pass made each frame resumes the entries
 * whose wait is over. Ending and stopping both just mark the entry done and queue its slot,
 * because the coroutine may still be on the stack; collect destroys the frames afterwards. Joins
 * link a child to its parent by slot, with the shared JoinState living in the parent's frame. Game
 * code can grow the table, so entries are looked up again by slot after it has run.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// ---- coroutine machinery -------------------------------------------------------------

namespace detail {

void PromiseBase::logException() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception being handled to learn its type, so this may be called only while one
    // is in flight, as in unhandled_exception.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (scheduler) scheduler->failed(slot, what.c_str());
}

std::coroutine_handle<> FinalAwaiter::await_suspend(PromiseBase& p) noexcept {
  if (!p.scheduler) return std::noop_coroutine();
  // Marked done before the parent hears of it, so a stop that comes back through the parent leaves
  // this routine alone. The returned handle runs next in place of this one; the no-op handle
  // returns to whoever called resume.
  p.scheduler->finished(p.slot);
  return p.scheduler->continuationOf(p.slot);
}

void suspendOn(PromiseBase& waiting, Wait&& wait) { waiting.scheduler->setWait(waiting.slot, std::move(wait)); }

bool startJoin(PromiseBase& awaiting, JoinState& state, std::span<Frame> operands) {
  return awaiting.scheduler->startJoin(awaiting.slot, state, operands);
}

}  // namespace detail

// ---- scheduler -----------------------------------------------------------------------

Scheduler::~Scheduler() { stopAll(); }

std::uint32_t Scheduler::allocate(detail::Frame frame, Id owner, std::string ownerName) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({});
  }
  Entry& e = entries_[slot];
  // The generation outlives the reset of the entry. collect raised it when the slot was freed, so
  // handles to the former routine no longer match.
  std::uint32_t gen = e.gen;
  e = Entry{};
  e.gen = gen;
  e.handle = frame.handle;
  e.promise = frame.promise;
  e.live = true;
  e.owner = owner;
  e.ownerName = std::move(ownerName);
  frame.promise->scheduler = this;
  frame.promise->slot = slot;
  order_.push_back(slot);
  return slot;
}

RoutineHandle Scheduler::start(detail::Frame frame, Id owner, std::string ownerName) {
  if (!frame) return {};
  std::uint32_t slot = allocate(frame, owner, std::move(ownerName));
  // Taken before the first run: a routine that ends at once may have its slot freed and its
  // generation raised inside resume, and this handle then reads as finished.
  RoutineHandle handle{slot, entries_[slot].gen};
  resume(slot);
  return handle;
}

bool Scheduler::startJoin(std::uint32_t slot, detail::JoinState& state, std::span<detail::Frame> operands) {
  state.pending = static_cast<std::uint32_t>(operands.size());
  state.decided = -1;
  state.complete = operands.empty();
  // While set, an operand that completes the join only records it. The parent is still inside its
  // await_suspend and must not be resumed from there.
  state.starting = true;
  // Marks operands as not started, so that stopping the join skips them.
  for (std::uint32_t i = 0; i < state.count; ++i) state.slots[i] = kNone;
  {
    Entry& e = entries_[slot];
    e.join = &state;
    e.wait = Wait{WaitKind::Child, 0, {}, {}};
    e.suspendedFrame = time_.frameCount();
  }
  // Start the operands in order, each up to its first wait; an operand may end at once (and
  // decide a waitAny before the rest start) or stop the awaiting routine itself.
  std::size_t started = 0;
  for (; started < operands.size(); ++started) {
    if (state.complete || !entries_[slot].live || entries_[slot].done) break;
    const std::uint32_t child = allocate(operands[started], entries_[slot].owner, entries_[slot].ownerName);
    entries_[child].parent = slot;
    entries_[child].operand = static_cast<std::uint32_t>(started);
    state.slots[started] = child;
    resume(child);
  }
  // The frames were released to the scheduler and have no slot, so nothing else would destroy
  // them. With two operands in Any mode, if the first ends without waiting, decided is 0, the
  // second is destroyed here and the result is false.
  for (std::size_t i = started; i < operands.size(); ++i) operands[i].handle.destroy();  // never started
  state.starting = false;
  Entry& e = entries_[slot];
  if (!e.live || e.done) return true;  // stopped meanwhile: it stays suspended until freed
  if (!state.complete) return true;
  e.join = nullptr;
  e.wait = {};
  return false;  // complete already: go on at once
}

void Scheduler::setWait(std::uint32_t slot, Wait wait) {
  Entry& e = entries_[slot];
  e.suspendedFrame = time_.frameCount();
  // Deadlines are fixed once, at suspension: a wait of 3 frames set in frame 10 is over in frame
  // 13.
  if (wait.kind == WaitKind::GameSeconds) e.until = time_.time() + wait.amount;
  if (wait.kind == WaitKind::RealSeconds) e.until = time_.realtime() + wait.amount;
  if (wait.kind == WaitKind::Frames) e.until = static_cast<double>(time_.frameCount()) + wait.amount;
  e.wait = std::move(wait);
}

void Scheduler::finished(std::uint32_t slot) {
  Entry& e = entries_[slot];
  // A routine that was stopped while running can still reach its end; its slot is already queued
  // and must not be queued twice.
  if (e.done) return;
  e.done = true;
  doneSlots_.push_back(slot);
}

std::coroutine_handle<> Scheduler::continuationOf(std::uint32_t slot) {
  Entry& e = entries_[slot];
  const std::uint32_t parent = std::exchange(e.parent, kNone);
  if (parent == kNone) return std::noop_coroutine();
  return operandEnded(parent, e.operand, e.promise && e.promise->threw, true);
}

std::coroutine_handle<> Scheduler::operandEnded(std::uint32_t parent, std::uint32_t operand, bool failed, bool resumeNow) {
  Entry& p = entries_[parent];
  // Ignores an end that comes after the join was decided or the parent stopped.
  if (!p.live || p.done || !p.join || p.join->complete) return std::noop_coroutine();
  detail::JoinState& j = *p.join;
  const bool givesValue = (j.valueOperands >> operand) & 1u;
  // In Any mode whichever end comes first decides. In All mode only the failure of an operand that
  // owes a value cuts the wait short; a failed routine without a value counts as ended.
  if (j.mode == detail::JoinMode::Any || (failed && givesValue)) {
    j.decided = static_cast<int>(operand);
    j.complete = true;
    stopOperands(parent, operand);
  } else if (--j.pending == 0) {
    j.complete = true;
  }
  // When the parent is not resumed here, the completed state stays in place for startJoin or the
  // next pass to find.
  if (!j.complete || j.starting || !resumeNow) return std::noop_coroutine();
  Entry& q = entries_[parent];
  q.join = nullptr;
  q.wait = {};
  return q.handle;
}

void Scheduler::stopOperands(std::uint32_t parent, std::uint32_t except) {
  detail::JoinState* j = entries_[parent].join;
  if (!j) return;
  for (std::uint32_t i = 0; i < j->count; ++i) {
    const std::uint32_t c = j->slots[i];
    if (i == except || c == kNone || entries_[c].parent != parent) continue;
    // Unlinked first, or markStopped would report the operand back to the parent that is stopping
    // it.
    entries_[c].parent = kNone;
    markStopped(c);
  }
}

void Scheduler::failed(std::uint32_t slot, const char* what) {
  const Entry& e = entries_[slot];
  log::error("Routine of {} stopped by an exception: {}", e.ownerName.empty() ? "no owner" : e.ownerName, what);
}

bool Scheduler::ready(std::uint32_t slot) {
  const Entry& e = entries_[slot];
  // Holds a routine back for the rest of the frame it suspended in, so even a condition that is
  // true at once waits for a later frame.
  if (time_.frameCount() <= e.suspendedFrame) return false;
  switch (e.wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frames: return static_cast<double>(time_.frameCount()) >= e.until;
    // The small tolerance lets a deadline missed by rounding count as reached.
    case WaitKind::GameSeconds: return time_.time() + 1e-9 >= e.until;
    case WaitKind::RealSeconds: return time_.realtime() + 1e-9 >= e.until;
    case WaitKind::Until: return askCondition(slot);
    case WaitKind::While: return askCondition(slot);
    case WaitKind::Routine: return !running(e.wait.target);
    // Covers joins completed by a stop, where the parent was not resumed in place.
    case WaitKind::Child: return !e.join || e.join->complete;
  }
  return true;
}

bool Scheduler::askCondition(std::uint32_t slot) {
  // The condition is game code: it may start routines (the entry list grows and moves), stop
  // routines, its own included, or throw. Hold it outside the list while it runs, and look at
  // the entry again afterwards.
  const WaitKind kind = entries_[slot].wait.kind;
  std::function<bool()> condition = std::move(entries_[slot].wait.predicate);
  bool holds = false;
  try {
    // An empty condition counts as false, so Until goes on waiting and While is over at once.
    holds = condition && condition();
  } catch (const std::exception& ex) {
    stopForFailedCondition(slot, ex.what());
  } catch (...) {
    stopForFailedCondition(slot, "unknown exception");
  }
  Entry& e = entries_[slot];
  if (!e.live || e.done) return false;
  e.wait.predicate = std::move(condition);
  return kind == WaitKind::Until ? holds : !holds;
}

void Scheduler::stopForFailedCondition(std::uint32_t slot, const char* what) {
  const Entry& e = entries_[slot];
  log::error("Routine of {} stopped by an exception in its wait condition: {}", e.ownerName.empty() ? "no owner" : e.ownerName,
             what);
  markStopped(slot);
}

void Scheduler::resume(std::uint32_t slot) {
  std::coroutine_handle<> h = entries_[slot].handle;
  entries_[slot].wait = {};
  // The JoinState belongs to the await that is about to finish, so the pointer must not outlive
  // it.
  if (entries_[slot].join && entries_[slot].join->complete) entries_[slot].join = nullptr;
  ++depth_;
  h.resume();
  --depth_;
  // Only the outermost resume frees frames; a nested one could destroy a coroutine that is still
  // running further up the stack.
  if (depth_ == 0 && !inPass_ && !doneSlots_.empty()) collect();
}

void Scheduler::resumeAll() {
  struct PassScope {  // the pass ends however the walk is left
    bool& flag;
    explicit PassScope(bool& f) : flag(f) { flag = true; }
    ~PassScope() { flag = false; }
  };
  {
    PassScope pass(inPass_);
    // Routines started during the walk go into order_ but not into this copy. The pass flag holds
    // back freeing in resume and stop, so the slots copied here are not reused meanwhile.
    snapshot_ = order_;
    // By index only: conditions and routines run game code, which may grow the entry list.
    for (std::uint32_t slot : snapshot_) {
      if (!entries_[slot].live || entries_[slot].done) continue;
      const Id owner = entries_[slot].owner;
      if (owner.gen != 0 && !Entity::find(owner)) {  // owner gone without stopping us
        markStopped(slot);
        continue;
      }
      if (!ready(slot)) continue;
      if (!entries_[slot].live || entries_[slot].done) continue;  // its wait ended it
      resume(slot);
    }
  }
  if (!doneSlots_.empty()) collect();
}

bool Scheduler::running(RoutineHandle handle) const {
  if (!handle || handle.slot >= entries_.size()) return false;
  const Entry& e = entries_[handle.slot];
  return e.live && e.gen == handle.gen && !e.done;
}

// Works down to the awaited routines and up to the parent. Setting done first ends the recursion,
// and a routine that stops itself runs on until it next suspends.
void Scheduler::markStopped(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (!e.live || e.done) return;
  e.done = true;
  doneSlots_.push_back(slot);
  if (e.join) {  // what it awaits stops with it
    // The state sits in this routine's frame, which is still allocated because frames are
    // destroyed only in collect.
    detail::JoinState* j = std::exchange(e.join, nullptr);
    for (std::uint32_t i = 0; i < j->count; ++i) {
      const std::uint32_t c = j->slots[i];
      if (c == kNone || entries_[c].parent != slot) continue;
      entries_[c].parent = kNone;
      markStopped(c);
    }
  }
  const std::uint32_t parent = std::exchange(entries_[slot].parent, kNone);
  if (parent == kNone) return;
  // Stopped on its own: a parent that needs its value cannot go on and stops too; otherwise
  // the operand counts as ended and the parent goes on at its next pass.
  Entry& p = entries_[parent];
  if (p.live && !p.done && p.join && !p.join->complete && ((p.join->valueOperands >> entries_[slot].operand) & 1u))
    markStopped(parent);
  else
    operandEnded(parent, entries_[slot].operand, false, false);
}

void Scheduler::stop(RoutineHandle handle) {
  if (!running(handle)) return;
  markStopped(handle.slot);
  if (depth_ == 0 && !inPass_) collect();
}

void Scheduler::collect() {
  std::vector<std::uint32_t> slots;
  // Takes the queue away first, since destructors run below may stop routines and add to it.
  slots.swap(doneSlots_);
  for (std::uint32_t slot : slots) {
    Entry& e = entries_[slot];
    if (!e.live || !e.done) continue;
    std::coroutine_handle<> h = e.handle;
    e.live = false;
    e.handle = {};
    e.promise = nullptr;
    e.join = nullptr;
    e.wait = {};
    // Skips 0 on wrap-around, because generation 0 names no routine.
    if (++e.gen == 0) e.gen = 1;
    free_.push_back(slot);
    // Comes last: the destructors may start routines and move the table, so the entry reference is
    // not used after this.
    if (h) h.destroy();  // may run destructors of the routine's locals
  }
  std::erase_if(order_, [this](std::uint32_t s) { return !entries_[s].live; });
  if (!doneSlots_.empty() && depth_ == 0) collect();  // destructors may have stopped more
}

std::size_t Scheduler::count() const {
  std::size_t n = 0;
  for (const Entry& e : entries_) n += e.live && !e.done;
  return n;
}

void Scheduler::stopAll() {
  // Slots that are free or already done are passed over by markStopped. If a routine or a pass is
  // on the stack, freeing is left to it.
  for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) markStopped(slot);
  if (depth_ == 0 && !inPass_) collect();
}

}  // namespace eng

#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// ---- coroutine machinery -------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && noexcept { return NestedAwaiter{release()}; }

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& p = parent.promise();
  return p.scheduler->startNested(child, p.slot);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (!p.scheduler) return std::noop_coroutine();
  p.scheduler->finished(p.slot);
  return p.scheduler->continuationOf(p.slot);
}

void Routine::promise_type::unhandled_exception() {
  const char* what = "unknown exception";
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (scheduler) scheduler->failed(slot, what);
}

void Wait::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.scheduler->setWait(p.slot, std::move(*this));
}

// ---- scheduler -----------------------------------------------------------------------

Scheduler::~Scheduler() { stopAll(); }

std::uint32_t Scheduler::allocate(Routine::Handle h, Id owner, std::string ownerName) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({});
  }
  Entry& e = entries_[slot];
  std::uint32_t gen = e.gen;
  e = Entry{};
  e.gen = gen;
  e.handle = h;
  e.live = true;
  e.owner = owner;
  e.ownerName = std::move(ownerName);
  h.promise().scheduler = this;
  h.promise().slot = slot;
  order_.push_back(slot);
  return slot;
}

RoutineHandle Scheduler::start(Routine routine, Id owner, std::string ownerName) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  std::uint32_t slot = allocate(h, owner, std::move(ownerName));
  RoutineHandle handle{slot, entries_[slot].gen};
  resume(slot);
  return handle;
}

std::coroutine_handle<> Scheduler::startNested(Routine::Handle child, std::uint32_t parentSlot) {
  std::uint32_t slot = allocate(child, entries_[parentSlot].owner, entries_[parentSlot].ownerName);
  entries_[slot].parent = parentSlot;
  entries_[parentSlot].child = slot;
  entries_[parentSlot].wait = Wait{WaitKind::Child, 0, {}, {}};
  return child;  // run the child at once, in place of the parent
}

std::coroutine_handle<> Scheduler::continuationOf(std::uint32_t slot) {
  Entry& e = entries_[slot];
  std::uint32_t parent = e.parent;
  e.parent = UINT32_MAX;
  if (parent == UINT32_MAX) return std::noop_coroutine();
  Entry& p = entries_[parent];
  if (!p.live || p.done || p.child != slot) return std::noop_coroutine();
  p.child = UINT32_MAX;
  p.wait = {};
  return p.handle;
}

void Scheduler::setWait(std::uint32_t slot, Wait wait) {
  Entry& e = entries_[slot];
  e.suspendedFrame = time_.frameCount();
  if (wait.kind == WaitKind::GameSeconds) e.until = time_.time() + wait.amount;
  if (wait.kind == WaitKind::RealSeconds) e.until = time_.realtime() + wait.amount;
  if (wait.kind == WaitKind::Frames) e.until = static_cast<double>(time_.frameCount()) + wait.amount;
  e.wait = std::move(wait);
}

void Scheduler::finished(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.done) return;
  e.done = true;
  doneSlots_.push_back(slot);
}

void Scheduler::failed(std::uint32_t slot, const char* what) {
  const Entry& e = entries_[slot];
  log::error("Routine of {} stopped by an exception: {}", e.ownerName.empty() ? "no owner" : e.ownerName, what);
}

bool Scheduler::ready(std::uint32_t slot) {
  const Entry& e = entries_[slot];
  if (time_.frameCount() <= e.suspendedFrame) return false;
  switch (e.wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frames: return static_cast<double>(time_.frameCount()) >= e.until;
    case WaitKind::GameSeconds: return time_.time() + 1e-9 >= e.until;
    case WaitKind::RealSeconds: return time_.realtime() + 1e-9 >= e.until;
    case WaitKind::Until: return askCondition(slot);
    case WaitKind::While: return askCondition(slot);
    case WaitKind::Routine: return !running(e.wait.target);
    case WaitKind::Child: return e.child == UINT32_MAX || !entries_[e.child].live || entries_[e.child].done;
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
  Routine::Handle h = entries_[slot].handle;
  entries_[slot].wait = {};
  ++depth_;
  h.resume();
  --depth_;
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

void Scheduler::markStopped(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (!e.live || e.done) return;
  e.done = true;
  doneSlots_.push_back(slot);
  if (e.child != UINT32_MAX) {
    std::uint32_t child = e.child;
    e.child = UINT32_MAX;
    entries_[child].parent = UINT32_MAX;
    markStopped(child);
  }
  if (e.parent != UINT32_MAX) {
    Entry& p = entries_[e.parent];
    if (p.child == slot) p.child = UINT32_MAX;  // the parent goes on at its next pass
    e.parent = UINT32_MAX;
  }
}

void Scheduler::stop(RoutineHandle handle) {
  if (!running(handle)) return;
  markStopped(handle.slot);
  if (depth_ == 0 && !inPass_) collect();
}

void Scheduler::collect() {
  std::vector<std::uint32_t> slots;
  slots.swap(doneSlots_);
  for (std::uint32_t slot : slots) {
    Entry& e = entries_[slot];
    if (!e.live || !e.done) continue;
    Routine::Handle h = e.handle;
    e.live = false;
    e.handle = {};
    e.wait = {};
    if (++e.gen == 0) e.gen = 1;
    free_.push_back(slot);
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
  for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) markStopped(slot);
  if (depth_ == 0 && !inPass_) collect();
}

}  // namespace eng

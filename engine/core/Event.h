#pragma once
// Event<Args...>: a multicast callback. Subscribers run in subscription order. Subscribing or
// unsubscribing during a call takes effect from the next call: a subscriber added during a call
// is first called by the next one, and one removed during a call still hears that call.
// A call allocates nothing.
//
// A component subscribes with itself as the owner, and may then capture `this`:
//
//   void Scoreboard::awake() {
//     Level::OnScore.subscribe(*this, [this](Level* l) { show(l); });
//   }
//
// The subscription is bound to its owner: it ends when the owner is deleted, with no
// unsubscribe in onDestroy, and is never called after that. The id it returns ends it sooner.
// Code that is not an entity (a service) passes a plain pointer as the owner key and
// unsubscribes itself before it goes.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"

namespace eng {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event();

  /// Adds a subscriber; the returned id unsubscribes it.
  SubscriptionId subscribe(Fn fn) { return add(nullptr, {}, std::move(fn)); }
  /// Adds a subscriber keyed by an owner, so unsubscribe(owner) removes all of the owner's.
  SubscriptionId subscribe(const void* owner, Fn fn) { return add(owner, {}, std::move(fn)); }
  /// Adds a subscriber bound to an owner entity: it ends when the owner is deleted.
  SubscriptionId subscribe(const Entity& owner, Fn fn) { return add(&owner, owner.id(), std::move(fn)); }
  /// Removes one subscription; unknown ids are ignored.
  void unsubscribe(SubscriptionId id) {
    removeIf([id](const Entry& e) { return e.id == id; });
  }
  /// Removes every subscription made with this owner.
  void unsubscribe(const void* owner) {
    if (owner) removeIf([owner](const Entry& e) { return e.owner == owner; });
  }
  void unsubscribe(const Entity& owner) { unsubscribe(static_cast<const void*>(&owner)); }

  /// Calls every subscriber present when the call starts.
  void operator()(Args... args) const;
  void raise(Args... args) const { (*this)(std::forward<Args>(args)...); }

  /// Subscriptions in force.
  std::size_t count() const {
    std::size_t n = 0;
    for (const auto& e : list_) n += inForce(e);
    return n;
  }
  /// How many subscriptions this owner holds.
  std::size_t count(const void* owner) const {
    std::size_t n = 0;
    for (const auto& e : list_) n += e.owner == owner && inForce(e);
    return n;
  }
  std::size_t count(const Entity& owner) const { return count(static_cast<const void*>(&owner)); }
  bool empty() const { return count() == 0; }
  void clear() {
    removeIf([](const Entry&) { return true; });
  }

 private:
  static constexpr std::uint64_t kKept = std::numeric_limits<std::uint64_t>::max();
  struct Entry {
    SubscriptionId id = 0;
    const void* owner = nullptr;
    Id entity;                        // gen 0: not bound to an entity
    std::unique_ptr<Fn> fn;           // on the heap, so it stays put while the list grows in a call
    std::uint64_t removedAt = kKept;  // the removal count when it was removed during a call
  };
  // One per call in progress, innermost first. The outermost call keeps the subscribers of an
  // event deleted by one of them until it returns.
  struct Call {
    Call* outer;
    bool eventGone = false;
    std::vector<Entry> orphans;
  };

  static bool ownerAlive(const Entry& e) { return e.entity.gen == 0 || Entity::find(e.entity) != nullptr; }
  static bool inForce(const Entry& e) { return e.removedAt == kKept && ownerAlive(e); }

  SubscriptionId add(const void* owner, Id entity, Fn fn) {
    SubscriptionId id = ++lastId_;
    list_.push_back({id, owner, entity, std::make_unique<Fn>(std::move(fn)), kKept});
    return id;
  }
  template <class P> void removeIf(P&& which) {
    if (!calls_) {
      std::erase_if(list_, [&](const Entry& e) { return which(e) || !ownerAlive(e); });
      return;
    }
    // A call is walking the list: mark now, erase once the outermost call returns.
    ++removals_;
    for (auto& e : list_)
      if (e.removedAt == kKept && which(e)) e.removedAt = removals_;
  }

  mutable std::vector<Entry> list_;
  mutable Call* calls_ = nullptr;
  mutable std::uint64_t removals_ = 0;
  SubscriptionId lastId_ = 0;
};

template <class... Args>
Event<Args...>::~Event() {
  if (!calls_) return;
  Call* outermost = calls_;
  for (Call* c = calls_; c; c = c->outer) {
    c->eventGone = true;
    outermost = c;
  }
  outermost->orphans = std::move(list_);  // a subscriber still running lives in there
}

template <class... Args>
void Event<Args...>::operator()(Args... args) const {
  if (list_.empty()) return;
  Call call{calls_};
  calls_ = &call;
  const std::size_t present = list_.size();
  const std::uint64_t removalsBefore = removals_;
  bool ownerGone = false;
  for (std::size_t i = 0; i < present; ++i) {
    const Entry& e = list_[i];
    if (e.removedAt <= removalsBefore) continue;  // removed before this call began
    if (!ownerAlive(e)) {
      ownerGone = true;
      continue;
    }
    Fn* fn = e.fn.get();  // the list may grow (and move) while it runs
    (*fn)(args...);
    if (call.eventGone) break;
  }
  if (call.eventGone) return;  // `this` is gone; the outermost call frees the subscribers
  calls_ = call.outer;
  if (!calls_ && (removals_ != 0 || ownerGone)) {
    std::erase_if(list_, [](const Entry& e) { return !inForce(e); });
    removals_ = 0;
  }
}

}  // namespace eng

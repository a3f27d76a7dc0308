#pragma once
// Event<Args...>: a multicast callback. Subscribers run in subscription order; a call works on
// a snapshot, so subscribing or unsubscribing during a call takes effect from the next call.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  /// Adds a subscriber; the returned id unsubscribes it.
  SubscriptionId subscribe(Fn fn) { return subscribe(nullptr, std::move(fn)); }
  /// Adds a subscriber keyed by an owner, so unsubscribe(owner) removes all of the owner's.
  SubscriptionId subscribe(const void* owner, Fn fn) {
    SubscriptionId id = ++lastId_;
    list_.push_back({id, owner, std::make_shared<Fn>(std::move(fn))});
    return id;
  }
  /// Removes one subscription; unknown ids are ignored.
  void unsubscribe(SubscriptionId id) {
    std::erase_if(list_, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes every subscription made with this owner.
  void unsubscribe(const void* owner) {
    if (owner) std::erase_if(list_, [owner](const Entry& e) { return e.owner == owner; });
  }
  /// Calls every subscriber present when the call starts.
  void operator()(Args... args) const {
    if (list_.empty()) return;
    std::vector<std::shared_ptr<Fn>> snapshot;
    snapshot.reserve(list_.size());
    for (const auto& e : list_) snapshot.push_back(e.fn);
    for (const auto& fn : snapshot) (*fn)(args...);
  }
  void raise(Args... args) const { (*this)(std::forward<Args>(args)...); }
  std::size_t count() const { return list_.size(); }
  /// How many subscriptions this owner holds.
  std::size_t count(const void* owner) const {
    std::size_t n = 0;
    for (const auto& e : list_) n += e.owner == owner;
    return n;
  }
  bool empty() const { return list_.empty(); }
  void clear() { list_.clear(); }

 private:
  struct Entry {
    SubscriptionId id;
    const void* owner;
    std::shared_ptr<Fn> fn;
  };
  std::vector<Entry> list_;
  SubscriptionId lastId_ = 0;
};

}  // namespace eng

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/Headless.h"

TEST(CoreEvents, SubscribersRunInOrderAndChangesDuringACallWaitForTheNext) {
  eng::Event<int> e;
  std::vector<std::string> calls;
  eng::SubscriptionId second = 0;
  e.subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    e.subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
    e.unsubscribe(second);
  });
  second = e.subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
  e(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
  calls.clear();
  e(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2"}));
}

TEST(CoreEvents, OwnersUnsubscribeEverythingTheyHold) {
  eng::Event<> e;
  int a = 0, b = 0;
  int ownerA = 0, ownerB = 0;
  e.subscribe(&ownerA, [&] { ++a; });
  e.subscribe(&ownerA, [&] { ++a; });
  e.subscribe(&ownerB, [&] { ++b; });
  e.unsubscribe(static_cast<const void*>(&ownerA));
  e();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(e.count(&ownerB), 1u);
  e.unsubscribe(eng::SubscriptionId{9999});  // unknown ids are ignored
  e();
  EXPECT_EQ(b, 2);
}

namespace {
/// Subscribes itself to an event in its awake and counts the calls, capturing `this` as game
/// code does.
struct Listener : eng::Component {
  eng::Event<int>* event = nullptr;
  int heard = 0;
  void awake() override {
    event->subscribe(*this, [this](int v) { heard += v; });
  }
};
}  // namespace

class CoreEventOwners : public test::Headless {
 protected:
  eng::Event<int> scored;
  Listener& listener(const char* name) {
    eng::BuildScope scope;  // as a scene builder: awake once the fields are set
    Listener& l = eng::Object::create(name).add<Listener>();
    l.event = &scored;
    return l;
  }
};

TEST_F(CoreEventOwners, ASubscriptionBoundToItsOwnerEndsWhenTheOwnerIsDeleted) {
  Listener& stays = listener("Stays");
  Listener& goes = listener("Goes");
  scored(2);
  EXPECT_EQ(stays.heard, 2);
  EXPECT_EQ(goes.heard, 2);
  goes.object().destroy();
  frames(1);  // freed now: calling it would read freed memory
  scored(3);
  EXPECT_EQ(stays.heard, 5);
  EXPECT_EQ(scored.count(), 1u);
  EXPECT_EQ(scored.count(stays), 1u);
  scored.unsubscribe(stays);  // an owner may still end its subscriptions itself
  scored(1);
  EXPECT_EQ(stays.heard, 5);
  EXPECT_TRUE(scored.empty());
}

TEST_F(CoreEventOwners, ACallAllocatesNothing) {
  Listener& a = listener("A");
  int plain = 0, keyed = 0;
  scored.subscribe([&plain](int v) { plain += v; });
  scored.subscribe(this, [&keyed](int v) { keyed += v; });
  eng::Event<> stage;
  stage.subscribe([&] { scored(1); });  // a call inside a call
  scored(1);                            // the first call may settle what it needs
  std::size_t allocations = 0;
  {
    test::AllocationScope count;
    for (int i = 0; i < 10; ++i) stage();
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(a.heard, 11);
  EXPECT_EQ(plain, 11);
  EXPECT_EQ(keyed, 11);
}

TEST(CoreEvents, ASubscriberMayDeleteTheEventItHearsOrAddAndRemoveOthers) {
  auto event = std::make_unique<eng::Event<>>();
  std::vector<std::string> calls;
  event->subscribe([&] {
    calls.push_back("first");
    for (int i = 0; i < 40; ++i) event->subscribe([&] { calls.push_back("late"); });  // the list moves
  });
  event->subscribe([&] {
    calls.push_back("second");
    event.reset();  // the call ends here
  });
  event->subscribe([&] { calls.push_back("third"); });
  (*event)();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

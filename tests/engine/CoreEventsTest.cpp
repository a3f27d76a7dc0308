#include <gtest/gtest.h>

#include "engine/core/Event.h"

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
  int ownerA, ownerB;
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

/*
 * Checks that destroying an object or component only marks it, and that the removal happens at the
 * end of the frame. Until then handles, lookups and the hierarchy still show it; afterwards every
 * eng::Ref to it reads as none. Tests build objects directly, ask for deletion and call frames(1)
 * to reach the deletion step. Where the order of hooks matters, a Probe writes them to the shared
 * journal.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/routine/Waits.h"
#include "tests/support/Headless.h"
#include "tests/support/Probe.h"

using test::Journal;
using test::Probe;

class CoreDeletion : public test::Headless {};

TEST_F(CoreDeletion, ObjectStaysAsItWasUntilTheEndOfTheFrame) {
  Journal& j = journal;
  auto& parent = eng::Object::create("Parent");
  auto& child = eng::Object::create("Child", &parent);
  auto& grandchild = eng::Object::create("Grand", &child);
  grandchild.add<Probe>(j, "g").logUpdates = false;
  eng::Ref<eng::Object> refChild(child), refGrand(grandchild);

  child.destroy();
  EXPECT_TRUE(refChild);
  EXPECT_TRUE(child.activeInHierarchy());
  EXPECT_EQ(parent.childCount(), 1u);
  EXPECT_EQ(parent.find("Child/Grand"), &grandchild);
  EXPECT_TRUE(j.with("g.destroy").empty());

  frames(1);
  EXPECT_FALSE(refChild);
  EXPECT_FALSE(refGrand);
  EXPECT_EQ(parent.childCount(), 0u);
  // The start is there because the frame runs its normal steps before the deletion step at its
  // end.
  EXPECT_EQ(j.with("g."), (std::vector<std::string>{"g.awake", "g.enable", "g.start", "g.disable", "g.destroy"}));
}

TEST_F(CoreDeletion, ObjectsDeleteThemselvesFromTheirOwnCallbacks) {
  // Deleting from update, from an event handler and from a routine of the object itself.
  struct SelfDeleter : eng::Component {
    eng::Event<>* event = nullptr;
    // Chooses who asks for the deletion: 0 update, 1 the event handler, 2 the routine.
    int mode = 0;
    eng::Routine later() {
      co_await eng::nextFrame();
      object().destroy();
      // The object still stands until the frame ends, so the routine gets as far as this second
      // wait; it must be dropped here, not resumed.
      co_await eng::nextFrame();
      ADD_FAILURE() << "routine resumed after its object was deleted";
    }
    void start() override {
      if (mode == 1) event->subscribe(this, [this] { object().destroy(); });
      if (mode == 2) startRoutine(later());
    }
    void update() override {
      if (mode == 0) object().destroy();
    }
    void onDestroy() override {
      // Subscriptions are keyed by `this`, so the same pointer removes them; for modes 0 and 2
      // there is nothing to remove.
      if (event) event->unsubscribe(static_cast<const void*>(this));
    }
  };
  eng::Event<> ping;
  std::vector<eng::Ref<eng::Object>> refs;
  for (int mode = 0; mode < 3; ++mode) {
    auto& o = eng::Object::create(fmt::format("D{}", mode));
    auto& d = o.add<SelfDeleter>();
    d.mode = mode;
    d.event = &ping;
    refs.emplace_back(o);
  }
  // This frame also runs the start of the other two, which subscribes mode 1 and starts the
  // routine of mode 2.
  frames(1);  // mode 0 goes now
  EXPECT_FALSE(refs[0]);
  ping();
  frames(1);  // mode 1 from the event, mode 2 from its routine
  EXPECT_FALSE(refs[1]);
  EXPECT_FALSE(refs[2]);
  EXPECT_EQ(ping.count(), 0u);
  ping();  // nothing dangles
  frames(3);
}

TEST_F(CoreDeletion, DeletionsAskedForInOnDestroyRunInTheSameFlush) {
  struct Chain : eng::Component {
    eng::Ref<eng::Object> next;
    void onDestroy() override {
      if (auto* n = next.get()) n->destroy();
    }
  };
  auto& a = eng::Object::create("A");
  auto& b = eng::Object::create("B");
  auto& c = eng::Object::create("C");
  a.add<Chain>().next = b;
  b.add<Chain>().next = c;
  eng::Ref<eng::Object> rc(c);
  a.destroy();
  // A's onDestroy marks B and B's marks C, so a single frame has to work through marks made while
  // it is already deleting.
  frames(1);
  EXPECT_FALSE(rc);
}

TEST_F(CoreDeletion, RemovingAComponentIsDeferredToo) {
  Journal& j = journal;
  auto& o = eng::Object::create("O");
  auto& p = o.add<Probe>(j, "p");
  p.logUpdates = false;
  eng::Ref<Probe> ref(p);
  frames(1);
  p.destroy();
  EXPECT_TRUE(ref);
  EXPECT_EQ(o.get<Probe>(), &p);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.get<Probe>(), nullptr);
  EXPECT_EQ(j.with("p.destroy").size(), 1u);
}

TEST_F(CoreDeletion, HandlesCompareAndReadAsNoneOnceDeleted) {
  auto& o = eng::Object::create("O");
  eng::Ref<eng::Object> a(o), b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.get(), &o);
  o.destroy();
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_TRUE(a == nullptr);
  // The new object is made after the deletion so that a handle comparing by slot alone would
  // wrongly come back to life.
  auto& fresh = eng::Object::create("Fresh");  // may reuse the slot, never the generation
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_NE(eng::Ref<eng::Object>(fresh), a);
}

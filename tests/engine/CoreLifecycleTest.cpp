/*
 * Checks when the component hooks run and in which order. Outside a build, awake and enable follow
 * at once when a component is added to an active object, while start, update and late wait for a
 * frame. A BuildScope holds the awakes back until it closes, and an inactive parent holds them
 * back until it is activated. Most tests compare the exact lines a Probe leaves in the journal, so
 * an extra or misplaced hook fails them too.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Template.h"
#include "tests/support/Headless.h"
#include "tests/support/Probe.h"

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

class CoreLifecycle : public test::Headless {};

TEST_F(CoreLifecycle, HooksRunInFrameOrder) {
  Journal& j = journal;
  auto& o = eng::Object::create("A");
  o.add<Probe>(j, "a");
  EXPECT_EQ(j.lines, (Lines{"a.awake", "a.enable"}));  // at once outside a build
  frames(2);
  EXPECT_EQ(j.lines, (Lines{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.update", "a.late"}));
  j.lines.clear();
  o.setActive(false);
  o.setActive(true);
  o.destroy();
  // Toggling runs disable and enable immediately and repeats neither awake nor start; destroy adds
  // nothing yet.
  EXPECT_EQ(j.lines, (Lines{"a.disable", "a.enable"}));
  frames(1);
  // An object marked for deletion still gets its update and late in that frame, and only then
  // disable and destroy.
  EXPECT_EQ(j.lines, (Lines{"a.disable", "a.enable", "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(CoreLifecycle, AwakeWaitsUntilTheBuildIsComplete) {
  Journal& j = journal;
  // Neither the field's default 0 nor the 7 set later, so a missing awake and one that came too
  // early can be told apart.
  int seenValue = -1;
  struct Reader : eng::Component {
    int value = 0;
    int* seen = nullptr;
    void awake() override { *seen = value; }
  };
  {
    // Closing this scope is what sets off the awakes, so the checks on their effect stand after
    // the brace.
    eng::BuildScope scope;
    auto& o = eng::Object::create("Built");
    o.add<Probe>(j, "p");
    auto& r = o.add<Reader>();
    r.seen = &seenValue;
    r.value = 7;  // set after add, as a scene builder does
    EXPECT_TRUE(j.lines.empty());
  }
  EXPECT_EQ(seenValue, 7);
  EXPECT_EQ(j.lines, (Lines{"p.awake", "p.enable"}));
}

TEST_F(CoreLifecycle, InactiveObjectsAwakeWhenFirstActivated) {
  Journal& j = journal;
  auto& parent = eng::Object::create("Parent");
  parent.setActive(false);
  auto& child = eng::Object::create("Child", &parent);
  auto& p = child.add<Probe>(j, "c");
  // Two separate brakes: the inactive parent holds back awake, the disabled component holds back
  // enable and start.
  p.setEnabled(false);
  frames(1);
  EXPECT_TRUE(j.lines.empty());
  parent.setActive(true);
  EXPECT_EQ(j.lines, (Lines{"c.awake"}));  // awake even while disabled, no enable
  frames(1);
  EXPECT_EQ(j.lines, (Lines{"c.awake"}));  // no start while disabled
  p.setEnabled(true);
  frames(1);
  EXPECT_EQ(j.lines, (Lines{"c.awake", "c.enable", "c.start", "c.update", "c.late"}));
}

TEST_F(CoreLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal& j = journal;
  struct Spawner : eng::Component {
    Journal* j = nullptr;
    bool done = false;
    void update() override {
      // Without the flag each frame would add another Probe and blur the journal.
      if (done) return;
      done = true;
      object().add<Probe>(*j, "late");
    }
  };
  auto& o = eng::Object::create("S");
  o.add<Spawner>().j = &j;
  frames(1);
  // Awake and enable run inside the spawner's update, but the newcomer gets no start, update or
  // late in the frame that added it.
  EXPECT_EQ(j.lines, (Lines{"late.awake", "late.enable"}));
  frames(1);
  EXPECT_EQ(j.lines, (Lines{"late.awake", "late.enable", "late.start", "late.update", "late.late"}));
}

TEST_F(CoreLifecycle, TemplatesAreClonedUnderAParentInOneLine) {
  Journal& j = journal;
  eng::Template city{"City", [&j](eng::Object& root) {
                       auto& objects = eng::Object::create("Objects", &root);
                       objects.add<Probe>(j, "objects");
                       // Overridden by the position given to instantiate, which the checks below
                       // show to be a world position.
                       root.transform().setLocalPosition({1, 2, 0});
                     }};
  auto& holder = eng::Object::create("Holder");
  holder.transform().setLocalPosition({10, 0, 0});
  auto& clone = eng::instantiate(city, &holder, {3, 4, 0});
  EXPECT_EQ(clone.name(), "City(Clone)");
  EXPECT_EQ(holder.find("City(Clone)/Objects"), clone.child(0));
  EXPECT_EQ(clone.transform().position(), (eng::Vec3{3, 4, 0}));
  // World 3 minus the holder's 10 gives -7; the holder adds nothing in y.
  EXPECT_EQ(clone.transform().localPosition(), (eng::Vec3{-7, 4, 0}));
  EXPECT_EQ(j.lines, (Lines{"objects.awake", "objects.enable"}));
}

TEST_F(CoreLifecycle, ComponentLookupsWalkChildrenAndParents) {
  struct Marker : eng::Component {};
  auto& root = eng::Object::create("Root");
  auto& mid = eng::Object::create("Mid", &root);
  auto& leaf = eng::Object::create("Leaf", &mid);
  auto& m = leaf.add<Marker>();
  EXPECT_EQ(root.getInChildren<Marker>(), &m);
  // The upward search begins at the object itself: the marker sits on the leaf, not on a parent.
  EXPECT_EQ(leaf.getInParent<Marker>(), &m);
  EXPECT_EQ(root.get<Marker>(), nullptr);
  mid.setActive(false);
  // The downward search skips inactive branches unless it is passed true.
  EXPECT_EQ(root.getInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.getInChildren<Marker>(true), &m);
  EXPECT_EQ(root.getAllInChildren<Marker>(true).size(), 1u);
}

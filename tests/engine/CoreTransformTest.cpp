/*
 * Checks how world placement, parenting, sibling order and the active state work out along a
 * hierarchy of objects. The tests change local or world values on one object and read the outcome
 * on another above or below it. No frames are run, so each change must be visible to the very next
 * read.
 */
#include <gtest/gtest.h>

#include "tests/support/Headless.h"

class CoreTransform : public test::Headless {};

namespace {
// Compares with a tolerance, since rotation by 90 degrees goes through sines and cosines that do
// not come out exact.
void expectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(CoreTransform, ChildrenFollowTheirParentsPlacement) {
  auto& parent = eng::Object::create("P");
  parent.transform().setLocalPosition({2, 0, -1});
  parent.transform().setLocalRotation(90);  // counter-clockwise
  parent.transform().setLocalScale(2);
  auto& child = eng::Object::create("C", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // Scale first, then rotation, then offset: (1, 0) becomes (2, 0), turns into (0, 2) and moves by
  // (2, 0) to (2, 2). The parent's depth of -1 carries over.
  expectNear(child.transform().position(), {2, 2, -1});
  EXPECT_NEAR(child.transform().rotation(), 90, 1e-4f);
  child.transform().setPosition(eng::Vec3{0, 0, 0});
  expectNear(child.transform().position(), {0, 0, 0});
  // The same steps backwards: (2, 2) less (2, 0) is (0, 2), turned back it is (2, 0), and halved
  // it is (1, 0).
  eng::Vec2 back = parent.transform().inverseTransformPoint({2, 2});
  EXPECT_NEAR(back.x, 1, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);
}

TEST_F(CoreTransform, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
  auto& a = eng::Object::create("A");
  a.transform().setLocalPosition({5, 5, 0});
  auto& b = eng::Object::create("B");
  b.transform().setLocalPosition({1, 1, 0});
  // The world position stays, so the local one becomes 1 - 5 = -4 on both axes.
  b.setParent(&a);
  expectNear(b.transform().position(), {1, 1, 0});
  expectNear(b.transform().localPosition(), {-4, -4, 0});
  // b is already under a, so this would close a loop. It is refused with a log line and a stays a
  // root.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(eng::log::contains("Cannot put 'A' under its own child"));
}

TEST_F(CoreTransform, SiblingsKeepAnOrderThatCanBeChanged) {
  auto& p = eng::Object::create("P");
  auto& x = eng::Object::create("X", &p);
  auto& y = eng::Object::create("Y", &p);
  auto& z = eng::Object::create("Z", &p);
  EXPECT_EQ(z.siblingIndex(), 2);
  // The order goes from X, Y, Z to Z, X, Y, and setAsLastSibling below makes it Z, Y, X.
  z.setAsFirstSibling();
  EXPECT_EQ(p.child(0), &z);
  EXPECT_EQ(x.siblingIndex(), 1);
  x.setAsLastSibling();
  EXPECT_EQ(p.child(2), &x);
  EXPECT_EQ(y.path(), "P/Y");
  EXPECT_EQ(p.find("Nope"), nullptr);
}

TEST_F(CoreTransform, ActiveInHierarchyFollowsEveryParent) {
  auto& a = eng::Object::create("A");
  auto& b = eng::Object::create("B", &a);
  b.setActive(false);
  a.setActive(false);
  // b's own flag is set while its parent is off. It has no effect yet but is remembered, so
  // switching a on is enough to make b active.
  b.setActive(true);
  EXPECT_FALSE(b.activeInHierarchy());
  a.setActive(true);
  EXPECT_TRUE(b.activeInHierarchy());
}

TEST_F(CoreTransform, AKeptWorldPlacementFollowsEveryLaterChangeAboveIt) {
  // a chain of three, read after each change: each read must see every change above it
  auto& root = eng::Object::create("Root");
  auto& mid = eng::Object::create("Mid", &root);
  auto& leaf = eng::Object::create("Leaf", &mid);
  auto& other = eng::Object::create("Other");
  mid.transform().setLocalPosition({1, 0, 0});
  leaf.transform().setLocalPosition({1, 0, 0});
  expectNear(leaf.transform().position(), {2, 0, 0});
  root.transform().setLocalPosition({0, 3, 0});
  expectNear(leaf.transform().position(), {2, 3, 0});
  root.transform().setLocalRotation(90);
  // The leaf is 2 along the root's x axis. Turned by 90 degrees that points up, so 3 + 2 = 5.
  expectNear(leaf.transform().position(), {0, 5, 0});
  mid.transform().setLocalScale(3);
  // Mid's scale stretches the leaf's offset to 3 but not mid's own offset of 1: 3 + 1 + 3 = 7.
  expectNear(leaf.transform().position(), {0, 7, 0});
  expectNear(mid.transform().position(), {0, 4, 0});  // a read in the middle, then a change at the top
  root.transform().setPosition(eng::Vec3{0, 0, 0});
  expectNear(leaf.transform().position(), {0, 4, 0});
  other.transform().setLocalPosition({10, 0, 0});
  mid.setParent(&other, false);  // keeps its local placement under a new parent
  // Mid keeps its local 1 and scale 3 but loses the root's rotation: 10 + 1 + 3 = 14 along x.
  expectNear(leaf.transform().position(), {14, 0, 0});
  mid.setParent(nullptr);  // keeps its world placement
  expectNear(leaf.transform().position(), {14, 0, 0});
  // Mid has left this parent, so moving it must no longer reach the leaf.
  other.transform().setLocalPosition({-10, 0, 0});
  expectNear(leaf.transform().position(), {14, 0, 0});
}

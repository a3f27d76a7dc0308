// Bodies that come and go change only their own colliders: other contacts continue untouched
// (no exit and enter, Box2D's warm start kept), and game code run from a body's goodbye may
// make new colliders safely.
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <string>
#include <vector>

#include "engine/physics/Listeners.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

struct ContactLog : eng::Component, eng::ContactListener, eng::TriggerListener {
  std::vector<std::string> log;
  std::function<void()> onExit;
  void onContactEnter(const eng::Collision2D& c) override { log.push_back("enter:" + c.otherCollider->object().name()); }
  void onContactExit(const eng::Collision2D& c) override { log.push_back("exit:" + c.otherCollider->object().name()); }
  void onTriggerEnter(eng::Collider2D& o) override { log.push_back("trigger-enter:" + o.object().name()); }
  void onTriggerExit(eng::Collider2D& o) override {
    log.push_back("trigger-exit:" + o.object().name());
    if (onExit) onExit();
  }
};

class PhysicsRebuild : public test::PhysicsScene {
 protected:
  // The Box2D contact between two colliders, or null.
  b2Contact* contactOf(const eng::Collider2D& a, const eng::Collider2D& b) {
    for (b2Contact* c = world().box2d().GetContactList(); c; c = c->GetNext()) {
      const eng::Id x = eng::unpackId(c->GetFixtureA()->GetUserData().pointer);
      const eng::Id y = eng::unpackId(c->GetFixtureB()->GetUserData().pointer);
      if ((x == a.id() && y == b.id()) || (x == b.id() && y == a.id())) return c;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(PhysicsRebuild, RestingContactOfAnotherBodyContinuesWhenBodiesComeAndGo) {
  world().setGravity({0, -9.81f});
  eng::Object& floor = box("Floor", {0, 0}, {20, 1});
  eng::Object& crate = box("Crate", {0, 0.75f}, {0.5f, 0.5f});
  crate.add<eng::Rigidbody2D>();
  auto& log = crate.add<ContactLog>();
  box("Post", {6, 2}, {0.5f, 0.5f});
  eng::Object& other = ball("Other", {-6, 3});
  frames(10);  // the crate settles on the floor; still awake
  const auto* floorCollider = floor.get<eng::BoxCollider2D>();
  const auto* crateCollider = crate.get<eng::BoxCollider2D>();
  ASSERT_EQ(log.log, (std::vector<std::string>{"enter:Floor"}));

  // One change per frame to bodies elsewhere: made, disabled, enabled, a body added to a static
  // collider, a body deleted, an object with a body deleted.
  std::vector<eng::Ref<eng::Object>> made;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a body made", [&] { made.emplace_back(ball("Drop", {5, 5})); }},
      {"a body disabled", [&] { other.get<eng::Rigidbody2D>()->setEnabled(false); }},
      {"a body enabled", [&] { other.get<eng::Rigidbody2D>()->setEnabled(true); }},
      {"a static collider given a body", [&] { engine->scenes().find("Post")->add<eng::Rigidbody2D>(); }},
      {"a body deleted", [&] { engine->scenes().find("Post")->get<eng::Rigidbody2D>()->destroy(); }},
      {"an object with a body deleted", [&] { made.front()->destroy(); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    frames(1);  // the deletion step runs at the end of the frame
    world().sync();
    // The contact is Box2D's own, still touching and still holding the impulses of the last step.
    b2Contact* contact = contactOf(*floorCollider, *crateCollider);
    ASSERT_NE(contact, nullptr);
    EXPECT_TRUE(contact->IsTouching());
    ASSERT_GT(contact->GetManifold()->pointCount, 0);
    EXPECT_GT(contact->GetManifold()->points[0].normalImpulse, 0.f) << "the contact lost its warm start";
    frames(2);
  }
  EXPECT_EQ(log.log, (std::vector<std::string>{"enter:Floor"}));
  EXPECT_NEAR(crate.transform().position().y, 0.75f, 0.02f);

  // The changed bodies did take their colliders: the post, its body deleted, is static again.
  eng::Object* post = engine->scenes().find("Post");
  const float postY = post->transform().position().y;
  frames(30);
  EXPECT_FLOAT_EQ(post->transform().position().y, postY);
  EXPECT_TRUE(post->get<eng::BoxCollider2D>()->inWorld());
  EXPECT_EQ(post->get<eng::BoxCollider2D>()->attachedBody(), nullptr);
}

TEST_F(PhysicsRebuild, BodyAddedOrRemovedTakesOrGivesBackOnlyItsOwnSubtreesColliders) {
  world().setGravity({0, -9.81f});
  // A cart with a wheel below it that has a body of its own, and a seat on the cart itself.
  eng::Object& cart = box("Cart", {0, 5}, {1, 0.2f});
  eng::Object& seat = eng::Object::create("Seat", &cart);
  seat.add<eng::BoxCollider2D>().setSize({0.3f, 0.3f});
  eng::Object& wheel = eng::Object::create("Wheel", &cart);
  wheel.add<eng::Rigidbody2D>();
  wheel.add<eng::CircleCollider2D>().setRadius(0.2f);
  frames(1);
  EXPECT_EQ(seat.get<eng::BoxCollider2D>()->attachedBody(), nullptr);
  EXPECT_EQ(wheel.get<eng::CircleCollider2D>()->attachedBody(), wheel.get<eng::Rigidbody2D>());

  auto& cartBody = cart.add<eng::Rigidbody2D>();
  frames(1);
  EXPECT_EQ(cart.get<eng::BoxCollider2D>()->attachedBody(), &cartBody);
  EXPECT_EQ(seat.get<eng::BoxCollider2D>()->attachedBody(), &cartBody);
  EXPECT_EQ(wheel.get<eng::CircleCollider2D>()->attachedBody(), wheel.get<eng::Rigidbody2D>());  // its own stays
  frames(10);
  EXPECT_LT(cart.transform().position().y, 5.f);  // the cart falls

  wheel.get<eng::Rigidbody2D>()->destroy();
  frames(2);
  EXPECT_EQ(wheel.get<eng::CircleCollider2D>()->attachedBody(), &cartBody);  // now on the cart
  EXPECT_TRUE(wheel.get<eng::CircleCollider2D>()->inWorld());
}

TEST_F(PhysicsRebuild, TriggerExitThatMakesCollidersWhileABodyIsDeletedIsSafe) {
  // Deleting a body ends its colliders' overlaps at once; the exit reaches game code, which
  // here makes many new colliders (enough to move every list of the world in memory).
  eng::Object& toy = ball("Toy", {0, 0});  // listed before the area, so the area is walked after
  eng::Object& area = box("Area", {0, 0}, {2, 2}, true);
  auto& areaLog = area.add<ContactLog>();
  std::vector<eng::Ref<eng::Object>> made;
  areaLog.onExit = [&] {
    for (int i = 0; i < 64; ++i) made.emplace_back(box("Made", {10.f + static_cast<float>(i), 0}, {0.5f, 0.5f}));
  };
  frames(3);
  ASSERT_EQ(areaLog.log, (std::vector<std::string>{"trigger-enter:Toy"}));

  toy.get<eng::Rigidbody2D>()->destroy();
  frames(1);
  EXPECT_EQ(areaLog.log, (std::vector<std::string>{"trigger-enter:Toy", "trigger-exit:Toy"}));
  ASSERT_EQ(made.size(), 64u);
  frames(2);
  for (const auto& m : made) EXPECT_TRUE(m->get<eng::BoxCollider2D>()->inWorld());
  // The toy's collider went back to a static body of its own: two static colliders never meet.
  EXPECT_TRUE(toy.get<eng::CircleCollider2D>()->inWorld());
  EXPECT_EQ(areaLog.log.size(), 2u);
}

/*
 * Checks when trigger and contact callbacks reach game code, by putting a component that logs
 * every callback on the colliding objects and comparing the log's text after some frames. The
 * tests let a body pass through a trigger, take one side of an overlap away in three ways, bring
 * it back, delete both sides from inside a callback, and drop a ball on a solid floor. Trigger and
 * contact entries share one log in order of arrival, so both the number of entries and their
 * positions can be checked.
 */
#include <string>
#include <vector>

#include "engine/physics/Listeners.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

// Writes down every callback as "enter:Other", "stay:Other", "exit:Other".
struct Recorder : eng::Component, eng::TriggerListener, eng::ContactListener {
  std::vector<std::string> log;
  // Optional hook that lets a test run game code in the middle of delivery, such as deleting the
  // two objects that overlap.
  std::function<void(eng::Collider2D&)> onEnter;
  void onTriggerEnter(eng::Collider2D& o) override {
    // The entry is written before the hook runs, so it is in the log even if the hook destroys
    // this recorder's own object.
    log.push_back("enter:" + o.object().name());
    if (onEnter) onEnter(o);
  }
  void onTriggerStay(eng::Collider2D& o) override { log.push_back("stay:" + o.object().name()); }
  void onTriggerExit(eng::Collider2D& o) override { log.push_back("exit:" + o.object().name()); }
  void onContactEnter(const eng::Collision2D& c) override {
    log.push_back("contact-enter:" + c.otherCollider->object().name());
    // Only the enter callback stores the normal, so a test reads the one from the latest first
    // touch, not from a later stay.
    normal = c.normal;
  }
  void onContactStay(const eng::Collision2D& c) override { log.push_back("contact-stay:" + c.otherCollider->object().name()); }
  void onContactExit(const eng::Collision2D& c) override { log.push_back("contact-exit:" + c.otherCollider->object().name()); }
  // Entries are compared whole, so counting "enter:Ball" does not pick up "contact-enter:Ball".
  int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  eng::Vec2 normal;
};

using PhysicsTriggers = test::PhysicsScene;

TEST_F(PhysicsTriggers, EnterStayEveryStepAndExitWhenLeaving) {
  eng::Object& finish = box("Finish", {0, 0}, {1, 1}, true);
  auto& zone = finish.add<Recorder>();
  eng::Object& ball = this->ball("Ball", {-3, 0});
  ball.setTag("Player");
  auto& mover = ball.add<Recorder>();
  auto* body = ball.get<eng::Rigidbody2D>();
  body->setVelocity({5, 0});  // crosses the unit box in about 0.25 s

  framesUntil([&] { return zone.count("enter:Ball") == 1; }, 120);
  ASSERT_EQ(zone.count("enter:Ball"), 1);
  EXPECT_EQ(mover.count("enter:Finish"), 1);  // both sides hear it

  framesUntil([&] { return zone.count("exit:Ball") == 1; }, 120);
  EXPECT_EQ(zone.count("exit:Ball"), 1);
  EXPECT_EQ(mover.count("exit:Finish"), 1);
  // Stay arrives once per physics step between enter and exit, never outside.
  const auto enter = std::find(zone.log.begin(), zone.log.end(), "enter:Ball");
  const auto exit = std::find(zone.log.begin(), zone.log.end(), "exit:Ball");
  const long stays = std::count(enter, exit, std::string("stay:Ball"));
  // The log should hold one enter, one exit and the stays between them. A stay before the enter or
  // after the exit would make the log longer than the counted stays plus two.
  EXPECT_EQ(stays, static_cast<long>(zone.log.size()) - 2);
  EXPECT_GE(stays, 5);  // (1 + 2*0.25) / 5 s = 0.3 s of overlap = 15 steps, less the edges
  frames(10);
  // Ten more frames apart must not repeat the exit.
  EXPECT_EQ(zone.count("exit:Ball"), 1);
}

TEST_F(PhysicsTriggers, ExitIsDeliveredWhenTheOtherSideGoesAway) {
  struct Case {
    const char* how;
    void (*leave)(eng::Object& ball);
  };
  const Case cases[] = {
      {"deactivated", [](eng::Object& b) { b.setActive(false); }},
      {"collider disabled", [](eng::Object& b) { b.get<eng::CircleCollider2D>()->setEnabled(false); }},
      {"deleted", [](eng::Object& b) { b.destroy(); }},
  };
  // The cases share one world, so each must remove its zone and ball before the next one builds
  // its own at the same place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    eng::Object& zoneObject = box("Zone", {0, 0}, {2, 2}, true);
    auto& zone = zoneObject.add<Recorder>();
    eng::Object& b = ball("Ball", {0, 0});
    // After the "deleted" case the plain reference b no longer refers to a live object; the Ref
    // turns false instead, which is what the clean-up below tests.
    eng::Ref<eng::Object> ballRef = b;
    frames(3);
    ASSERT_EQ(zone.count("enter:Ball"), 1);
    c.leave(b);
    frames(3);
    EXPECT_EQ(zone.count("exit:Ball"), 1);
    const std::size_t after = zone.log.size();
    frames(3);
    EXPECT_EQ(zone.log.size(), after) << "no stay after the exit";
    zoneObject.destroy();
    if (ballRef) ballRef->destroy();
    frames(1);
  }
}

TEST_F(PhysicsTriggers, ReactivatedObjectEntersAgain) {
  eng::Object& zoneObject = box("Zone", {0, 0}, {2, 2}, true);
  auto& zone = zoneObject.add<Recorder>();
  eng::Object& b = ball("Ball", {0, 0});
  frames(2);
  b.setActive(false);
  frames(2);
  b.setActive(true);
  frames(2);
  EXPECT_EQ(zone.count("enter:Ball"), 2);
  EXPECT_EQ(zone.count("exit:Ball"), 1);
}

TEST_F(PhysicsTriggers, DeletingBothObjectsFromTheEnterCallbackIsSafe) {
  eng::Object& zoneObject = box("Zone", {0, 0}, {2, 2}, true);
  auto& zone = zoneObject.add<Recorder>();
  eng::Ref<eng::Object> self = zoneObject;
  zone.onEnter = [self](eng::Collider2D& other) {
    other.object().destroy();
    self->destroy();
  };
  eng::Ref<eng::Object> b = ball("Ball", {0, 0});
  // A second overlap still queued when the first callback deletes the zone.
  eng::Ref<eng::Object> second = box("Second", {0.5f, 0}, {0.2f, 0.2f});
  // Second has the point (0.5, 0) inside it, which the lookup at the end of the test uses.
  second->add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  frames(3);
  EXPECT_FALSE(b);
  EXPECT_FALSE(self);
  frames(3);  // the world holds no stale ids
  // The hook destroys whatever it is handed, so Second is alive only if the zone got no enter for
  // it.
  ASSERT_TRUE(second);
  const auto hits = world().overlapPointAll({0.5f, 0});
  // The deleted zone reached from -1 to 1 and covered this point too, so a single hit shows that
  // its collider is gone.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(&hits[0]->object(), second.get());
}

TEST_F(PhysicsTriggers, SolidContactsReportEnterStayExitWithNormal) {
  world().setGravity({0, -9.81f});
  eng::Object& floor = box("Floor", {0, 0}, {10, 1});
  auto& floorLog = floor.add<Recorder>();
  eng::Object& sheep = ball("Sheep", {0, 2});
  auto& sheepLog = sheep.add<Recorder>();
  ASSERT_TRUE(framesUntil([&] { return sheepLog.count("contact-enter:Floor") == 1; }, 120));
  EXPECT_EQ(floorLog.count("contact-enter:Sheep"), 1);
  EXPECT_NEAR(sheepLog.normal.y, -1, 1e-3);  // from the sheep towards the floor
  frames(5);
  EXPECT_GT(sheepLog.count("contact-stay:Floor"), 3);
  // Trigger callbacks log without the "contact-" prefix, so this entry would mean that a solid
  // touch was also reported as a trigger.
  EXPECT_TRUE(sheepLog.log.end() == std::find(sheepLog.log.begin(), sheepLog.log.end(), "enter:Floor"));
  // An upward impulse lifts the sheep off the floor, which ends the contact without deleting or
  // disabling anything.
  sheep.get<eng::Rigidbody2D>()->addForce({0, 10}, eng::ForceMode::Impulse);
  ASSERT_TRUE(framesUntil([&] { return sheepLog.count("contact-exit:Floor") == 1; }, 60));
  EXPECT_EQ(floorLog.count("contact-exit:Sheep"), 1);
}

}  // namespace

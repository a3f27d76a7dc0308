/*
 * Checks which instance of a Singleton subclass gets registered, whether its object outlives a
 * scene load, and what becomes of instances created later. Scene builders go into the build list
 * first, engine start opens the first scene, and a load followed by two frames brings in the
 * second. The results are read from Keeper::Instance(), from where the objects ended up, and from
 * a callback counter shared by all the tests.
 */
#include "core/Singleton.h"
#include "tests/support/Headless.h"

namespace {

class Keeper : public Singleton<Keeper> {
 public:
  static inline int callbacks = 0;

 protected:
  void OnAwakeCallback() override { ++callbacks; }
};

class SingletonBase : public test::Headless {
 protected:
  // The counter is static and outlives a test's engine, so without this reset the exact counts
  // would depend on which tests ran before.
  SingletonBase() { Keeper::callbacks = 0; }
};

TEST_F(SingletonBase, OneInstanceIsRegisteredAndKeptAcrossLoads) {
  buildList().set(0, "A", [](eng::Scene&) { eng::Object::create("Keeper").add<Keeper>(); });
  buildList().set(1, "B", [](eng::Scene&) {
    eng::Object& parent = eng::Object::create("Holder");
    eng::Object::create("Keeper", &parent).add<Keeper>();
  });
  engine->start();
  Keeper* first = Keeper::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().scene(), &engine->scenes().persistent());
  engine->scenes().load(1);
  frames(2);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(Keeper::callbacks, 1);
  eng::Scene* b = engine->scenes().byName("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->find("Holder/Keeper"), nullptr) << "the newcomer deleted its own object";
  EXPECT_NE(b->find("Holder"), nullptr) << "and only its own";
}

TEST_F(SingletonBase, AChildInstanceIsNotKeptAndAnEntryIsNeverReplaced) {
  buildList().set(0, "A", [](eng::Scene&) {
    eng::Object& parent = eng::Object::create("Holder");
    eng::Object::create("Keeper", &parent).add<Keeper>();
  });
  buildList().set(1, "B", [](eng::Scene&) { eng::Object::create("Keeper").add<Keeper>(); });
  engine->start();
  ASSERT_NE(Keeper::Instance(), nullptr);
  // Keeper sits under Holder here, so it stays in scene A and goes when B loads.
  EXPECT_NE(Keeper::Instance()->object().scene(), &engine->scenes().persistent());
  engine->scenes().load(1);
  frames(2);
  // The first instance went with its scene; its entry stays and the newcomer still steps aside.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(Keeper::callbacks, 1);
  EXPECT_EQ(engine->scenes().byName("B")->find("Keeper"), nullptr);
}

TEST_F(SingletonBase, NothingRegistersOnceTheApplicationQuits) {
  buildList().set(0, "A", [](eng::Scene&) {});
  engine->start();
  engine->quit();
  engine->run();
  EXPECT_TRUE(Keeper::Quitting());
  eng::Object::create("Late").add<Keeper>();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(Keeper::callbacks, 0);
}

}  // namespace

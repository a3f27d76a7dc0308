// Regression tests of the core: a scene merged while its notification is under way, a build
// opened from inside an awake, and a child moved out of a parent that is being deleted.
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "tests/support/Headless.h"
#include "tests/support/Probe.h"

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

namespace {

// Merges every additive scene into the active one from its load notification, as the game
// root does with the side menu at start-up.
struct Merger : eng::Component {
  void awake() override {
    eng::scenes().sceneLoaded.subscribe(this, [](eng::Scene& s, eng::LoadMode mode) {
      if (mode == eng::LoadMode::Additive) eng::scenes().merge(s, *eng::scenes().active());
    });
  }
};

// Subscribed after the merger: reads the scene it is handed.
struct LateListener : eng::Component {
  Lines* heard = nullptr;
  void awake() override {
    eng::scenes().sceneLoaded.subscribe(this, [this](eng::Scene& s, eng::LoadMode) {
      heard->push_back(s.name() + ":" + std::to_string(s.rootCount()) + (s.isLoaded() ? ":loaded" : ":gone"));
    });
  }
};

}  // namespace

class CoreFaults : public test::Headless {};

TEST_F(CoreFaults, MergeInsideSceneLoadedKeepsTheSceneReadableForLaterListeners) {
  Lines heard;
  buildList().set(0, "First", [&heard](eng::Scene&) {
    auto& root = eng::Object::create("Root");
    root.add<Merger>();
    root.add<LateListener>().heard = &heard;
  });
  buildList().set(1, "Overlay", [](eng::Scene&) { eng::Object::create("OverlayThing"); });
  engine->start();
  engine->scenes().load("Overlay", eng::LoadMode::Additive);
  frames(1);

  // The later listener got the merged scene while it still existed: emptied and no longer loaded.
  EXPECT_EQ(heard, (Lines{"First:1:loaded", "Overlay:0:gone"}));
  EXPECT_EQ(engine->scenes().byName("Overlay"), nullptr);
  eng::Object* thing = engine->scenes().find("OverlayThing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->scene()->name(), "First");
  EXPECT_EQ(engine->scenes().count(), 1u);
}

TEST_F(CoreFaults, NestedBuildScopeInAwakeKeepsTheOuterAwakeOrder) {
  Journal& j = journal;
  // A's awake makes a copy of a template while the scene's awakes run.
  struct Spawner : eng::Component {
    Journal* j = nullptr;
    eng::Template tpl;
    void awake() override {
      j->add("a.awake begins");
      eng::instantiate(tpl);
      j->add("a.awake ends");
    }
    void onEnable() override { j->add("a.enable"); }
  };
  const eng::Template spawned{"Spawned", [&j](eng::Object& o) { o.add<Probe>(j, "c").logUpdates = false; }};
  buildList().set(0, "First", [&](eng::Scene&) {
    auto& a = eng::Object::create("A").add<Spawner>();
    a.j = &j;
    a.tpl = spawned;
    eng::Object::create("B").add<Probe>(j, "b").logUpdates = false;
  });
  engine->start();
  // The copy awakes inside instantiate (its own build is complete); the scene's own hooks keep
  // their order: A finishes its awake before anything else of the scene runs.
  EXPECT_EQ(j.lines, (Lines{"a.awake begins", "c.awake", "c.enable", "a.awake ends", "a.enable", "b.awake", "b.enable"}));
}

TEST_F(CoreFaults, ChildMovedOutOfADyingParentInOnDestroyIsRefusedAndDeletedWithIt) {
  Journal& j = journal;
  // The parent's component tries to save its child under a live object while it is deleted.
  struct Rescuer : eng::Component {
    eng::Ref<eng::Object> child, shelter;
    void onDestroy() override { child->setParent(shelter.get()); }
  };
  auto& shelter = eng::Object::create("Shelter");
  auto& parent = eng::Object::create("Parent");
  auto& child = eng::Object::create("Child", &parent);
  child.add<Probe>(j, "c").logUpdates = false;
  auto& rescuer = parent.add<Rescuer>();
  rescuer.child = child;
  rescuer.shelter = shelter;
  eng::Ref<eng::Object> childRef(child), parentRef(parent);

  parent.destroy();
  frames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef) << "the child stayed alive, inactive and marked for deletion";
  EXPECT_EQ(shelter.childCount(), 0u);
  EXPECT_EQ(j.with("c."), (Lines{"c.awake", "c.enable", "c.start", "c.disable", "c.destroy"}));
  EXPECT_TRUE(eng::log::contains("Cannot move 'Parent/Child' under 'Shelter': it is being deleted"));

  // Before the deletion step, moving a child out of a parent marked for deletion saves it.
  auto& parent2 = eng::Object::create("Parent2");
  auto& kept = eng::Object::create("Kept", &parent2);
  eng::Ref<eng::Object> keptRef(kept);
  parent2.destroy();
  kept.setParent(&shelter);
  frames(1);
  ASSERT_TRUE(keptRef);
  EXPECT_TRUE(kept.activeInHierarchy());
  EXPECT_EQ(kept.parent(), &shelter);
}

/*
 * Checks when scene loads and unloads take effect and which objects live through them. The fixture
 * registers three small scenes, and the tests ask for loads between frames or from a component's
 * update, then step the engine to see the result. A listener on an object kept across loads
 * records each notification in heard, which outlives the scenes. Objects expected to die are held
 * through eng::Ref, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/Headless.h"
#include "tests/support/Probe.h"

using test::Journal;
using test::Probe;

namespace {
// Listens to scene loads from its own awake, as the game root does in the first scene.
struct LoadListener : eng::Component {
  std::vector<std::string>* heard = nullptr;
  void awake() override {
    eng::scenes().sceneLoaded.subscribe(this, [this](eng::Scene& s, eng::LoadMode m) {
      heard->push_back(s.name() + (m == eng::LoadMode::Single ? ":single" : ":additive"));
    });
  }
  // Unsubscribes with the same pointer that awake subscribed with. Without this the event would
  // keep a lambda that uses a deleted component.
  void onDestroy() override { eng::scenes().sceneLoaded.unsubscribe(static_cast<const void*>(this)); }
};
}  // namespace

class CoreScenes : public test::Headless {
 protected:
  // start() opens index 0. The root is kept across loads so that its listener is still there to
  // hear the loads that later tests ask for.
  void SetUp() override {
    buildList().set(0, "First", [this](eng::Scene&) {
      auto& root = eng::Object::create("Root");
      // heard is set only after add returns, so the notification for this scene must come after
      // its build function, not in the middle of it.
      root.add<LoadListener>().heard = &heard;
      eng::scenes().keepAcrossLoads(root);
    });
    buildList().set(1, "Game", [](eng::Scene&) { eng::Object::create("GameThing"); });
    buildList().set(2, "Overlay", [](eng::Scene&) { eng::Object::create("OverlayThing"); });
  }
  std::vector<std::string> heard;
};

TEST_F(CoreScenes, FirstSceneNotificationReachesAListenerMadeWhileItWasBuilt) {
  engine->start();
  EXPECT_EQ(heard, (std::vector<std::string>{"First:single"}));
  EXPECT_EQ(engine->scenes().active()->name(), "First");
}

TEST_F(CoreScenes, LoadsCompleteOnALaterFrameNeverTheOneThatAsked) {
  engine->start();
  frames(1);
  auto op = engine->scenes().load("Game");
  EXPECT_FALSE(op->done);
  EXPECT_EQ(engine->scenes().active()->name(), "First");
  frames(1);  // asked before this frame began: done at its scene step
  EXPECT_TRUE(op->done);
  EXPECT_EQ(engine->scenes().active()->name(), "Game");

  // Asked during a frame (from a component's update): not in that frame.
  struct Asker : eng::Component {
    eng::SceneOperationPtr op;
    void update() override {
      // Asks once. Without the test on op, each further frame would add another Overlay, and heard
      // would hold more than one "Overlay:additive".
      if (!op) op = eng::scenes().load("Overlay", eng::LoadMode::Additive);
    }
  };
  // Belongs to the active scene, Game. The load it asks for is additive, so the component and this
  // reference stay valid over the next frames.
  auto& asker = eng::Object::create("Asker").add<Asker>();
  frames(1);
  ASSERT_TRUE(asker.op);
  EXPECT_FALSE(asker.op->done);
  frames(1);
  EXPECT_TRUE(asker.op->done);
  EXPECT_EQ(heard, (std::vector<std::string>{"First:single", "Game:single", "Overlay:additive"}));
}

TEST_F(CoreScenes, SingleLoadKeepsSurvivorsAndDeletesTheRest) {
  engine->start();
  engine->scenes().load("Game");
  frames(1);
  eng::Ref<eng::Object> game(engine->scenes().find("GameThing"));
  ASSERT_TRUE(game);
  // Index 1 is "Game" again. Loading the scene that is already active still deletes its objects
  // and builds new ones, so the old Ref turns false while find() returns the new copy.
  engine->scenes().load(1);
  frames(1);
  EXPECT_FALSE(game);
  EXPECT_TRUE(engine->scenes().find("GameThing"));  // the new copy
  EXPECT_TRUE(engine->scenes().find("Root"));       // kept across loads
}

TEST_F(CoreScenes, AdditiveSceneMergedIntoTheActiveOneGoesWithIt) {
  engine->start();
  engine->scenes().load("Game");
  frames(1);
  engine->scenes().load("Overlay", eng::LoadMode::Additive);
  frames(1);
  eng::Scene* overlay = engine->scenes().byName("Overlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(engine->scenes().active()->name(), "Game");
  eng::Ref<eng::Object> thing(engine->scenes().find("OverlayThing"));
  // Moves the overlay's objects into Game and removes the emptied scene, so byName no longer finds
  // it. From here OverlayThing shares Game's fate, and reloading Game deletes it.
  engine->scenes().merge(*overlay, *engine->scenes().active());
  EXPECT_EQ(engine->scenes().byName("Overlay"), nullptr);
  EXPECT_EQ(thing->scene()->name(), "Game");
  engine->scenes().load("Game");
  frames(1);
  EXPECT_FALSE(thing);
}

TEST_F(CoreScenes, UnloadingAnAdditiveSceneDeletesOnlyItsObjects) {
  engine->start();
  engine->scenes().load("Game");
  frames(1);
  engine->scenes().load("Overlay", eng::LoadMode::Additive);
  frames(1);
  eng::Ref<eng::Object> overlayThing(engine->scenes().find("OverlayThing"));
  // An unload waits for a frame just as a load does: the object is still alive right after the
  // call and gone after the next frame.
  auto op = engine->scenes().unload("Overlay");
  EXPECT_TRUE(overlayThing);
  frames(1);
  EXPECT_TRUE(op->done);
  EXPECT_FALSE(overlayThing);
  EXPECT_TRUE(engine->scenes().find("GameThing"));
}

TEST_F(CoreScenes, UnknownScenesFailAtOnceWithALogLine) {
  // The caller still gets an operation to look at, already done and failed without a frame having
  // run.
  auto op = engine->scenes().load("Nowhere");
  EXPECT_TRUE(op->done);
  EXPECT_TRUE(op->failed);
  EXPECT_TRUE(eng::log::contains("Scene \"Nowhere\" is not in the build list"));
  auto byIndex = engine->scenes().load(12);
  EXPECT_TRUE(byIndex->failed);
  EXPECT_TRUE(eng::log::contains("Build index 12 holds no scene"));
}

TEST_F(CoreScenes, UnloadingASceneEndsItsObjectsProperly) {
  Journal& j = journal;
  // Update lines are switched off, so the journal holds only the steps of the probe's life and can
  // be compared as a whole.
  buildList().set(3, "Probed", [&j](eng::Scene&) { eng::Object::create("P").add<Probe>(j, "p").logUpdates = false; });
  engine->start();
  engine->scenes().load("Probed");
  // Two frames give the load time to complete and the probe time to reach its start; the expected
  // list needs "p.start" before the scene is replaced.
  frames(2);
  engine->scenes().load("Game");
  frames(1);
  EXPECT_EQ(j.with("p."), (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.disable", "p.destroy"}));
}

TEST_F(CoreScenes, QuitStopsTheRunAfterTheFrame) {
  engine->start();
  int announced = 0;
  engine->quitting.subscribe([&] { ++announced; });
  struct Quitter : eng::Component {
    int frames = 0;
    void update() override {
      // Quits in the third update. That frame is still finished and counted, so run(100) returns
      // 3, and quitting is announced once.
      if (++frames == 3) eng::Engine::current().quit();
    }
  };
  eng::Object::create("Q").add<Quitter>();
  EXPECT_EQ(engine->run(100), 3);
  EXPECT_EQ(announced, 1);
}

/*
 * Drives ManagerScenes through single, additive and merged loads, with scenes that hold little
 * more than one marker object. A load is asked for, frames(1) lets it complete, and the static
 * names, the records in additiveScenes and the pending actionOnLoad are then compared with what
 * the engine holds. The marker shows where a scene's content ended up, which is how a merge is
 * told from a plain additive load. Each test fills the build list before begin().
 */
#include "tests/game/GameCoreFixture.h"

namespace {

// Scene loading on its own: a build list of marker scenes, no game root.
class SceneLoading : public test::GameCore {
 protected:
  SceneLoading() {
    buildList().clear();
    buildList().set(0, "First", [](eng::Scene&) { eng::Object::create("FirstMarker"); });
  }
  void marker(const std::string& name) {
    // The name is captured by copy, because the builder runs when the scene loads, after this call
    // has returned.
    buildList().add(name, [name](eng::Scene&) { eng::Object::create(name + "Marker"); });
  }
  void begin() {
    // Initialize comes before start, so that ManagerScenes already hears about the first scene and
    // activeScene reads "First" afterwards.
    ManagerScenes::Initialize();
    engine->start();
  }
};

TEST_F(SceneLoading, GameNumbersLoadBuildIndexGameIdPlusOne) {
  // Index 0 belongs to "First", so game 0 sits at 1 and game 19 at 20. The indices between them
  // stay without a scene.
  buildList().set(1, "Labyrinth", [](eng::Scene&) {});
  buildList().set(20, "Helicopter", [](eng::Scene&) {});
  begin();
  for (auto [gameID, name] : {std::pair{0, "Labyrinth"}, std::pair{19, "Helicopter"}}) {
    eng::SceneOperationPtr load = ManagerScenes::LoadScene(gameID);
    EXPECT_FALSE(load->done) << "a load never completes in the frame that asked";
    frames(1);
    ASSERT_TRUE(load->done);
    EXPECT_EQ(load->scene->buildIndex(), gameID + 1);
    EXPECT_EQ(ManagerScenes::activeScene, name);
  }
}

TEST_F(SceneLoading, AGameNotInTheBuildGoesToTheMenu) {
  marker("Menu");
  begin();
  // Game 7 asks for build index 8, which this list does not hold.
  ManagerScenes::LoadScene(7);
  frames(1);
  EXPECT_EQ(ManagerScenes::activeScene, "Menu");
  EXPECT_EQ(eng::log::count("Game 7 (\"Directions\", build index 8) is not in this build; going to \"Menu\""), 1);
}

TEST_F(SceneLoading, AGameAndTheMenuBothMissingAreLoggedAndNothingChanges) {
  begin();
  eng::SceneOperationPtr load = ManagerScenes::LoadScene(3);
  // The caller still gets an operation and not null, and it has already failed before a frame has
  // run.
  EXPECT_TRUE(load->failed);
  frames(2);
  EXPECT_EQ(ManagerScenes::activeScene, "First");
  EXPECT_TRUE(eng::log::contains("Game 3 (\"Bonding\", build index 4)"));
  EXPECT_TRUE(eng::log::contains("Scene \"Menu\" is not in the build list"));
}

TEST_F(SceneLoading, SingleLoadsMoveTheNamesAdditiveLoadsDoNot) {
  for (const char* n : {"Menu", "SubMenu", "Lenguage"}) marker(n);
  begin();
  ManagerScenes::LoadScene("Menu");
  frames(1);
  ManagerScenes::LoadScene("SubMenu");
  frames(1);
  EXPECT_EQ(ManagerScenes::previousScene, "Menu");
  EXPECT_EQ(ManagerScenes::activeScene, "SubMenu");
  ManagerScenes::LoadSceneAdditive("Lenguage");
  frames(1);
  EXPECT_EQ(ManagerScenes::previousScene, "Menu");
  EXPECT_EQ(ManagerScenes::activeScene, "SubMenu");
  EXPECT_EQ(ManagerScenes::lastAdditive->name(), "Lenguage");
  // A reload is a single load of the active scene, so the names shift once more: previousScene
  // goes from "Menu" to "SubMenu", and both are then equal.
  ManagerScenes::ReloadScene();
  frames(1);
  EXPECT_EQ(ManagerScenes::previousScene, "SubMenu");
  EXPECT_EQ(ManagerScenes::activeScene, "SubMenu");
}

TEST_F(SceneLoading, TheMergeWaitsPastTheFirstNotification) {
  marker("Overlay");
  // Started while the first scene is built, as the game root does.
  buildList().set(0, "First", [](eng::Scene&) {
    eng::Object::create("FirstMarker");
    // The request is made while "First" is still being built, so the notification for "First"
    // arrives with the merge already pending. Spending the action on it would merge before
    // "Overlay" exists.
    ManagerScenes::LoadSceneAdditiveMerge("Overlay");
  });
  begin();
  EXPECT_EQ(ManagerScenes::activeScene, "First");
  EXPECT_TRUE(ManagerScenes::actionOnLoad) << "left for the next notification";
  frames(1);
  eng::Scene* first = engine->scenes().byName("First");
  ASSERT_NE(first, nullptr);
  // The marker has moved into "First", and the emptied "Overlay" scene is gone.
  EXPECT_NE(first->find("OverlayMarker"), nullptr);
  EXPECT_EQ(engine->scenes().byName("Overlay"), nullptr);
  EXPECT_FALSE(ManagerScenes::actionOnLoad);
}

TEST_F(SceneLoading, AMergeIsNotSpentOnASingleLoadThatFinishesFirst) {
  marker("Menu");
  marker("Overlay");
  begin();
  ManagerScenes::LoadScene("Menu");
  // The pending action has to tell the two loads apart. If it ran on the notification for "Menu",
  // "Overlay" would stay behind as a scene of its own.
  ManagerScenes::LoadSceneAdditiveMerge("Overlay");
  frames(1);  // both complete in this frame, the single load first
  eng::Scene* menu = engine->scenes().byName("Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->find("OverlayMarker"), nullptr) << "the overlay is merged into the new scene";
  EXPECT_NE(menu->find("MenuMarker"), nullptr);
  EXPECT_EQ(engine->scenes().byName("Overlay"), nullptr);
  EXPECT_EQ(engine->scenes().active(), menu);
}

TEST_F(SceneLoading, AMergeOfASceneNotInTheBuildLeavesNoActionBehind) {
  marker("Lenguage");
  begin();
  ManagerScenes::LoadSceneAdditiveMerge("Cards");
  // The action must be dropped together with the refused load, or the next additive load would be
  // merged in its place.
  EXPECT_FALSE(ManagerScenes::actionOnLoad);
  ManagerScenes::LoadSceneAdditive("Lenguage");
  frames(1);
  EXPECT_NE(engine->scenes().byName("Lenguage"), nullptr) << "an unrelated overlay is not merged";
}

TEST_F(SceneLoading, UnloadSceneAdditiveTakesTheNewestRecordOfTheName) {
  marker("Lenguage");
  begin();
  ManagerScenes::LoadSceneAdditive("Lenguage");
  // One frame between the two loads fixes which record is older; additiveScenes keeps them oldest
  // first.
  frames(1);
  ManagerScenes::LoadSceneAdditive("Lenguage");
  frames(1);
  ASSERT_EQ(ManagerScenes::additiveScenes.size(), 2u);
  eng::Scene* older = ManagerScenes::additiveScenes[0].scene();
  eng::Scene* newer = ManagerScenes::additiveScenes[1].scene();
  ASSERT_TRUE(older && newer && older != newer);

  // A name without a record gives an empty list and leaves the other records alone.
  EXPECT_TRUE(ManagerScenes::UnloadSceneAdditive("Cards", false).empty());
  EXPECT_EQ(ManagerScenes::additiveScenes.size(), 2u);

  // The newer scene is destroyed by the unload, so its raw pointer must not be used afterwards. A
  // Ref turns false instead and can still be asked.
  const eng::Ref<eng::Scene> olderRef(*older), newerRef(*newer);
  auto unloads = ManagerScenes::UnloadSceneAdditive("Lenguage", false);
  ASSERT_EQ(unloads.size(), 1u);
  frames(1);
  EXPECT_TRUE(unloads[0]->done);
  EXPECT_FALSE(newerRef);
  EXPECT_TRUE(olderRef);
  ASSERT_EQ(ManagerScenes::additiveScenes.size(), 1u);
  EXPECT_EQ(ManagerScenes::additiveScenes[0].scene(), olderRef.get());
}

TEST_F(SceneLoading, UnloadSceneAdditiveWithAllTakesEveryRecord) {
  marker("Lenguage");
  begin();
  for (int i = 0; i < 3; ++i) ManagerScenes::LoadSceneAdditive("Lenguage");
  frames(1);
  // One operation comes back per record; the scenes themselves go in the next frame.
  EXPECT_EQ(ManagerScenes::UnloadSceneAdditive("Lenguage", true).size(), 3u);
  frames(1);
  EXPECT_EQ(engine->scenes().byName("Lenguage"), nullptr);
  EXPECT_TRUE(ManagerScenes::additiveScenes.empty());
}

}  // namespace

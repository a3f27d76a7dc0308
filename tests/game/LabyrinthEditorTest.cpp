// The maze editor scene: a fresh grid, taps that switch cells, Space and Ctrl+S.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SceneNames.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/BuildList.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/LabyrinthScene.h"
#include "games/Labyrinth/MazeEditor.h"
#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/Wall.h"
#include "tests/game/TempAssetFolder.h"
#include "tests/support/Headless.h"

namespace {

using ::Labyrinth::Wall;

// Runs the editor scene in a headless engine and works it through the pointer and keys, as a user
// would. The pointer c belongs to the loaded scene, so a test that loads a scene again must look
// it up again.
class LabyrinthEditor : public test::Headless {
 protected:
  LabyrinthEditor() {
    // The scene has to be in the build list before start(), since the lookup below expects it to
    // be the active one two frames later.
    buildList().set(0, "LabyrinthEditor", ::Labyrinth::buildEditorScene);
    engine->service<eng::PointerDispatcher>();
    engine->start();
    frames(2);
    c = engine->scenes().active()->find("Labyrinth")->get<::Labyrinth::Controller>();
  }
  ~LabyrinthEditor() override {
    // The engine goes first, while the temporary folder still exists: assets is a member of this
    // class and would otherwise be destroyed before the base class's engine. The two statics
    // outlive the engine, so they are put back for the next test.
    engine.reset();
    Wall::isEditing = false;
    ::Labyrinth::MazeEditor::editing = "levels/Labyrinth/new.txt";
  }
  // Cells are stored row by row from the bottom: in the 13-wide grid (6, 4) is 6 + 4 * 13 = 58.
  Wall& cell(int x, int y) const { return *c->walls[static_cast<std::size_t>(x + y * c->colums)]->get<Wall>(); }
  eng::Vec2 screenOf(int x, int y) const {
    return eng::Camera::main()->worldToScreen(cell(x, y).transform().position().xy());
  }
  // Press and release each get a frame of their own, so the scene can handle them one after the
  // other.
  void tap(int x, int y) {
    engine->input().press(screenOf(x, y));
    frames(1);
    engine->input().release(screenOf(x, y));
    frames(1);
  }
  // The key acts on the cell under the pointer, so the pointer has to move there before the key is
  // tapped.
  void keyOver(int x, int y, eng::Key k) {
    engine->input().move(screenOf(x, y));
    engine->input().tapKey(k);
    frames(1);
  }

  test::TempAssetFolder assets{"levels/Labyrinth"};
  std::filesystem::path root = assets.path();
  ::Labyrinth::Controller* c = nullptr;
};

TEST_F(LabyrinthEditor, ANewGridJoinsEveryWallAndTapsSwitchCellsOnlyWhileEditing) {
  ASSERT_EQ(c->colums, 13);
  ASSERT_EQ(c->rows, 9);
  ASSERT_EQ(c->walls.size(), 13u * 9u);
  struct Case { int x, y, flags; };
  // A wall joins only neighbours inside the grid, so the sum of its four flags is 2 in a corner, 3
  // along an edge and 4 inside.
  for (Case k : {Case{0, 0, 2}, Case{12, 8, 2}, Case{0, 8, 2}, Case{5, 0, 3}, Case{12, 4, 3}, Case{6, 4, 4}}) {
    const Wall& w = cell(k.x, k.y);
    EXPECT_EQ(w.wallRight + w.wallLeft + w.wallTop + w.wallBot, k.flags) << k.x << "," << k.y;
  }
  EXPECT_EQ(cell(6, 4).sr->sprite, "labyrinth/fullWall");

  Wall::isEditing = false;
  // With editing off the same tap must change nothing; this also leaves the cell a wall for the
  // next step.
  tap(6, 4);
  EXPECT_FALSE(cell(6, 4).isWalkable);

  Wall::isEditing = true;
  tap(6, 4);
  EXPECT_TRUE(cell(6, 4).isWalkable);
  EXPECT_FALSE(cell(6, 4).sr->enabled());
  // An opened cell hides its sprite but keeps its collider as a trigger; the second tap below
  // turns it solid again.
  EXPECT_TRUE(cell(6, 4).get<eng::PolygonCollider2D>()->isTrigger());
  // The neighbours no longer join it: the one above joins left, right and up only.
  EXPECT_FALSE(cell(6, 5).wallBot);
  EXPECT_EQ(cell(6, 5).sr->sprite, "labyrinth/threeWalls");
  // The rotation tells which side is open: 270 when the join below is missing, and 90 in the file
  // test further down, where the join above is missing.
  EXPECT_FLOAT_EQ(cell(6, 5).transform().localRotation(), 270);
  EXPECT_FALSE(cell(5, 4).wallRight);
  EXPECT_FALSE(cell(7, 4).wallLeft);
  EXPECT_FALSE(cell(6, 3).wallTop);

  tap(6, 4);  // and back to a wall, with a solid collider again
  EXPECT_FALSE(cell(6, 4).isWalkable);
  EXPECT_FALSE(cell(6, 4).get<eng::PolygonCollider2D>()->isTrigger());
  EXPECT_EQ(cell(6, 5).sr->sprite, "labyrinth/fullWall");
}

TEST_F(LabyrinthEditor, SpaceFinishesTheLayoutAndCtrlSWritesTheMazeFile) {
  // Opens a corridor of five floor cells, so the start and end set next have a way between them.
  for (int x = 1; x <= 5; ++x) tap(x, 1);
  keyOver(1, 1, eng::Key::S);
  keyOver(5, 1, eng::Key::E);
  EXPECT_TRUE(cell(1, 1).isStart);
  EXPECT_TRUE(cell(5, 1).isEnd);
  EXPECT_NEAR(eng::Vec2::distance(c->ball->transform().position().xy(), cell(1, 1).transform().position().xy()), 0, 1e-4f);

  keyOver(3, 1, eng::Key::Space);
  frames(1);  // the floor cells' trigger colliders go at the end of the frame
  // Space strips the collider from floor cells only; the wall above the corridor keeps its own.
  EXPECT_EQ(cell(3, 1).get<eng::PolygonCollider2D>(), nullptr);
  EXPECT_NE(cell(3, 2).get<eng::PolygonCollider2D>(), nullptr);

  // Ctrl is held down around the S tap. The pointer still rests on (3, 1) from the Space step, a
  // floor cell where S alone would set the start, so the isStart check below can really fail.
  engine->input().pushKey(eng::Key::LeftCtrl, true);
  engine->input().tapKey(eng::Key::S);
  frames(1);
  engine->input().pushKey(eng::Key::LeftCtrl, false);
  frames(1);
  EXPECT_FALSE(cell(3, 1).isStart);  // Ctrl+S saves; it does not move the start
  std::ifstream in(root / "levels/Labyrinth/new.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string expected;
  // The file lists the top row first while y counts from the bottom, hence the downward loop. Only
  // y = 1 differs from solid wall.
  for (int y = 8; y >= 0; --y) expected += (y == 1 ? std::string("#S...E#######") : std::string(13, '#')) + "\n";
  EXPECT_EQ(text.str(), expected);
  EXPECT_TRUE(::Labyrinth::loadMaze("levels/Labyrinth/new.txt"));
}

TEST_F(LabyrinthEditor, AMazeFileOpensAtItsOwnSizeAndTabMovesOnToTheNext) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene is loaded.
  std::ofstream(root / "levels/Labyrinth/small.txt") << "#######\n#.....#\n#S###E#\n#######\n";
  ::Labyrinth::MazeEditor::editing = "levels/Labyrinth/small.txt";
  // Loads the scene again so that it is built from the file name set just above.
  engine->scenes().load(0);
  frames(3);
  c = engine->scenes().active()->find("Labyrinth")->get<::Labyrinth::Controller>();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->colums, 7);
  ASSERT_EQ(c->rows, 4);
  EXPECT_TRUE(cell(1, 1).isStart);
  EXPECT_TRUE(cell(5, 1).isEnd);
  for (int x = 1; x <= 5; ++x) EXPECT_TRUE(cell(x, 2).isWalkable) << x;
  EXPECT_FALSE(cell(3, 1).isWalkable);
  // The wall under the corridor joins left, right and the outer wall below, not the floor.
  EXPECT_EQ(cell(3, 1).sr->sprite, "labyrinth/threeWalls");
  EXPECT_FLOAT_EQ(cell(3, 1).transform().localRotation(), 90);
  EXPECT_NEAR(eng::Vec2::distance(c->ball->transform().position().xy(), cell(1, 1).transform().position().xy()), 0, 1e-4f);

  engine->input().tapKey(eng::Key::Tab);
  frames(4);
  EXPECT_EQ(::Labyrinth::MazeEditor::editing, "levels/Labyrinth/new.txt");  // no pools here: the new file
  c = engine->scenes().active()->find("Labyrinth")->get<::Labyrinth::Controller>();
  ASSERT_NE(c, nullptr);
  // This test never writes new.txt, so the editor falls back to a fresh grid of the default width.
  EXPECT_EQ(c->colums, 13);
}

}  // namespace

namespace {

TEST(LabyrinthBuildList, TheMazeIsGameZeroAndItsEditorComesOnlyWithTheDeveloperOption) {
  for (bool developer : {false, true}) {
    // The headless fixture is a test class with an abstract body; the empty override lets the loop
    // create one. Each pass gets its own engine, so scenes registered in one pass are not there in
    // the next.
    struct H : test::Headless {
      void TestBody() override {}
    } h;
    // Set before the scenes are registered and loaded, so that both steps see this pass's value.
    eng::Engine::current().settings().developer = developer;
    eng::BuildList& list = eng::Engine::current().scenes().buildList();
    game::registerScenes(list);
    EXPECT_EQ(list.indexOf("Labyrinth"), 1);
    auto editor = eng::Engine::current().scenes().load("LabyrinthEditor");
    EXPECT_EQ(editor->failed, !developer);  // a developer scene: refused without --dev
    // Scenes by name never sit in a game's place, even while most games are not built: each
    // place is empty or holds its own game.
    EXPECT_GT(list.indexOf("Showcase").value_or(0), kGameCount);
    for (int g = 0; g < kGameCount; ++g) {
      // Game g sits at build index g + 1. An empty place gives null and is skipped, so only
      // occupied places must match their name.
      if (const auto* entry = list.at(g + 1)) {
        EXPECT_EQ(entry->name, kGameSceneNames[static_cast<std::size_t>(g)]);
      }
    }
  }
}

}  // namespace

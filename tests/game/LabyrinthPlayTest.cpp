// The maze scene played in the headless engine: dragging, the finish, the stages and restart.
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "games/Labyrinth/MazeMetrics.h"
#include "games/Labyrinth/MazeTemplates.h"
#include "games/Labyrinth/WallGeometry.h"
#include "tests/game/LabyrinthFixture.h"

namespace {

using ::Labyrinth::Controller;
using ::Labyrinth::Wall;
using test::Labyrinth;
using LabyrinthPlay = test::Labyrinth;

/// The maze being played as a grid, and the map from world points to its cell units.
struct MazeView {
  ::Labyrinth::MazeGrid grid;
  eng::Vec2 origin;
  float step = 1;
  eng::Vec2 cellUnits(eng::Vec2 world) const { return (world - origin) / step; }
};

MazeView view(const Controller& c) {
  MazeView v;
  const eng::Object& maze = *c.currLevel;
  int colums = 0, rows = 0;
  for (std::size_t i = 0; i < maze.childCount(); ++i) {
    const Wall* w = maze.child(i)->get<Wall>();
    colums = std::max(colums, w->x + 1);
    rows = std::max(rows, w->y + 1);
  }
  v.grid = ::Labyrinth::MazeGrid::filled(colums, rows);
  for (std::size_t i = 0; i < maze.childCount(); ++i) {
    const Wall* w = maze.child(i)->get<Wall>();
    v.grid.at(w->x, w->y) = static_cast<const ::Labyrinth::WallCell&>(*w);
    if (w->x == 0 && w->y == 0) {
      v.origin = maze.child(i)->transform().position().xy();
      v.step = maze.child(i)->transform().lossyScale().x;
    }
  }
  return v;
}

TEST_F(LabyrinthPlay, CellsTakeTheirShapeRotationAndColliderFromTheirWallNeighbours) {
  // Row by row from the top: the cell (0, 0) at the bottom left joins walls right and up.
  auto grid = ::Labyrinth::parseMaze("#####\n#S#E#\n#...#\n#####\n", "fixture");
  ASSERT_TRUE(grid);
  startGame();
  eng::Object& maze = eng::instantiate(::Labyrinth::mazeTemplate({"fixture", *grid}, ::Labyrinth::MazeLayout{{0, 0}, 0.5f}));
  frames(1);
  ASSERT_EQ(maze.childCount(), 20u);
  struct Case { int x, y; const char* sprite; float rotation; bool solid; };
  for (Case k : {Case{0, 0, "labyrinth/corner", 270, true}, Case{2, 3, "labyrinth/threeWalls", 90, true},
                 Case{2, 2, "labyrinth/endWall", 0, true}, Case{4, 1, "labyrinth/wall", 0, true},
                 Case{1, 1, "", 0, false}, Case{3, 2, "", 0, false}}) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
    eng::Object& cell = *maze.child(static_cast<std::size_t>(k.x + k.y * 5));
    const Wall& w = *cell.get<Wall>();
    EXPECT_EQ(w.x, k.x);
    EXPECT_EQ(w.y, k.y);
    EXPECT_EQ(cell.get<eng::SpriteRenderer>()->enabled(), k.solid);
    EXPECT_EQ(cell.get<eng::PolygonCollider2D>() != nullptr, k.solid);
    if (!k.solid) continue;
    EXPECT_EQ(cell.get<eng::SpriteRenderer>()->sprite, k.sprite);
    EXPECT_FLOAT_EQ(cell.transform().localRotation(), k.rotation);
    EXPECT_FLOAT_EQ(cell.transform().lossyScale().x, 0.5f);
  }
  EXPECT_TRUE(maze.child(1 + 2 * 5)->get<Wall>()->isStart);
}

TEST_F(LabyrinthPlay, TheTutorialHandShowsTheWayUntilTheFirstSolve) {
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(handPath.size(), 3u);
  const eng::Vec2 ball = screen(ballAt(*c));
  const eng::Vec2 flag = screen(c->finishPos->transform().position().xy());
  EXPECT_NEAR(handPath[0].position.x, ball.x, 0.5f);
  EXPECT_NEAR(handPath[1].position.x, flag.x, 0.5f);
  EXPECT_NEAR(handPath[1].position.y, ball.y, 0.5f);
  EXPECT_NEAR(handPath[2].position.x, flag.x + 50, 0.5f);
  EXPECT_NEAR(handPath[2].position.y, flag.y + 100, 0.5f);
  EXPECT_FLOAT_EQ(handVelocity, 150);
  EXPECT_FLOAT_EQ(handWait, 0.25f);
  EXPECT_TRUE(c->hand);
  dropBallOnFlag(*c);
  EXPECT_EQ(c->conterLab, 1);
  EXPECT_FALSE(c->hand);  // removed with the first solve, for good
}

TEST_F(LabyrinthPlay, OnlyThePlayerFinishesAMazeAndOnlyOnce) {
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  // A body that is not the ball rolls onto the flag: nothing happens.
  eng::Object& stray = eng::Object::create("Stray");
  stray.add<eng::Rigidbody2D>().setGravityScale(0);
  stray.add<eng::CircleCollider2D>().setRadius(0.1f);
  stray.transform().setPosition(c->finishPos->transform().position().xy() - eng::Vec2{0, 0.4f});
  frames(3);
  EXPECT_EQ(c->conterLab, 0);

  dropBallOnFlag(*c);
  EXPECT_EQ(c->conterLab, 1);
  EXPECT_FALSE(c->ball->activeSelf());
  EXPECT_TRUE(c->finishPos->child(0)->activeSelf());  // the arrival sparkles
  EXPECT_EQ(count("starsAt:25"), 1);
  EXPECT_EQ(count("effect:Siren"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  frames(30);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 0.2f);
  EXPECT_EQ(count("starsAt:25"), 1);  // the hidden ball cannot arrive twice

  // 1.5 s later the next maze, from the easy pool, takes the ball back to its start.
  ASSERT_TRUE(framesUntil([&] { return c->ball->activeSelf(); }, 90));
  EXPECT_EQ(c->currLevel->name().rfind("Maze easy", 0), 0u) << c->currLevel->name();
  EXPECT_FALSE(c->finishPos->child(0)->activeSelf());
  EXPECT_NEAR(eng::Vec2::distance(ballAt(*c), c->initialPos.xy()), 0, 1e-3f);
}

TEST_F(LabyrinthPlay, StopTestAfterLiftingTheFingerComparesInThePlane) {
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  const MazeView v = view(*c);
  const eng::Vec2 start = ballAt(*c);
  const eng::Vec2 lift = start + eng::Vec2{1.5f * v.step, 0};  // along the bottom corridor
  engine->input().press(screen(start));
  frames(1);
  engine->input().move(screen(lift));
  frames(1);
  engine->input().release(screen(lift));
  frames(2);
  // The ball is not stopped where it was: it keeps rolling toward the lift point...
  EXPECT_GT(c->ball->get<eng::Rigidbody2D>()->velocity().length(), 0.1f);
  EXPECT_FLOAT_EQ(c->springTransform->transform().position().z, Controller::kAnchorDepth);
  // ...and is stopped dead near it, though the anchor sits at another depth.
  ASSERT_TRUE(framesUntil([&] { return !c->ball->get<eng::SpringJoint2D>()->enabled(); }, 300));
  EXPECT_LT(eng::Vec2::distance(ballAt(*c), lift), Controller::kStopDistance);
  EXPECT_EQ(c->ball->get<eng::Rigidbody2D>()->velocity(), (eng::Vec2{0, 0}));
  EXPECT_EQ(c->springTransform->transform().position().xy(), ballAt(*c));
  frames(10);
  EXPECT_LT(eng::Vec2::distance(ballAt(*c), lift), Controller::kStopDistance);
}

/// Yanks of the finger across walls, each in one frame, and the ball checked on every frame.
void yankAcrossWalls(LabyrinthPlay& t, Controller& c, eng::Input& in, const std::function<void(int)>& frames) {
  const MazeView v = view(c);
  const float radius = ::Labyrinth::kBallDiameter / 2;
  c.finishPos->setActive(false);  // yanks that reach the flag would end the maze
  in.press(t.screen(LabyrinthPlay::ballAt(c)));
  frames(1);
  const float w = static_cast<float>(v.grid.colums()), h = static_cast<float>(v.grid.rows());
  // Down through the outer wall, up across the maze, right and left across every pipe, to the
  // far corners of the screen.
  for (eng::Vec2 cell : {eng::Vec2{1, -3}, eng::Vec2{1, h + 2}, eng::Vec2{w + 2, 2}, eng::Vec2{3, 2}, eng::Vec2{w + 3, h + 3},
                         eng::Vec2{-4, -4}, eng::Vec2{w / 2, h / 2}, eng::Vec2{-4, h + 4}}) {
    SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
    in.move(t.screen(v.origin + cell * v.step));
    for (int f = 0; f < 40; ++f) {
      frames(1);
      const eng::Vec2 at = v.cellUnits(LabyrinthPlay::ballAt(c));
      ASSERT_GT(::Labyrinth::distanceToWalls(v.grid, at), radius - 0.05f) << "frame " << f << " at " << at.x << "," << at.y;
    }
  }
  EXPECT_LE(c.ball->get<eng::Rigidbody2D>()->velocity().length(), Controller::kMaxBallSpeed + 0.01f);
}

TEST_F(LabyrinthPlay, FastDragsNeverPassThroughAWall) {
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  yankAcrossWalls(*this, *c, engine->input(), [this](int n) { frames(n); });
}

TEST_F(LabyrinthPlay, FastDragsNeverPassThroughTheThinWallsOfTheLargestMaze) {
  pools.tutorial = pools.pools[3][0];
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  yankAcrossWalls(*this, *c, engine->input(), [this](int n) { frames(n); });
}

TEST_F(LabyrinthPlay, StageIndexAboveFourPlaysTheLastPoolAgain) {
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  c->iterations = 7;
  for (int stage : {5, 6}) {
    c->currLevel->destroy();
    c->conterLab = stage;
    c->SelectLevel();
    frames(1);
    ASSERT_TRUE(c->currLevel);
    EXPECT_EQ(c->currLevel->name().rfind("Maze reallyHard", 0), 0u) << c->currLevel->name();
    EXPECT_NEAR(eng::Vec2::distance(ballAt(*c), c->initialPos.xy()), 0, 1e-3f);
  }
}

TEST_F(LabyrinthPlay, AnEmptyPoolIsRefusedWhenTheSceneIsBuilt) {
  pools.pools[2].clear();
  Controller* c = openMaze(false);
  EXPECT_EQ(c, nullptr);
  EXPECT_TRUE(eng::log::contains("Labyrinth: the hard pool holds no maze; the game cannot start"));
  EXPECT_TRUE(eng::log::contains("the scene is refused"));
  EXPECT_EQ(count("narration:Labyrinth_Transition"), 0);  // no game, no transition
}

TEST_F(LabyrinthPlay, TheLastStartAndEndCellsInChildOrderAreUsed) {
  // Cells are children from the bottom row up: (2, 1) comes before the file's start (5, 2),
  // and (4, 2) after the file's end (1, 1).
  auto grid = ::Labyrinth::parseMaze("#######\n#....S#\n#E....#\n#######\n", "fixture");
  ASSERT_TRUE(grid);
  grid->at(2, 1).isStart = true;
  grid->at(4, 2).isEnd = true;
  pools.tutorial = ::Labyrinth::NamedMaze{"fixture", *grid};
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  const MazeView v = view(*c);
  EXPECT_NEAR(eng::Vec2::distance(v.cellUnits(ballAt(*c)), {5, 2}), 0, 1e-3f);
  const eng::Vec2 flag = v.cellUnits(c->finishPos->transform().position().xy());
  EXPECT_NEAR(flag.x, 4, 1e-3f);
  EXPECT_NEAR(flag.y, 2.33f, 1e-3f);
}

TEST_F(LabyrinthPlay, RestartPlaysStagesOneToFourWithoutTheHand) {
  pools.pools[0].resize(1);  // a pool of one always yields that maze
  Controller* c = openMaze();
  ASSERT_NE(c, nullptr);
  for (int stage = 0; stage < 5; ++stage) {
    ASSERT_TRUE(framesUntil([&] { return c->ball->activeSelf(); }, 120));
    dropBallOnFlag(*c);
  }
  ASSERT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  frames(30);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 1);

  handPath.clear();
  c->Restart();
  frames(30);
  EXPECT_EQ(c->conterLab, 1);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 0);
  EXPECT_FALSE(c->endPopUp->activeSelf());
  EXPECT_TRUE(c->ball->activeSelf());
  EXPECT_EQ(c->currLevel->name().rfind("Maze " + pools.pools[0][0].file.substr(17), 0), 0u) << c->currLevel->name();
  EXPECT_TRUE(handPath.empty());
  dropBallOnFlag(*c);
  frames(30);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 0.4f);
}

}  // namespace

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/LabCreator.h"
#include "games/Labyrinth/LabyrinthScene.h"
#include "games/Labyrinth/MazeEditor.h"
#include "games/Labyrinth/MazeMetrics.h"
#include "games/Labyrinth/MazeTemplates.h"
#include "games/Labyrinth/PlayField.h"
#include "games/Labyrinth/Wall.h"
#include "games/Labyrinth/WallGeometry.h"

using eng::Object;

namespace Labyrinth {

void buildEditorScene(eng::Scene&) {
  buildCameraAndBackground();
  Object& root = Object::create("Labyrinth");
  Controller& c = root.add<Controller>();
  c.setEnabled(false);  // the editor edits; no game runs here
  Players players = buildPlayers();
  c.ball = *players.ball;
  c.springTransform = *players.anchor;
  players.ball->child(0)->setActive(true);

  // The grid of the medium mazes' size, filling the maze area.
  const int columns = 13, rows = 9;
  const MazeLayout layout = fitToPlayField(MazeGrid::filled(columns, rows));
  Object& grid = Object::create("Grid");
  grid.transform().setPosition(layout.origin);
  LabCreator& creator = root.add<LabCreator>();
  creator.columns = columns;
  creator.rows = rows;
  creator.spriteSize = {1, 1};
  creator.limitSize = {layout.step * columns, layout.step * rows};
  creator.parentLimit = grid;
  creator.isEditing = true;
  creator.wallTemplate = {"Cell", [](Object& cell) {
                            WallCell state;
                            state.CheckSprite();
                            buildCell(cell, state);
                          }};
  MazeEditor& editor = root.add<MazeEditor>();
  editor.controller = c;
}

}  // namespace Labyrinth

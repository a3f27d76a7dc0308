/*
 * Assembles the maze editor around a disabled game controller, with a LabCreator to make the cells
 * and a MazeEditor to handle the keys. The grid's size must be settled here, because MazeEditor
 * later refuses to lay out a file whose size differs. The cells themselves appear only when
 * LabCreator starts.
 */
#include "games/Labyrinth/LabyrinthScene.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/LabCreator.h"
#include "games/Labyrinth/MazeEditor.h"
#include "games/Labyrinth/MazeFile.h"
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

  // The grid takes the size of the maze file edited; a new file starts at the medium mazes' size.
  int columns = 13, rows = 9;
  const std::string file = MazeEditor::editing;
  // Looking the file up first avoids loading one that does not exist; a file that loadMaze refuses
  // also leaves 13 × 9.
  if (eng::resources::find(file))
    if (std::optional<MazeGrid> maze = loadMaze(file)) columns = maze->colums(), rows = maze->rows();
  const MazeLayout layout = fitToPlayField(MazeGrid::filled(columns, rows));
  Object& grid = Object::create("Grid");
  grid.transform().setPosition(layout.origin);
  LabCreator& creator = root.add<LabCreator>();
  creator.columns = columns;
  creator.rows = rows;
  creator.spriteSize = {1, 1};
  // LabCreator divides this by the counts again, so with a sprite of 1 × 1 its steps and its scale
  // come out as layout.step.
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
  editor.file = file;
}

}  // namespace Labyrinth

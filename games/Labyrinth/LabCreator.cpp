/*
 * Turns a column and row count into a grid of cell objects. start() checks the inputs, sizes the
 * controller's cell list and works out the spacing, then CreateLab fills that list by index.
 * CreateLab therefore relies on walls already holding columns × rows entries.
 */
#include "games/Labyrinth/LabCreator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/Wall.h"

namespace Labyrinth {

void LabCreator::start() {
  Controller* c = controller.get();
  if (!c) {
    eng::log::error("LabCreator on {}: no maze controller in the scene; no grid is made", object().path());
    return;
  }
  if (columns <= 0 || rows <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0) {
    eng::log::error("LabCreator on {}: a grid of {} × {} cells of sprite size {} × {} cannot be made", object().path(), columns,
                    rows, spriteSize.x, spriteSize.y);
    return;
  }
  c->walls.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), {});
  c->colums = columns;
  c->rows = rows;
  quadSize.x = spriteSize.x * limitSize.x / static_cast<float>(columns);
  quadSize.y = spriteSize.y * limitSize.y / static_cast<float>(rows);
  quadSize.z = quadSize.x / spriteSize.x;
  quadSize.w = quadSize.y / spriteSize.y;
  // One scale for both axes keeps the sprite's proportions, and taking the larger leaves no gap
  // between cells. The default 11 × 7 cells in 10 × 6 give steps of 0.909 and 0.857, and both
  // scales become 0.909.
  quadSize.z = quadSize.w = std::max(quadSize.z, quadSize.w);
  CreateLab();
  Wall::isEditing = isEditing;
}

void LabCreator::CreateLab() {
  Controller* maze = controller.get();
  if (!maze) return;
  if (!wallTemplate) {
    eng::log::error("LabCreator on {}: no cell template", object().path());
    return;
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      eng::Object& cell = eng::instantiate(wallTemplate, parentLimit.get());
      maze->walls[static_cast<std::size_t>(column + row * columns)] = cell;
      cell.transform().setLocalPosition({quadSize.x * column, quadSize.y * row, 0});
      cell.transform().setLocalScale(eng::Vec3{quadSize.z, quadSize.w, 1});
      if (Wall* w = cell.get<Wall>()) {
        w->x = column;
        w->y = row;
        // Sides facing out of the grid have no neighbour, so their flags are cleared, as in
        // MazeGrid::filled.
        if (row == 0) w->wallBot = false;
        if (row == rows - 1) w->wallTop = false;
        if (column == 0) w->wallLeft = false;
        if (column == columns - 1) w->wallRight = false;
      }
    }
  maze->UpdateLab();
}

}  // namespace Labyrinth

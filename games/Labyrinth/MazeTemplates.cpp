/*
 * Builds the scene objects of a maze from its grid. mazeTemplate returns a function that creates a
 * child per cell, places and scales it by the layout, and lets buildCell add the components.
 * Shapes are set up in cell units, so the scale alone decides their size on screen.
 */
#include "games/Labyrinth/MazeTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Wall.h"
#include "games/Labyrinth/WallGeometry.h"

namespace Labyrinth {

void buildCell(eng::Object& cell, const WallCell& state) {
  auto& sr = cell.add<eng::SpriteRenderer>();
  // A hair over one cell, so neighbouring pipes overlap and no seam of background shows
  // between them when cell edges fall between pixels.
  sr.size = {kCellOverlap, kCellOverlap};
  sr.sortingOrder = kWallOrder;
  Wall& w = cell.add<Wall>();
  // Assigns just the WallCell part; the component's sprite names stay as they are, and spriteFor
  // needs them below.
  static_cast<WallCell&>(w) = state;
  w.sr = sr;
  sr.sprite = w.spriteFor(state.sprite);
  sr.setEnabled(!state.isWalkable);
  cell.transform().setLocalRotation(static_cast<float>(state.rotation));
  if (!state.isWalkable) {
    auto& collider = cell.add<eng::PolygonCollider2D>();
    collider.setFriction(0);
    // Rotation 0, because the cell's transform already turns the outline.
    collider.setPaths(wallPieces(state.sprite, 0));
  }
}

eng::Template mazeTemplate(const NamedMaze& maze, const MazeLayout& layout) {
  // The function owns a shared copy of the grid, so it can run after `maze` is gone.
  auto grid = std::make_shared<const MazeGrid>(maze.grid);
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  std::string name = maze.file.substr(maze.file.rfind('/') + 1);
  return {"Maze " + name, [grid, layout](eng::Object& root) {
            for (const WallCell& c : grid->cells()) {
              eng::Object& cell = eng::Object::create("Cell " + std::to_string(c.x) + "," + std::to_string(c.y), &root);
              const eng::Vec2 p = layout.centre({c.x, c.y});
              cell.transform().setLocalPosition({p.x, p.y, 0});
              cell.transform().setLocalScale(layout.step);
              buildCell(cell, c);
            }
          }};
}

}  // namespace Labyrinth

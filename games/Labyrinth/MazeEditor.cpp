/*
 * Edits the controller's grid of Wall cells in place and converts it to and from a maze file.
 * update() first tries LayFile, which waits for LabCreator's cells, then reads the keys. Laying
 * out and marking both go through toggle, so a cell's floor state, its renderer and its neighbours
 * change together. Tab hands the next file to the reloaded scene through the static editing.
 */
#include "games/Labyrinth/MazeEditor.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/MazePools.h"
#include "games/Labyrinth/Wall.h"

namespace Labyrinth {
namespace {

Wall* cellAt(Controller& c, int x, int y) {
  if (x < 0 || y < 0 || x >= c.colums || y >= c.rows) return nullptr;
  // An entry can be empty or hold an object without a Wall, so callers must expect null even
  // inside the grid.
  eng::Object* o = c.walls[static_cast<std::size_t>(x + y * c.colums)].get();
  return o ? o->get<Wall>() : nullptr;
}

/// What a tap does to a cell, without the pointer: switch it and tell the neighbours.
void toggle(Controller& c, Wall& w) {
  w.isWalkable = !w.isWalkable;
  if (w.isWalkable)
    if (auto* collider = w.get<eng::PolygonCollider2D>()) collider->setTrigger(true);
  if (eng::SpriteRenderer* r = w.sr.get()) r->setEnabled(!w.isWalkable);
  c.SwapCell(w.x, w.y);
}

}  // namespace

void MazeEditor::LayFile() {
  Controller* c = controller.get();
  if (!c || c->walls.empty() || laid_) return;
  // Set before the file is read, so a missing or refused file is reported once and not on every
  // frame. While walls is still empty the return above leaves it false, and the next frame tries
  // again.
  laid_ = true;
  // Only a file that exists is read; a new name starts from a grid of walls.
  if (!eng::resources::find(file)) {
    eng::log::info("Maze editor: {} does not exist yet; starting from a grid of walls", file);
    return;
  }
  std::optional<MazeGrid> maze = loadMaze(file);
  if (!maze) return;
  if (maze->colums() != c->colums || maze->rows() != c->rows) {
    eng::log::error("Maze editor: {} is {} × {} cells but the grid is {} × {}; not laid out", file, maze->colums(), maze->rows(),
                    c->colums, c->rows);
    return;
  }
  // The fresh grid is all wall, so only floor cells need a toggle.
  for (const WallCell& cell : maze->cells())
    if (Wall* w = cellAt(*c, cell.x, cell.y)) {
      w->isStart = cell.isStart;
      w->isEnd = cell.isEnd;
      if (cell.isWalkable) toggle(*c, *w);
    }
  c->UpdateLab();
}

std::vector<std::string> MazeEditor::editableFiles() {
  std::vector<std::string> files;
  MazePools pools = loadPools();
  if (pools.tutorial) files.push_back(pools.tutorial->file);
  for (const auto& pool : pools.pools)
    for (const NamedMaze& m : pool) files.push_back(m.file);
  files.push_back("levels/Labyrinth/new.txt");
  return files;
}

MazeGrid MazeEditor::grid() const {
  Controller* c = controller.get();
  if (!c) return {};
  // Cells without a Wall keep the wall state that filled gave them. The cast below copies just the
  // WallCell part of a Wall.
  MazeGrid g = MazeGrid::filled(c->colums, c->rows);
  for (int y = 0; y < c->rows; ++y)
    for (int x = 0; x < c->colums; ++x)
      if (Wall* w = cellAt(*c, x, y)) g.at(x, y) = static_cast<const WallCell&>(*w);
  return g;
}

bool MazeEditor::Save() const {
  if (!controller || controller->walls.empty()) {
    eng::log::error("Maze editor: no grid to save");
    return false;
  }
  const bool ok = saveMaze(grid(), file);
  if (ok) eng::log::info("Maze editor: saved {}", file);
  return ok;
}

void MazeEditor::MarkUnderPointer(bool start) {
  Controller* c = controller.get();
  eng::Camera* cam = eng::Camera::main();
  if (!c || !cam) return;
  const eng::Vec2 p = cam->screenToWorld(eng::input().pointerPosition(0));
  // The nearest cell centre wins however far away the pointer is, so a pointer outside the grid
  // still marks a cell.
  Wall* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& ref : c->walls)
    if (eng::Object* o = ref.get()) {
      const float d = eng::Vec2::distance(o->transform().position().xy(), p);
      if (d < bestDistance) bestDistance = d, best = o->get<Wall>();
    }
  if (!best) return;
  if (!best->isWalkable) toggle(*c, *best);  // a start or an end stands on floor
  // Each cell is assigned the result of the comparison, which clears the old mark and leaves just
  // one start or end.
  for (const auto& ref : c->walls)
    if (eng::Object* o = ref.get())
      if (Wall* w = o->get<Wall>()) (start ? w->isStart : w->isEnd) = (w == best);
  c->UpdateLab();
}

void MazeEditor::update() {
  const eng::Input& in = eng::input();
  Controller* c = controller.get();
  if (!c) return;
  LayFile();  // the grid is made on the creator's first frame
  if (in.keyDown(eng::Key::Space)) c->FinishLayout();
  // Returning here keeps the S of Ctrl+S from also marking a start.
  if (in.ctrlHeld() && in.keyDown(eng::Key::S)) {
    Save();
    return;
  }
  if (in.keyDown(eng::Key::Tab)) {
    const std::vector<std::string> files = editableFiles();
    auto at = std::find(files.begin(), files.end(), file);
    // After the last file, or when the current one is not listed, it wraps to the first. The list
    // always ends with new.txt, so front() exists.
    editing = (at == files.end() || at + 1 == files.end()) ? files.front() : *(at + 1);
    eng::log::info("Maze editor: opening {}", editing);
    eng::Engine::current().scenes().load(object().scene()->name());
    return;
  }
  if (in.keyDown(eng::Key::S)) MarkUnderPointer(true);
  if (in.keyDown(eng::Key::E)) MarkUnderPointer(false);
}

}  // namespace Labyrinth

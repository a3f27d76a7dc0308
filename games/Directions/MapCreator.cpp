/*
 * Runs a grid of cells that can be tapped, and saves and loads it as a map. A tap goes from
 * EditorCell to Cycle, which changes the Cell component and repaints. Those components hold the
 * edited types: Save gathers them into the static `map`, and Load fills `map` and spreads it back
 * over them. `list` keeps one reference per cell in index order. update() turns keys into flags,
 * carries the flags out, and asks for a new grid when no cell is left.
 */
#include "games/Directions/MapCreator.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/Cell.h"
#include "games/Directions/EditorCell.h"
#include "games/Directions/MapFile.h"
#include "games/Directions/TownLook.h"

namespace Directions {

void EditorCell::onPointerClick(const eng::PointerEventData&) {
  if (MapCreator* c = creator.get()) c->Cycle(index);
}

std::vector<std::string> MapCreator::mapNames() {
  std::vector<std::string> names;
  // Going through loadMaps means that files the game would leave out are not offered here.
  for (const MapEntry& m : loadMaps()) {
    const std::string stem = std::filesystem::path(m.file).stem().string();
    if (isPlainMapName(stem)) names.push_back(stem);
  }
  if (std::find(names.begin(), names.end(), "new_map") == names.end()) names.push_back("new_map");
  return names;
}

void MapCreator::start() {
  // The references start empty, which is what makes the first update() ask for a grid.
  list.assign(static_cast<std::size_t>(rows * colums), {});
  map = Map(rows, colums, height, width);
}

void MapCreator::Cycle(int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return;
  eng::Object* o = list[static_cast<std::size_t>(i)].get();
  Cell* cell = o ? o->get<Cell>() : nullptr;
  if (!cell) return;
  // The remainder wraps the last type round: finish is 3, and (3 + 1) % 4 is 0, road.
  cell->cellType = static_cast<CellType>((static_cast<int>(cell->cellType) + 1) % 4);
  Paint();
}

void MapCreator::Create() {
  if (eng::Object* old = parent.get()) old->destroy();
  Map layout(rows, colums, height, width);
  eng::Object& p = eng::Object::create("Editor Grid");
  // The parent stands at the centre of the bottom left cell, so local positions are whole
  // multiples of the cell distance. With the default sizes, column 2 of row 1 has index 2 + 1 × 6
  // = 8 and stands at (2.4, 1.2).
  p.transform().setPosition(mapOrigin(layout));
  parent = p;
  list.assign(static_cast<std::size_t>(rows * colums), {});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < colums; ++c) {
      const int i = c + r * colums;
      eng::Object& cell = cellTemplate ? eng::instantiate(cellTemplate, &p) : eng::Object::create("Cell", &p);
      cell.transform().setLocalPosition(eng::Vec3{width * static_cast<float>(c), height * static_cast<float>(r), 0});
      if (!cell.get<Cell>()) cell.add<Cell>();
      cell.get<Cell>()->index = i;
      cell.add<eng::BoundsHitTarget>();
      auto& tap = cell.add<EditorCell>();
      tap.creator = this;
      tap.index = i;
      list[static_cast<std::size_t>(i)] = cell;
    }
}

void MapCreator::Paint() {
  for (const auto& ref : list)
    if (eng::Object* o = ref.get()) {
      const Cell* cell = o->get<Cell>();
      eng::SpriteRenderer* sr = o->get<eng::SpriteRenderer>();
      if (!cell || !sr) continue;
      sr->sprite = kRoadSprite;
      switch (cell->cellType) {
        case CellType::Finish: sr->color = eng::Color::rgb(0x3BB273); break;
        case CellType::Start: sr->color = eng::Color::rgb(0x2F7DE1); break;
        case CellType::NonWalkable: sr->color = eng::Color::rgb(0xF25C54); break;
        case CellType::Walkable: sr->color = eng::Color::white(); break;
      }
    }
}

void MapCreator::RemoveCells() {
  for (const auto& ref : list)
    if (eng::Object* o = ref.get()) o->destroy();
  // The length stays and the references are emptied, so indices still fit and the next update()
  // finds no cell and makes a new grid.
  list.assign(list.size(), {});
}

void MapCreator::Save() {
  // Starts from roads only, so a cell whose object is gone is saved as road.
  map = Map(rows, colums, height, width);
  for (std::size_t i = 0; i < list.size() && i < map.cellTypes.size(); ++i)
    if (eng::Object* o = list[i].get())
      if (const Cell* cell = o->get<Cell>()) map.cellTypes[i] = cell->cellType;
  saveNamedMap(map, levelName);
}

void MapCreator::Load() {
  std::optional<Map> loaded = loadNamedMap(levelName);
  if (!loaded) return;  // said why
  map = *loaded;
  // A grid with the same rows and columns is kept and only its types change; another size needs
  // new objects before the types below can be handed out.
  if (map.rows != rows || map.columns != colums) {
    rows = map.rows;
    colums = map.columns;
    Create();
  }
  for (std::size_t i = 0; i < list.size() && i < map.cellTypes.size(); ++i)
    if (eng::Object* o = list[i].get())
      if (Cell* cell = o->get<Cell>()) cell->cellType = map.cellTypes[i];
  Paint();
}

void MapCreator::update() {
  const eng::Input& in = eng::input();
  if (in.ctrlHeld() && in.keyDown(eng::Key::S)) save = true;
  if (in.keyDown(eng::Key::N)) reset = true;
  if (in.keyDown(eng::Key::Tab)) {
    const std::vector<std::string> names = mapNames();
    auto at = std::find(names.begin(), names.end(), levelName);
    // mapNames() holds at least "new_map", so front() has an element. The last name and an unknown
    // one both lead back to the first. `editing` is static, so the choice outlives this component
    // when the scene is loaded again.
    editing = (at == names.end() || at + 1 == names.end()) ? names.front() : *(at + 1);
    eng::log::info("Directions editor: opening '{}'", editing);
    eng::Engine::current().scenes().load(object().scene()->name());
    return;
  }
  // An empty grid (the first frame, or after a reset) is made afresh.
  if (std::none_of(list.begin(), list.end(), [](const eng::Ref<eng::Object>& r) { return static_cast<bool>(r); })) {
    create = true;
    paint = true;
  }
  if (std::exchange(create, false)) Create();
  if (std::exchange(paint, false)) Paint();
  if (std::exchange(reset, false)) {
    RemoveCells();
    map = Map(rows, colums, height, width);
  } else if (std::exchange(deleteCells, false)) {
    RemoveCells();
  }
  if (std::exchange(save, false)) Save();
  if (std::exchange(load, false)) Load();
}

}  // namespace Directions

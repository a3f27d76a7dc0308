/*
 * Lays a grid of cell objects over a drawn rectangle and turns presses on them into calls on the
 * controller. Init has to run first, since it makes the cells, the cell size and the controller
 * link that the other methods read; before it, lookups give null or a zero position. A press is
 * stored on the controller and a release is handed over to be judged, while Light changes the
 * pictures. Row 0 is the top row, and the argument order differs between methods: (y, x) for
 * presses, (x, y) for lookups and lighting.
 */
#include "games/BattleshipsWorld/Board.h"

#include <sstream>

#include "components/ActionOnMouse.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/BattleshipsWorld/ControllerWorld.h"
#include "games/BattleshipsWorld/Coordinates.h"
#include "games/BattleshipsWorld/Layout.h"

namespace BattleshipsWorld {

std::vector<std::string> Board::Split(const std::string& chain) {
  std::vector<std::string> out;
  std::istringstream in(chain);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// With no play area or a side below 1 it returns before changing anything. An area 5 units wide
// with 10 columns gives cells 0.5 wide, the first centred 0.25 from the left edge.
void Board::Init(ControllerWorld& owner, Size2 boardSize) {
  eng::SpriteRenderer* area = playarea.get();
  if (!area || boardSize.x < 1 || boardSize.y < 1) return;
  const eng::Rect b = area->bounds();
  cellSize = {b.w / static_cast<float>(boardSize.x), b.h / static_cast<float>(boardSize.y), 0};
  const float z = area->transform().position().z;
  const float top = b.y + b.h;

  for (auto& row : cells)
    for (eng::Ref<eng::Object>& c : row)
      if (eng::Object* o = c.get()) o->destroy();
  cells.assign(static_cast<std::size_t>(boardSize.y), std::vector<eng::Ref<eng::Object>>(static_cast<std::size_t>(boardSize.x)));
  // The callbacks hold a reference and look the board up at each press, so they don't depend on it
  // still being there.
  eng::Ref<Board> self = *this;
  for (int y = 0; y < boardSize.y; ++y)
    for (int x = 0; x < boardSize.x; ++x) {
      eng::Object& cell = eng::instantiate(cellTemplate, gridTransform.get());
      cell.setName("Cell " + std::to_string(y) + ", " + std::to_string(x));
      // Rows count downwards while world y grows upwards, so y is taken off the top edge.
      cell.transform().setPosition(eng::Vec3{b.x + cellSize.x * (0.5f + static_cast<float>(x)), top - cellSize.y * (0.5f + static_cast<float>(y)), z});
      if (auto* sr = cell.get<eng::SpriteRenderer>()) sr->size = {cellSize.x * kCellFill, cellSize.y * kCellFill};
      // The target takes the whole cell whatever the picture's size, so neighbouring targets meet
      // without a gap.
      if (auto* box = cell.get<eng::BoxCollider2D>()) box->setSize({cellSize.x, cellSize.y});
      if (auto* action = cell.get<ActionOnMouse>()) {
        action->x = x;
        action->y = y;
        action->actionDown = [self, y, x] {
          if (Board* board = self.get()) board->CellDown(y, x);
        };
        action->actionUp = [self, y, x] {
          if (Board* board = self.get()) board->CellUp(y, x);
        };
      }
      cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = cell;
    }
  controller = owner;
  size = boardSize;

  if (Coordinates* h = coordinatesHorizontal.get()) h->Init(size.x, Split(chainHorizontal), offsetHorizontal, coordinatesColor);
  if (Coordinates* v = coordinatesVertical.get()) v->Init(size.y, Split(chainVertical), offsetVertical, coordinatesColor);
}

eng::Vec3 Board::GetCellPosition(int x, int y) const {
  eng::Object* c = cellAt(x, y);
  return c ? c->transform().position() : eng::Vec3{};
}

// Gives null outside the grid and for a cell already destroyed.
eng::Object* Board::cellAt(int x, int y) const {
  if (y < 0 || y >= static_cast<int>(cells.size())) return nullptr;
  const auto& row = cells[static_cast<std::size_t>(y)];
  if (x < 0 || x >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(x)].get();
}

void Board::CellDown(int y, int x) {
  if (ControllerWorld* c = controller.get()) {
    c->lastY = y;
    c->lastX = x;
    c->lastBoard = *this;
  }
}

void Board::CellUp(int y, int x) {
  if (ControllerWorld* c = controller.get()) c->BoardUp(*this, y, x);
}

void Board::Light(int x, int y) {
  // Every cell gets one of the two pictures, so the last highlight is cleared without being
  // remembered.
  for (int cy = 0; cy < static_cast<int>(cells.size()); ++cy)
    for (int cx = 0; cx < static_cast<int>(cells[static_cast<std::size_t>(cy)].size()); ++cx)
      if (eng::Object* c = cellAt(cx, cy))
        if (auto* sr = c->get<eng::SpriteRenderer>()) sr->sprite = (cx == x || cy == y) ? cellLitSprite : cellSprite;
  if (Coordinates* h = coordinatesHorizontal.get()) h->Light(x);
  if (Coordinates* v = coordinatesVertical.get()) v->Light(y);
}

}  // namespace BattleshipsWorld

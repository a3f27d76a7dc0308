#pragma once
// Placed: one building on the grid. It stays hidden until its cell is found.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/BattleshipsWorld/Records.h"

namespace eng {
class SpriteRenderer;
}

namespace BattleshipsWorld {

class Placed : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> sprite;
  Piece piece;
  /// A cell's width and height: a building larger than one cell is centred over its cells.
  eng::Vec2 cellSize{1, 1};

  void SetPiece(const Piece& p);
  /// `pos` is the centre of the building's top-left cell.
  void SetPos(eng::Vec3 pos);
  void Hide();
  void Show();
  bool Visible() const;
};

}  // namespace BattleshipsWorld

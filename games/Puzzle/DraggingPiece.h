#pragma once
// The piece under the finger. It is drawn on a canvas above the board and the piece list, so a
// piece pulled out of the list is seen over the list too; its images have the same shapes as
// the board's pieces and take no presses, so the slots under the finger still feel it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Texture;
}  // namespace eng

namespace Puzzle {

class DraggingPiece : public eng::Component {
 public:
  /// The pieces by id, all hidden but the one being dragged.
  std::vector<eng::Ref<eng::Image>> pieces;
  /// Each piece's size in world units, so it shows as big as on the board.
  std::vector<eng::Vec2> worldSizes;
  /// A soft shadow under the piece held, so it looks lifted off the board.
  eng::Ref<eng::Image> shadow;
  eng::Vec2 shadowOffset{8, -10};  ///< canvas units

  /// Gives piece `id` its picture and its size on the board.
  void SetPiece(int id, std::shared_ptr<eng::Texture> texture, eng::Vec2 worldSize);
  /// Shows piece `id` alone, sized as the board shows it through the main camera.
  void ActivatePiece(int id);
  /// Hides every piece.
  void HidePieces();
  /// From this object's place to piece `id`'s, in canvas units.
  eng::Vec3 GetOffset(int id) const;
  /// Puts this object at a screen point (pixels, origin bottom left) less an offset in canvas
  /// units, so the piece at that offset lies under the point.
  void MoveTo(eng::Vec2 screen, eng::Vec3 offset);
};

}  // namespace Puzzle

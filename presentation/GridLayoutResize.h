#pragma once
// Sizes the cells of a grid so that `cols` of them fill the width of their container, keeping
// the authored cell proportion, and optionally sizes the container to its children.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GridLayout;
class RectTransform;
}  // namespace eng

/// What the sizing reads from the container and its grid layout, and writes back.
struct GridGeometry {
  float width = 0;        ///< the container's rectangle width
  float height = 0;       ///< the container's rectangle height
  eng::Vec2 spacing{};    ///< the grid's horizontal and vertical spacing
  int childCount = 0;     ///< children of the container
  eng::Vec2 cellSize{};   ///< the grid's cell size (written)
};

class GridLayoutResize : public eng::Component {
 public:
  int rows = 1;
  int cols = 1;
  bool resizeWidthChildren = false;
  bool vertical = false;
  bool horizontal = false;
  /// The first sizing is done; others wait for it.
  bool finished = false;
  /// The authored cell size; cells keep its width-to-height proportion.
  eng::Vec2 cellSize{100, 100};
  float ra = 1;
  /// The container; its own rectangle when unset.
  eng::Ref<eng::RectTransform> rt;
  /// The grid; its own grid layout when unset.
  eng::Ref<eng::GridLayout> layout;

  /// Sizes the grid of `layout` inside `rt`: reads their geometry, sizes it as below and
  /// writes the cell size and the container's width and height back (anchors kept). Runs
  /// when the component is created; a missing container or grid is logged.
  void UpdateSize();

  /// Sizes the grid: cell width = container width ÷ cols − horizontal spacing, cell height =
  /// cell width ÷ ra; then, with resizeWidthChildren, the container's height (vertical) and
  /// width (horizontal) follow the children. Settings that would divide by zero are logged and
  /// leave the geometry as it was.
  void UpdateSize(GridGeometry& grid);

 protected:
  void awake() override;
};

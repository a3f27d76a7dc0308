/*
 * Derives a grid's cell size from its container's width and the authored cell proportion. awake
 * finds the container and grid, the UpdateSize without arguments copies their geometry into a
 * GridGeometry, the overload does the arithmetic on it, and the results are written back.
 * `finished` is set on the failure paths too, so nobody waits for ever.
 */
#include "presentation/GridLayoutResize.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace {

/// Makes the rectangle `size` long along one axis by its size delta, keeping its anchors.
float sizeDeltaFor(float size, float anchorSpan, float scale) { return (scale != 0 ? size / scale : size) - anchorSpan; }

}  // namespace

void GridLayoutResize::awake() {
  // References set beforehand are kept; only empty ones are looked up on this object.
  if (!rt) rt = eng::RectTransform::of(object());
  if (!layout) layout = get<eng::GridLayout>();
  UpdateSize();
}

void GridLayoutResize::UpdateSize() {
  eng::RectTransform* container = rt.get();
  eng::GridLayout* grid = layout.get();
  if (!container || !grid) {
    eng::log::error("GridLayoutResize on {}: no {} to size", object().path(), !container ? "container" : "grid layout");
    finished = true;  // nothing will size it later; whoever waits goes on
    return;
  }
  const eng::Rect r = container->rect();
  GridGeometry g{r.w, r.h, grid->spacing, static_cast<int>(container->object().childCount()), grid->cellSize};
  UpdateSize(g);
  grid->cellSize = g.cellSize;
  // The overload leaves a side it does not size exactly as copied, so an exact comparison tells
  // which size deltas to rewrite.
  if (g.width != r.w || g.height != r.h) {
    const eng::Rect parent = container->parentRect();
    const eng::Vec3 scale = container->transform().localScale();
    // The anchors already supply their share of the parent, so the size delta holds the rest: 600
    // wide at scale 1, anchored 0 to 1 in a parent 400 wide, gives 200.
    if (g.width != r.w)
      container->sizeDelta.x = sizeDeltaFor(g.width, (container->anchorMax.x - container->anchorMin.x) * parent.w, scale.x);
    if (g.height != r.h)
      container->sizeDelta.y = sizeDeltaFor(g.height, (container->anchorMax.y - container->anchorMin.y) * parent.h, scale.y);
  }
}

void GridLayoutResize::UpdateSize(GridGeometry& grid) {
  if (cols <= 0 || rows <= 0 || !(cellSize.x > 0) || !(cellSize.y > 0)) {
    eng::log::error("GridLayoutResize on {}: {} rows, {} columns and a cell of {} x {} cannot size a grid",
                    object().path(), rows, cols, cellSize.x, cellSize.y);
    finished = true;  // nothing more will come; whoever waits for the sizing goes on
    return;
  }
  ra = cellSize.x / cellSize.y;
  // A width of 640 with 4 columns and spacing 10 gives cells 150 wide; an authored cell of 100 x
  // 50 makes ra 2 and the height 75.
  const float cellWidth = grid.width / static_cast<float>(cols) - grid.spacing.x;
  const float cellHeight = cellWidth / ra;
  grid.cellSize = {cellWidth, cellHeight};
  if (resizeWidthChildren) {
    const float n = static_cast<float>(grid.childCount);
    // With those cells, vertical spacing 10 and 8 children, the height is (75 + 10) * 8 / 4 = 170.
    if (vertical) grid.height = (cellHeight + grid.spacing.y) * n / static_cast<float>(cols);
    if (horizontal) grid.width = (cellWidth + grid.spacing.x) * n / static_cast<float>(rows);
  }
  finished = true;
}

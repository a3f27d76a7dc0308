#include "presentation/GridLayoutResize.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

void GridLayoutResize::UpdateSize(GridGeometry& grid) {
  if (cols <= 0 || rows <= 0 || !(cellSize.x > 0) || !(cellSize.y > 0)) {
    eng::log::error("GridLayoutResize on {}: {} rows, {} columns and a cell of {} x {} cannot size a grid",
                    object().path(), rows, cols, cellSize.x, cellSize.y);
    finished = true;  // nothing more will come; whoever waits for the sizing goes on
    return;
  }
  ra = cellSize.x / cellSize.y;
  const float cellWidth = grid.width / static_cast<float>(cols) - grid.spacing.x;
  const float cellHeight = cellWidth / ra;
  grid.cellSize = {cellWidth, cellHeight};
  if (resizeWidthChildren) {
    const float n = static_cast<float>(grid.childCount);
    if (vertical) grid.height = (cellHeight + grid.spacing.y) * n / static_cast<float>(cols);
    if (horizontal) grid.width = (cellWidth + grid.spacing.x) * n / static_cast<float>(rows);
  }
  finished = true;
}

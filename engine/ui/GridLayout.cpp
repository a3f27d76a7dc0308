/*
 * Arranges the active children in equal cells, filling each row from the left and going down.
 * gridSize picks the columns from the constraint or the free width, and layoutNow aligns the whole
 * block and places each child. Inactive children take no cell.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

std::vector<Object*> activeChildren(const Object& o) {
  std::vector<Object*> out;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (o.child(i)->activeSelf()) out.push_back(o.child(i));
  return out;
}

}  // namespace

void GridLayout::awake() { RectTransform::of(object()); }

std::pair<int, int> GridLayout::gridSize() const {
  const int n = static_cast<int>(activeChildren(object()).size());
  if (n == 0) return {0, 0};
  int cols = 1;
  const int k = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    cols = std::min(k, n);
  } else if (constraint == GridConstraint::FixedRowCount) {
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    cols = (n + k - 1) / k;
  } else {
    auto* rt = get<RectTransform>();
    const float w = rt ? rt->rect().w - 2 * padding : cellSize.x;
    // One extra spacing makes up for the last cell having no gap: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3.
    cols = std::clamp(static_cast<int>(std::floor((w + spacing.x) / std::max(1e-3f, cellSize.x + spacing.x))), 1, n);
  }
  return {cols, (n + cols - 1) / cols};
}

void GridLayout::layoutNow() {
  auto* rt = get<RectTransform>();
  if (!rt) return;
  const std::vector<Object*> kids = activeChildren(object());
  const auto [cols, rows] = gridSize();
  // Also keeps the division by cols below from dividing by zero.
  if (cols == 0) return;
  const Rect r = rt->rect();
  const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  // offset of the block's top-left corner from the rect's top-left corner
  const float left = padding + (r.w - 2 * padding - blockW) * clamp01(childAlignment.x);
  // Alignment 1 means top: with 80 units spare and padding 10, it gives 10, while 0 gives 90.
  const float top = padding + (r.h - 2 * padding - blockH) * (1 - clamp01(childAlignment.y));
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    RectTransform& c = RectTransform::of(*kids[i]);
    c.anchorMin = c.anchorMax = {0, 1};
    c.sizeDelta = cellSize;
    const float x = left + col * (cellSize.x + spacing.x) + cellSize.x * c.pivot.x;
    // Y grows upward from the top-left anchor, so rows go negative: top 10, height 40 and pivot
    // 0.5 put the first row at -30.
    const float y = -(top + row * (cellSize.y + spacing.y)) - cellSize.y * (1 - c.pivot.y);
    c.setAnchoredPosition({x, y});
  }
}

}  // namespace eng

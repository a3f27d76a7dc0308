#pragma once
// GridLayout: places the active children in cells of one size with spacing, filling rows from
// the top left; the number of columns (or rows) is fixed or follows the width. The layout is
// kept every frame; layoutNow() applies it at once (after adding children, before reading them).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  Vec2 childAlignment{0, 1};  ///< where the block of cells sits: 0..1 of the free space (0,1 top left)
  float padding = 0;

  /// Positions every active child now.
  void layoutNow();
  /// The columns and rows the current children take.
  std::pair<int, int> gridSize() const;

 protected:
  void awake() override;
  void lateUpdate() override { layoutNow(); }
};

}  // namespace eng

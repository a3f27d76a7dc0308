#pragma once
// JigsawCut: how a picture is cut into jigsaw pieces. A grid of cells, and on every edge two
// cells share, a knob: a round tab that sticks out of one piece and the blank it leaves in the
// other. Both pieces take their outline from the same points of that edge, so they fit exactly.
// Everything is in picture pixels, origin at the picture's lower left corner.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Random;
}

namespace Puzzle {

/// A block of pixels, from the picture's lower left corner.
struct PixelRect {
  int left = 0, bottom = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int top() const { return bottom + height; }
  bool operator==(const PixelRect&) const = default;
};

/// The knob of one shared edge.
struct Knob {
  int side = 1;         ///< +1: a tab out of the left / lower piece; -1: a tab out of the other one
  float centre = 0.5f;  ///< where along the edge, 0 to 1
  float scale = 1;      ///< of the standard knob
};

class JigsawCut {
 public:
  /// Cuts a picture of width x height pixels into columns x rows pieces, drawing the knobs
  /// (sides, places and sizes) from `random`, so two boards are seldom cut alike.
  JigsawCut(int columns, int rows, int width, int height, eng::Random& random);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int count() const { return columns_ * rows_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// Pieces are numbered row by row from the top left: id = row x columns + column.
  int column(int id) const { return id % columns_; }
  int row(int id) const { return id / columns_; }
  /// The piece's cell, without its tabs.
  PixelRect cell(int id) const;
  /// The block a cut-out of the piece takes: its cell grown by the tabs' reach, kept inside the
  /// picture.
  PixelRect block(int id) const;
  /// The piece's outline, counter-clockwise, as a closed polygon (the last point joins the first).
  std::vector<eng::Vec2> outline(int id) const;
  /// How far a tab reaches beyond its cell, in pixels.
  float reach() const { return reach_; }
  /// The knob of the edge on the right of (column, row) and below it.
  const Knob& rightKnob(int column, int row) const;
  const Knob& lowerKnob(int column, int row) const;

 private:
  /// The points of an edge from `a` towards `b` (a included, b not), its knob bulging to the
  /// left of the way when `side` x the knob's side is +1, to the right when it is -1.
  std::vector<eng::Vec2> edge(eng::Vec2 a, eng::Vec2 b, const Knob* knob, int side) const;
  /// The x of column line c and the y of row line r (row line 0 is the picture's top).
  float lineX(int c) const;
  float lineY(int r) const;

  int columns_, rows_, width_, height_;
  float knobUnit_ = 0, reach_ = 0;
  std::vector<Knob> right_;  // (columns - 1) x rows
  std::vector<Knob> lower_;  // columns x (rows - 1)
};

/// The coverage (0 to 1) of a closed polygon over each pixel of a block, rows from the bottom:
/// four sub-rows a pixel, each with its exact share of the row.
std::vector<float> coverage(const std::vector<eng::Vec2>& polygon, PixelRect block);

}  // namespace Puzzle

#pragma once
// What a cell of the town map is, and the four arrows the child programs the truck with.
#include <optional>

namespace Directions {

enum class CellType : int { Walkable = 0, NonWalkable = 1, Start = 2, Finish = 3 };

enum class ArrowType : int { NoneArrow = -1, UpArrow = 0, RightArrow = 1, DownArrow = 2, LeftArrow = 3 };

/// The four arrows, in the order of their values.
inline constexpr ArrowType kArrows[] = {ArrowType::UpArrow, ArrowType::RightArrow, ArrowType::DownArrow,
                                        ArrowType::LeftArrow};

/// The cell one arrow leads to from `cell` on a map `columns` wide and `cellCount` cells big
/// (index c + r × columns, row 0 at the bottom); none when the move leaves the map. Rows don't
/// wrap: right from the last column and left from the first leave the map too.
inline std::optional<int> stepFrom(int cell, ArrowType arrow, int columns, int cellCount) {
  if (columns <= 0 || cell < 0 || cell >= cellCount) return std::nullopt;
  switch (arrow) {
    case ArrowType::UpArrow:
      if (cell + columns >= cellCount) return std::nullopt;
      return cell + columns;
    case ArrowType::RightArrow:
      if ((cell + 1) % columns == 0) return std::nullopt;
      return cell + 1;
    case ArrowType::DownArrow:
      if (cell - columns < 0) return std::nullopt;
      return cell - columns;
    case ArrowType::LeftArrow:
      if (cell % columns == 0) return std::nullopt;
      return cell - 1;
    case ArrowType::NoneArrow: break;
  }
  return std::nullopt;
}

/// The truck's heading for an arrow, degrees counter-clockwise from facing right.
inline float headingOf(ArrowType arrow) {
  switch (arrow) {
    case ArrowType::UpArrow: return 90;
    case ArrowType::DownArrow: return -90;
    case ArrowType::LeftArrow: return 180;
    default: return 0;
  }
}

}  // namespace Directions

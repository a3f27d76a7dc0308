#pragma once
// A town map: rows × columns cells, `height` and `width` apart in the map's own units, and the
// type of every cell at index c + r × columns (row 0 at the bottom, column 0 on the left). Map
// files are JSON objects with the members "rows", "columns", "height", "width" and "cellTypes".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/Directions/CellType.h"

namespace Directions {

struct Map {
  int rows = 0;
  int columns = 0;
  float height = 1;
  float width = 1;
  std::vector<CellType> cellTypes;

  Map() = default;
  /// A map of roads only: rows × columns cells of type Walkable.
  Map(int rows, int columns, float height, float width);

  /// Reads a map from JSON text; `file` names it in the log. Nullopt, with one log line naming the
  /// file, the line and the field, when the text is not such a map or the map can't be played:
  /// no single start and finish, more than kMaxBuildings buildings, or no way to the finish in
  /// kMaxArrows arrows.
  static std::optional<Map> Load(std::string_view text, std::string_view file);
  /// The map as indented JSON, its members in the order above.
  std::string ToJson() const;

  int cellCount() const { return rows * columns; }
  /// The first cell of that type, if any.
  std::optional<int> find(CellType type) const;
  int count(CellType type) const;

  /// At most this many buildings on a map (one different picture each).
  static constexpr int kMaxBuildings = 10;
  /// Slots for arrows: every map's finish is reached in at most this many.
  static constexpr int kMaxArrows = 8;
  /// The largest grid a file may ask for, so a broken file can't make the game build millions of cells.
  static constexpr int kMaxSide = 16;
};

}  // namespace Directions

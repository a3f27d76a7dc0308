/*
 * Turns JSON text into a checked grid and back. Load reads the members in turn and stops at the
 * first one that breaks a rule, so later checks can rely on earlier ones: the cell count needs
 * valid rows and columns, and the route search needs one start and one finish. The helpers at the
 * top find the line to name in the log, and shortestRoute decides whether the finish can be
 * reached.
 */
#include "games/Directions/Map.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "games/Directions/MapSolver.h"

namespace Directions {
namespace {

using json = nlohmann::json;

/// The line (from 1) a byte offset of the text lies on.
int lineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

/// Where a member is written in the text: the line of its quoted name, or 0 when it is not there.
int lineOf(std::string_view text, std::string_view field) {
  std::string quoted(1, '"');
  quoted.append(field);
  quoted.push_back('"');
  const std::size_t at = text.find(quoted);
  return at == std::string_view::npos ? 0 : lineAt(text, at);
}

/// One log line naming the file, the line and the field; always nullopt, for `return refuse(...)`.
template <class... A>
std::nullopt_t refuse(std::string_view text, std::string_view file, std::string_view field, fmt::format_string<A...> why,
                      A&&... args) {
  // A missing member has no line, so the log leaves the line out instead of saying 0.
  const int line = lineOf(text, field);
  const std::string where = line > 0 ? fmt::format(" line {}", line) : std::string();
  eng::log::error("Directions map '{}'{} field \"{}\": {}", eng::io::printable(file), where, field,
                  fmt::format(why, std::forward<A>(args)...));
  return std::nullopt;
}

}  // namespace

// Negative sides count as 0 here, so two of them cannot multiply into a positive number of cells.
Map::Map(int rows_, int columns_, float height_, float width_)
    : rows(rows_), columns(columns_), height(height_), width(width_),
      cellTypes(static_cast<std::size_t>(std::max(0, rows_) * std::max(0, columns_)), CellType::Walkable) {}

std::optional<int> Map::find(CellType type) const {
  auto it = std::find(cellTypes.begin(), cellTypes.end(), type);
  if (it == cellTypes.end()) return std::nullopt;
  return static_cast<int>(it - cellTypes.begin());
}

int Map::count(CellType type) const { return static_cast<int>(std::count(cellTypes.begin(), cellTypes.end(), type)); }

std::optional<Map> Map::Load(std::string_view text, std::string_view file) {
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    // Parse again to learn where it broke; the reader without exceptions only says that it did.
    std::size_t at = text.size();
    try {
      const json again = json::parse(text.begin(), text.end());
      (void)again;
    } catch (const json::parse_error& e) {
      // `byte` counts from 1 while lineAt wants an offset from 0.
      at = e.byte > 0 ? e.byte - 1 : 0;
    }
    eng::log::error("Directions map '{}' line {}: not JSON text", eng::io::printable(file), lineAt(text, at));
    return std::nullopt;
  }
  if (!doc.is_object()) {
    eng::log::error("Directions map '{}' line 1: a map is a JSON object with rows, columns, height, width and cellTypes",
                    eng::io::printable(file));
    return std::nullopt;
  }
  Map map;
  for (const char* field : {"rows", "columns"}) {
    auto it = doc.find(field);
    if (it == doc.end()) return refuse(text, file, field, "missing");
    if (!it->is_number_integer()) return refuse(text, file, field, "must be a whole number");
    const auto v = it->get<long long>();
    // Checked as a long long before the cast to int, so a large number is refused rather than cut
    // down. With both sides at most 16, the product below is at most 256 and cannot overflow.
    if (v < 1 || v > kMaxSide) return refuse(text, file, field, "{} is out of range (1 to {})", v, kMaxSide);
    (std::string_view(field) == "rows" ? map.rows : map.columns) = static_cast<int>(v);
  }
  for (const char* field : {"height", "width"}) {
    auto it = doc.find(field);
    if (it == doc.end()) return refuse(text, file, field, "missing");
    if (!it->is_number()) return refuse(text, file, field, "must be a number");
    const double v = it->get<double>();
    if (!std::isfinite(v) || v <= 0 || v > 100) return refuse(text, file, field, "{} is out of range (above 0, up to 100)", v);
    (std::string_view(field) == "height" ? map.height : map.width) = static_cast<float>(v);
  }
  auto cells = doc.find("cellTypes");
  if (cells == doc.end()) return refuse(text, file, "cellTypes", "missing");
  if (!cells->is_array()) return refuse(text, file, "cellTypes", "must be an array of cell types");
  // Once the sizes agree, index c + r × columns is valid for each cell of the grid: 4 rows and 6
  // columns need 24 entries.
  if (static_cast<int>(cells->size()) != map.cellCount())
    return refuse(text, file, "cellTypes", "{} entries for {} rows × {} columns (needs {})", cells->size(), map.rows, map.columns,
                  map.cellCount());
  map.cellTypes.reserve(cells->size());
  for (std::size_t i = 0; i < cells->size(); ++i) {
    const json& c = (*cells)[i];
    // The type test comes first because `get` would throw on a string or an array. The range test
    // keeps the cast below to the four known types.
    if (!c.is_number_integer() || c.get<long long>() < 0 || c.get<long long>() > 3)
      return refuse(text, file, "cellTypes", "entry {} is {}, not a cell type (0 road, 1 building, 2 start, 3 finish)", i,
                    c.dump());
    map.cellTypes.push_back(static_cast<CellType>(c.get<int>()));
  }
  if (map.count(CellType::Start) != 1)
    return refuse(text, file, "cellTypes", "{} start cells (type 2); a map has exactly one", map.count(CellType::Start));
  if (map.count(CellType::Finish) != 1)
    return refuse(text, file, "cellTypes", "{} finish cells (type 3); a map has exactly one", map.count(CellType::Finish));
  if (map.count(CellType::NonWalkable) > kMaxBuildings)
    return refuse(text, file, "cellTypes", "{} buildings (type 1); at most {}", map.count(CellType::NonWalkable), kMaxBuildings);
  // Start and finish are two different cells by now, so a route has at least one arrow, and an
  // empty one can only mean that the finish is out of reach.
  const std::vector<ArrowType> route = shortestRoute(map);
  if (route.empty()) return refuse(text, file, "cellTypes", "no road leads from the start to the finish");
  if (static_cast<int>(route.size()) > kMaxArrows)
    return refuse(text, file, "cellTypes", "the finish needs {} arrows; at most {} fit", route.size(), kMaxArrows);
  return map;
}

std::string Map::ToJson() const {
  // Written by hand to keep the members in their order (the reader takes any order).
  json types = json::array();
  for (CellType t : cellTypes) types.push_back(static_cast<int>(t));
  std::string out = "{\n";
  out += "  \"rows\": " + std::to_string(rows) + ",\n";
  out += "  \"columns\": " + std::to_string(columns) + ",\n";
  // Dumped by the JSON library, because std::to_string would cut the number to six decimals and
  // follow the locale.
  out += "  \"height\": " + json(height).dump() + ",\n";
  out += "  \"width\": " + json(width).dump() + ",\n";
  out += "  \"cellTypes\": [";
  for (int r = 0; r < rows; ++r) {
    out += r == 0 ? "\n    " : ",\n    ";
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(c + r * columns);
      if (c > 0) out += ", ";
      // Cells beyond the end of `cellTypes` are written as 0, road, so the array has rows ×
      // columns entries even when the vector is short.
      out += std::to_string(i < cellTypes.size() ? static_cast<int>(cellTypes[i]) : 0);
    }
  }
  out += "\n  ]\n}\n";
  return out;
}

}  // namespace Directions

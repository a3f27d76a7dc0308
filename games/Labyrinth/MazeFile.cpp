/*
 * Converts mazes between text and MazeGrid, and checks them on the way in. loadMaze reads a
 * resource and hands it to parseMaze, which splits the rows, checks their shape, fills the cells,
 * and only then joins the neighbours and looks for a route. saveMaze goes the other way through
 * mazeText, and runs the result through parseMaze so that the warning rests on the same rules as
 * loading.
 */
#include "games/Labyrinth/MazeFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/Labyrinth/MazeSolver.h"

namespace Labyrinth {
namespace {

// The rows are views into text, so they are valid only while its characters live.
std::vector<std::string_view> splitRows(std::string_view text) {
  std::vector<std::string_view> rows;
  std::size_t at = 0;
  // With <= a final newline yields one more, empty row, which the loop below drops: "ab\ncd\n"
  // gives "ab", "cd" and "". A blank line between rows stays and makes the grid ragged.
  while (at <= text.size()) {
    std::size_t nl = text.find('\n', at);
    std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows.push_back(line);
    if (nl == std::string_view::npos) break;
    at = nl + 1;
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();  // trailing blank lines
  return rows;
}

}  // namespace

std::optional<MazeGrid> parseMaze(std::string_view text, std::string_view file) {
  const std::vector<std::string_view> lines = splitRows(text);
  if (lines.empty()) {
    eng::log::error("Maze '{}': the file holds no rows", file);
    return std::nullopt;
  }
  const int rows = static_cast<int>(lines.size());
  const int colums = static_cast<int>(lines[0].size());
  for (int r = 0; r < rows; ++r) {
    const int len = static_cast<int>(lines[r].size());
    if (len != colums) {
      // The column named is the first where the two rows differ: 7 cells against 9 gives column 8.
      eng::log::error("Maze '{}' row {} column {}: the row is {} cells long but row 1 is {}", file, r + 1,
                      std::min(len, colums) + 1, len, colums);
      return std::nullopt;
    }
  }
  // Below 3 in either direction every cell lies on the edge, which must be wall.
  if (colums < 3 || rows < 3) {
    eng::log::error("Maze '{}' row 1 column 1: {} × {} cells is too small (at least 3 × 3)", file, colums, rows);
    return std::nullopt;
  }

  MazeGrid grid = MazeGrid::filled(colums, rows);
  int starts = 0, ends = 0, firstStartRow = 0, firstStartCol = 0, firstEndRow = 0, firstEndCol = 0;
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < colums; ++col) {
      const char ch = lines[r][col];
      // Text runs from the top but y from the bottom: of 9 rows, r = 0 becomes y = 8 and r = 8
      // becomes y = 0.
      WallCell& cell = grid.at(col, rows - 1 - r);
      const bool edge = r == 0 || col == 0 || r == rows - 1 || col == colums - 1;
      switch (ch) {
        case '#': break;
        case '.': cell.isWalkable = true; break;
        case 'S':
          cell.isWalkable = cell.isStart = true;
          // A second mark returns before the lines below, so they run once and keep the first
          // position for the message.
          if (++starts == 2) {
            eng::log::error("Maze '{}' row {} column {}: a second start 'S' (the first is at row {} column {})", file,
                            r + 1, col + 1, firstStartRow, firstStartCol);
            return std::nullopt;
          }
          firstStartRow = r + 1;
          firstStartCol = col + 1;
          break;
        case 'E':
          cell.isWalkable = cell.isEnd = true;
          if (++ends == 2) {
            eng::log::error("Maze '{}' row {} column {}: a second end 'E' (the first is at row {} column {})", file,
                            r + 1, col + 1, firstEndRow, firstEndCol);
            return std::nullopt;
          }
          firstEndRow = r + 1;
          firstEndCol = col + 1;
          break;
        default: {
          const unsigned char u = static_cast<unsigned char>(ch);
          if (u >= 0x20 && u < 0x7f)
            eng::log::error("Maze '{}' row {} column {}: unknown character '{}' (use # . S E)", file, r + 1, col + 1, ch);
          else
            eng::log::error("Maze '{}' row {} column {}: unknown character 0x{:02x} (use # . S E)", file, r + 1, col + 1,
                            static_cast<unsigned>(u));
          return std::nullopt;
        }
      }
      // Placed after the switch so that it also catches an S or E on the edge.
      if (edge && cell.isWalkable) {
        eng::log::error("Maze '{}' row {} column {}: the edge of the maze must be wall '#', or the ball rolls out",
                        file, r + 1, col + 1);
        return std::nullopt;
      }
    }
  if (starts == 0) {
    eng::log::error("Maze '{}': no start 'S'", file);
    return std::nullopt;
  }
  if (ends == 0) {
    eng::log::error("Maze '{}': no end 'E'", file);
    return std::nullopt;
  }
  // filled set the side flags for a grid of walls, so they are worked out again now that every
  // floor cell is known.
  grid.joinNeighbours();
  if (solve(grid).empty()) {
    eng::log::error("Maze '{}' row {} column {}: no way through the floor from this start to the end at row {} column {}",
                    file, firstStartRow, firstStartCol, firstEndRow, firstEndCol);
    return std::nullopt;
  }
  return grid;
}

std::optional<MazeGrid> loadMaze(std::string_view resource) {
  auto text = eng::resources::readText(resource);
  if (!text) return std::nullopt;  // readText has said why
  return parseMaze(*text, resource);
}

std::string mazeText(const MazeGrid& grid) {
  std::string out;
  out.reserve(static_cast<std::size_t>((grid.colums() + 1) * grid.rows()));
  for (int y = grid.rows() - 1; y >= 0; --y) {
    for (int x = 0; x < grid.colums(); ++x) {
      const WallCell& c = grid.at(x, y);
      // Start and end are tested before floor because they are walkable too. A cell marked as both
      // is written as S, and its end mark is not in the text.
      out += c.isStart ? 'S' : c.isEnd ? 'E' : c.isWalkable ? '.' : '#';
    }
    out += '\n';
  }
  return out;
}

bool saveMaze(const MazeGrid& grid, std::string_view resource) {
  constexpr std::string_view folder = "levels/Labyrinth/";
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole string is the name and the
  // folder test fails.
  const std::string_view name = resource.substr(resource.rfind('/') + 1);
  // The length test comes before substr and name[0], so both have characters to read.
  const bool plain = resource.substr(0, resource.size() - name.size()) == folder && name.size() > 4 &&
                     name.substr(name.size() - 4) == ".txt" &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                              c == '-' || c == '.';
                     }) &&
                     name[0] != '.';
  if (!plain) {
    eng::log::error("Maze save '{}': only a plain .txt name in {} is written", resource, folder);
    return false;
  }
  if (grid.colums() <= 0 || grid.rows() <= 0) {
    eng::log::error("Maze save '{}': the grid is empty, nothing written", resource);
    return false;
  }
  const std::string text = mazeText(grid);
  if (!parseMaze(text, resource)) eng::log::warn("Maze save '{}': saved, but the game will refuse it (see above)", resource);

  namespace fs = std::filesystem;
  const fs::path path = eng::resources::sourceRoot() / fs::path(std::string(resource));
  const fs::path temp = fs::path(path.string() + ".saving");
  std::error_code ec;
  // The error code is not checked here, since a folder that could not be made shows up when the
  // open below fails.
  fs::create_directories(path.parent_path(), ec);
  {
    // Binary mode keeps '\n' as one byte on every platform, and the block closes the stream before
    // the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings a buffered write error into the stream's state before it is tested.
    out.flush();
    if (!out) {
      eng::log::error("Maze save '{}': cannot write '{}'", resource, temp.string());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    eng::log::error("Maze save '{}': cannot replace '{}': {}", resource, path.string(), ec.message());
    fs::remove(temp, ec);
    return false;
  }
  eng::log::info("Maze saved to '{}'", path.string());
  return true;
}

}  // namespace Labyrinth

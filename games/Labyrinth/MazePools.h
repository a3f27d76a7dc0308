#pragma once
// The game's mazes: the tutorial and the four pools of rising difficulty, listed in a text
// manifest next to the maze files ("levels/Labyrinth/pools.txt"). Each line names a pool
// and its files: `easy easy1.txt easy2.txt`; '#' starts a comment line.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

struct NamedMaze {
  std::string file;  // resource path, for log lines and the editor's save
  MazeGrid grid;
};

struct MazePools {
  static constexpr std::array<std::string_view, 4> kPoolNames{"easy", "medium", "hard", "reallyHard"};

  std::optional<NamedMaze> tutorial;
  std::array<std::vector<NamedMaze>, 4> pools;  // stages 1 to 4

  /// True when the tutorial and every pool hold a maze.
  bool complete() const;
  /// The pool a stage plays from: stage 1 easy up to 4 really hard; later stages reuse the last pool.
  const std::vector<NamedMaze>& forStage(int stage) const;
};

/// The pool index (0 to 3) of a stage from 1 upward; stages past 4 stay on the last pool.
int poolIndexForStage(int stage);

/// Reads the manifest and every maze it lists. A maze that fails its checks is left out; an
/// unknown pool, a file name that is not a plain name, a missing tutorial and an empty pool
/// each get an error line naming the manifest.
MazePools loadPools(std::string_view manifest = "levels/Labyrinth/pools.txt");

}  // namespace Labyrinth

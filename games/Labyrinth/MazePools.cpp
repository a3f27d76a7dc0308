/*
 * Turns a text list into a tutorial maze and four pools of mazes. Each file name on a line is
 * checked, joined to the list's folder and given to loadMaze. A bad entry is skipped and reading
 * goes on, so the result can be partial: complete() tells whether the tutorial and the pools are
 * filled, and forStage() can return an empty pool when they are not.
 */
#include "games/Labyrinth/MazePools.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/Labyrinth/MazeFile.h"

namespace Labyrinth {
namespace {

// Slashes are refused, so a name joined to the folder stays in that folder. The two dot names are
// made of allowed characters and need their own test.
bool plainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

std::string folderOf(std::string_view manifest) {
  auto slash = manifest.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(manifest.substr(0, slash + 1));
}

}  // namespace

bool MazePools::complete() const {
  return tutorial.has_value() && std::all_of(pools.begin(), pools.end(), [](const auto& p) { return !p.empty(); });
}

// Stages below 1 land on the first pool: 0 is clamped to 1, which gives index 0.
int poolIndexForStage(int stage) { return std::clamp(stage, 1, 4) - 1; }

const std::vector<NamedMaze>& MazePools::forStage(int stage) const { return pools[poolIndexForStage(stage)]; }

MazePools loadPools(std::string_view manifest) {
  MazePools out;
  auto text = eng::resources::readText(manifest);
  if (!text) {
    eng::log::error("Labyrinth: no maze list '{}', so there is no maze to play", manifest);
    return out;
  }
  const std::string folder = folderOf(manifest);
  std::istringstream lines(*text);
  std::string line;
  int lineNo = 0;
  bool tutorialListed = false;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string pool;
    // A blank line yields no word, and a word that was read is not empty, so pool[0] exists.
    if (!(words >> pool) || pool[0] == '#') continue;
    const bool isTutorial = pool == "tutorial";
    auto named = std::find(MazePools::kPoolNames.begin(), MazePools::kPoolNames.end(), pool);
    if (!isTutorial && named == MazePools::kPoolNames.end()) {
      eng::log::error("Labyrinth list '{}' line {}: unknown pool '{}' (tutorial, easy, medium, hard, reallyHard)",
                      manifest, lineNo, pool);
      continue;
    }
    std::string file;
    while (words >> file) {
      if (!plainFileName(file)) {
        eng::log::error("Labyrinth list '{}' line {}: '{}' is not a plain file name next to the list", manifest,
                        lineNo, file);
        continue;
      }
      if (isTutorial && tutorialListed) {
        eng::log::error("Labyrinth list '{}' line {}: a second tutorial maze '{}' is left out", manifest, lineNo, file);
        continue;
      }
      const std::string resource = folder + file;
      auto grid = loadMaze(resource);
      // Set before the load result is checked, so a tutorial that fails to load still uses up the
      // single place.
      if (isTutorial) tutorialListed = true;
      if (!grid) continue;  // loadMaze has said why
      NamedMaze maze{resource, std::move(*grid)};
      // For the tutorial `named` is end(), so it may become an index only in the else branch,
      // where "hard" gives 2.
      if (isTutorial)
        out.tutorial = std::move(maze);
      else
        out.pools[static_cast<std::size_t>(named - MazePools::kPoolNames.begin())].push_back(std::move(maze));
    }
  }
  if (!out.tutorial) eng::log::error("Labyrinth list '{}': no playable tutorial maze", manifest);
  for (std::size_t i = 0; i < out.pools.size(); ++i)
    if (out.pools[i].empty()) eng::log::error("Labyrinth list '{}': the pool '{}' has no playable maze", manifest, MazePools::kPoolNames[i]);
  return out;
}

}  // namespace Labyrinth

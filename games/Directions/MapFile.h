#pragma once
// The town maps of the game: every "*.json" file of assets/levels/Directions/, in name order, so
// map_00.json (the map that teaches) comes first. The editor saves and loads them by plain name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/Directions/Map.h"

namespace Directions {

/// A map and the resource it was read from, such as "levels/Directions/map_03.json".
struct MapEntry {
  std::string file;
  Map map;
};

inline constexpr std::string_view kMapFolder = "levels/Directions";

/// Reads every map file of the folder in name order. A file that can't be read, isn't a playable
/// map, or has another grid size than the first good one is left out with one log line; the rest
/// are returned (empty, with a line, when there is no good map at all).
std::vector<MapEntry> loadMaps(std::string_view folder = kMapFolder);

/// True for a name the editor may save or load: 1 to 40 letters, digits, '_' or '-'.
bool isPlainMapName(std::string_view name);
/// The resource of a plain name: "levels/Directions/<name>.json".
std::string mapResource(std::string_view name);
/// Reads and checks the map saved under a plain name.
std::optional<Map> loadNamedMap(std::string_view name);
/// Writes the map over "<name>.json" in the source map folder, through a temporary file so a
/// failed write leaves the old map whole. False, with a log line, for a name that is not plain or
/// a write that failed; a map the game would refuse is still saved, with a warning saying why.
bool saveNamedMap(const Map& map, std::string_view name);

}  // namespace Directions

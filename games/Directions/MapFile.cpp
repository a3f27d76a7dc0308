/*
 * Finds, reads and writes map files, and leaves it to Map::Load to say what a playable map is.
 * loadMaps lists a folder and drops the files that fail, while the editor's functions turn a
 * single name into a resource once isPlainMapName has accepted it. Failures come back as an empty
 * result or false.
 */
#include "games/Directions/MapFile.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"

namespace Directions {

std::vector<MapEntry> loadMaps(std::string_view folder) {
  namespace fs = std::filesystem;
  std::vector<MapEntry> maps;
  const std::optional<fs::path> dir = eng::resources::find(folder);
  std::error_code ec;
  if (!dir || !fs::is_directory(*dir, ec)) {
    eng::log::error("Directions: no map folder '{}'", eng::io::printable(folder));
    return maps;
  }
  std::vector<std::string> names;
  // With `ec`, a folder that cannot be opened yields no entries instead of throwing, and the empty
  // result is logged at the end.
  for (const fs::directory_entry& e : fs::directory_iterator(*dir, ec))
    if (e.path().extension() == ".json" && e.is_regular_file(ec)) names.push_back(e.path().filename().string());
  // A directory is listed in no particular order. Names sort character by character, so
  // map_10.json would come before map_2.json; numbers padded with zeros keep their counting order.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string resource = std::string(folder) + "/" + name;
    std::optional<std::string> text = eng::resources::readText(resource);
    if (!text) continue;  // readText has said why
    std::optional<Map> map = Map::Load(*text, resource);
    if (!map) continue;
    if (!maps.empty()) {
      const Map& first = maps.front().map;
      // The first map accepted sets the grid for the rest; a refused one does not. After a map of
      // 4 rows and 6 columns, one with 5 rows and 6 columns is dropped and "rows" is named.
      if (map->rows != first.rows || map->columns != first.columns) {
        const char* field = map->rows != first.rows ? "rows" : "columns";
        eng::log::error("Directions map '{}' field \"{}\": the grid is {} × {} cells but the first map's ({}) is {} × {}; left out",
                        eng::io::printable(resource), field, map->columns, map->rows, maps.front().file, first.columns, first.rows);
        continue;
      }
    }
    maps.push_back({resource, std::move(*map)});
  }
  if (maps.empty()) eng::log::error("Directions: no playable map in '{}'", eng::io::printable(folder));
  return maps;
}

bool isPlainMapName(std::string_view name) {
  // No dot or slash passes, so a name such as "../x" cannot lead out of the map folder. The
  // spelled-out ranges give the same answer in every locale.
  return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string mapResource(std::string_view name) { return std::string(kMapFolder) + "/" + std::string(name) + ".json"; }

std::optional<Map> loadNamedMap(std::string_view name) {
  if (!isPlainMapName(name)) {
    eng::log::error("Directions editor: '{}' is not a plain map name (letters, digits, '_' and '-')", eng::io::printable(name));
    return std::nullopt;
  }
  const std::string resource = mapResource(name);
  std::optional<std::string> text = eng::resources::readText(resource);
  if (!text) return std::nullopt;
  return Map::Load(*text, resource);
}

bool saveNamedMap(const Map& map, std::string_view name) {
  if (!isPlainMapName(name)) {
    eng::log::error("Directions editor: '{}' is not a plain map name (letters, digits, '_' and '-'); nothing saved",
                    eng::io::printable(name));
    return false;
  }
  const std::string resource = mapResource(name);
  const std::string text = map.ToJson();
  // The text is read back through the game's own checks only to log why it would be refused; the
  // write goes ahead either way.
  if (!Map::Load(text, resource)) eng::log::warn("Directions editor: '{}' saved, but the game will leave it out (see above)", resource);
  const std::filesystem::path path = eng::resources::sourceRoot() / resource;
  std::error_code ec;
  // The error code is not looked at, since a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(path.parent_path(), ec);
  const eng::io::AtomicWrite w =
      eng::io::writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!w.written) {
    eng::log::error("Directions editor: cannot save '{}': {}", path.string(), w.error);
    return false;
  }
  eng::log::info("Directions editor: saved '{}'", path.string());
  return true;
}

}  // namespace Directions

#pragma once
// Checks for the cast's art: rig files against their documented format, SVG files against the
// rasteriser's subset and the characters' palettes. Each check returns the problems it found,
// one readable line each (naming file and field), so a failing test says exactly what to fix.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace castcheck {

using Problems = std::vector<std::string>;

/// The palette rows of the art README's colour table, by look name ("Nilo" ... "Extra"): its colour cells in
/// column order (main, light, dark, accent, skin) as upper-case #RRGGBB.
std::map<std::string, std::vector<std::string>> readPaletteTable(const std::string& markdown);

/// Problems of one rig: format, sprite files under artRoot, the part tree, the animations named in required.
Problems checkRig(const nlohmann::json& rig, const std::string& where, const std::filesystem::path& artRoot,
                  const std::vector<std::string>& required);

/// Colours used by fill/stroke (attributes or style) that are not in allowed (upper-case #RRGGBB).
Problems checkSvgColours(const std::string& svg, const std::string& where, const std::set<std::string>& allowed);

/// Every colour an SVG fills or strokes with (attributes or style), as upper-case #RRGGBB.
std::set<std::string> coloursUsed(const std::string& svg);

/// SVG features the rasteriser does not draw (gradients, filters, masks, clip paths, text, ...), and a missing size.
Problems checkSvgSubset(const std::string& svg, const std::string& where);

/// The problems as one message, a line each.
std::string joined(const Problems& problems);

}  // namespace castcheck

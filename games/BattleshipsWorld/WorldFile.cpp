/*
 * Turns two text files into the game's settings and its list of buildings, checking the values as
 * it reads. In both parsers a lambda handles one line, and its refuse helper logs the reason,
 * after which the lambda returns without storing anything. The settings are parsed first because
 * the board's size limits how wide and tall a building may be.
 */
#include "games/BattleshipsWorld/WorldFile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace BattleshipsWorld {
namespace {

// Allows lower-case letters, digits, underscores and slashes, with no slash in front. A dot fails
// too, so the name is given without its extension.
bool spriteName(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string_view::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/'; });
}

// An unreadable file becomes empty text, which gives the parsers nothing to store.
std::string readOrLog(std::string_view resource) {
  std::optional<std::string> text = eng::resources::readText(std::string(resource));
  if (!text) eng::log::error("BattleshipsWorld: {} cannot be read", resource);
  return text.value_or("");
}

}  // namespace

std::vector<Piece> parseBuildings(std::string_view text, std::string_view file, Size2 board) {
  std::vector<Piece> out;
  eng::io::eachLine(text, [&](int line, const std::vector<std::string>& w) {
    auto refuse = [&](const char* field, const std::string& why) {
      eng::log::error("BattleshipsWorld: {} line {}: field '{}': {}; the building is left out", file, line, field, why);
    };
    if (w.size() != 5) {
      static constexpr const char* kFields[] = {"name", "sprite", "width", "height", "amount"};
      // With too few words, the count is also the index of the first missing field: three words
      // stop after the width, so "height" is named.
      return refuse(w.size() < 5 ? kFields[w.size()] : "end",
                    "a building is \"name sprite width height amount\", this line has " + std::to_string(w.size()) + " words");
    }
    // Only accepted buildings are compared, so the first good line keeps the name, and a name
    // whose line was refused can still be used further down.
    if (std::any_of(out.begin(), out.end(), [&](const Piece& p) { return p.name == w[0]; }))
      return refuse("name", "'" + eng::io::printable(w[0]) + "' is listed twice");
    if (!spriteName(w[1]) || !eng::resources::find("art/" + w[1] + ".svg"))
      return refuse("sprite", "no picture '" + eng::io::printable(w[1]) + "' under assets/art");
    const std::optional<int> width = eng::io::integer(w[2], 1, board.x);
    if (!width) return refuse("width", "a whole number from 1 to the board's " + std::to_string(board.x) + " columns");
    // A building as tall as the board would close every way across it.
    const std::optional<int> height = eng::io::integer(w[3], 1, board.y - 1);
    if (!height) return refuse("height", "a whole number from 1 to " + std::to_string(board.y - 1) + " (one row fewer than the board)");
    // An amount of 0 is valid: the building stays in the list with none of it to hide.
    const std::optional<int> amount = eng::io::integer(w[4], 0, 20);
    if (!amount) return refuse("amount", "a whole number from 0 to 20");
    out.push_back({w[0], {*width, *height}, w[1], *amount});
  });
  return out;
}

Tuning parseTuning(std::string_view text, std::string_view file) {
  Tuning t;
  eng::io::eachLine(text, [&](int line, const std::vector<std::string>& w) {
    auto refuse = [&](const std::string& why) {
      eng::log::error("BattleshipsWorld: {} line {}: field '{}': {}; the default stays", file, line, eng::io::printable(w[0]), why);
    };
    if (w[0] == "board") {
      if (w.size() != 3) return refuse("two values: columns and rows");
      const std::optional<int> columns = eng::io::integer(w[1], 2, kMaxColumns);
      const std::optional<int> rows = eng::io::integer(w[2], 2, kMaxRows);
      // The labels name at most twenty columns (A to T) and ten rows (1 to 10).
      if (!columns || !rows) return refuse("columns from 2 to 20 and rows from 2 to 10, as many as there are labels");
      t.boardSize = {*columns, *rows};
    } else if (w[0] == "iterations") {
      // A wrong word count becomes the same empty result as a bad number, so one refusal covers
      // both.
      const std::optional<int> v = w.size() == 2 ? eng::io::integer(w[1], 0, 200) : std::nullopt;
      if (!v) return refuse("one whole number from 0 to 200");
      t.iterations = *v;
    } else {
      refuse("not a setting of this game (board, iterations)");
    }
  });
  return t;
}

Content loadContent() {
  Content c;
  c.tuning = parseTuning(readOrLog(kGameFile), kGameFile);
  c.buildings = parseBuildings(readOrLog(kBuildingsFile), kBuildingsFile, c.tuning.boardSize);
  return c;
}

}  // namespace BattleshipsWorld

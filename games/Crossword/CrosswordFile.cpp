/*
 * Turns the crossword's two text files into symbols and settings, checking each line before
 * anything from it is kept. The load functions read a resource and hand its text to the matching
 * parser, which also takes the file name for its log lines. A symbol is added only once all its
 * fields pass, while a setting overwrites a default already in place. That is why a bad symbol
 * line shortens the list and a bad setting leaves the earlier value.
 */
#include "games/Crossword/CrosswordFile.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Crossword {
namespace {

// Only plain ASCII letters, digits and the few marks listed pass, whatever the locale; an empty
// name fails.
bool clipName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' ||
           c == '\'';
  });
}

// The name becomes part of a path under art/, so "crossword/tile" passes, while a leading slash, a
// dot or a capital letter is refused.
bool spriteName(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string_view::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
  });
}

// The match is exact: "Yes" or "true" gives no value, which the caller reports as an error.
std::optional<bool> yesNo(const std::string& s) {
  if (s == "yes") return true;
  if (s == "no") return false;
  return std::nullopt;
}

}  // namespace

std::vector<Symbol> parseSymbols(std::string_view text, std::string_view file) {
  std::vector<Symbol> out;
  eng::io::eachLine(text, [&](int line, const std::vector<std::string>& w) {
    if (w.size() != 3) {
      // The log names the first field that is absent: one word lacks the sprite, two lack the
      // narration, and more than three run past the end.
      eng::log::error("Crossword: {} line {}: field '{}': a symbol is \"name sprite narration\", this line has {} word{}; left out",
                      file, line, w.size() < 3 ? (w.size() < 2 ? "sprite" : "narration") : "end", w.size(), w.size() == 1 ? "" : "s");
      return;
    }
    // The first accepted line wins. Refused lines never enter the list, so a name whose earlier
    // line was broken can still be given again.
    if (std::any_of(out.begin(), out.end(), [&](const Symbol& s) { return s.name == w[0]; })) {
      eng::log::error("Crossword: {} line {}: field 'name': '{}' is listed twice; left out", file, line, eng::io::printable(w[0]));
      return;
    }
    // The form of the name is checked first, and the resource lookup runs only for names that
    // pass.
    if (!spriteName(w[1]) || !eng::resources::find("art/" + w[1] + ".svg")) {
      eng::log::error("Crossword: {} line {}: field 'sprite': no picture '{}' under assets/art; '{}' is left out", file, line,
                      eng::io::printable(w[1]), eng::io::printable(w[0]));
      return;
    }
    if (!clipName(w[2])) {
      eng::log::error("Crossword: {} line {}: field 'narration': '{}' is not a clip name; '{}' is left out", file, line,
                      eng::io::printable(w[2]), eng::io::printable(w[0]));
      return;
    }
    out.push_back({w[0], w[1], w[2]});
  });
  return out;
}

Tuning parseTuning(std::string_view text, std::string_view file) {
  Tuning t;
  // Returns nothing, so the line handler can log and leave in one statement with "return
  // refuse(...)".
  auto refuse = [&](int line, const std::string& field, std::string_view why) {
    eng::log::error("Crossword: {} line {}: field '{}': {}; the default stays", file, line, eng::io::printable(field), why);
  };
  eng::io::eachLine(text, [&](int line, const std::vector<std::string>& w) {
    // Relies on eachLine passing at least one word per call.
    const std::string& key = w[0];
    if (key == "levels") {
      // Collected aside and moved in at the end, so one bad number refuses the whole line and not
      // half of it. "levels 0 3 7" gives three levels; a bare "levels" gives an empty list, with
      // which the game never levels up.
      std::vector<eng::Vec2> levels;
      for (std::size_t k = 1; k < w.size(); ++k) {
        std::optional<int> words = eng::io::integer(w[k], 0, 99);
        if (!words) return refuse(line, key, "the words of a level are whole numbers from 0 to 99");
        levels.push_back({static_cast<float>(*words), 0});
      }
      t.levelGridSize = std::move(levels);
      return;
    }
    // Comes after "levels", the one key that may take several values.
    if (w.size() != 2) return refuse(line, key, "one value after the name");
    if (key == "iterations" || key == "pointsLevel" || key == "pointsWord") {
      // A game needs at least one stage, so iterations starts at 1, while points may be 0. A key
      // given twice keeps its last valid value.
      const bool stages = key == "iterations";
      std::optional<int> v = eng::io::integer(w[1], stages ? 1 : 0, stages ? 50 : 1000);
      if (!v) return refuse(line, key, stages ? "a whole number from 1 to 50" : "a whole number from 0 to 1000");
      (stages ? t.iterations : key == "pointsLevel" ? t.pointsLevel : t.pointsWord) = *v;
    } else if (key == "reverse" || key == "diagonal" || key == "vertical") {
      std::optional<bool> v = yesNo(w[1]);
      if (!v) return refuse(line, key, "yes or no");
      (key == "reverse" ? t.reverse : key == "diagonal" ? t.diagonal : t.vertical) = *v;
    } else {
      refuse(line, key, "not a setting of the game (iterations, pointsLevel, pointsWord, reverse, diagonal, vertical, levels)");
    }
  });
  return t;
}

// An unreadable file gives an empty list, on which buildGame refuses the scene.
std::vector<Symbol> loadSymbols(std::string_view resource) {
  std::optional<std::string> text = eng::resources::readText(resource);
  if (!text) {
    eng::log::error("Crossword: no symbol list '{}', so there is nothing to deal", resource);
    return {};
  }
  return parseSymbols(*text, resource);
}

// Unlike missing symbols, missing settings do not stop the game, since a default Tuning is
// playable.
Tuning loadTuning(std::string_view resource) {
  std::optional<std::string> text = eng::resources::readText(resource);
  if (!text) {
    eng::log::error("Crossword: no settings '{}'; the game runs on its defaults", resource);
    return {};
  }
  return parseTuning(*text, resource);
}

Content loadContent() { return {loadSymbols(), loadTuning()}; }

}  // namespace Crossword

/*
 * Turns a text table of paints and mixes into a symmetric grid of colours and clips, indexed by
 * two paint ids. The loader reads the text, the parser feeds it line by line to a Reader, and
 * finish() reports what is absent and hands the grid over. A faulty line is logged and dropped,
 * and reading goes on. The read_ flags mark the filled cells; the checks for repeats, near-equal
 * colours and completeness all rest on them.
 */
#include "games/ColorCreator/MixTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"

namespace ColorCreator {
namespace {

/// A narration clip's name: what the narration files allow.
bool plainClipName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' ||
           c == '\'';
  });
}

// Accepts exactly '#' and six hex digits in either case, adding four bits per digit: "#FF8000"
// runs 15, 255, 4088, 65408, 1046528, 16744448. Six digits fill 24 bits, so v cannot overflow.
std::optional<eng::Color> parseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  return eng::Color::rgb(v);
}

std::string hexOf(eng::Color c) {
  // Clamped first, so a channel outside 0 to 1 still prints as two digits; 0.5 gives 127.5, rounds
  // to 128 and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// The match is exact, case included. Callers must test for -1 before using the id as an index.
int paintId(const std::string& name) {
  for (int i = 0; i < kPaints; ++i)
    if (kPaintNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  void line(int number, const std::string& text) {
    number_ = number;
    std::istringstream words(text);
    std::string keyword;
    // Blank lines and lines whose first word starts with '#' are skipped. A '#' further on is no
    // comment: "paint red #FF0000 clip # note" counts five words after the keyword and is refused.
    if (!(words >> keyword) || keyword[0] == '#') return;
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (keyword == "paint")
      paint(fields);
    else if (keyword == "mix")
      mix(fields);
    else
      error("the line", fmt::format("'{}' is neither 'paint' nor 'mix'", eng::io::printable(keyword)));
  }

  MixTable finish() {
    std::vector<std::string> missing;
    for (int a = 0; a < kPaints; ++a)
      if (!read_[a][a]) missing.push_back(fmt::format("the paint {}", kPaintNames[static_cast<std::size_t>(a)]));
    // Starting at a + 1 names each absent pair once, since store() fills both orders together.
    for (int a = 0; a < kPaints; ++a)
      for (int b = a + 1; b < kPaints; ++b)
        if (!read_[a][b])
          missing.push_back(fmt::format("the mix of {} and {}", kPaintNames[static_cast<std::size_t>(a)], kPaintNames[static_cast<std::size_t>(b)]));
    out_.complete = missing.empty();
    if (!missing.empty()) {
      std::string list;
      for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
      eng::log::error("ColorCreator mixes '{}': the table is missing {}; the game cannot be played without it", file_, list);
    }
    // Moves the grid out, so this must be the last call on the reader.
    return std::move(out_);
  }

 private:
  void paint(const std::vector<std::string>& f) {
    if (f.size() != 3) {
      error("paint", fmt::format("expected a name, a colour and a clip, got {} words", f.size()));
      return;
    }
    const int id = paintId(f[0]);
    if (id < 0) {
      error("paint name", fmt::format("'{}' is not white, red, yellow or blue", eng::io::printable(f[0])));
      return;
    }
    // The diagonal cell stands for the paint itself, so it also tells whether the paint was given.
    if (read_[id][id]) {
      error("paint name", fmt::format("{} is already given", f[0]));
      return;
    }
    store(id, id, f[1], f[2]);
  }

  void mix(const std::vector<std::string>& f) {
    if (f.size() != 4) {
      error("mix", fmt::format("expected two paints, a colour and a clip, got {} words", f.size()));
      return;
    }
    const int a = paintId(f[0]), b = paintId(f[1]);
    for (int k : {0, 1})
      if ((k == 0 ? a : b) < 0) {
        error(k == 0 ? "first paint" : "second paint",
              fmt::format("'{}' is not white, red, yellow or blue", eng::io::printable(f[static_cast<std::size_t>(k)])));
        return;
      }
    if (a == b) {
      error("second paint", fmt::format("{} with itself stays {}; only two different paints mix", f[0], f[0]));
      return;
    }
    // Catches the pair in either order: after "white red", a line for "red white" is refused too.
    if (read_[a][b]) {
      error("mix", fmt::format("{} and {} are already mixed above", f[0], f[1]));
      return;
    }
    store(a, b, f[2], f[3]);
  }

  // Writes only after all checks pass, so a refused line leaves its cell free for a later one. The
  // new colour is compared with those accepted so far, which means that of two near-equal colours
  // the earlier line wins.
  void store(int a, int b, const std::string& colourText, const std::string& clip) {
    const std::optional<eng::Color> colour = parseHex(colourText);
    if (!colour) {
      error("colour", fmt::format("'{}' is not a colour written #RRGGBB", eng::io::printable(colourText)));
      return;
    }
    if (!plainClipName(clip)) {
      error("clip", fmt::format("'{}' is not a clip name", eng::io::printable(clip)));
      return;
    }
    // Two colours closer than this in every channel would be judged the same.
    for (int x = 0; x < kPaints; ++x)
      for (int y = x; y < kPaints; ++y)
        if (read_[x][y] && channelDistance(*colour, out_.mix[x][y].colour) < kMinDifference) {
          error("colour", fmt::format("{} is too close to {} ({}): every channel differs by less than {}", colourText,
                                      hexOf(out_.mix[x][y].colour), name(x, y), kMinDifference));
          return;
        }
    const NamedColour named{*colour, clip};
    // Both orders get the same entry, so it does not matter which paint is looked up first. For a
    // paint, a equals b and the two writes hit one cell.
    out_.mix[a][b] = named;
    out_.mix[b][a] = named;
    read_[a][b] = read_[b][a] = true;
  }

  static std::string name(int a, int b) {
    if (a == b) return std::string(kPaintNames[static_cast<std::size_t>(a)]);
    return fmt::format("{} with {}", kPaintNames[static_cast<std::size_t>(a)], kPaintNames[static_cast<std::size_t>(b)]);
  }

  void error(const char* field, const std::string& why) {
    eng::log::error("ColorCreator mixes '{}' line {}: {}: {}; the line is left out", file_, number_, field, why);
  }

  std::string file_;
  int number_ = 0;
  bool read_[kPaints][kPaints] = {};
  MixTable out_;
};

}  // namespace

// The largest gap over red, green and blue, alpha ignored: gaps of 0.05, 0.3 and 0 give 0.3. It is
// below a limit only when all three gaps are.
float channelDistance(eng::Color a, eng::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MixTable parseMixTable(std::string_view text, std::string_view file) {
  Reader reader(file);
  std::istringstream lines{std::string(text)};
  std::string line;
  // Skipped lines are counted too, so the number in a log message matches the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    reader.line(number, line);
  }
  return reader.finish();
}

MixTable loadMixTable(std::string_view file) {
  auto text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("ColorCreator: no table of mixes '{}', so the game cannot be played", file);
    return {};
  }
  return parseMixTable(*text, file);
}

}  // namespace ColorCreator

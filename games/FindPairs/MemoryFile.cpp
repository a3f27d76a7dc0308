/*
 * Turns the game's two text files into checked content: loadContent reads them, TableReader parses
 * places, levels, zooms and tuning, and parsePictures the card pictures. What cannot be used is
 * logged with its file and line and left out, so one mistake does not lose the rest. Levels are
 * only collected during reading and judged at the end by checkLevels, because places and zooms may
 * follow them in the file; each is tested with the layout swaps and the zoom that belong to its
 * position.
 */
#include "games/FindPairs/MemoryFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"
#include "games/FindPairs/LayoutSwaps.h"

namespace FindPairs {
namespace {

// Accepts ASCII letters, digits, '_' and '-', and '/' inside the name when `slashes` is set. A dot
// does not pass, so a name carries neither an extension nor a step up to a parent folder.
bool plainName(const std::string& s, bool slashes) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [slashes](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           (slashes && c == '/');
  });
}

/// Two cards of a level overlap when their rectangles share more than an outline.
bool overlap(eng::Vec2 a, eng::Vec2 b) {
  // The distance must fall short of the card size on both axes; the thousandth keeps cards laid
  // edge to edge from failing through float rounding.
  return std::abs(a.x - b.x) < kCardSize.x - 1e-3f && std::abs(a.y - b.y) < kCardSize.y - 1e-3f;
}

// Serves a single file: read() moves the result out at the end, so each parse makes a new reader.
class TableReader {
 public:
  explicit TableReader(std::string_view file) : file_(file) {}

  Content read(std::string_view text) {
    for (const std::string& l : eng::io::linesOf(text)) {
      // Counted before empty lines are skipped, so that they count in the line numbers of the
      // messages.
      ++line_;
      const std::vector<std::string> w = eng::io::wordsOf(l);
      if (w.empty()) continue;
      if (w[0] == "place") place(w);
      else if (w[0] == "levels") levelsLine(w);
      else if (w[0] == "zoom") zoom(w);
      else tuning(w);
    }
    checkLevels();
    return std::move(out_);
  }

 private:
  void fail(std::string_view field, const std::string& why, std::string_view leftOut = "the line is left out") {
    eng::log::error("Memory '{}' line {}: {}: {}; {}", file_, line_, field, why, leftOut);
  }

  // Both bounds are allowed. A refusal is logged here, so callers just return on an empty result.
  std::optional<float> ranged(const std::string& w, std::string_view field, float lo, float hi) {
    const std::optional<float> v = eng::io::decimal(w);
    if (!v) {
      fail(field, "'" + w + "' is not a number");
      return std::nullopt;
    }
    if (*v < lo || *v > hi) {
      fail(field, fmt::format("{} is outside {} to {}", w, lo, hi));
      return std::nullopt;
    }
    return v;
  }

  // The order of the lines matters: a place's index is its position among the accepted ones, so a
  // line left out moves all later places down by one.
  void place(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("place", "needs x and y");
    const auto x = ranged(w[1], "place x", -6, 6);
    if (!x) return;
    const auto y = ranged(w[2], "place y", -3.5f, 3.5f);
    if (!y) return;
    out_.places.push_back({*x, *y});
  }

  // Zooms belong to levels by position, the first accepted one to level 0, so a refused line hands
  // its level the next zoom.
  void zoom(const std::vector<std::string>& w) {
    if (w.size() != 4) return fail("zoom", "needs a size, x and y");
    const auto s = ranged(w[1], "zoom size", 0.3f, 2.5f);
    if (!s) return;
    const auto x = ranged(w[2], "zoom x", -kViewHalf.x, kViewHalf.x);
    if (!x) return;
    const auto y = ranged(w[3], "zoom y", -kViewHalf.y, kViewHalf.y);
    if (!y) return;
    out_.zooms.push_back({*s, eng::Vec3{*x, *y, 0}});
  }

  // Bad entries are dropped one by one: "levels 4 5 8" keeps 4 and 8 with their entry numbers 1
  // and 3 for later messages. Lines count from 1, so a levelsLine_ of 0 means that none has been
  // taken yet.
  void levelsLine(const std::vector<std::string>& w) {
    if (w.size() == 1) return fail("levels", "no level given");
    if (levelsLine_) return fail("levels", fmt::format("the levels are already given on line {}", levelsLine_));
    levelsLine_ = line_;
    for (std::size_t i = 1; i < w.size(); ++i) {
      const std::string field = fmt::format("levels entry {}", i);
      const std::optional<int> n = eng::io::integer(w[i]);
      if (!n) {
        fail(field, "'" + w[i] + "' is not a whole number", "that level is left out");
        continue;
      }
      if (*n < 2 || *n % 2 != 0) {
        fail(field, fmt::format("{} cards make no whole pairs (a level needs an even number, at least 2)", *n),
             "that level is left out");
        continue;
      }
      asked_.push_back({*n, i});
    }
  }

  // Receives every line that is not a place, levels or zoom line, unknown words included. A
  // refused value leaves the one already in the tuning, and a name given twice keeps the last
  // accepted value.
  void tuning(const std::vector<std::string>& w) {
    Tuning& t = out_.tuning;
    const std::string& key = w[0];
    auto one = [&](float lo, float hi) -> std::optional<float> {
      if (w.size() != 2) {
        fail(key, "needs one value");
        return std::nullopt;
      }
      return ranged(w[1], key, lo, hi);
    };
    auto two = [&](float lo, float hi) -> std::optional<eng::Vec2> {
      if (w.size() != 3) {
        fail(key, "needs two values");
        return std::nullopt;
      }
      const auto a = ranged(w[1], key + " x", lo, hi);
      if (!a) return std::nullopt;
      const auto b = ranged(w[2], key + " y", lo, hi);
      if (!b) return std::nullopt;
      return eng::Vec2{*a, *b};
    };
    if (key == "pointsPair" || key == "pointsLevel") {
      const auto v = one(0, 1000);
      // Points are read as decimals like the other values, so 10.5 gets past the range and has to
      // be refused here.
      if (v && *v != std::floor(*v)) return fail(key, "'" + w[1] + "' is not a whole number");
      if (v) (key == "pointsPair" ? t.pointsPair : t.pointsLevel) = static_cast<int>(*v);
    } else if (key == "waitTimeOnError") {
      if (const auto v = one(0.5f, 10)) t.waitTimeOnError = *v;  // long enough to look at both cards
    } else if (key == "zoomOutTime") {
      if (const auto v = one(0, 5)) t.zoomOutTime = *v;
    } else if (key == "flipRevealTime") {
      if (const auto v = one(0.05f, 3)) t.flipRevealTime = *v;
    } else if (key == "flipCoverTime") {
      if (const auto v = one(0.05f, 3)) t.flipCoverTime = *v;
    } else if (key == "aspectRatioRange") {
      const auto v = two(0.2f, 5);
      if (!v) return;
      // The rain's height is interpolated over this range: it must have a width to divide by.
      if (v->y - v->x < 0.05f)
        return fail(key, fmt::format("{} to {} is no range (the second must exceed the first by 0.05 at least)", v->x, v->y),
                    fmt::format("it stays {} to {}", t.aspectRatioRange.x, t.aspectRatioRange.y));
      t.aspectRatioRange = *v;
    } else if (key == "rainPosRange") {
      if (const auto v = two(-2000, 2000)) t.rainPosRange = *v;
    } else {
      fail("entry", "'" + key + "' is not place, levels, zoom or a tuning name (pointsPair, pointsLevel, waitTimeOnError, "
                    "zoomOutTime, flipRevealTime, flipCoverTime, aspectRatioRange, rainPosRange)");
    }
  }

  /// Each level, in order, as the game will deal it: its cards on places that exist, overlap no
  /// other card of the level, and lie on the screen at the level's zoom.
  void checkLevels() {
    const int places = static_cast<int>(out_.places.size());
    if (places == 0) eng::log::error("Memory '{}': no card place; there is no level to play", file_);
    else if (places < kPlacesForSwaps)
      eng::log::warn("Memory '{}': {} card places; the layout swaps of places 1 and 9 and of 1 and 13 need {} and are skipped",
                     file_, places, kPlacesForSwaps);
    // The messages below concern the levels line, while the counter still stands at the end of the
    // file.
    line_ = levelsLine_;
    for (const auto& [n, entry] : asked_) {
      const std::string field = fmt::format("levels entry {}", entry);
      if (n > places) {
        fail(field, fmt::format("{} cards but the table has {} places", n, places), "that level is left out");
        continue;
      }
      // Counts the levels accepted so far, not the entries. On 13 places, the entries 4, 20 and 8
      // make 8 the second level, tested with that level's swap and zoom.
      const std::size_t level = out_.levels.size();
      const std::vector<int> order = layoutOrder(places, static_cast<int>(level));
      const ConfigValues z = zoomFor(out_.zooms, level);
      std::string why;
      for (int i = 0; i < n && why.empty(); ++i) {
        const eng::Vec2 p = out_.places[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        for (int j = 0; j < i && why.empty(); ++j)
          if (overlap(p, out_.places[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])]))
            why = fmt::format("places {} and {} overlap", order[static_cast<std::size_t>(j)] + 1,
                              order[static_cast<std::size_t>(i)] + 1);
        // A place is scaled about the table's origin and then shifted: x 4 at size 0.5 with the
        // table at x 1 comes to 3. The card's half size shrinks by the same factor, and its outer
        // edges must stay within the view.
        const eng::Vec2 c{z.position.x + p.x * z.size, z.position.y + p.y * z.size};
        const eng::Vec2 half = kCardSize * (0.5f * z.size);
        if (std::abs(c.x) + half.x > kViewHalf.x || std::abs(c.y) + half.y > kViewHalf.y)
          why = fmt::format("place {} lies off the screen at the level's zoom", order[static_cast<std::size_t>(i)] + 1);
      }
      if (!why.empty()) {
        fail(field, fmt::format("{} cards as level {}: {}", n, level + 1, why), "that level is left out");
        continue;
      }
      out_.levels.push_back(n);
    }
    if (out_.levels.empty()) eng::log::error("Memory '{}': no level can be dealt", file_);
  }

  std::string file_;
  int line_ = 0;
  int levelsLine_ = 0;
  std::vector<std::pair<int, std::size_t>> asked_;  ///< cards, entry number
  Content out_;
};

}  // namespace

// Levels past the last zoom share it, as the controller leaves the table standing when
// configValues run out: with two zooms, level 5 gets the second. Without any, the result is size 1
// at the origin.
ConfigValues zoomFor(const std::vector<ConfigValues>& zooms, std::size_t level) {
  if (zooms.empty()) return {};
  return zooms[std::min(level, zooms.size() - 1)];
}

std::vector<NamedPicture> parsePictures(std::string_view text, std::string_view file) {
  std::vector<NamedPicture> out;
  int line = 0;
  for (const std::string& l : eng::io::linesOf(text)) {
    ++line;
    const std::vector<std::string> w = eng::io::wordsOf(l);
    if (w.empty()) continue;
    auto fail = [&](std::string_view field, const std::string& why) {
      eng::log::error("Memory '{}' line {}: {}: {}; the picture is left out", file, line, field, why);
    };
    if (w.size() != 3) {
      // Names the first word missing: one word lacks the sprite, two lack the narration, and four
      // or more run past the end.
      fail(w.size() < 3 ? (w.size() < 2 ? "sprite" : "narration") : "end",
           fmt::format("a picture is \"name sprite narration\", this line has {} words", w.size()));
      continue;
    }
    if (!plainName(w[0], false)) {
      fail("name", "'" + w[0] + "' is not a plain word");
      continue;
    }
    // The first picture of a name wins; a later one is dropped even if its sprite differs.
    if (std::any_of(out.begin(), out.end(), [&](const NamedPicture& p) { return p.name == w[0]; })) {
      fail("name", "'" + w[0] + "' is already a picture");
      continue;
    }
    // The form is tested first, so the lookup runs only for a plain path.
    if (!plainName(w[1], true) || !eng::resources::find("art/" + w[1] + ".svg")) {
      fail("sprite", "'" + w[1] + "' is no picture under assets/art");
      continue;
    }
    // Only the form of the clip name is checked, not whether such a clip exists.
    if (!plainName(w[2], false)) {
      fail("narration", "'" + w[2] + "' is not a clip name");
      continue;
    }
    out.push_back({w[0], {w[1], w[2]}});
  }
  if (out.empty()) eng::log::error("Memory '{}': no card picture; there is nothing to deal", file);
  return out;
}

Content parseTable(std::string_view text, std::string_view file) { return TableReader(file).read(text); }

// The table comes first because parseTable returns a whole Content that replaces `c`; pictures
// read before it would be lost. A file that cannot be read leaves its part at the defaults, and
// the caller still gets the other.
Content loadContent(std::string_view pictures, std::string_view table) {
  Content c;
  if (const std::optional<std::string> text = eng::resources::readText(table))
    c = parseTable(*text, table);
  else
    eng::log::error("Memory: no table file '{}'; there is no level to play", table);
  if (const std::optional<std::string> text = eng::resources::readText(pictures))
    c.pictures = parsePictures(*text, pictures);
  else
    eng::log::error("Memory: no pictures file '{}'; there is nothing to deal", pictures);
  return c;
}

}  // namespace FindPairs

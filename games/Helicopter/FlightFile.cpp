/*
 * Turns the flight's text into a FlightFile: the first word of each line picks a handler, which
 * checks the whole line before it stores anything, so a refused line leaves the result as it was.
 * One Reader holds the running line number and the result being built, and serves a single text.
 * Limits that compare two tunings wait until the last line is read. A file that cannot be read
 * gives the defaults with empty lists, which callers recognise by the missing buildings.
 */
#include "games/Helicopter/FlightFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Helicopter {
namespace {

// The name becomes part of a path, so slashes, dots and capitals are refused: "shop_2" passes,
// "Shop" and "a/b" do not. The empty test is needed because all_of is true for an empty string.
bool plainName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// One row per tuning, with both bounds included. Exactly one of `real` and `count` is set:
// tuning() writes through `count` whenever `real` is null, so a row with neither would go through
// a null member pointer.
struct Field {
  const char* name;
  float lo, hi;
  bool whole;
  float Tuning::*real;
  int Tuning::*count;
};

constexpr Field kFields[] = {
    {"playSpeed", 0.5f, 8, false, &Tuning::playSpeed, nullptr},
    {"countdownTimer", 0, 5, false, &Tuning::countdownTimer, nullptr},
    {"lowSpeed", 0.1f, 1, false, &Tuning::lowSpeed, nullptr},
    {"heliGravityScale", 0.05f, 3, false, &Tuning::heliGravityScale, nullptr},
    {"heliImpulseForce", 0, 6, false, &Tuning::heliImpulseForce, nullptr},
    {"heliNormalForce", 0, 40, false, &Tuning::heliNormalForce, nullptr},
    {"heliDamping", 0, 10, false, &Tuning::heliDamping, nullptr},
    {"heliTiltMax", 0, 45, false, &Tuning::heliTiltMax, nullptr},
    {"acrobaticTime", 0.2f, 3, false, &Tuning::acrobaticTime, nullptr},
    {"mountainLoop", 1, 9, true, nullptr, &Tuning::mountainLoop},
    {"maxBuildsInCam", 0, 8, true, nullptr, &Tuning::maxBuildsInCam},
    {"cardLow", -2.4f, 2.4f, false, &Tuning::cardLow, nullptr},
    {"cardHigh", -2.4f, 2.4f, false, &Tuning::cardHigh, nullptr},
    {"windmillSmall", 0.5f, 1, false, &Tuning::windmillSmall, nullptr},
    {"windmillLarge", 0.5f, 1, false, &Tuning::windmillLarge, nullptr},
};

class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  FlightFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before blank lines are skipped, so the number in the log matches the line in the
      // text.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
      if (words.empty()) continue;
      const std::string& kind = words[0];
      if (kind == "tuning") tuning(words);
      else if (kind == "building") building(words);
      else if (kind == "windmill") spot(words, out_.windmills);
      else if (kind == "card") spot(words, out_.cards);
      else if (kind == "tree") spot(words, out_.trees);
      else if (kind == "house") spot(words, out_.houses);
      else if (kind == "mountains") mountains(words);
      else fail("entry", "'" + kind + "' is not tuning, building, windmill, card, tree, house or mountains");
    }
    // The two ends of a range come on separate lines: cardLow 2.3 followed by cardHigh 2.4 is
    // valid, but checked at the first line it would fail against the default 2.2.
    checkTuning();
    if (out_.buildings.empty()) eng::log::error("Helicopter '{}': no building picture for the town", file_);
    // `out_` is a member, so without the move it would be copied; the reader is spent afterwards.
    return std::move(out_);
  }

 private:
  void fail(std::string_view field, const std::string& why) {
    eng::log::error("Helicopter '{}' line {}: {}: {}; the line is left out", file_, line_, field, why);
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields)) return fail("tuning", "'" + w[1] + "' is not a tuning of the flight");
    const std::string field = "tuning " + w[1];
    const std::optional<float> v = eng::io::decimal(w[2]);
    if (!v) return fail(field, "'" + w[2] + "' is not a number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", w[2], f->lo, f->hi));
    // 2.5 lies within mountainLoop's 1 to 9, and the cast below would quietly cut it to 2.
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    if (f->real) out_.tuning.*(f->real) = *v;
    else out_.tuning.*(f->count) = static_cast<int>(*v);
  }

  // Equal ends pass. One line alone can trip this: cardLow 2.3 with no cardHigh exceeds the
  // default 2.2, and both ends go back to -1.2 and 2.2.
  void checkTuning() {
    Tuning& t = out_.tuning;
    const Tuning standard;
    if (t.cardLow > t.cardHigh) {
      eng::log::error("Helicopter '{}': tuning cardLow {} is above cardHigh {}; both are left at {} and {}", file_, t.cardLow, t.cardHigh,
                      standard.cardLow, standard.cardHigh);
      t.cardLow = standard.cardLow;
      t.cardHigh = standard.cardHigh;
    }
    if (t.windmillSmall > t.windmillLarge) {
      eng::log::error("Helicopter '{}': tuning windmillSmall {} is above windmillLarge {}; both are left at {} and {}", file_,
                      t.windmillSmall, t.windmillLarge, standard.windmillSmall, standard.windmillLarge);
      t.windmillSmall = standard.windmillSmall;
      t.windmillLarge = standard.windmillLarge;
    }
  }

  void building(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("building", "needs the name of one picture");
    if (!plainName(w[1])) return fail("building", "'" + w[1] + "' is not a plain name (a to z, 0 to 9, _)");
    // The lookup needs the full path, the sprite name does not: "shop" is sought as
    // art/helicopter/shop.svg and stored as helicopter/shop.
    const std::string art = "art/helicopter/" + w[1] + ".svg";
    if (!eng::resources::find(art)) return fail("building", "'" + w[1] + "' has no picture assets/" + art);
    const std::string sprite = "helicopter/" + w[1];
    // The scene shuffles this list to make the first houses all different, which holds only while
    // no picture is in it twice.
    if (std::find(out_.buildings.begin(), out_.buildings.end(), sprite) != out_.buildings.end())
      return fail("building", "'" + w[1] + "' is already a building");
    out_.buildings.push_back(sprite);
  }

  std::optional<Spot> readSpot(const std::vector<std::string>& w) {
    const std::string& kind = w[0];
    if (w.size() != 3) {
      fail(kind, "needs a tile (A or B) and a place along it");
      return std::nullopt;
    }
    if (w[1] != "A" && w[1] != "B") {
      fail(kind + " tile", "'" + w[1] + "' is not A or B");
      return std::nullopt;
    }
    const std::optional<float> x = eng::io::decimal(w[2]);
    if (!x) {
      fail(kind + " place", "'" + w[2] + "' is not a number");
      return std::nullopt;
    }
    // A tile reaches 10 either side of its middle, so 9 leaves one unit free at each end; -9 and 9
    // pass, 9.5 does not.
    if (std::abs(*x) > kTileReach) {
      fail(kind + " place", fmt::format("{} is further than {} from the tile's middle", w[2], kTileReach));
      return std::nullopt;
    }
    return Spot{w[1] == "A" ? Tile::A : Tile::B, *x};
  }

  // File order is kept, and the scene uses the index, for instance to pick a tree's picture.
  void spot(const std::vector<std::string>& w, std::vector<Spot>& into) {
    if (const std::optional<Spot> s = readSpot(w)) into.push_back(*s);
  }

  // There is one place for the mountains, so the last valid line wins; with none, the default of
  // tile A at 5 stays.
  void mountains(const std::vector<std::string>& w) {
    if (const std::optional<Spot> s = readSpot(w)) out_.mountains = *s;
  }

  std::string file_;
  int line_ = 0;
  FlightFile out_;
};

}  // namespace

FlightFile parseFlight(std::string_view text, std::string_view file) { return Reader(file).read(text); }

FlightFile loadFlight(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Helicopter: no content file '{}'; the town has no building to show", file);
    return {};
  }
  return parseFlight(*text, file);
}

}  // namespace Helicopter

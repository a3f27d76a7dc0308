/*
 * Reads the walls and the tuning from a text file, one entry to a line. Each line goes to the
 * handler for its first word; a wall stays open to collect the spots below it and is stored when
 * the next wall line or the end of the text closes it. A bad line is logged and dropped while
 * reading goes on, so the caller gets whatever was good, possibly no wall at all.
 */
#include "games/Topos/WallFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Topos {
namespace {

// Lets through names such as "topos/pipes-2". A dot is not among the allowed characters, so
// "pipes.svg" is refused; wall() adds the extension itself.
bool plainSpriteName(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
  });
}

// Good for one read only: the result is moved out at the end, and the line count and open wall are
// not reset.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  WallFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before blank lines are skipped, so messages give the line's place in the text,
      // starting at 1.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
      if (words.empty()) continue;
      if (words[0] == "tuning") tuning(words);
      else if (words[0] == "wall") wall(words);
      else if (words[0] == "spot") spot(words);
      else fail("entry", "'" + words[0] + "' is not tuning, wall or spot");
    }
    // No further wall line follows the last wall, so it is stored here.
    closeWall();
    // Waits for the end because minSpawnTime and maxSpawnTime may come in either order.
    checkTuning();
    if (out_.walls.empty()) eng::log::error("Leak repair '{}': no wall with a spot to play", file_);
    return std::move(out_);
  }

 private:
  // Returns nothing, so a handler can log and leave in one statement.
  void fail(std::string_view field, const std::string& why, std::string_view leftOut = "the line is") {
    eng::log::error("Leak repair '{}' line {}: {}: {}; {} left out", file_, line_, field, why, leftOut);
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    const std::optional<float> v = eng::io::decimal(w[2]);
    struct Field {
      const char* name;
      float lo, hi;
      bool whole;
    };
    // Both limits are allowed values. A field marked whole also refuses fractions: 2.5 for
    // maxToposAtOnce lies within 1 to 10 but is still left out.
    static constexpr Field kFields[] = {{"maxSpawnTime", 0.5f, 30, false}, {"minSpawnTime", 0.2f, 30, false},
                                        {"reduceSpawnTime", 0, 5, false},  {"maxToposAtOnce", 1, 10, true},
                                        {"scoretoWin", 1, 50, true}};
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields)) return fail("tuning", "'" + w[1] + "' is not one of maxSpawnTime, minSpawnTime, reduceSpawnTime, maxToposAtOnce, scoretoWin");
    const std::string field = "tuning " + w[1];
    if (!v) return fail(field, "'" + w[2] + "' is not a number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", w[2], f->lo, f->hi));
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    Tuning& t = out_.tuning;
    const std::string name = w[1];
    // The last branch takes any name not tested before it, so a new row in kFields needs its own
    // branch here or its value would land in scoretoWin.
    if (name == "maxSpawnTime") t.maxSpawnTime = *v;
    else if (name == "minSpawnTime") t.minSpawnTime = *v;
    else if (name == "reduceSpawnTime") t.reduceSpawnTime = *v;
    else if (name == "maxToposAtOnce") t.maxToposAtOnce = static_cast<int>(*v);
    else t.scoretoWin = static_cast<int>(*v);
  }

  void checkTuning() {
    Tuning& t = out_.tuning;
    // Also catches a file that sets just one of the two and so crosses the other's default. A
    // minimum of 4 with a maximum of 3 becomes 3.
    if (t.minSpawnTime > t.maxSpawnTime) {
      eng::log::error("Leak repair '{}': tuning minSpawnTime {} is above maxSpawnTime {}; it becomes {}", file_, t.minSpawnTime,
                      t.maxSpawnTime, t.maxSpawnTime);
      t.minSpawnTime = t.maxSpawnTime;
    }
  }

  void wall(const std::vector<std::string>& w) {
    // The wall before this one is complete, even if this line turns out to be bad.
    closeWall();
    skipping_ = true;  // until the wall is known good, its spots go with it
    constexpr std::string_view kWithSpots = "the wall and its spots are";
    if (w.size() != 3) return fail("wall", "needs a name and a picture", kWithSpots);
    if (!plainSpriteName(w[2])) return fail("wall picture", "'" + w[2] + "' is not a sprite name under assets/art", kWithSpots);
    if (!eng::resources::find("art/" + w[2] + ".svg"))
      return fail("wall picture", "'" + w[2] + "' has no file assets/art/" + w[2] + ".svg", kWithSpots);
    skipping_ = false;
    current_ = Wall{w[1], w[2], {}};
    open_ = true;
  }

  void spot(const std::vector<std::string>& w) {
    // The wall's own line has already been reported, so its spots go without a message each.
    if (skipping_) return;
    if (!open_) return fail("spot", "comes before any wall it could belong to");
    if (w.size() != 3) return fail("spot", "needs x and y");
    const std::optional<float> x = eng::io::decimal(w[1]), y = eng::io::decimal(w[2]);
    if (!x) return fail("spot x", "'" + w[1] + "' is not a number");
    if (!y) return fail("spot y", "'" + w[2] + "' is not a number");
    if (std::abs(*x) > kSpotMaxX) return fail("spot x", fmt::format("{} is off the screen (-{} to {})", w[1], kSpotMaxX, kSpotMaxX));
    if (*y < kSpotMinY || *y > kSpotMaxY) return fail("spot y", fmt::format("{} leaves no room for the leak ({} to {})", w[2], kSpotMinY, kSpotMaxY));
    const eng::Vec2 p{*x, *y};
    // Compared with the spots accepted so far on this wall: of two that are too close the earlier
    // stays, and a refused spot blocks nobody. A distance of exactly kSpotSpacing is accepted.
    for (const eng::Vec2& q : current_.spots)
      if (eng::Vec2::distance(p, q) < kSpotSpacing)
        return fail("spot", fmt::format("{} {} is closer than {} to the spot {} {}", w[1], w[2], kSpotSpacing, q.x, q.y));
    current_.spots.push_back(p);
  }

  void closeWall() {
    if (!open_) return;
    // Cleared first, so closing again before the next good wall line does nothing, whether this
    // wall is stored or left out.
    open_ = false;
    if (current_.spots.empty()) {
      eng::log::error("Leak repair '{}': the wall '{}' has no spot and is left out", file_, current_.name);
      return;
    }
    // current_ is not read again until wall() has given it a whole new value.
    out_.walls.push_back(std::move(current_));
  }

  std::string file_;
  int line_ = 0;
  WallFile out_;
  Wall current_;
  // True while current_ collects spots and is not yet stored; never true together with skipping_.
  bool open_ = false;
  bool skipping_ = false;
};

}  // namespace

WallFile parseWalls(std::string_view text, std::string_view file) { return Reader(file).read(text); }

WallFile loadWalls(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Leak repair: no content file '{}'; there is no wall to play", file);
    // The result has no walls, which buildGame checks for before it builds the game.
    return {};
  }
  return parseWalls(*text, file);
}

}  // namespace Topos

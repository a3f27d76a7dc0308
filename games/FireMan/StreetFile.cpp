/*
 * Turns the street text into tuning values and streets, line by line. A refused line is logged and
 * left out while reading goes on, so one mistake doesn't cost the whole file. A street stays open
 * and gathers the spots below it until the next street line or the end of the text closes it.
 * Checks that need several values together wait until the last line, so tuning lines may stand
 * anywhere.
 */
#include "games/FireMan/StreetFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace FireMan {
namespace {

// The name is pasted between "art/" and ".svg", so it must not climb out of that folder:
// "fireman/street_1" passes, while "/x", "../x" and "x.svg" fail.
bool plainSpriteName(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
  });
}

/// A tuning line's name, its accepted range and where its value goes.
struct Field {
  const char* name;
  float lo, hi;
  bool whole;
  void (*set)(Tuning&, float);
};

// minSize stops at 0.19, just under OnFire::kFullScale of 0.2, so a new fire has to shrink before
// it can count as out.
constexpr Field kFields[] = {
    {"maxSpawnTime", 0.5f, 30, false, [](Tuning& t, float v) { t.maxSpawnTime = v; }},
    {"minSpawnTime", 0.2f, 30, false, [](Tuning& t, float v) { t.minSpawnTime = v; }},
    {"reduceSpawnTime", 0, 5, false, [](Tuning& t, float v) { t.reduceSpawnTime = v; }},
    {"maxToposAtOnce", 1, 10, true, [](Tuning& t, float v) { t.maxToposAtOnce = static_cast<int>(v); }},
    {"scoretoWin", 1, 50, true, [](Tuning& t, float v) { t.scoretoWin = static_cast<int>(v); }},
    {"fireReActivation", 0, 30, false, [](Tuning& t, float v) { t.fireReActivation = v; }},
    {"fireScaleRed", 0.0001f, 0.05f, false, [](Tuning& t, float v) { t.fireScaleRed = v; }},
    {"minSize", 0.001f, 0.19f, false, [](Tuning& t, float v) { t.minSize = v; }},
    {"hoseCap", -3.75f, 3.75f, false, [](Tuning& t, float v) { t.hoseCap = v; }},
};

// Holds the state of one reading; read() moves the result out at its end, so each text needs a new
// Reader.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  StreetFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before lines without words are skipped, so the numbers in the messages include
      // them.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
      if (words.empty()) continue;
      if (words[0] == "tuning") tuning(words);
      else if (words[0] == "street") street(words);
      else if (words[0] == "spot") spot(words);
      else fail("entry", "'" + words[0] + "' is not tuning, street or spot");
    }
    // The last street has no street line after it to close it. This must come before
    // checkTuning(), which looks only at closed streets and would miss its spots.
    closeStreet();
    checkTuning();
    if (out_.streets.empty()) eng::log::error("Firefighter '{}': no street with a spot to play", file_);
    return std::move(out_);
  }

 private:
  void fail(std::string_view field, const std::string& why, std::string_view leftOut = "the line is") {
    eng::log::error("Firefighter '{}' line {}: {}: {}; {} left out", file_, line_, field, why, leftOut);
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields)) return fail("tuning", "'" + w[1] + "' is not a tuning of this game");
    const std::string field = "tuning " + w[1];
    const std::optional<float> v = eng::io::decimal(w[2]);
    if (!v) return fail(field, "'" + w[2] + "' is not a number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", w[2], f->lo, f->hi));
    // The setters of whole fields cast to int, so 2.5 would silently become 2 if it got that far.
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    f->set(out_.tuning, *v);
  }

  // Repairs values that are each in range but don't fit together: with minSpawnTime 5 and
  // maxSpawnTime 3, the minimum becomes 3. The hose cap is measured against every street, since
  // the one to be played is picked later.
  void checkTuning() {
    Tuning& t = out_.tuning;
    if (t.minSpawnTime > t.maxSpawnTime) {
      eng::log::error("Firefighter '{}': tuning minSpawnTime {} is above maxSpawnTime {}; it becomes {}", file_, t.minSpawnTime,
                      t.maxSpawnTime, t.maxSpawnTime);
      t.minSpawnTime = t.maxSpawnTime;
    }
    // The water must reach the middle of the highest fire of every street.
    float highest = -1e9f;
    for (const Street& s : out_.streets)
      for (const StreetSpot& p : s.spots) highest = std::max(highest, p.at.y + kFireReach);
    if (!out_.streets.empty() && t.hoseCap < highest) {
      eng::log::error("Firefighter '{}': tuning hoseCap {} keeps the water below the highest fire; it becomes {}", file_, t.hoseCap,
                      highest);
      t.hoseCap = highest;
    }
  }

  void street(const std::vector<std::string>& w) {
    // The street before is finished first, so it is kept even when this line is refused, and
    // before current_ is overwritten.
    closeStreet();
    skipping_ = true;  // until the street is known good, its spots go with it
    constexpr std::string_view kWithSpots = "the street and its spots are";
    if (w.size() != 3) return fail("street", "needs a name and a picture", kWithSpots);
    if (!plainSpriteName(w[2])) return fail("street picture", "'" + w[2] + "' is not a sprite name under assets/art", kWithSpots);
    if (!eng::resources::find("art/" + w[2] + ".svg"))
      return fail("street picture", "'" + w[2] + "' has no file assets/art/" + w[2] + ".svg", kWithSpots);
    skipping_ = false;
    current_ = Street{w[1], w[2], {}};
    open_ = true;
  }

  void spot(const std::vector<std::string>& w) {
    // Tested before open_: the refused street's message already covers its spots, and otherwise
    // each would be logged again as having no street.
    if (skipping_) return;
    if (!open_) return fail("spot", "comes before any street it could belong to");
    if (w.size() != 4) return fail("spot", "needs x, y and who sits there instead of a fire (cat or nest)");
    const std::optional<float> x = eng::io::decimal(w[1]), y = eng::io::decimal(w[2]);
    if (!x) return fail("spot x", "'" + w[1] + "' is not a number");
    if (!y) return fail("spot y", "'" + w[2] + "' is not a number");
    if (std::abs(*x) > kSpotMaxX) return fail("spot x", fmt::format("{} is off the screen (-{} to {})", w[1], kSpotMaxX, kSpotMaxX));
    if (*y < kSpotMinY || *y > kSpotMaxY) return fail("spot y", fmt::format("{} leaves no room for the fire ({} to {})", w[2], kSpotMinY, kSpotMaxY));
    Decoy decoy = Decoy::Cat;
    if (w[3] == "nest") decoy = Decoy::Nest;
    else if (w[3] != "cat") return fail("spot decoy", "'" + w[3] + "' is not cat or nest");
    const eng::Vec2 p{*x, *y};
    // Only spots of the same street are compared, and the earlier one stays. A distance of exactly
    // kSpotSpacing is accepted.
    for (const StreetSpot& q : current_.spots)
      if (eng::Vec2::distance(p, q.at) < kSpotSpacing)
        return fail("spot", fmt::format("{} {} is closer than {} to the spot {} {}", w[1], w[2], kSpotSpacing, q.at.x, q.at.y));
    current_.spots.push_back({p, decoy});
  }

  // Does nothing when no street is open. Clearing open_ also keeps spot() from adding to current_
  // after it has been moved away.
  void closeStreet() {
    if (!open_) return;
    open_ = false;
    if (current_.spots.empty()) {
      eng::log::error("Firefighter '{}': the street '{}' has no spot and is left out", file_, current_.name);
      return;
    }
    out_.streets.push_back(std::move(current_));
  }

  std::string file_;
  int line_ = 0;
  StreetFile out_;
  Street current_;
  bool open_ = false;
  bool skipping_ = false;
};

}  // namespace

StreetFile parseStreets(std::string_view text, std::string_view file) { return Reader(file).read(text); }

// An unreadable file gives default tuning and no streets, which buildGame() refuses after setting
// up the camera.
StreetFile loadStreets(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Firefighter: no content file '{}'; there is no street to play", file);
    return {};
  }
  return parseStreets(*text, file);
}

}  // namespace FireMan

/*
 * Turns the text of the track file into tuning values and a list of tracks. loadTracks fetches the
 * text and parseTracks hands it to a Reader, which sends each line by its first word to tuning or
 * track. Those two store an entry only once it has passed their checks, and otherwise log it and
 * carry on with the next line. Rules between two tuning values wait until the last line has been
 * read.
 */
#include "games/Racing/TrackFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Racing {
namespace {

// The scenery name becomes part of a picture path, so slashes, dots and capitals are refused, as
// is an empty name.
bool plainName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  // Moves the result out at the end, so a Reader serves for one text only.
  TrackFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before empty lines are skipped, so that the number in the log matches the text.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
      if (words.empty()) continue;
      if (words[0] == "tuning") tuning(words);
      else if (words[0] == "track") track(words);
      else fail("entry", "'" + words[0] + "' is not tuning or track");
    }
    checkTuning();
    if (out_.tracks.empty()) eng::log::error("Racing '{}': no track to race on", file_);
    return std::move(out_);
  }

 private:
  void fail(std::string_view field, const std::string& why) {
    eng::log::error("Racing '{}' line {}: {}: {}; the line is left out", file_, line_, field, why);
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    struct Field {
      const char* name;
      float lo, hi;
      bool whole;
    };
    // Both ends of a range are allowed. A name given twice keeps the later value.
    static constexpr Field kFields[] = {{"playerSpeed", 0.2f, 5, false}, {"boostSpeed", 0.5f, 20, false},
                                        {"boostDuration", 0.1f, 5, false}, {"fadeTimer", 0.1f, 5, false},
                                        {"minValue", 0, 9, true},         {"maxValue", 1, 9, true}};
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields))
      return fail("tuning", "'" + w[1] + "' is not one of playerSpeed, boostSpeed, boostDuration, fadeTimer, minValue, maxValue");
    const std::string field = "tuning " + w[1];
    const std::optional<float> v = eng::io::decimal(w[2]);
    if (!v) return fail(field, "'" + w[2] + "' is not a number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", w[2], f->lo, f->hi));
    // 3.0 passes and 3.5 does not, so the casts to int below lose nothing.
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    Tuning& t = out_.tuning;
    const std::string& name = w[1];
    // The last branch takes whatever is left, so a name added to kFields needs its own branch here
    // or its value lands in maxValue.
    if (name == "playerSpeed") t.playerSpeed = *v;
    else if (name == "boostSpeed") t.boostSpeed = *v;
    else if (name == "boostDuration") t.boostDuration = *v;
    else if (name == "fadeTimer") t.fadeTimer = *v;
    else if (name == "minValue") t.minValue = static_cast<int>(*v);
    else t.maxValue = static_cast<int>(*v);
  }

  // Runs after all lines because the two values of a pair may come in either order, or only one
  // may be given. boostSpeed 3 with playerSpeed 4 passes both ranges but fails here. Both values
  // go back to the standard ones, since resetting one alone could still clash with the other.
  void checkTuning() {
    Tuning& t = out_.tuning;
    const Tuning standard;
    if (t.boostSpeed <= t.playerSpeed) {
      eng::log::error("Racing '{}': tuning boostSpeed {} is not above playerSpeed {}; both are left at {} and {}", file_, t.boostSpeed,
                      t.playerSpeed, standard.boostSpeed, standard.playerSpeed);
      t.boostSpeed = standard.boostSpeed;
      t.playerSpeed = standard.playerSpeed;
    }
    if (t.minValue >= t.maxValue) {
      eng::log::error("Racing '{}': tuning minValue {} is not below maxValue {}; both are left at {} and {}", file_, t.minValue, t.maxValue,
                      standard.minValue, standard.maxValue);
      t.minValue = standard.minValue;
      t.maxValue = standard.maxValue;
    }
  }

  void track(const std::vector<std::string>& w) {
    if (w.size() != 6) return fail("track", "needs a name, a scenery and the places of the two markers and the finish");
    if (!plainName(w[1])) return fail("track name", "'" + w[1] + "' is not a plain name (a to z, 0 to 9, _)");
    if (!plainName(w[2])) return fail("track scenery", "'" + w[2] + "' is not a plain name (a to z, 0 to 9, _)");
    // These are the same two pictures that buildCamera asks for, so a track with missing scenery
    // is dropped here, before it can be picked.
    for (const char* layer : {"_far", "_near"}) {
      const std::string art = "art/racing/" + w[2] + layer + ".svg";
      if (!eng::resources::find(art)) return fail("track scenery", "'" + w[2] + "' has no picture assets/" + art);
    }
    const char* names[] = {"track floor", "track drag", "track finish"};
    float at[3] = {};
    for (int i = 0; i < 3; ++i) {
      const std::optional<float> v = eng::io::decimal(w[static_cast<std::size_t>(3 + i)]);
      if (!v) return fail(names[i], "'" + w[static_cast<std::size_t>(3 + i)] + "' is not a number");
      at[i] = *v;
    }
    // Each place is measured from the one before, which keeps floor, drag and finish in driving
    // order. The finish is then the furthest, so it alone is held against kLongestTrack.
    if (at[0] < kFirstMarker) return fail(names[0], fmt::format("{} leaves less than {} units after the start", w[3], kFirstMarker));
    if (at[1] < at[0] + kMarkerGap) return fail(names[1], fmt::format("{} is less than {} units after the floor marker {}", w[4], kMarkerGap, w[3]));
    if (at[2] < at[1] + kMarkerGap) return fail(names[2], fmt::format("{} is less than {} units after the drag marker {}", w[5], kMarkerGap, w[4]));
    if (at[2] > kLongestTrack) return fail(names[2], fmt::format("{} is further than {} units", w[5], kLongestTrack));
    // The first track of a name stays and later ones are dropped.
    for (const Track& t : out_.tracks)
      if (t.name == w[1]) return fail("track name", "'" + w[1] + "' is already a track");
    out_.tracks.push_back(Track{w[1], w[2], at[0], at[1], at[2]});
  }

  std::string file_;
  int line_ = 0;
  TrackFile out_;
};

}  // namespace

TrackFile parseTracks(std::string_view text, std::string_view file) { return Reader(file).read(text); }

// A file that can't be read gives an empty track list, which buildGame answers with a bare camera
// and an error.
TrackFile loadTracks(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Racing: no content file '{}'; there is no track to race on", file);
    return {};
  }
  return parseTracks(*text, file);
}

}  // namespace Racing

/*
 * Turns the room's text into a RoomFile in one pass: loadRoom fetches the text, parseRoom hands it
 * to a Reader, and the Reader picks a handler for each line by its first word. A handler either
 * stores a whole entry in out_ or logs the reason and stores nothing. The check of dust against
 * minPartWin spans two lines that may come in either order, so it waits until the last line is
 * read. A Reader serves one text, because read() moves its result away.
 */
#include "games/TidyUp/RoomFile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace TidyUp {
namespace {

/// Positions must lie on the screen (with a little room for the wider screens' edges).
constexpr float kMaxX = 9, kMaxY = 4;

/// A toy's name: lower-case letters, digits and '_', so its pictures are plain file names.
bool plainName(const std::string& s) {
  // Emptiness is tested on its own, since all_of is true for an empty string.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  RoomFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before the skip below, so a line without words still moves the number on.
      ++line_;
      const std::vector<std::string> w = eng::io::wordsOf(line);
      if (w.empty()) continue;
      const std::string& kind = w[0];
      if (kind == "tuning") tuning(w);
      else if (kind == "toy") toy(w);
      else if (kind == "shelf") point(w, out_.shelfPlaces);
      else if (kind == "bucket") point(w, out_.bucketPlaces);
      else if (kind == "floor") point(w, out_.floorSpots);
      else if (kind == "broom") single(w, out_.broomAt, seenBroom_);
      else if (kind == "sweep") single(w, out_.sweepTo, seenSweep_);
      else if (kind == "screen") screen(w);
      else fail("entry", "'" + eng::io::printable(kind) + "' is not tuning, toy, shelf, bucket, floor, broom, sweep or screen");
    }
    checkTuning();
    // out_ is a member, so returning it without the move would copy every list.
    return std::move(out_);
  }

 private:
  // Returns nothing, so a handler can log and leave with one "return fail(...)". Call it before
  // storing anything, or the message would be untrue.
  void fail(std::string_view field, const std::string& why) {
    eng::log::error("Tidy up '{}' line {}: {}: {}; the line is left out", file_, line_, field, why);
  }

  std::optional<float> value(const std::string& field, const std::string& word, float lo, float hi) {
    const std::optional<float> v = eng::io::decimal(word);
    if (!v) {
      fail(field, "'" + eng::io::printable(word) + "' is not a number");
      return std::nullopt;
    }
    // Both limits are allowed: with 1 to 30, the values 1 and 30 pass and 30.5 is refused.
    if (*v < lo || *v > hi) {
      fail(field, fmt::format("{} is outside {} to {}", word, lo, hi));
      return std::nullopt;
    }
    return v;
  }

  // The caller must have checked that w reaches at + 1, as the words are indexed unchecked. A bad
  // x ends it, so a line with both numbers wrong logs only x.
  std::optional<eng::Vec2> position(const std::string& field, const std::vector<std::string>& w, std::size_t at) {
    const std::optional<float> x = value(field + " x", w[at], -kMaxX, kMaxX);
    if (!x) return std::nullopt;
    const std::optional<float> y = value(field + " y", w[at + 1], -kMaxY, kMaxY);
    if (!y) return std::nullopt;
    return eng::Vec2{*x, *y};
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    struct Field {
      const char* name;
      float lo, hi;
      bool whole;
    };
    // Zero toys is allowed and takes that kind out of playable(). minPartWin stops at 2999 so that
    // it can still lie below the largest dust, 3000.
    static constexpr Field kFields[] = {{"shelfToys", 0, 12, true},  {"bucketToys", 0, 8, true},  {"dust", 50, 3000, true},
                                        {"minPartWin", 1, 2999, true}, {"hintTime", 1, 30, false}, {"glideSeconds", 0, 2, false}};
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields))
      return fail("tuning", "'" + eng::io::printable(w[1]) + "' is not one of shelfToys, bucketToys, dust, minPartWin, hintTime, glideSeconds");
    const std::string field = "tuning " + w[1];
    const std::optional<float> v = value(field, w[2], f->lo, f->hi);
    if (!v) return;
    // bucketToys 2.5 lies within 0 to 8 but is refused here, as the cast below would quietly make
    // it 2.
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    Tuning& t = out_.tuning;
    const int whole = static_cast<int>(*v);
    // The last branch takes whatever name is left, which is glideSeconds only because kFields has
    // refused unknown names. A new field needs its own branch here as well as its row. A name
    // given again overwrites the earlier value.
    if (w[1] == "shelfToys") t.shelfToys = whole;
    else if (w[1] == "bucketToys") t.bucketToys = whole;
    else if (w[1] == "dust") t.dust = whole;
    else if (w[1] == "minPartWin") t.minPartWin = whole;
    else if (w[1] == "hintTime") t.hintTime = *v;
    else t.glideSeconds = *v;
  }

  // A floor that can never be swept clean enough, or is clean from the start, is no game.
  void checkTuning() {
    Tuning& t = out_.tuning;
    // A file giving only dust 80 fails, as minPartWin is 100 by default. Both values are then
    // reset, because putting back just minPartWin would leave the same clash.
    if (t.minPartWin < t.dust) return;
    const Tuning defaults;
    eng::log::error("Tidy up '{}': tuning minPartWin {} is not below dust {}, so the floor would be swept before the broom "
                    "touched it; both stay {} and {}",
                    file_, t.minPartWin, t.dust, defaults.minPartWin, defaults.dust);
    t.minPartWin = defaults.minPartWin;
    t.dust = defaults.dust;
  }

  void toy(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("toy", "needs a name and where it goes (shelf or bucket)");
    const std::string& name = w[1];
    if (!plainName(name)) return fail("toy name", "'" + eng::io::printable(name) + "' is not a plain name (a-z, 0-9, _)");
    // Names are unique across shelf and bucket together, since the picture paths don't tell the
    // two apart.
    if (std::any_of(out_.toys.begin(), out_.toys.end(), [&](const ToyKind& t) { return t.name == name; }))
      return fail("toy name", "'" + name + "' is there already");
    if (w[2] != "shelf" && w[2] != "bucket") return fail("toy place", "'" + eng::io::printable(w[2]) + "' is not shelf or bucket");
    const ToyKind toy{name, w[2] == "bucket"};
    // A toy "ball" needs both art/tidyup/toy_ball.svg and art/tidyup/outline_ball.svg. The return
    // leaves the whole handler, so the toy is stored only once both are found.
    for (const std::string& picture : {toy.picture(), toy.outline()})
      if (!eng::resources::find("art/" + picture + ".svg")) return fail("toy picture", "'" + name + "' has no file assets/art/" + picture + ".svg");
    out_.toys.push_back(toy);
  }

  // The entry's own word serves as the field name in the log, so shelf, bucket and floor share
  // this handler.
  void point(const std::vector<std::string>& w, std::vector<eng::Vec2>& into) {
    if (w.size() != 3) return fail(w[0], "needs x and y");
    if (const std::optional<eng::Vec2> p = position(w[0], w, 1)) into.push_back(*p);
  }

  void single(const std::vector<std::string>& w, eng::Vec2& into, bool& seen) {
    if (w.size() != 3) return fail(w[0], "needs x and y");
    if (seen) return fail(w[0], "is given twice; the first one holds");
    const std::optional<eng::Vec2> p = position(w[0], w, 1);
    if (!p) return;
    into = *p;
    // Set only after a good position, so a broken first line doesn't block a correct one further
    // down.
    seen = true;
  }

  void screen(const std::vector<std::string>& w) {
    if (w.size() != 6) return fail("screen", "needs a shape (width / height), a width and a height, and x and y");
    const std::optional<float> aspect = value("screen shape", w[1], 0.5f, 4);
    if (!aspect) return;
    const std::optional<float> width = value("screen width", w[2], 0.5f, 2 * kMaxX);
    if (!width) return;
    const std::optional<float> height = value("screen height", w[3], 0.2f, 2 * kMaxY);
    if (!height) return;
    const std::optional<eng::Vec2> at = position("screen", w, 4);
    if (!at) return;
    // The braces fill CameraValues by position (aspectRatio, size, pos), so reordering its members
    // would mix these up.
    out_.screens.push_back({*aspect, {*width, *height}, *at});
  }

  std::string file_;
  int line_ = 0;
  bool seenBroom_ = false, seenSweep_ = false;
  RoomFile out_;
};

}  // namespace

std::vector<ToyKind> RoomFile::toysOf(bool bucket) const {
  std::vector<ToyKind> out;
  for (const ToyKind& t : toys)
    if (t.bucket == bucket) out.push_back(t);
  return out;
}

// A kind counts only if it has a toy count above zero, a place and a toy of its own; shelf toys
// with only bucket places don't. A default RoomFile has empty lists, so it isn't playable.
bool RoomFile::playable() const {
  const bool shelf = tuning.shelfToys > 0 && !shelfPlaces.empty() && !toysOf(false).empty();
  const bool bucket = tuning.bucketToys > 0 && !bucketPlaces.empty() && !toysOf(true).empty();
  return (shelf || bucket) && !floorSpots.empty();
}

RoomFile parseRoom(std::string_view text, std::string_view file) { return Reader(file).read(text); }

std::optional<RoomFile> loadRoom(std::string_view resource) {
  if (!eng::resources::find(resource)) {
    eng::log::error("Tidy up: no content file '{}'", resource);
    return std::nullopt;
  }
  std::optional<std::string> text = eng::resources::readText(resource);  // says why when it cannot
  if (!text) return std::nullopt;
  // Broken lines don't make this fail: a text with no good line still gives a RoomFile with the
  // default tuning.
  return parseRoom(*text, resource);
}

}  // namespace TidyUp

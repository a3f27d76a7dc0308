/*
 * Turns the content text into a PaintFile. loadPaints reads the file and parsePaints gives its
 * text to a Reader, which sends each line to tuning or paint by its first word and checks the
 * whole at the end. A bad line is logged and skipped while reading goes on, so whatever was set
 * before it stands. A file that cannot be read gives the default tuning and no paints.
 */
#include "games/ShopList/PaintFile.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace ShopList {
namespace {

// The end check refuses leftovers: "4" gives 4, while "4x" and "4.5" give nothing, as does a
// number too large for an int.
std::optional<int> wholeNumber(const std::string& word) {
  int v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return v;
}

// The name becomes part of a path under art/, so a leading slash or ".." is refused along with
// other characters.
bool plainSpriteName(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
  });
}

// Unlike a sprite name, this may hold & and an apostrophe, but no slash.
bool clipName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' || c == '\'';
  });
}

// Seven characters leave exactly six digits after the #. Parsing stops at the first character that
// is not hexadecimal, so "#12G456" ends after 12 and the end check refuses it.
std::optional<eng::Color> hexColour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  unsigned v = 0;
  const auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return eng::Color::rgb(v);
}

// Holds the state of a single parse; read moves the result out, so each text needs a new Reader.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  PaintFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before empty lines are skipped, so the number in the log matches the file.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
      if (words.empty()) continue;
      if (words[0] == "tuning") tuning(words);
      else if (words[0] == "paint") paint(words);
      else fail("entry", "'" + words[0] + "' is not tuning or paint");
    }
    // Entries may come in any order, so max and slots are final only after the last line.
    checkTuning();
    for (int i = 0; i < kPaints; ++i)
      if (!out_.paints[static_cast<std::size_t>(i)].present)
        eng::log::error("Paint shop '{}': the paint {} has no entry; it is left off the shelf", file_, kPaintNames[static_cast<std::size_t>(i)]);
    return std::move(out_);
  }

 private:
  // Returns nothing, so a check can log and leave its method in one statement; callers do this
  // before changing out_.
  void fail(std::string_view field, const std::string& why) {
    eng::log::error("Paint shop '{}' line {}: {}: {}; the line is left out", file_, line_, field, why);
  }

  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    struct Field {
      const char* name;
      int lo, hi;
      // The member pointer lets one range check and one assignment serve every setting; a name
      // given twice keeps its last valid value.
      int ShopTuning::*value;
    };
    static constexpr Field kFields[] = {{"max", kMaxLow, kMaxHigh, &ShopTuning::max},
                                        {"lists", 1, kListsHigh, &ShopTuning::lists},
                                        {"slots", 3, kSlotsHigh, &ShopTuning::slots}};
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields)) return fail("tuning", "'" + w[1] + "' is not one of max, lists, slots");
    const std::string field = "tuning " + w[1];
    const std::optional<int> v = wholeNumber(w[2]);
    if (!v) return fail(field, "'" + w[2] + "' is not a whole number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", *v, f->lo, f->hi));
    out_.tuning.*(f->value) = *v;
  }

  void checkTuning() {
    ShopTuning& t = out_.tuning;
    // Three lines of at most max - 1 buckets: max 4 needs 9 places and max 5 needs 12, which
    // equals kSlotsHigh, so raising slots never passes the limit.
    const int needed = 3 * (t.max - 1);
    if (t.slots < needed) {
      eng::log::error("Paint shop '{}': tuning slots {} cannot hold a list of three lines of up to {} buckets; the cart gets {}", file_,
                      t.slots, t.max - 1, needed);
      t.slots = needed;
    }
  }

  void paint(const std::vector<std::string>& w) {
    if (w.size() != 5) return fail("paint", "needs a name, a bucket picture, a colour and a narration");
    const std::optional<Paint> p = paintNamed(w[1]);
    if (!p) return fail("paint name", "'" + w[1] + "' is not one of the ten paints (YELLOW ... DBLUE)");
    // Filled only after the last check, so a refused line leaves the paint absent and a later line
    // can still supply it.
    PaintEntry& e = out_.paints[static_cast<std::size_t>(*p)];
    if (e.present) return fail("paint name", "'" + w[1] + "' has an entry already");
    if (!plainSpriteName(w[2])) return fail("paint bucket", "'" + w[2] + "' is not a sprite name under assets/art");
    if (!eng::resources::find("art/" + w[2] + ".svg")) return fail("paint bucket", "'" + w[2] + "' has no file assets/art/" + w[2] + ".svg");
    // The cart counts a bucket by comparing pictures, so two paints sharing one would both be
    // counted for a single drop.
    for (const PaintEntry& other : out_.paints)
      if (other.present && other.bucket == w[2]) return fail("paint bucket", "'" + w[2] + "' is the bucket of another paint already");
    const std::optional<eng::Color> colour = hexColour(w[3]);
    if (!colour) return fail("paint colour", "'" + w[3] + "' is not a colour #RRGGBB");
    if (!clipName(w[4])) return fail("paint narration", "'" + w[4] + "' is not a clip name");
    e = PaintEntry{true, w[2], *colour, w[4]};
  }

  std::string file_;
  int line_ = 0;
  PaintFile out_;
};

}  // namespace

int PaintFile::count() const {
  return static_cast<int>(std::count_if(paints.begin(), paints.end(), [](const PaintEntry& e) { return e.present; }));
}

PaintFile parsePaints(std::string_view text, std::string_view file) { return Reader(file).read(text); }

PaintFile loadPaints(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Paint shop: no content file '{}'; there is no paint to sell", file);
    return {};
  }
  return parsePaints(*text, file);
}

}  // namespace ShopList

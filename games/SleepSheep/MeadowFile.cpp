/*
 * Turns the text of the content file into tuning values, meadows and sheep looks, keeping what
 * passes its checks and logging the rest. A Reader walks the lines once, picks a handler by the
 * first word and gathers the results in one MeadowFile, to which a handler adds only after its
 * line has passed. Single tuning values are checked against their limits at once, but the pushes
 * are compared with each other after the last line, because tuning lines may come in any order.
 * The result can still hold no meadow or no sheep, so callers have to cope with empty lists.
 */
#include "games/SleepSheep/MeadowFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"
#include "games/SleepSheep/SheepCourse.h"

namespace SleepSheep {
namespace {

// The name becomes part of a path, so only ASCII letters, digits, '_', '-' and '/' may appear in
// it. "sleepsheep/sheep/wool_a" passes; "wool_a.svg" does not, because of its dot, and the
// extension is added later anyway.
bool plainSpriteName(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
  });
}

// Good for one text only: read() moves the result out at its end, and the line count is not set
// back.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  MeadowFile read(std::string_view text) {
    for (const std::string& line : eng::io::linesOf(text)) {
      // Counted before the test for empty lines, so that these count too and the numbers in the
      // log start at 1.
      ++line_;
      const std::vector<std::string> words = eng::io::wordsOf(line);
      if (words.empty()) continue;
      if (words[0] == "tuning") tuning(words);
      else if (words[0] == "meadow") meadow(words);
      else if (words[0] == "sheep") sheep(words);
      else fail("entry", "'" + words[0] + "' is not tuning, meadow or sheep");
    }
    checkTuning();
    if (out_.meadows.empty()) eng::log::error("Sleepy sheep '{}': no meadow to play in", file_);
    if (out_.sheep.empty()) eng::log::warn("Sleepy sheep '{}': no sheep look; every run has the rig's own sheep", file_);
    return std::move(out_);
  }

 private:
  void fail(std::string_view field, const std::string& why) {
    eng::log::error("Sleepy sheep '{}' line {}: {}: {}; the line is left out", file_, line_, field, why);
  }

  // Stores the value straight away, so a name given twice keeps its last valid value. The limits
  // themselves are allowed: "tuning guideSeconds 0" is taken, while "tuning minforce 150.5" is
  // refused for not being whole.
  void tuning(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("tuning", "needs a name and a value");
    struct Field {
      const char* name;
      float lo, hi;
      bool whole;
    };
    // The limits of maxforce are one above those of minforce because maxforce is left out of the
    // draw: at 401 the strongest push is 400.
    static constexpr Field kFields[] = {{"lullabySeconds", 10, 180, false}, {"guideSeconds", 0, 10, false},
                                        {"minforce", 50, 400, true},        {"maxforce", 51, 401, true},
                                        {"firstforce", 50, 400, true},      {"jumpForce", 200, 700, true}};
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return w[1] == k.name; });
    if (f == std::end(kFields))
      return fail("tuning", "'" + w[1] + "' is not one of lullabySeconds, guideSeconds, minforce, maxforce, firstforce, jumpForce");
    const std::string field = "tuning " + w[1];
    const std::optional<float> v = eng::io::decimal(w[2]);
    if (!v) return fail(field, "'" + w[2] + "' is not a number");
    if (*v < f->lo || *v > f->hi) return fail(field, fmt::format("{} is outside {} to {}", w[2], f->lo, f->hi));
    if (f->whole && *v != std::floor(*v)) return fail(field, "'" + w[2] + "' is not a whole number");
    Tuning& t = out_.tuning;
    const int whole = static_cast<int>(*v);
    // The last branch takes whatever is left, which is jumpForce only because the table has
    // already turned unknown names away. A new entry in the table needs its own branch here, or
    // its value lands in jumpForce.
    if (w[1] == "lullabySeconds") t.lullabySeconds = *v;
    else if (w[1] == "guideSeconds") t.guideSeconds = *v;
    else if (w[1] == "minforce") t.minforce = whole;
    else if (w[1] == "maxforce") t.maxforce = whole;
    else if (w[1] == "firstforce") t.firstforce = whole;
    else t.jumpForce = whole;
  }

  // The pushes together: a range to draw from, the first run inside it, and every speed of it
  // leaving a child a moment to tap. Otherwise the sheep runs as it always has.
  void checkTuning() {
    Tuning& t = out_.tuning;
    const Tuning defaults;
    // Puts all four pushes back together, since they are only known to suit each other as a set;
    // the two times in seconds keep what the file gave. Each check returns after refusing, so one
    // reason is logged.
    auto refuse = [&](const std::string& why) {
      eng::log::error("Sleepy sheep '{}': tuning {}; the sheep runs with minforce {}, maxforce {}, firstforce {} and jumpForce {}",
                      file_, why, defaults.minforce, defaults.maxforce, defaults.firstforce, defaults.jumpForce);
      t.minforce = defaults.minforce;
      t.maxforce = defaults.maxforce;
      t.firstforce = defaults.firstforce;
      t.jumpForce = defaults.jumpForce;
    };
    if (t.maxforce <= t.minforce)
      return refuse(fmt::format("maxforce {} is not above minforce {} (it is left out of the draw)", t.maxforce, t.minforce));
    // The upper end is excluded, as in the draw: with 150 and 201 the first push may be 150 to
    // 200.
    if (t.firstforce < t.minforce || t.firstforce >= t.maxforce)
      return refuse(fmt::format("firstforce {} is outside minforce {} to maxforce {}", t.firstforce, t.minforce, t.maxforce));
    // The slowest sheep has the narrowest moment: it spends longest over the fence.
    const float window = course::windowSeconds(static_cast<float>(t.minforce), static_cast<float>(t.jumpForce));
    if (window < course::kMinWindow)
      return refuse(fmt::format("jumpForce {} with minforce {} leaves {:.2f} s to tap, under {} s", t.jumpForce, t.minforce,
                                window, course::kMinWindow));
  }

  // True when the name is still free. A repeated name is logged and refused, so the first entry
  // keeps it.
  bool named(const std::string& kind, const std::string& name, const std::vector<std::string>& taken) {
    if (std::find(taken.begin(), taken.end(), name) == taken.end()) return true;
    fail(kind, "the name '" + name + "' is taken already");
    return false;
  }

  // Checks the form of the name before building a path from it, then that the picture exists.
  bool sprite(const std::string& field, const std::string& s) {
    if (!plainSpriteName(s)) {
      fail(field, "'" + s + "' is not a sprite name under assets/art");
      return false;
    }
    if (!eng::resources::find("art/" + s + ".svg")) {
      fail(field, "'" + s + "' has no file assets/art/" + s + ".svg");
      return false;
    }
    return true;
  }

  void meadow(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("meadow", "needs a name and a picture");
    std::vector<std::string> names;
    for (const Meadow& m : out_.meadows) names.push_back(m.name);
    // The second check is skipped when the first fails, so a line is logged once at most.
    if (!named("meadow", w[1], names) || !sprite("meadow picture", w[2])) return;
    out_.meadows.push_back({w[1], w[2]});
  }

  // The name is checked through the pictures it leads to: "dark" needs
  // art/sleepsheep/sheep/wool_dark.svg and the same for tail, head and ear. The look is added only
  // when all four are there, so no sheep comes out with a part missing.
  void sheep(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("sheep", "needs a name and nothing more");
    std::vector<std::string> names;
    for (const SheepLook& s : out_.sheep) names.push_back(s.name);
    if (!named("sheep", w[1], names)) return;
    const SheepLook look{w[1]};
    for (const char* part : {"wool", "tail", "head", "ear"})
      if (!sprite(std::string("sheep ") + part, look.sprite(part))) return;
    out_.sheep.push_back(look);
  }

  std::string file_;
  int line_ = 0;
  // Starts with the default tuning, so a setting the file does not mention keeps its default.
  MeadowFile out_;
};

}  // namespace

MeadowFile parseMeadows(std::string_view text, std::string_view file) { return Reader(file).read(text); }

// A file that cannot be read gives the default tuning and empty lists.
MeadowFile loadMeadows(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Sleepy sheep: no content file '{}'; there is no meadow to play in", file);
    return {};
  }
  return parseMeadows(*text, file);
}

}  // namespace SleepSheep

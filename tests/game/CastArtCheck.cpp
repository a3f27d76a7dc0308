/*
 * Checks character rigs and their SVG pictures for mistakes and returns them as a list of readable
 * messages, empty when nothing was found. A rig goes through RigChecker, which reads the parts
 * first and then uses what it gathered about them to judge the animations. The SVG checks work on
 * the text with regular expressions, not an XML parser; the two that deal with colours share one
 * walk over the paints. Colours are brought to upper-case #RRGGBB on both sides, in the palette
 * table and in the pictures, so that they can be compared as plain strings. Problems are collected
 * rather than thrown, so one run can report several.
 */
#include "tests/game/CastArtCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>

namespace castcheck {
namespace {

using nlohmann::json;

// The size is tested before the elements, so indexing stays within the array.
bool isVec2(const json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

// Brings a hex colour to the one form the sets compare: "#fa0" becomes "#FA0" and then "#FFAA00".
// Any text of four characters would be doubled like this, so callers pass only what has matched a
// hex pattern.
std::string upperHex(std::string s) {
  // toupper is undefined for negative values other than EOF, and char may be signed, hence the
  // step through unsigned char.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s.size() == 4) s = {'#', s[1], s[1], s[2], s[2], s[3], s[3]};
  return s;
}

// The width and height of an SVG's root element, or nothing when they cannot be read.
std::optional<std::pair<double, double>> svgSize(const std::filesystem::path& file) {
  // Width has to come before height in the tag, and each may end in px. Other units do not match,
  // so such a file counts as having no readable size.
  static const std::regex size(R"~(<svg\b[^>]*\bwidth\s*=\s*"([0-9.]+)(?:px)?"[^>]*\bheight\s*=\s*"([0-9.]+)(?:px)?")~");
  // A file that cannot be opened leaves the text empty, which then fails the search and gives
  // nullopt like any other unreadable size.
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  std::smatch m;
  if (!std::regex_search(text, m, size)) return std::nullopt;
  return std::make_pair(std::stod(m[1]), std::stod(m[2]));
}

// Accepts relative names with forward slashes, such as "build/plane/wing", since the name is
// appended to the art folder. Empty names, a leading slash and backslashes are turned down.
bool safeSpriteName(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find('\\') != std::string::npos) return false;
  // Compared component by component, so "a/../b" is refused while a name that merely contains two
  // dots, such as "a..b", is not.
  for (const auto& piece : std::filesystem::path(s)) {
    if (piece == "..") return false;
  }
  return true;
}

// Checks one rig in one run. It keeps a reference to the JSON, which must outlive it, and its maps
// and problem list start empty and only grow, so each rig needs a checker of its own.
class RigChecker {
 public:
  RigChecker(const json& rig, std::string where, std::filesystem::path artRoot)
      : rig_(rig), where_(std::move(where)), artRoot_(std::move(artRoot)) {}

  // The parts must be checked first: that pass fills the maps by which the animations recognise
  // part names and rest sprites.
  Problems run(const std::vector<std::string>& required) {
    // The checks below look fields up by key, which works only on an object, so nothing more can
    // be said about anything else.
    if (!rig_.is_object()) {
      add("not a JSON object");
      return problems_;
    }
    if (!rig_.contains("name") || !rig_["name"].is_string()) add("'name' missing or not a string");
    // On a const json, operator[] needs the key to exist, so contains comes first here and
    // throughout. Numbers compare by value, so 100.0 passes as well as 100.
    if (!rig_.contains("pixelsPerUnit") || rig_["pixelsPerUnit"] != 100) add("'pixelsPerUnit' is not 100");
    checkParts();
    checkAnimations(required);
    return problems_;
  }

 private:
  // The format string is checked against its arguments at compile time. Each message begins with
  // where_, so lists from several rigs can be joined and still be told apart.
  template <typename... Args>
  void add(fmt::format_string<Args...> f, Args&&... args) {
    problems_.push_back(where_ + ": " + fmt::format(f, std::forward<Args>(args)...));
  }

  // Returns the sprite's name when it is a well-formed name of an existing file.
  std::string checkSprite(const json& s, const std::string& field) {
    if (!s.is_string()) {
      add("{}: sprite is not a string", field);
      return {};
    }
    const auto name = s.get<std::string>();
    if (!safeSpriteName(name)) {
      add("{}: sprite '{}' is not a plain path under the art folder", field, name);
      return {};
    }
    // With an error code the query returns false instead of throwing, so a path that cannot be
    // examined is reported like a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(artRoot_ / (name + ".svg"), ec)) {
      add("{}: sprite file '{}.svg' does not exist", field, name);
      return {};
    }
    return name;
  }

  // A swapped-in picture must have the size of the part's own, or the pivot lands elsewhere and the face jumps.
  void checkSwapSize(const std::string& part, const std::string& swap, const std::string& field) {
    // Stays silent when either picture is unusable or the part is unknown, because those problems
    // are reported elsewhere and would only be repeated here.
    const auto rest = restSprite_.find(part);
    if (swap.empty() || rest == restSprite_.end() || rest->second.empty()) return;
    const auto a = svgSize(artRoot_ / (rest->second + ".svg"));
    const auto b = svgSize(artRoot_ / (swap + ".svg"));
    // Sizes are compared only when both could be read. A 200x100 swap for a 200x120 sprite is
    // reported, with both sizes in the message.
    if (a && b && *a != *b) {
      add("{}: '{}' is {}x{} but the part's sprite '{}' is {}x{}; a swap must match its size", field, swap, b->first,
          b->second, rest->second, a->first, a->second);
    }
  }

  void checkParts() {
    // A missing field becomes a null value, which then fails the array test, so absent and wrongly
    // typed lists share one message. The reference keeps the temporary alive to the end of the
    // function.
    const json& parts = rig_.contains("parts") ? rig_["parts"] : json();
    if (!parts.is_array() || parts.empty()) {
      add("'parts' missing or empty");
      return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const json& p = parts[i];
      const std::string field = fmt::format("part {}", i);
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        add("{}: no name", field);
        // Without a name there is no key to file the part under and no label for further messages,
        // so the rest of its fields are passed over.
        continue;
      }
      const auto name = p["name"].get<std::string>();
      const std::string label = fmt::format("part '{}'", name);
      // Each name starts with an empty parent, meaning a root part. emplace does not insert a
      // second time, and that refusal is how a repeated name is noticed.
      if (!parent_.emplace(name, "").second) add("{}: name used twice", label);
      declared_.emplace(name, i);
      // A missing sprite arrives as null and is reported as not being a string. An unusable one is
      // stored as "", which later tells checkSwapSize to leave it alone.
      restSprite_[name] = checkSprite(p.value("sprite", json()), label);
      for (const char* key : {"position", "scale", "pivot"}) {
        if (!p.contains(key) || !isVec2(p[key])) add("{}: '{}' is not [x, y]", label, key);
      }
      if (!p.contains("rotation") || !p["rotation"].is_number()) add("{}: 'rotation' is not a number", label);
      if (!p.contains("order") || !p["order"].is_number_integer()) add("{}: 'order' is not an integer", label);
      // A root part must say so with null; leaving the field out is an error.
      if (!p.contains("parent") || !(p["parent"].is_null() || p["parent"].is_string())) {
        add("{}: 'parent' is neither null nor a part name", label);
      } else if (p["parent"].is_string()) {
        parent_[name] = p["parent"].get<std::string>();
      }
    }
    // A second pass, because only now are all names known. During the first, a parent listed
    // further down could not be told from one that does not exist.
    for (const auto& [name, parent] : parent_) {
      if (parent.empty()) continue;
      // For a parent that exists, the positions in the list decide: parents come before their
      // children. Equal positions fail as well, which catches a part naming itself.
      if (!parent_.count(parent)) {
        add("part '{}': parent '{}' does not exist", name, parent);
      } else if (declared_[parent] >= declared_[name]) {
        add("part '{}': parent '{}' is listed after it", name, parent);
      }
    }
    // Follows the parents upwards from every part. Among 3 parts a chain without a cycle reaches
    // the root in at most 3 steps, so a fourth step proves a cycle. Parts that merely hang below a
    // cycle are reported too.
    for (const auto& [name, unused] : parent_) {
      std::string at = name;
      std::size_t steps = 0;
      while (!at.empty() && parent_.count(at) && steps <= parent_.size()) {
        at = parent_[at];
        ++steps;
      }
      if (steps > parent_.size()) add("part '{}': its parents form a cycle", name);
    }
  }

  // Checks the keys of one channel of one part. The caller has already limited the channel to
  // position, rotation, scale or sprite, so the tests below need no case for others.
  void checkKeys(const std::string& anim, const std::string& part, const std::string& channel, const json& keys,
                 double duration, bool loop) {
    const std::string label = fmt::format("animation '{}': part '{}' {}", anim, part, channel);
    if (!keys.is_array() || keys.empty()) {
      add("{}: no keys", label);
      return;
    }
    // Below any permitted time, so a first key at 0 counts as coming after it.
    double last = -1;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const json& key = keys[k];
      if (!key.is_object() || !key.contains("time") || !key["time"].is_number() || !key.contains("value")) {
        add("{} key {}: needs a numeric 'time' and a 'value'", label, k);
        continue;
      }
      const double t = key["time"].get<double>();
      // The tiny allowance lets a key meant to sit exactly on the end pass despite rounding in
      // decimal fractions.
      if (t < 0 || t > duration + 1e-9) add("{} key {}: time {} outside 0 to duration {}", label, k, t, duration);
      // Times must strictly increase, so two keys at the same moment are reported. The comparison
      // is with the key just before, even if that one was itself out of place.
      if (t <= last) add("{} key {}: time {} does not come after {}", label, k, t, last);
      last = t;
      const json& v = key["value"];
      if (channel == "rotation" && !v.is_number()) add("{} key {}: value is not a number", label, k);
      if ((channel == "position" || channel == "scale") && !isVec2(v)) add("{} key {}: value is not [x, y]", label, k);
      if (channel == "sprite") {
        const std::string field = fmt::format("{} key {}", label, k);
        // checkSprite reports a bad name and returns "", and checkSwapSize ignores an empty name,
        // so one bad sprite yields one message.
        checkSwapSize(part, checkSprite(v, field), field);
      }
      // The curve is optional. A value that is not a string equals none of the three names, so it
      // is reported too, and dump can print it whatever its type.
      if (key.contains("curve")) {
        const json& c = key["curve"];
        if (!(c == "linear" || c == "smooth" || c == "step")) add("{} key {}: unknown curve {}", label, k, c.dump());
      }
    }
    // A wheel that turns round once a loop ends where it starts, a whole turn on.
    const bool wholeTurns = channel == "rotation" && keys.front().contains("value") && keys.back().contains("value") &&
                            keys.front()["value"].is_number() && keys.back()["value"].is_number() &&
                            std::abs(std::remainder(keys.back()["value"].get<double>() - keys.front()["value"].get<double>(), 360.0)) < 1e-6;
    // Sprites are exempt, as a swap may end on another picture. For rotation, 0 to 360 or 0 to
    // -720 leaves a remainder of 0 and passes, while 0 to 350 leaves -10 and is reported. Keys
    // without a value were already reported above.
    if (loop && channel != "sprite" && keys.front().contains("value") && keys.back().contains("value") && !wholeTurns &&
        !sameValue(keys.front()["value"], keys.back()["value"])) {
      add("{}: a looping animation must end where it starts (first {} last {})", label, keys.front()["value"].dump(),
          keys.back()["value"].dump());
    }
  }

  // Numbers may differ by less than a millionth, and pairs are compared one coordinate at a time
  // by the same rule. Anything else must be exactly equal.
  static bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (isVec2(a) && isVec2(b)) return sameValue(a[0], b[0]) && sameValue(a[1], b[1]);
    return a == b;
  }

  void checkAnimation(const std::string& name, const json& a) {
    const std::string label = fmt::format("animation '{}'", name);
    if (!a.is_object()) {
      add("{}: not an object", label);
      return;
    }
    const bool hasDuration = a.contains("duration") && a["duration"].is_number() && a["duration"].get<double>() > 0;
    if (!hasDuration) add("{}: 'duration' is not a positive number", label);
    // With no usable duration the end is taken as 0, so keys and events later than that are
    // reported as outside it as well.
    const double duration = hasDuration ? a["duration"].get<double>() : 0;
    if (!a.contains("loop") || !a["loop"].is_boolean()) add("{}: 'loop' is not true or false", label);
    const bool loop = a.value("loop", false);
    const json& timelines = a.contains("timelines") ? a["timelines"] : json();
    if (!timelines.is_object() || timelines.empty()) add("{}: 'timelines' missing or empty", label);
    if (timelines.is_object()) {
      for (const auto& [part, channels] : timelines.items()) {
        // An unknown part is reported, but its channels are still checked, so mistakes in its keys
        // show up in the same run.
        if (!parent_.count(part)) add("{}: timeline for unknown part '{}'", label, part);
        if (!channels.is_object()) continue;
        for (const auto& [channel, keys] : channels.items()) {
          if (channel != "position" && channel != "rotation" && channel != "scale" && channel != "sprite") {
            add("{}: part '{}' has unknown channel '{}'", label, part, channel);
            continue;
          }
          checkKeys(name, part, channel, keys, duration, loop);
        }
      }
    }
    // The list is required even when there is nothing to put in it: a missing one turns to null
    // and is reported, while an empty one is accepted for a looping animation.
    const json& events = a.contains("events") ? a["events"] : json();
    if (!events.is_array()) {
      add("{}: 'events' is not a list", label);
      return;
    }
    for (std::size_t e = 0; e < events.size(); ++e) {
      const json& ev = events[e];
      if (!ev.is_object() || !ev.contains("name") || !ev["name"].is_string() || ev["name"].get<std::string>().empty() ||
          !ev.contains("time") || !ev["time"].is_number()) {
        add("{} event {}: needs a 'name' and a numeric 'time'", label, e);
        continue;
      }
      const double t = ev["time"].get<double>();
      // Events need only lie within the animation. Unlike keys, they may come in any order or
      // share a time.
      if (t < 0 || t > duration + 1e-9) add("{} event '{}': time {} outside 0 to duration {}", label, ev["name"].get<std::string>(), t, duration);
    }
    // An animation that plays once must name at least one event. A looping one may have none.
    if (!loop && events.empty()) add("{}: plays once but names no event for sound hooks", label);
  }

  void checkAnimations(const std::vector<std::string>& required) {
    const json& anims = rig_.contains("animations") ? rig_["animations"] : json();
    if (!anims.is_object()) {
      add("'animations' missing");
      return;
    }
    // Required animations are looked up by name only; their contents are checked in the loop
    // below, which also covers animations nobody asked for.
    for (const auto& r : required) {
      if (!anims.contains(r)) add("animation '{}' is missing", r);
    }
    for (const auto& [name, a] : anims.items()) checkAnimation(name, a);
  }

  const json& rig_;
  std::string where_;
  std::filesystem::path artRoot_;
  std::map<std::string, std::string> parent_;  // part -> parent ("" for a root part)
  std::map<std::string, std::size_t> declared_;  // part -> its index in "parts"
  std::map<std::string, std::string> restSprite_;  // part -> its rest sprite ("" when unusable)
  Problems problems_;
};

}  // namespace

// Reads rows such as "| Keld | #ff8800 | #222222 |" into "Keld" with {"#FF8800", "#222222"}. The
// name must be letters only and every other cell a six-digit colour, so headings, separator rows
// and prose fall through.
std::map<std::string, std::vector<std::string>> readPaletteTable(const std::string& markdown) {
  static const std::regex row(R"~(^\|\s*([A-Za-z]+)\s*((?:\|\s*#[0-9A-Fa-f]{6}\s*)+)\|\s*$)~");
  static const std::regex cell(R"~(#[0-9A-Fa-f]{6})~");
  std::map<std::string, std::vector<std::string>> table;
  std::istringstream in(markdown);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, m, row)) continue;
    // The matches below point into this string, so the cells are copied into a variable that lives
    // through the whole loop.
    const std::string cells = m[2];
    std::vector<std::string> colours;
    for (auto it = std::sregex_iterator(cells.begin(), cells.end(), cell); it != std::sregex_iterator(); ++it)
      colours.push_back(upperHex(it->str()));
    // A name that appears again replaces the colours read before it.
    table[m[1]] = colours;
  }
  return table;
}

Problems checkRig(const nlohmann::json& rig, const std::string& where, const std::filesystem::path& artRoot,
                  const std::vector<std::string>& required) {
  return RigChecker(rig, where, artRoot).run(required);
}

namespace {

// Calls paint(property, value) for every colour an SVG paints with, in attributes and in style text;
// the value is trimmed, and a colour in hex is given as upper-case #RRGGBB.
template <typename Paint>
void forEachPaint(const std::string& svg, Paint paint) {
  // The character in front of the property must be a space, a quote or a semicolon, or there is
  // none. That keeps "color" from matching inside "stop-color", which would report one paint under
  // two names.
  static const std::regex attr(R"~((?:^|[\s"';])(fill|stroke|stop-color|flood-color|color)\s*=\s*(?:"([^"]*)"|'([^']*)'))~");
  static const std::regex style(R"~((?:^|[\s"';])(fill|stroke|stop-color|flood-color|color)\s*:\s*([^;"'}]+))~");
  static const std::regex hex(R"~(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3})~");
  auto found = [&](const std::string& property, std::string value) {
    // A value of nothing but blanks becomes empty: the first erase removes it all, and in the
    // second npos + 1 wraps round to 0.
    value.erase(0, value.find_first_not_of(" \t\n"));
    value.erase(value.find_last_not_of(" \t\n") + 1);
    paint(property, std::regex_match(value, hex) ? upperHex(value) : value);
  };
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), attr); it != std::sregex_iterator(); ++it) {
    // Only one of the two groups takes part in a match, depending on whether the attribute used
    // double or single quotes.
    found((*it)[1], (*it)[2].matched ? (*it)[2].str() : (*it)[3].str());
  }
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), style); it != std::sregex_iterator(); ++it) {
    found((*it)[1], (*it)[2]);
  }
}

// True for the #RRGGBB form forEachPaint gives every hex colour.
bool isHexColour(const std::string& v) {
  return v.size() == 7 && v[0] == '#' &&
         std::all_of(v.begin() + 1, v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Expects the allowed colours as upper-case #RRGGBB, the form readPaletteTable gives; lower-case
// entries would match nothing.
Problems checkSvgColours(const std::string& svg, const std::string& where, const std::set<std::string>& allowed) {
  Problems problems;
  std::set<std::string> reported;
  forEachPaint(svg, [&](const std::string& property, const std::string& value) {
    // "none" paints nothing and is passed over. Each pair of property and value is reported once,
    // so a wrong fill used on fifty shapes gives one message, while the same colour as a stroke
    // gives another.
    if (value == "none" || !reported.insert(property + "=" + value).second) return;
    if (!isHexColour(value)) {
      problems.push_back(fmt::format("{}: {} '{}' is not a #RRGGBB palette colour", where, property, value));
    } else if (!allowed.count(value)) {
      problems.push_back(fmt::format("{}: {} {} is not in the character's palette", where, property, value));
    }
  });
  return problems;
}

// Collects the hex colours alone. Words such as "none" or a named colour are left out, and "#abc"
// and "#AABBCC" count as one.
std::set<std::string> coloursUsed(const std::string& svg) {
  std::set<std::string> used;
  forEachPaint(svg, [&](const std::string&, const std::string& value) {
    if (isHexColour(value)) used.insert(value);
  });
  return used;
}

// A text search for things the rasteriser leaves out, so that they fail here instead of vanishing
// from the picture. Every occurrence is listed, without folding repeats.
Problems checkSvgSubset(const std::string& svg, const std::string& where) {
  static const std::regex element(
      R"~(<\s*(linearGradient|radialGradient|pattern|filter|mask|clipPath|text|tspan|textPath|image|use|style|foreignObject)\b)~");
  // The name must follow a blank or start the text, so an attribute that only ends in one of these
  // words, such as "data-class", is not caught.
  static const std::regex attribute(R"~((?:^|\s)(clip-path|mask|filter|class)\s*=)~");
  // Asks for width before height, the same order svgSize reads them in.
  static const std::regex root(R"~(<svg\b[^>]*\bwidth\s*=\s*"[0-9.]+(px)?"[^>]*\bheight\s*=\s*"[0-9.]+(px)?")~");
  Problems problems;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    problems.push_back(fmt::format("{}: <{}> is not drawn by the rasteriser", where, (*it)[1].str()));
  }
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), attribute); it != std::sregex_iterator(); ++it) {
    problems.push_back(fmt::format("{}: attribute '{}' is not drawn by the rasteriser", where, (*it)[1].str()));
  }
  if (svg.find("url(") != std::string::npos) problems.push_back(where + ": paints with url(...), which the rasteriser does not draw");
  if (!std::regex_search(svg, root)) problems.push_back(where + ": the <svg> element needs a width and a height in pixels");
  return problems;
}

// Puts one problem on each line for a test's failure message. No problems give an empty string.
std::string joined(const Problems& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

}  // namespace castcheck

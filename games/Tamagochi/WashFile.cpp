/*
 * Turns the text of a wash file into tuning values and a list of dirt sprite names, and draws the
 * look to show. loadWash fetches the text and hands it to parseWash, which works line by line: a
 * faulty line is logged and skipped, so what was read before it stands. Nothing is kept between
 * calls; the caller of pickDirt has to remember the last look itself.
 */
#include "games/Tamagochi/WashFile.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"

namespace Tamagochi {
namespace {

struct Setting {
  const char* name;
  // A pointer to member, so one loop can check and store every setting; a new one needs only its
  // row in the table.
  float WashTuning::*field;
  float min, max;
};

// What each setting may be: outside these a wash would never end, end at once or look wrong.
constexpr Setting kSettings[] = {
    {"dragDuration", &WashTuning::dragDuration, 1, 20},
    {"semiAlfa", &WashTuning::semiAlfa, 0, 1},
    {"BrushAlfa", &WashTuning::BrushAlfa, 0, 1},
    {"vorrdelStartColor", &WashTuning::vorrdelStartColor, 0.5f, 1},
    {"sprayTime", &WashTuning::sprayTime, 0.2f, 5},
    {"handSpeed", &WashTuning::handSpeed, 0.5f, 20},
};

std::optional<float> number(const std::string& word) {
  float v = 0;
  const char* end = word.data() + word.size();
  auto [at, ec] = std::from_chars(word.data(), end, v);
  // from_chars stops at the first character it cannot use, so "4s" fails on `at != end`. "nan"
  // does parse, and would slip through the caller's range test because both comparisons are false
  // for it.
  if (ec != std::errc() || at != end || !(v == v)) return std::nullopt;
  return v;
}

/// A sprite name the art folder can hold: lower-case words, digits, '_' and '/' between them.
bool plainSpriteName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/')) return false;
  return true;
}

}  // namespace

WashContent parseWash(std::string_view text, std::string_view fileName) {
  WashContent out;
  std::istringstream lines{std::string(text)};
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string name, value, extra;
    // Blank lines end here too. '#' counts only at the start of the first word: a remark after a
    // value is an extra word and costs the whole line.
    if (!(words >> name) || name[0] == '#') continue;
    if (!(words >> value)) {
      eng::log::error("Car wash file '{}' line {}: '{}' has no value", fileName, lineNo, eng::io::printable(name));
      continue;
    }
    if (words >> extra) {
      eng::log::error("Car wash file '{}' line {}: '{}' takes one value, not '{}'", fileName, lineNo, name,
                      eng::io::printable(line));
      continue;
    }
    // Handled ahead of the table because its value is text and it may be repeated, each line
    // adding a look. A repeated setting overwrites the earlier one.
    if (name == "dirt") {
      if (!plainSpriteName(value)) {
        eng::log::error("Car wash file '{}' line {}: dirt '{}' is not a sprite name", fileName, lineNo, eng::io::printable(value));
      } else if (!eng::resources::find("art/" + value + ".svg")) {
        eng::log::error("Car wash file '{}' line {}: dirt '{}' has no picture art/{}.svg", fileName, lineNo, value, value);
      } else {
        out.dirt.push_back(value);
      }
      continue;
    }
    const Setting* setting = nullptr;
    for (const Setting& s : kSettings)
      if (name == s.name) setting = &s;
    if (!setting) {
      eng::log::error("Car wash file '{}' line {}: unknown setting '{}'", fileName, lineNo, eng::io::printable(name));
      continue;
    }
    const std::optional<float> v = number(value);
    if (!v || *v < setting->min || *v > setting->max) {
      eng::log::error("Car wash file '{}' line {}: {} '{}' is not a number from {} to {}; it stays {}", fileName, lineNo,
                      setting->name, eng::io::printable(value), setting->min, setting->max, out.tuning.*setting->field);
      continue;
    }
    out.tuning.*setting->field = *v;
  }
  // The mud fades step by step: never darker after brushing than after the first rinse.
  if (out.tuning.BrushAlfa > out.tuning.semiAlfa) {
    // Compared only after the loop, as the two lines may come in either order or one may be
    // absent: semiAlfa 0.4 alone meets the default BrushAlfa 0.5. Both are reset, since with 0.9
    // over 0.3 resetting BrushAlfa alone would leave 0.5 over 0.3.
    const WashTuning defaults;
    eng::log::error("Car wash file '{}': BrushAlfa {} is above semiAlfa {}, so the mud would come back; both stay {} and {}",
                    fileName, out.tuning.BrushAlfa, out.tuning.semiAlfa, defaults.BrushAlfa, defaults.semiAlfa);
    out.tuning.BrushAlfa = defaults.BrushAlfa;
    out.tuning.semiAlfa = defaults.semiAlfa;
  }
  return out;
}

std::optional<WashContent> loadWash(std::string_view resource) {
  if (!eng::resources::find(resource)) {
    eng::log::error("Car wash: no content file '{}'", resource);
    return std::nullopt;
  }
  auto text = eng::resources::readText(resource);  // says why when it cannot
  if (!text) return std::nullopt;
  return parseWash(*text, resource);
}

// With count 4 and last 2, steps of 1 to 3 give 3, 0 and 1. A `last` outside the list, such as -1
// before the first play, leaves every look open.
int pickDirt(int count, int last, eng::Random& random) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  if (last < 0 || last >= count) return random.range(0, count);
  // Draw among the others: the one after `last` by a step of 1 to count - 1.
  return (last + random.range(1, count)) % count;
}

}  // namespace Tamagochi

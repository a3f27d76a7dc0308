#include "games/FireStation/TangleFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/TangleGeometry.h"

namespace FireStation {
namespace {

namespace L = layout;

constexpr std::array<TubeLook, 4> kLooks = {{
    {"red", eng::Color::rgb(0xE4572E), eng::Color::rgb(0xF7A58E)},
    {"yellow", eng::Color::rgb(0xF2C230), eng::Color::rgb(0xFFF0B3)},
    {"green", eng::Color::rgb(0x3BB273), eng::Color::rgb(0xB8F0CF)},
    {"purple", eng::Color::rgb(0x8E5CD9), eng::Color::rgb(0xD9C6FA)},
}};

std::optional<TubeColour> colourNamed(std::string_view name) {
  for (std::size_t i = 0; i < kLooks.size(); ++i)
    if (name == kLooks[i].name) return static_cast<TubeColour>(i);
  return std::nullopt;
}

std::optional<float> number(std::string_view s) {
  float v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

/// "x,y" to a point.
std::optional<eng::Vec2> point(std::string_view word) {
  const auto comma = word.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = number(word.substr(0, comma)), y = number(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return eng::Vec2{*x, *y};
}

std::string fmtPoint(eng::Vec2 p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

/// The reader's place while it goes through the file.
struct Reader {
  std::string_view file;
  std::vector<TangleSpec> out;
  std::optional<TangleSpec> current;
  bool broken = false;  // the current tangle has been refused; skip to the next one

  void refuse(int line, const std::string& why) {
    const std::string name = current ? current->name : std::string();
    eng::log::error("Tangle file '{}' line {}{}: {}; the tangle is left out", file, line,
                    name.empty() ? std::string() : " (tangle '" + name + "')", why);
    broken = true;
  }

  void close();
  void check(const TangleSpec& t);
};

void Reader::close() {
  if (current && !broken) {
    check(*current);
    if (!broken) out.push_back(std::move(*current));
  }
  current.reset();
  broken = false;
}

void Reader::check(const TangleSpec& t) {
  if (t.correct == 0) return refuse(t.line, "field 'correct' is missing (the pipe 1, 2 or 3 that feeds the outlet)");
  if (t.tubes.size() != 3) {
    for (int pipe = 1; pipe <= 3; ++pipe)
      if (std::none_of(t.tubes.begin(), t.tubes.end(), [pipe](const TubeSpec& s) { return s.pipe == pipe; }))
        return refuse(t.line, fmt::format("field 'tube {}' is missing (every tangle has a tube from each pipe)", pipe));
  }
  const bool red = std::any_of(t.tubes.begin(), t.tubes.end(), [](const TubeSpec& s) { return s.colour == TubeColour::Red; });
  const bool green = std::any_of(t.tubes.begin(), t.tubes.end(), [](const TubeSpec& s) { return s.colour == TubeColour::Green; });
  if (red && green) {
    const TubeSpec& g = *std::find_if(t.tubes.begin(), t.tubes.end(), [](const TubeSpec& s) { return s.colour == TubeColour::Green; });
    return refuse(g.line, "tube colour: red and green in one tangle look alike to many children; choose another");
  }

  std::vector<std::vector<eng::Vec2>> lines;
  for (const TubeSpec& tube : t.tubes) {
    lines.push_back(tubeOutline(tube, tube.pipe == t.correct));
    const std::vector<eng::Vec2>& line = lines.back();
    constexpr float slack = 1e-4f;
    for (eng::Vec2 p : line)
      if (p.x < L::kTangleMin.x - slack || p.x > L::kTangleMax.x + slack || p.y < L::kTangleMin.y - slack ||
          p.y > L::kTangleMax.y + slack)
        return refuse(tube.line, fmt::format("tube {} course: the curve runs out of the play area at {} (x {} to {}, y {} to {})",
                                             tube.pipe, fmtPoint(p), L::kTangleMin.x, L::kTangleMax.x, L::kTangleMin.y,
                                             L::kTangleMax.y));
    if (selfCrossings(line) > 0) return refuse(tube.line, fmt::format("tube {} course: the tube crosses itself", tube.pipe));
    eng::Vec2 at;
    if (foldsOntoItself(line, L::kMinClearance, &at))
      return refuse(tube.line, fmt::format("tube {} course: it bends back onto itself near {}", tube.pipe, fmtPoint(at)));
    if (const float bend = tightestBend(line, &at); bend < L::kMinBendRadius)
      return refuse(tube.line, fmt::format("tube {} course: it bends too sharply at {} (radius {:.2f}, at least {:.2f})",
                                           tube.pipe, fmtPoint(at), bend, L::kMinBendRadius));
  }
  int total = 0;
  for (std::size_t i = 0; i < t.tubes.size(); ++i)
    for (std::size_t j = i + 1; j < t.tubes.size(); ++j) {
      const TubeSpec &a = t.tubes[i], &b = t.tubes[j];
      const int line = std::max(a.line, b.line);
      const std::vector<Crossing> cross = crossings(lines[i], lines[j]);
      total += static_cast<int>(cross.size());
      for (const Crossing& c : cross)
        if (c.angle < L::kMinCrossingAngle)
          return refuse(line, fmt::format("tube {} course: it crosses tube {} at {} at only {:.0f} degrees (at least {:.0f})",
                                          b.pipe, a.pipe, fmtPoint(c.at), c.angle, L::kMinCrossingAngle));
      const float gap = clearance(lines[i], lines[j], cross, L::kMinClearance);
      if (gap < L::kMinClearance)
        return refuse(line, fmt::format("tube {} course: it comes within {:.2f} of tube {} away from a crossing (at least {:.2f})",
                                        b.pipe, gap, a.pipe, L::kMinClearance));
      const float ends = eng::Vec2::distance(a.course.back(), b.course.back());
      if (ends < L::kMinEndGap)
        return refuse(line, fmt::format("tube {} course: its end is {:.2f} from the end of tube {} (at least {:.2f})", b.pipe,
                                        ends, a.pipe, L::kMinEndGap));
    }
  if (total < L::kMinCrossings || total > L::kMaxCrossings)
    return refuse(t.line, fmt::format("the tubes cross {} times ({} to {} keep a tangle one can follow)", total,
                                      L::kMinCrossings, L::kMaxCrossings));
}

}  // namespace

const TubeLook& tubeLook(TubeColour c) { return kLooks[static_cast<std::size_t>(c)]; }

const TubeSpec& TangleSpec::outletTube() const {
  for (const TubeSpec& t : tubes)
    if (t.pipe == correct) return t;
  return tubes.front();
}

std::vector<eng::Vec2> tubeOutline(const TubeSpec& tube, bool outlet) {
  std::vector<eng::Vec2> line = sampleCourse(smoothCourse(tube.course));
  const eng::Vec2 dir = endDirection(line);
  if (!line.empty() && dir != eng::Vec2{}) line.push_back(line.back() + dir * (outlet ? L::kNozzleLength : L::kCapLength));
  return line;
}

std::vector<TangleSpec> parseTangles(std::string_view text, std::string_view file) {
  Reader r{file, {}, {}, false};
  std::istringstream lines{std::string(text)};
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::string key;
    if (!(words >> key) || key[0] == '#') continue;
    if (key == "tangle") {
      r.close();
      std::string name, extra;
      r.current = TangleSpec{};
      r.current->line = lineNo;
      if (!(words >> name) || (words >> extra)) {
        r.refuse(lineNo, "field 'tangle' needs one name without spaces");
        continue;
      }
      r.current->name = name;
      if (std::any_of(r.out.begin(), r.out.end(), [&](const TangleSpec& t) { return t.name == name; }))
        r.refuse(lineNo, "field 'tangle': the name is used twice");
      continue;
    }
    if (!r.current) {
      eng::log::error("Tangle file '{}' line {}: '{}' before the first 'tangle' line is left out", file, lineNo, key);
      continue;
    }
    if (r.broken) continue;
    TangleSpec& t = *r.current;
    if (key == "correct") {
      std::string v, extra;
      words >> v;
      const auto n = number(v);
      if (!n || (words >> extra) || (*n != 1 && *n != 2 && *n != 3)) {
        r.refuse(lineNo, fmt::format("field 'correct' is '{}', not the pipe 1, 2 or 3", v));
        continue;
      }
      if (t.correct != 0) {
        r.refuse(lineNo, "field 'correct' is given twice");
        continue;
      }
      t.correct = static_cast<int>(*n);
    } else if (key == "tube") {
      std::string id, colour;
      words >> id >> colour;
      const auto n = number(id);
      if (!n || (*n != 1 && *n != 2 && *n != 3)) {
        r.refuse(lineNo, fmt::format("field 'tube' is '{}', not the pipe 1, 2 or 3 it leaves from", id));
        continue;
      }
      TubeSpec tube;
      tube.pipe = static_cast<int>(*n);
      tube.line = lineNo;
      if (std::any_of(t.tubes.begin(), t.tubes.end(), [&](const TubeSpec& s) { return s.pipe == tube.pipe; })) {
        r.refuse(lineNo, fmt::format("field 'tube {}' is given twice", tube.pipe));
        continue;
      }
      const auto c = colourNamed(colour);
      if (!c) {
        r.refuse(lineNo, fmt::format("tube {} colour '{}' is not red, yellow, green or purple", tube.pipe, colour));
        continue;
      }
      tube.colour = *c;
      if (std::any_of(t.tubes.begin(), t.tubes.end(), [&](const TubeSpec& s) { return s.colour == tube.colour; })) {
        r.refuse(lineNo, fmt::format("tube {} colour '{}' is taken by another tube of the tangle", tube.pipe, colour));
        continue;
      }
      const eng::Vec2 mouth{L::kPipeX[static_cast<std::size_t>(tube.pipe - 1)], L::kMouthY};
      tube.course = {mouth, mouth - eng::Vec2{0, L::kLeadLength}};
      std::string word;
      bool ok = true;
      while (words >> word) {
        const auto p = point(word);
        if (!p) {
          r.refuse(lineNo, fmt::format("tube {} course: '{}' is not a point x,y", tube.pipe, word));
          ok = false;
          break;
        }
        tube.course.push_back(*p);
      }
      if (!ok) continue;
      if (tube.course.size() < 4) {
        r.refuse(lineNo, fmt::format("tube {} course: it needs at least two points after its pipe", tube.pipe));
        continue;
      }
      if (tube.course[2].y >= tube.course[1].y) {
        r.refuse(lineNo, fmt::format("tube {} course: its first point {} must lie below the pipe's mouth (y under {:.2f})",
                                     tube.pipe, fmtPoint(tube.course[2]), tube.course[1].y));
        continue;
      }
      t.tubes.push_back(std::move(tube));
    } else {
      r.refuse(lineNo, fmt::format("unknown field '{}' (tangle, correct, tube)", key));
    }
  }
  r.close();
  return std::move(r.out);
}

std::vector<TangleSpec> loadTangles(std::string_view resource) {
  auto text = eng::resources::readText(resource);
  if (!text) {
    eng::log::error("FireStation: no tangle file '{}', so there is no tangle to play", resource);
    return {};
  }
  return parseTangles(*text, resource);
}

}  // namespace FireStation

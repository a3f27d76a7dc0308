/*
 * Turns two line-based texts into vehicles with their parts and the layouts of those parts. Each
 * reader gets the lines in order, and a 'vehicle' or 'layout' line opens a block that the lines
 * after it fill; the block is checked and stored when the next such line or finish closes it.
 * Vehicles have to be read first, since the layouts look them up by name and refer to parts by
 * index. Refused lines go through Report to the log, and reading goes on with the next line.
 */
#include "games/Build/VehicleFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Build {
namespace {

// Capitals, spaces and hyphens are refused and the length is capped at 40 characters:
// 'fire_truck2' passes, 'Fire-truck' does not.
bool plainName(std::string_view s) {
  return !s.empty() && s.size() <= 40 &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool clipName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

/// A sprite name under assets/art: lower-case words and folders, nothing that climbs out.
bool spriteName(std::string_view s) {
  // The empty test has to come first, because front and back need at least one character.
  if (s.empty() || s.front() == '/' || s.back() == '/' || s.find("//") != std::string_view::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/'; });
}

bool pictureExists(const std::string& sprite) { return eng::resources::find("art/" + sprite + ".svg").has_value(); }

/// Reports a refused line: "Build vehicles 'FILE' line N: field 'F': WHY; WHAT is left out".
class Report {
 public:
  Report(const char* what, std::string_view file) : what_(what), file_(file) {}
  void refuse(int line, std::string_view field, const std::string& why, std::string_view leftOut = "the line") const {
    eng::log::error("Build {} '{}' line {}: field '{}': {}; {} is left out", what_, file_, line, field, why, leftOut);
  }
  const std::string& file() const { return file_; }

 private:
  const char* what_;
  std::string file_;
};

/// A picture named in a field: a plain sprite name whose SVG exists.
std::optional<std::string> picture(const Report& report, int line, std::string_view field, const std::string& word,
                                   std::string_view leftOut = "the line") {
  // The name is checked before the lookup, so only a plain name reaches the path; this is also why
  // the second message can print the word without printable.
  if (!spriteName(word)) {
    report.refuse(line, field, fmt::format("'{}' is not a plain picture name", eng::io::printable(word)), leftOut);
    return std::nullopt;
  }
  if (!pictureExists(word)) {
    report.refuse(line, field, fmt::format("no picture '{}' (assets/art/{}.svg is missing)", word, word), leftOut);
    return std::nullopt;
  }
  return word;
}

/// Two numbers at words[i] and words[i + 1], inside `area` when one is given.
std::optional<eng::Vec2> point(const Report& report, int line, const std::vector<std::string>& words, std::size_t i,
                               std::optional<eng::Rect> area, eng::Vec2 reach = {}) {
  // The caller must have checked the word count, since words[i + 1] is read without a test.
  const auto x = eng::io::decimal(words[i]), y = eng::io::decimal(words[i + 1]);
  if (!x || !y) {
    report.refuse(line, !x ? "x" : "y", fmt::format("'{}' is not a number", eng::io::printable(!x ? words[i] : words[i + 1])));
    return std::nullopt;
  }
  const eng::Vec2 p{*x, *y};
  if (area && !area->contains(p)) {
    report.refuse(line, "x y", fmt::format("({:g}, {:g}) is outside the workshop floor and walls ({:g} to {:g}, {:g} to {:g})", *x, *y, area->x,
                                           area->x + area->w, area->y, area->y + area->h));
    return std::nullopt;
  }
  // The reach counts only when no area is given, and it is measured both ways from the frame's
  // middle: with kPlaceReach (-4.5, 2) passes and (0, 2.7) is refused. A call with neither would
  // let only (0, 0) through.
  if (!area && (std::abs(p.x) > reach.x || std::abs(p.y) > reach.y)) {
    report.refuse(line, "x y", fmt::format("({:g}, {:g}) is off the frame (at most {:g} across and {:g} up or down)", *x, *y, reach.x, reach.y));
    return std::nullopt;
  }
  return p;
}

// Reads one file's vehicles: open_ means current_ is being filled, skipping_ means the last
// 'vehicle' line was refused. Once a line is done the two are never true together.
class VehicleReader {
 public:
  explicit VehicleReader(std::string_view file) : report_("vehicles", file) {}

  void line(int n, const std::vector<std::string>& w) {
    const std::string& key = w[0];
    if (key == "vehicle") return vehicle(n, w);
    if (key != "frame" && key != "icon" && key != "part" && key != "wheel") {
      report_.refuse(n, "keyword", fmt::format("'{}' is none of vehicle, frame, icon, part, wheel", eng::io::printable(key)));
      return;
    }
    // Tested before open_, which is false as well after a refused 'vehicle' line and would log an
    // error for each line under it.
    if (skipping_) return;
    if (!open_) return report_.refuse(n, key, "comes before any 'vehicle' line");
    if (key == "frame") return frame(n, w);
    if (key == "icon") return icon(n, w);
    part(n, w, key == "wheel");
  }

  // Without this last close the final vehicle would be lost, as no further 'vehicle' line follows
  // to store it. The list is moved out, so this ends the reader's use.
  std::vector<VehicleData> finish() {
    close();
    if (out_.empty()) eng::log::error("Build vehicles '{}': no vehicle could be read, so there is nothing to build", report_.file());
    return std::move(out_);
  }

 private:
  void vehicle(int n, const std::vector<std::string>& w) {
    // Closing first puts the previous vehicle into out_, so the name test below sees it too. A
    // vehicle dropped by close is not there, and its name may be used again.
    close();
    skipping_ = true;  // a vehicle that cannot be read takes its lines with it, without a line for each
    const std::string leftOut = "the vehicle";
    if (w.size() != 3) return report_.refuse(n, "vehicle", fmt::format("expected a name and a narration clip, got {} words", w.size() - 1), leftOut);
    if (!plainName(w[1])) return report_.refuse(n, "name", fmt::format("'{}' is not a plain name", eng::io::printable(w[1])), leftOut);
    if (std::any_of(out_.begin(), out_.end(), [&](const VehicleData& v) { return v.name == w[1]; }))
      return report_.refuse(n, "name", fmt::format("'{}' is already a vehicle", w[1]), leftOut);
    if (!clipName(w[2])) return report_.refuse(n, "narration", fmt::format("'{}' is not a clip name", eng::io::printable(w[2])), leftOut);
    skipping_ = false;
    open_ = true;
    // Kept for close, which reports what is missing against the vehicle's own line.
    line_ = n;
    current_ = VehicleData{w[1], w[2], {}, {}, {}, {}, {}};
  }

  // A second valid 'frame' line replaces the first; a refused one changes nothing, since both
  // pictures are set together or not at all.
  void frame(int n, const std::vector<std::string>& w) {
    if (w.size() != 3) return report_.refuse(n, "frame", fmt::format("expected the frame's and the body's pictures, got {} words", w.size() - 1));
    auto f = picture(report_, n, "frame", w[1]);
    auto b = f ? picture(report_, n, "body", w[2]) : std::nullopt;
    if (!f || !b) return;
    current_.frame = *f;
    current_.body = *b;
  }

  void icon(int n, const std::vector<std::string>& w) {
    if (w.size() != 2) return report_.refuse(n, "icon", fmt::format("expected one picture, got {} words", w.size() - 1));
    if (auto i = picture(report_, n, "icon", w[1])) current_.icon = *i;
  }

  // Each accepted line takes the next index, and that index is the part's id on the bar, on the
  // frame and in the layouts. A refused line takes no index, so the parts after it move up by one.
  void part(int n, const std::vector<std::string>& w, bool wheel) {
    if (w.size() != 5) return report_.refuse(n, w[0], fmt::format("expected a name, a picture and its place x y, got {} words", w.size() - 1));
    if (!plainName(w[1])) return report_.refuse(n, "name", fmt::format("'{}' is not a plain name", eng::io::printable(w[1])));
    if (std::any_of(current_.parts.begin(), current_.parts.end(), [&](const PartData& p) { return p.name == w[1]; }))
      return report_.refuse(n, "name", fmt::format("'{}' is already a part of the {}", w[1], current_.name));
    // An eighth part is refused while the first seven stay, so the vehicle itself can still be
    // kept.
    if (static_cast<int>(current_.parts.size()) == kMaxParts)
      return report_.refuse(n, w[0], fmt::format("the {} has {} parts already, all the parts bar holds", current_.name, kMaxParts));
    auto sprite = picture(report_, n, "picture", w[2]);
    // The outline's name is derived, not written in the file: picture 'build/wing' also needs
    // art/build/wing_place.svg.
    auto outline = sprite ? picture(report_, n, "picture", w[2] + "_place") : std::nullopt;
    auto at = outline ? point(report_, n, w, 3, std::nullopt, kPlaceReach) : std::nullopt;
    if (!at) return;
    current_.parts.push_back({w[1], *sprite, *outline, *at, wheel});
  }

  void close() {
    if (!open_) return;
    open_ = false;
    // Only the first gap is named: a vehicle without frame and icon is reported for the frame
    // alone. An empty string means the line never came or was refused.
    const char* missing = current_.frame.empty() ? "a 'frame' line"
                          : current_.icon.empty() ? "an 'icon' line"
                          : static_cast<int>(current_.parts.size()) < kMinParts ? "two parts at least"
                                                                                 : nullptr;
    if (missing) {
      eng::log::error("Build vehicles '{}' line {}: field 'vehicle': the {} lacks {}; the vehicle is left out", report_.file(), line_,
                      current_.name, missing);
      return;
    }
    out_.push_back(std::move(current_));
  }

  Report report_;
  bool open_ = false, skipping_ = false;
  int line_ = 0;
  VehicleData current_;
  std::vector<VehicleData> out_;
};

// Reads layouts into a list owned by the caller. vehicle_ points into that list and doubles as the
// mark of an open layout, so the list must not grow or be reordered while the reader is in use.
class LayoutReader {
 public:
  LayoutReader(std::string_view file, std::vector<VehicleData>& vehicles) : report_("layouts", file), vehicles_(vehicles) {}

  void line(int n, const std::vector<std::string>& w) {
    const std::string& key = w[0];
    if (key == "layout") return layout(n, w);
    if (key != "loose" && key != "decoy" && key != "prop") {
      report_.refuse(n, "keyword", fmt::format("'{}' is none of layout, loose, decoy, prop", eng::io::printable(key)));
      return;
    }
    if (skipping_) return;
    if (!vehicle_) return report_.refuse(n, key, "comes before any 'layout' line");
    if (key == "loose") return loose(n, w);
    thing(n, w, key == "prop");
  }

  void finish() { close(); }

 private:
  void layout(int n, const std::vector<std::string>& w) {
    close();
    skipping_ = true;
    if (w.size() != 2) return report_.refuse(n, "layout", fmt::format("expected the vehicle's name, got {} words", w.size() - 1), "the layout");
    auto it = std::find_if(vehicles_.begin(), vehicles_.end(), [&](const VehicleData& v) { return v.name == w[1]; });
    if (it == vehicles_.end())
      return report_.refuse(n, "vehicle", fmt::format("'{}' is no vehicle of the builder", eng::io::printable(w[1])), "the layout");
    skipping_ = false;
    vehicle_ = &*it;
    line_ = n;
    current_ = {};
  }

  /// The rotation at words[i], if there is one: degrees from -180 to 180.
  std::optional<float> rotation(int n, const std::vector<std::string>& w, std::size_t i) {
    // A missing word means no turn. Props get here with four words at most, so their turn is
    // always 0.
    if (w.size() <= i) return 0.f;
    auto r = eng::io::decimal(w[i]);
    if (!r || std::abs(*r) > 180) {
      report_.refuse(n, "rotation", fmt::format("'{}' is not a turn of -180 to 180 degrees", eng::io::printable(w[i])));
      return std::nullopt;
    }
    return r;
  }

  void loose(int n, const std::vector<std::string>& w) {
    if (w.size() < 4 || w.size() > 5) return report_.refuse(n, "loose", fmt::format("expected a part, x y and a rotation at most, got {} words", w.size() - 1));
    const auto& parts = vehicle_->parts;
    auto part = std::find_if(parts.begin(), parts.end(), [&](const PartData& p) { return p.name == w[1]; });
    if (part == parts.end())
      return report_.refuse(n, "part", fmt::format("'{}' is no part of the {}", eng::io::printable(w[1]), vehicle_->name));
    const int id = static_cast<int>(part - parts.begin());
    // Decoys and props carry part -1 and never match an id, so only a second 'loose' line for the
    // same part is refused.
    if (std::any_of(current_.things.begin(), current_.things.end(), [id](const LooseData& t) { return t.part == id; }))
      return report_.refuse(n, "part", fmt::format("'{}' lies in this layout already", w[1]));
    auto at = point(report_, n, w, 2, kLooseArea);
    auto turn = at ? rotation(n, w, 4) : std::nullopt;
    if (!turn) return;
    // The sprite stays empty here; layoutTemplate takes the picture from the vehicle's part by
    // this index.
    current_.things.push_back({id, {}, *at, *turn, false});
  }

  void thing(int n, const std::vector<std::string>& w, bool prop) {
    const std::size_t most = prop ? 4 : 5;
    if (w.size() < 4 || w.size() > most)
      return report_.refuse(n, w[0], fmt::format("expected a picture, x y{}, got {} words", prop ? "" : " and a rotation at most", w.size() - 1));
    auto sprite = picture(report_, n, "picture", w[1]);
    auto at = sprite ? point(report_, n, w, 2, kLooseArea) : std::nullopt;
    auto turn = at ? rotation(n, w, 4) : std::nullopt;
    if (!turn) return;
    current_.things.push_back({-1, *sprite, *at, *turn, prop});
  }

  void close() {
    if (!vehicle_) return;
    VehicleData& v = *vehicle_;
    // Cleared before the test so that both ways out leave no layout open.
    vehicle_ = nullptr;
    // One refused 'loose' line is enough to lose the layout: with three parts and only 0 and 2
    // lying in it, part 1 is reported and the layout is dropped.
    for (std::size_t id = 0; id < v.parts.size(); ++id)
      if (std::none_of(current_.things.begin(), current_.things.end(), [id](const LooseData& t) { return t.part == static_cast<int>(id); })) {
        eng::log::error("Build layouts '{}' line {}: field 'loose': the {}'s {} lies nowhere in it, so it could never be collected; the layout is left out",
                        report_.file(), line_, v.name, v.parts[id].name);
        return;
      }
    // Several layouts may name the same vehicle; each complete one is added to its list.
    v.layouts.push_back(std::move(current_));
  }

  Report report_;
  std::vector<VehicleData>& vehicles_;
  VehicleData* vehicle_ = nullptr;
  bool skipping_ = false;
  int line_ = 0;
  LayoutData current_;
};

}  // namespace

std::vector<VehicleData> parseVehicles(std::string_view text, std::string_view file) {
  VehicleReader reader(file);
  eng::io::eachLine(text, [&](int n, const std::vector<std::string>& w) { reader.line(n, w); });
  return reader.finish();
}

void parseLayouts(std::string_view text, std::string_view file, std::vector<VehicleData>& vehicles) {
  LayoutReader reader(file, vehicles);
  eng::io::eachLine(text, [&](int n, const std::vector<std::string>& w) { reader.line(n, w); });
  reader.finish();
}

std::vector<VehicleData> loadVehicles(std::string_view vehicles, std::string_view layouts) {
  auto text = eng::resources::readText(vehicles);
  if (!text) {
    eng::log::error("Build: no list of vehicles '{}', so there is nothing to build", vehicles);
    return {};
  }
  std::vector<VehicleData> out = parseVehicles(*text, vehicles);
  // Without this file the vehicles are still returned, each with an empty layouts list.
  if (auto l = eng::resources::readText(layouts))
    parseLayouts(*l, layouts, out);
  else
    eng::log::warn("Build: no layouts '{}'; every vehicle's parts lie in a row on the floor", layouts);
  return out;
}

}  // namespace Build

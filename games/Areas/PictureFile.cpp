/*
 * Turns the text files of the content folder into paints and pictures, checking each word before
 * it is used. loadPictures reads the paints first, because a picture's palette line names them,
 * then hands each listed file to a PictureReader. The reader takes the file line by line and
 * judges the hint spots only in finish, once the whole drawing order is known. A broken paint line
 * costs that line alone, while a broken picture line costs the whole picture.
 */
#include "games/Areas/PictureFile.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Areas {
namespace {

constexpr std::size_t kMaxPoints = 256;
/// An area smaller than this many square pixels is a slip of the pen, not a place to paint.
constexpr float kMinArea = 400;

bool plainName(std::string_view s) {
  // The empty check is needed because all_of is true for an empty range. Slashes and dots are
  // refused, so a name that passes cannot lead into another folder.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool paintName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool clipName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' || c == '\'';
  });
}

bool number(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // from_chars stops at the first character it cannot use, so \"12px\" would read as 12 without
  // the p == end test. It also accepts \"inf\" and \"nan\", which isfinite turns away.
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool wholeNumber(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

/// "x,y" in picture pixels.
bool point(std::string_view s, eng::Vec2& out) {
  // Only the first comma splits: \"1,2,3\" gives \"1\" and \"2,3\", and number refuses the second.
  // On failure out may already hold a new x, so callers must not use it.
  const std::size_t comma = s.find(',');
  return comma != std::string_view::npos && number(s.substr(0, comma), out.x) && number(s.substr(comma + 1), out.y);
}

bool hexColour(std::string_view s, eng::Color& out) {
  // Seven characters are the '#' and six hex digits. The end test below makes all six count:
  // \"#12G456\" stops at the G and is refused.
  if (s.size() != 7 || s[0] != '#') return false;
  unsigned value = 0;
  auto [p, ec] = std::from_chars(s.data() + 1, s.data() + 7, value, 16);
  if (ec != std::errc() || p != s.data() + 7) return false;
  out = eng::Color::rgb(value);
  return true;
}

// Builds one picture from its lines: call line for each in file order, then finish once. The first
// error sets broken_, after which further lines are ignored and finish gives nothing, so a picture
// logs one error at most. The paints are held by reference and must outlive the reader.
class PictureReader {
 public:
  PictureReader(std::string_view file, const std::vector<Paint>& paints) : file_(file), paints_(paints) {
    spec_.file = std::string(file);
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
    // kept. \"levels/Areas/boat.txt\" becomes \"boat.txt\" and then \"boat\".
    std::string_view stem = file.substr(file.find_last_of('/') + 1);
    spec_.name = std::string(stem.substr(0, stem.rfind('.')));
  }

  void line(int number, const std::vector<std::string>& w) {
    if (broken_) return;
    number_ = number;
    // Needs at least one word in w.
    const std::string& key = w[0];
    if (key == "size")
      size(w);
    else if (key == "under" || key == "details")
      sprite(w, key == "under" ? spec_.under : spec_.details);
    else if (key == "palette")
      palette(w);
    else if (key == "area")
      area(w);
    else
      fail("the line", fmt::format("'{}' is none of size, under, details, palette and area", eng::io::printable(key)));
  }

  std::optional<PictureSpec> finish() {
    if (broken_) return std::nullopt;
    // Zero means the error belongs to the file as a whole, so fail leaves the line number out. A
    // missing size needs no test here: area refuses to work without one.
    number_ = 0;
    if (spec_.palette.empty()) return fail("palette", "the picture has no palette line"), std::nullopt;
    if (spec_.areas.empty()) return fail("area", "the picture has no area to paint"), std::nullopt;
    for (std::size_t i = 0; i < spec_.areas.size(); ++i) {
      AreaSpec& a = spec_.areas[i];
      number_ = areaLines_[i];
      std::vector<Outline> above;
      // Later areas are drawn over earlier ones, so only they can hide this one. Of three areas,
      // the first is measured against two outlines and the last against none.
      for (std::size_t j = i + 1; j < spec_.areas.size(); ++j) above.push_back(spec_.areas[j].outline);
      if (!spotGiven_[i]) {
        const std::optional<eng::Vec2> deepest = deepestPoint(a.outline, above);
        if (!deepest) return fail(fmt::format("area '{}'", a.name), "the areas drawn over it hide all of it"), std::nullopt;
        a.spot = *deepest;
      }
      // A computed spot is measured as well as a given one, since the deepest point of a thin area
      // can still be too close to its edge. A clearance of exactly kMinClearance passes.
      const float clear = visibleClearance(a.spot, a.outline, above);
      if (clear < kMinClearance) {
        const std::string why = clear < 0 ? fmt::format("the spot {},{} does not show the area", a.spot.x, a.spot.y)
                                          : fmt::format("the spot {},{} is only {:.0f} px inside what shows of it (at least {:.0f}): a "
                                                        "finger could miss it",
                                                        a.spot.x, a.spot.y, clear, kMinClearance);
        return fail(fmt::format("area '{}'", a.name), why), std::nullopt;
      }
    }
    // The picture is moved out, so the reader is spent after this.
    return std::move(spec_);
  }

 private:
  void size(const std::vector<std::string>& w) {
    int width = 0, height = 0;
    if (w.size() != 3 || !wholeNumber(w[1], width) || !wholeNumber(w[2], height))
      return fail("size", "expected a width and a height in whole pixels");
    if (width <= 0 || height <= 0 || width > kMaxPictureWidth || height > kMaxPictureHeight)
      return fail("size", fmt::format("{} x {} does not fit the easel ({} x {} at most)", width, height, kMaxPictureWidth,
                                      kMaxPictureHeight));
    spec_.size = {static_cast<float>(width), static_cast<float>(height)};
  }

  void sprite(const std::vector<std::string>& w, std::string& into) {
    const char* field = w[0].c_str();
    if (w.size() != 2) return fail(field, "expected one sprite name");
    const std::string& name = w[1];
    // \"areas/\" is six characters long, and what follows must be a plain name, so
    // \"areas/boat/x\" is refused for its second slash.
    const bool plain = name.rfind("areas/", 0) == 0 && plainName(std::string_view(name).substr(6));
    if (!plain) return fail(field, fmt::format("'{}' is not a sprite of the game's art (areas/<name>)", eng::io::printable(name)));
    if (!eng::resources::find(fmt::format("art/{}.svg", name)))
      return fail(field, fmt::format("no drawing '{}' (assets/art/{}.svg is missing)", name, name));
    into = name;
  }

  void palette(const std::vector<std::string>& w) {
    if (!spec_.palette.empty()) return fail("palette", "the picture has a palette already");
    // The first word is the keyword, so three paints make four words and a count of 3.
    const std::size_t count = w.size() - 1;
    if (count == 0 || count > static_cast<std::size_t>(kMaxPalette))
      return fail("palette", fmt::format("{} paints; a palette has 1 to {}", count, kMaxPalette));
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto it = std::find_if(paints_.begin(), paints_.end(), [&](const Paint& p) { return p.name == w[i]; });
      if (it == paints_.end()) return fail("palette", fmt::format("no paint '{}' in colours.txt", eng::io::printable(w[i])));
      if (std::any_of(spec_.palette.begin(), spec_.palette.end(), [&](const Paint& p) { return p.name == w[i]; }))
        return fail("palette", fmt::format("'{}' is there twice", w[i]));
      // Paints are copied in the order of the line, which sets the indices the areas use. A later
      // bad name leaves the palette half filled, but broken_ keeps it from being returned.
      spec_.palette.push_back(*it);
    }
  }

  void area(const std::vector<std::string>& w) {
    if (w.size() < 2 || !plainName(w[1])) return fail("area", "expected a name of lower-case letters, digits and '_'");
    const std::string field = fmt::format("area '{}'", w[1]);
    // The size and palette lines must come first: the points are checked against the one and the
    // paint is looked up in the other.
    if (spec_.size.x <= 0) return fail(field, "comes before the size line");
    if (spec_.palette.empty()) return fail(field, "comes before the palette line");
    if (static_cast<int>(spec_.areas.size()) == kMaxAreas) return fail(field, fmt::format("a picture has at most {} areas", kMaxAreas));
    for (const AreaSpec& a : spec_.areas)
      if (a.name == w[1]) return fail(field, "the picture has an area of that name already");
    AreaSpec a;
    a.name = w[1];
    if (w.size() < 3) return fail(field, "expected its paint");
    auto paint = std::find_if(spec_.palette.begin(), spec_.palette.end(), [&](const Paint& p) { return p.name == w[2]; });
    if (paint == spec_.palette.end()) return fail(field, fmt::format("the paint '{}' is not in the palette", eng::io::printable(w[2])));
    // The index counts within this picture's palette, not within colours.txt: with \"palette Red
    // Blue Green\", Blue is 1.
    a.colour = static_cast<int>(paint - spec_.palette.begin());
    // Words 0 to 2 are the keyword, the name and the paint. \"points\" stands at 3, or at 5 when
    // \"at x,y\" comes before it.
    std::size_t i = 3;
    bool spotGiven = false;
    if (i < w.size() && w[i] == "at") {
      if (i + 1 >= w.size() || !point(w[i + 1], a.spot)) return fail(field, "'at' takes a point x,y");
      spotGiven = true;
      i += 2;
    }
    if (i >= w.size() || w[i] != "points") return fail(field, "expected 'points' and its outline");
    for (++i; i < w.size(); ++i) {
      eng::Vec2 p;
      if (!point(w[i], p)) return fail(field, fmt::format("'{}' is not a point x,y", eng::io::printable(w[i])));
      // Points on the border count as inside, so in a 600 x 440 picture 600,440 is accepted.
      if (p.x < 0 || p.y < 0 || p.x > spec_.size.x || p.y > spec_.size.y)
        return fail(field, fmt::format("the point {},{} lies outside the picture", p.x, p.y));
      a.outline.push_back(p);
    }
    if (a.outline.size() < 3 || a.outline.size() > kMaxPoints)
      return fail(field, fmt::format("{} points; an outline has 3 to {}", a.outline.size(), kMaxPoints));
    if (!simpleOutline(a.outline)) return fail(field, "its outline crosses itself");
    // Only less than the minimum is refused: a 20 x 20 square, 400 square pixels, still passes.
    if (enclosedArea(a.outline) < kMinArea) return fail(field, "its outline encloses almost nothing");
    // These two lists run parallel to spec_.areas and are filled only once the area has passed, so
    // index i means the same area in all three.
    areaLines_.push_back(number_);
    spotGiven_.push_back(spotGiven);
    spec_.areas.push_back(std::move(a));
  }

  void fail(const std::string& field, const std::string& why) {
    broken_ = true;
    if (number_ > 0)
      eng::log::error("Areas: {} line {}: {}: {}; the picture is left out", file_, number_, field, why);
    else
      eng::log::error("Areas: {}: {}: {}; the picture is left out", file_, field, why);
  }

  std::string file_;
  const std::vector<Paint>& paints_;
  PictureSpec spec_;
  std::vector<int> areaLines_;
  std::vector<bool> spotGiven_;
  int number_ = 0;
  bool broken_ = false;
};

}  // namespace

std::vector<Paint> parsePaints(std::string_view text, std::string_view file) {
  std::vector<Paint> out;
  // Each line stands alone: a fail returns from this lambda only, and reading goes on with the
  // next line.
  eng::io::eachLine(text, [&](int n, const std::vector<std::string>& w) {
    auto fail = [&](const char* field, const std::string& why) {
      eng::log::error("Areas: {} line {}: {}: {}; the line is left out", file, n, field, why);
    };
    Paint p;
    if (w.size() != 3) return fail("paint", "expected a name, a colour #RRGGBB and a narration clip");
    if (!paintName(w[0])) return fail("name", fmt::format("'{}' is not a name of letters", eng::io::printable(w[0])));
    if (!hexColour(w[1], p.colour)) return fail("colour", fmt::format("'{}' is not a colour #RRGGBB", eng::io::printable(w[1])));
    if (!clipName(w[2])) return fail("clip", fmt::format("'{}' is not a clip name", eng::io::printable(w[2])));
    if (std::any_of(out.begin(), out.end(), [&](const Paint& q) { return q.name == w[0]; }))
      return fail("name", fmt::format("'{}' is there already", w[0]));
    // Painter::PaintedCorrectly compares colours, not indices, so two paints of one colour would
    // both count as right.
    if (std::any_of(out.begin(), out.end(), [&](const Paint& q) { return q.colour == p.colour; }))
      return fail("colour", fmt::format("{} is the colour of another paint: the two could not be told apart", w[1]));
    p.name = w[0];
    p.clip = w[2];
    out.push_back(std::move(p));
  }, eng::io::Comment::FirstWord);
  return out;
}

std::optional<PictureSpec> parsePicture(std::string_view text, std::string_view file, const std::vector<Paint>& paints) {
  PictureReader reader(file, paints);
  eng::io::eachLine(text, [&](int n, const std::vector<std::string>& w) { reader.line(n, w); }, eng::io::Comment::FirstWord);
  // This has to wait for the last line, because any later area may cover the spot of an earlier
  // one.
  return reader.finish();
}

PictureSet loadPictures(std::string_view folder) {
  PictureSet set;
  const std::string colours = fmt::format("{}/colours.txt", folder);
  // Without this file the paints stay empty, and every picture then fails at its palette line or
  // for lack of one.
  if (auto text = eng::resources::readText(colours))
    set.paints = parsePaints(*text, colours);
  else
    eng::log::error("Areas: no paints '{}', so no picture can be painted", colours);
  const std::string list = fmt::format("{}/pictures.txt", folder);
  auto text = eng::resources::readText(list);
  if (!text) {
    eng::log::error("Areas: no list of pictures '{}'", list);
    return set;
  }
  std::set<std::string> seen;
  eng::io::eachLine(*text, [&](int n, const std::vector<std::string>& w) {
    const std::string& name = w[0];
    // The length test comes before the substr and refuses a bare \".txt\". For \"boat.txt\" the
    // last four characters are cut and \"boat\" is checked.
    const bool plain =
        w.size() == 1 && name.size() > 4 && name.ends_with(".txt") && plainName(std::string_view(name).substr(0, name.size() - 4));
    if (!plain) {
      eng::log::error("Areas: {} line {}: picture: '{}' is not a file name like boat.txt; the line is left out", list, n,
                      eng::io::printable(fmt::format("{}", fmt::join(w, " "))));
      return;
    }
    // The name is noted before the file is read, so a file that turned out broken is not tried
    // again either.
    if (!seen.insert(name).second) {
      eng::log::warn("Areas: {} line {}: picture: '{}' is listed already; it is read once", list, n, name);
      return;
    }
    const std::string file = fmt::format("{}/{}", folder, name);
    auto picture = eng::resources::readText(file);
    if (!picture) {
      eng::log::error("Areas: {} line {}: picture: '{}' cannot be read; it is left out", list, n, name);
      return;
    }
    // A picture left out does not keep its place: if the first in the list is broken, the next
    // good one gets index 0.
    if (auto spec = parsePicture(*picture, file, set.paints)) set.pictures.push_back(std::move(*spec));
  }, eng::io::Comment::FirstWord);
  if (set.pictures.empty()) eng::log::error("Areas: '{}' lists no picture that can be painted", list);
  return set;
}

}  // namespace Areas

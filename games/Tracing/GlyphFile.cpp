/*
 * Reads glyph text line by line into GlyphSource records and logs what it refuses. parseGlyphs
 * cuts each line into words and keeps one glyph open: stroke lines add to it until the next glyph
 * line or the end of the text closes it. A fault marks the open glyph as broken, so its later
 * strokes are skipped and it is dropped at closing, while reading goes on with the next glyph.
 * Stroke words go through the item parser, which hands back the reason for a refusal so that the
 * caller can add file, line and field.
 */
#include "games/Tracing/GlyphFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Log.h"

namespace Tracing {
namespace {

/// Coordinates and radii beyond this are a typing mistake, not a letter.
constexpr float kMaxCoordinate = 50;

// The words are views into the line's own storage, so that text must outlive them. Runs of blanks
// yield no empty words, and a blank line yields none at all.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

std::optional<float> number(std::string_view s) {
  float v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  // The whole word must be used up, so "1.5x" is refused, and so is an empty word. from_chars also
  // accepts "inf" and "nan", which would slip through later range checks, hence the finite test.
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

/// Splits "a,b,c" into numbers; none when any is not a number.
std::optional<std::vector<float>> numbers(std::string_view s) {
  std::vector<float> out;
  while (true) {
    const std::size_t comma = s.find(',');
    // Without a comma the position is npos and substr takes all that is left. An empty piece, as
    // in "1,,2" or after a trailing comma, is no number and fails the whole list.
    auto v = number(s.substr(0, comma));
    if (!v) return std::nullopt;
    out.push_back(*v);
    if (comma == std::string_view::npos) return out;
    s.remove_prefix(comma + 1);
  }
}

bool validClip(std::string_view name) {
  if (name.empty() || name.size() > 100) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

/// One stroke item from its word, or the reason it is not one.
std::optional<PathItem> item(std::string_view w, std::string& why) {
  PathItem it;
  if (w.rfind("arc(", 0) == 0) {
    if (w.back() != ')') {
      why = "an arc ends with ')'";
      return std::nullopt;
    }
    // The word starts with the four characters "arc(" and ends with ")", so it is at least five
    // long and the length cannot wrap below zero. "arc()" gives an empty list, which is refused.
    auto v = numbers(w.substr(4, w.size() - 5));
    if (!v || (v->size() != 5 && v->size() != 6)) {
      why = "an arc is arc(cx,cy,r,from,sweep) or arc(cx,cy,rx,ry,from,sweep)";
      return std::nullopt;
    }
    const std::vector<float>& n = *v;
    // Five numbers make a circle, six an ellipse, and the angles move one place along. For example
    // arc(0,0,2,90,180) has radii 2 and 2, starts at 90 and sweeps 180.
    const bool ellipse = n.size() == 6;
    it.kind = PathItem::Arc;
    it.centre = {n[0], n[1]};
    it.radii = ellipse ? eng::Vec2{n[2], n[3]} : eng::Vec2{n[2], n[2]};
    it.from = n[ellipse ? 4 : 3];
    it.sweep = n[ellipse ? 5 : 4];
    if (std::fabs(it.centre.x) > kMaxCoordinate || std::fabs(it.centre.y) > kMaxCoordinate) {
      why = "an arc's centre lies beyond 50";
      return std::nullopt;
    }
    if (!(it.radii.x > 0.05f && it.radii.y > 0.05f && it.radii.x <= kMaxCoordinate && it.radii.y <= kMaxCoordinate)) {
      why = "an arc's radius must be more than 0.05 and at most 50";
      return std::nullopt;
    }
    // The sign gives the direction, so up to two full turns either way are accepted. A zero sweep
    // would have no length to trace.
    if (it.sweep == 0 || std::fabs(it.sweep) > 720) {
      why = "an arc's sweep must not be 0 and at most 720 degrees";
      return std::nullopt;
    }
    return it;
  }
  auto v = numbers(w);
  if (!v || v->size() != 2 || std::fabs((*v)[0]) > kMaxCoordinate || std::fabs((*v)[1]) > kMaxCoordinate) {
    why = "a point is x,y (numbers up to 50)";
    return std::nullopt;
  }
  it.point = {(*v)[0], (*v)[1]};
  return it;
}

}  // namespace

bool isOneCharacter(std::string_view s) {
  if (s.empty()) return false;
  const auto c = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits tell the length of the sequence. 0xC3 shifted right by 5 is 6, so it
  // opens two bytes; a continuation byte such as 0xA9 fits no pattern and gives 0.
  const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  // Codes below 0x21 are control characters and the space, which a child could not see.
  if (n == 0 || s.size() != n || (n == 1 && c < 0x21)) return false;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[k]) >> 6) != 0x2) return false;
  return true;
}

std::vector<GlyphSource> parseGlyphs(std::string_view text, std::string_view file) {
  std::vector<GlyphSource> out;
  std::optional<GlyphSource> current;
  bool broken = false;  // the glyph being read has a fault: its strokes are skipped
  std::set<std::string> seen;
  // Closes the open glyph, if there is one. It must run before a new glyph replaces the old one
  // and once more after the last line, or the last glyph would be lost. A broken glyph goes
  // without another message, since its fault was logged when found.
  auto finish = [&] {
    if (current && !broken) {
      if (current->strokes.empty())
        eng::log::error("Tracing: {} field 'stroke': the glyph '{}' has no stroke; it is left out", current->where(),
                        current->character);
      else
        out.push_back(std::move(*current));
    }
    current.reset();
    broken = false;
  };
  int lineNo = 0;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A '#' starts a comment anywhere in a line, even inside a word, so it cannot be a glyph's
    // character.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    const std::string where = std::string(file) + ":" + std::to_string(lineNo);
    if (w[0] == "glyph") {
      finish();
      if (w.size() != 3) {
        eng::log::error("Tracing: {} field 'glyph': write 'glyph CHARACTER CLIP'; the glyph is left out", where);
        // An empty glyph is left open and broken so that the stroke lines below it are skipped
        // quietly, not reported as strokes before any glyph.
        current = GlyphSource{};
        broken = true;
        continue;
      }
      current = GlyphSource{std::string(file), lineNo, std::string(w[1]), std::string(w[2]), {}};
      // The character goes into `seen` only once it and its clip have passed, so a glyph with a
      // bad clip does not block a later one. A fault in the strokes comes after that and does not
      // free the character again.
      if (!isOneCharacter(w[1])) {
        eng::log::error("Tracing: {} field 'character': '{}' is not one character; the glyph is left out", where, w[1]);
        broken = true;
      } else if (!validClip(w[2])) {
        eng::log::error("Tracing: {} field 'clip': '{}' is not a clip name (letters, digits and _); the glyph is left out",
                        where, w[2]);
        broken = true;
      } else if (!seen.insert(current->character).second) {
        eng::log::error("Tracing: {} field 'character': '{}' is written twice in this file; the second is left out", where,
                        w[1]);
        broken = true;
      }
    } else if (w[0] == "stroke") {
      if (!current) {
        eng::log::error("Tracing: {} field 'stroke': a stroke before any glyph line is ignored", where);
        continue;
      }
      if (broken) continue;
      StrokeSource s{lineNo, {}};
      // Word 0 is the keyword, so i is also the item's number in the messages. The first fault
      // ends the loop.
      for (std::size_t i = 1; i < w.size() && !broken; ++i) {
        std::string why;
        std::optional<PathItem> it = item(w[i], why);
        if (!it) {
          eng::log::error("Tracing: {} field 'stroke {} item {}': '{}': {}; the glyph '{}' is left out", where,
                          current->strokes.size() + 1, i, w[i], why, current->character);
          broken = true;
        } else if (it->kind == PathItem::Point && !s.items.empty() && s.items.back().kind == PathItem::Point &&
                   s.items.back().point == it->point) {
          // Only two points in a row with equal coordinates count as a repeat; an arc between them
          // makes the same point allowed again.
          eng::log::error("Tracing: {} field 'stroke {} item {}': the point {} repeats the one before; the glyph '{}' "
                          "is left out", where, current->strokes.size() + 1, i, w[i], current->character);
          broken = true;
        } else {
          s.items.push_back(*it);
        }
      }
      if (broken) continue;
      // A single arc already has a length, while a lone point has none.
      if (s.items.empty() || (s.items.size() == 1 && s.items[0].kind == PathItem::Point)) {
        eng::log::error("Tracing: {} field 'stroke {}': a stroke needs two points or an arc; the glyph '{}' is left out",
                        where, current->strokes.size() + 1, current->character);
        broken = true;
        continue;
      }
      current->strokes.push_back(std::move(s));
    } else {
      eng::log::error("Tracing: {} field '{}': unknown; a line is 'glyph' or 'stroke'", where, w[0]);
      // The glyph is given up because the unknown line may have been a misspelt stroke. Before the
      // first glyph line there is nothing to give up, so the line is only logged.
      if (current) broken = true;
    }
  }
  finish();
  return out;
}

}  // namespace Tracing

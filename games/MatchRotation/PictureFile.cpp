/*
 * Turns the content text into pictures and boards, one line at a time. loadContent reads the text
 * and hands it to parseContent with a check against the sprite library. The first word of a line
 * picks the checks for the rest, and an entry is added only after they all pass, so a bad line
 * costs only itself and file order is kept. An empty list is logged but still returned, and
 * buildGame then refuses the scene.
 */
#include "games/MatchRotation/PictureFile.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"
#include "engine/render/SpriteLibrary.h"

namespace MatchRotation {
namespace {

bool plainName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool spriteName(std::string_view s) {
  return !s.empty() && s.front() != '/' && s.find("..") == std::string_view::npos &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/'; });
}

bool clipName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' || c == '\'';
  });
}

bool wholeNumber(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  // from_chars stops at the first character it cannot use, so 3x gives 3 with p short of the end
  // and is refused; out may be changed even then. A number too large for int sets ec.
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

Content parseContent(std::string_view text, std::string_view file, bool (*spriteExists)(std::string_view)) {
  Content out;
  int n = 0;
  for (const std::string& line : eng::io::linesOf(text)) {
    // Blank lines count too, so the logged number matches the file.
    ++n;
    const std::vector<std::string> w = eng::io::wordsOf(line, eng::io::Comment::FirstWord);
    if (w.empty()) continue;
    // This only logs: a call that rejects an entry must be followed by continue, or the entry
    // would still be added.
    auto fail = [&](const char* field, const std::string& why) {
      eng::log::error("Rotation: {} line {}: {}: {}; the line is left out", file, n, field, why);
    };
    auto shown = [](const std::string& s) { return eng::io::printable(s); };
    if (w[0] == "picture") {
      PictureSpec p;
      if (w.size() != 4) {
        fail("picture", "expected a name, a sprite and a narration clip");
        continue;
      }
      if (!plainName(w[1])) {
        fail("name", fmt::format("'{}' is not a name of lower-case letters, digits and _", shown(w[1])));
        continue;
      }
      // The first of two equal names wins. Only accepted pictures are compared, so a name from a
      // rejected line may come again.
      if (std::any_of(out.pictures.begin(), out.pictures.end(), [&](const PictureSpec& q) { return q.name == w[1]; })) {
        fail("name", fmt::format("'{}' is there already", w[1]));
        continue;
      }
      // A null spriteExists skips the lookup. The spelling is tested first, so the callback gets
      // well-formed names only.
      if (!spriteName(w[2]) || (spriteExists && !spriteExists(w[2]))) {
        fail("sprite", fmt::format("'{}' is no sprite under assets/art", shown(w[2])));
        continue;
      }
      if (!clipName(w[3])) {
        fail("clip", fmt::format("'{}' is not a clip name", shown(w[3])));
        continue;
      }
      p.name = w[1];
      p.sprite = w[2];
      p.clip = w[3];
      out.pictures.push_back(std::move(p));
    } else if (w[0] == "board") {
      BoardSpec b;
      if (w.size() != 3) {
        fail("board", "expected the pieces across and the pieces down");
        continue;
      }
      if (!wholeNumber(w[1], b.cols) || b.cols < 1 || b.cols > kMaxPieces) {
        fail("cols", fmt::format("'{}' is not a whole number from 1 to {}", shown(w[1]), kMaxPieces));
        continue;
      }
      if (!wholeNumber(w[2], b.rows) || b.rows < 1 || b.rows > kMaxPieces) {
        fail("rows", fmt::format("'{}' is not a whole number from 1 to {}", shown(w[2]), kMaxPieces));
        continue;
      }
      // Only 1 x 1 fails here; 1 x 2 passes.
      if (b.cols * b.rows < 2) {
        fail("board", "one piece is no puzzle: a board needs at least two");
        continue;
      }
      out.boards.push_back(b);
    } else {
      fail("the line", fmt::format("'{}' is neither picture nor board", shown(w[0])));
    }
  }
  if (out.pictures.empty()) eng::log::error("Rotation: {} holds no picture that can be shown", file);
  if (out.boards.empty()) eng::log::error("Rotation: {} holds no board to play", file);
  return out;
}

Content loadContent(std::string_view file) {
  const std::optional<std::string> text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Rotation: the content '{}' cannot be read; there is nothing to play", file);
    return {};
  }
  return parseContent(*text, file, [](std::string_view sprite) { return eng::SpriteLibrary::shared().info(sprite) != nullptr; });
}

}  // namespace MatchRotation

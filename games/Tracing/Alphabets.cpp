/*
 * Resolves a language code to glyph files through a manifest, then parses and lays out each file
 * into glyphs. loadAlphabet drives the chain: alphabetFiles picks the names, loadGlyphFile turns
 * one name into glyphs, and repeated characters are dropped. A manifest or glyph file that cannot
 * be read gives an empty list.
 */
#include "games/Tracing/Alphabets.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/Tracing/GlyphFile.h"
#include "games/Tracing/StrokeLayout.h"

namespace Tracing {
namespace {

/// A glyph file is named by a plain word: never a path that could reach outside the folder.
bool plainName(std::string_view s) {
  // Dots and slashes fail the loop below, so a name such as '../x' is refused.
  if (s.empty() || s.size() > 40) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

std::vector<std::string> alphabetFiles(std::string_view language) {
  const std::string manifest = std::string(kLevelFolder) + "alphabets.txt";
  const auto text = eng::resources::readText(manifest);
  if (!text) return {};
  std::vector<std::string> own, fallback;
  bool haveOwn = false;
  std::string_view rest = *text;
  int lineNo = 0;
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    ++lineNo;
    // Cut before the line is split, so a line holding only a comment has no words and is skipped,
    // yet still counts in lineNo.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      if (j > i) w.emplace_back(line.substr(i, j - i));
      i = j;
    }
    if (w.empty()) continue;
    if (w.size() < 2) {
      eng::log::error("Tracing: {}:{} field 'files': the language '{}' names no glyph file", manifest, lineNo, w[0]);
      continue;
    }
    std::vector<std::string> files;
    for (std::size_t k = 1; k < w.size(); ++k) {
      if (plainName(w[k])) files.push_back(w[k]);
      else eng::log::error("Tracing: {}:{} field 'file {}': '{}' is not a plain file name; it is skipped", manifest, lineNo, k, w[k]);
    }
    if (w[0] == language) {
      // A later line for the same language replaces an earlier one. haveOwn is kept apart from the
      // list, so a line whose names were all refused still wins and gives an empty alphabet, not
      // the '*' one.
      own = files;
      haveOwn = true;
    } else if (w[0] == "*") {
      fallback = files;
    }
  }
  if (haveOwn) return own;
  if (fallback.empty()) eng::log::error("Tracing: {} has no line for '{}' and no '*' line", manifest, language);
  return fallback;
}

std::vector<Glyph> loadGlyphFile(std::string_view name) {
  const std::string file = std::string(name) + ".txt";
  const auto text = eng::resources::readText(std::string(kLevelFolder) + file);
  if (!text) return {};
  std::vector<Glyph> out;
  for (const GlyphSource& s : parseGlyphs(*text, file))
    if (auto g = layoutGlyph(s)) out.push_back(std::move(*g));
  return out;
}

std::vector<Glyph> loadAlphabet(std::string_view language) {
  std::vector<Glyph> out;
  std::set<std::string> seen;
  // The first glyph of a character wins, so the order of files on the manifest line matters. The
  // set is asked before the move, while the character is still intact.
  for (const std::string& f : alphabetFiles(language))
    for (Glyph& g : loadGlyphFile(f))
      if (seen.insert(g.character).second) out.push_back(std::move(g));
  return out;
}

}  // namespace Tracing

/*
 * Text is cut into lines, lines into words, and words are parsed as numbers. The pieces are
 * copies, so they outlive the text they came from. The ranged number readers build on the plain
 * ones, and both of their bounds are inclusive.
 */
#include "engine/io/WordLines.h"

#include <charconv>
#include <cmath>

namespace eng::io {

std::vector<std::string> wordsOf(std::string_view line, Comment comment) {
  std::vector<std::string> words;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && space(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !space(line[end])) ++end;
    // Only a word's first character counts: "a#b" stays whole. "x #1" gives just "x" under
    // AnyWord, but both words under FirstWord.
    if (line[i] == '#' && (comment == Comment::AnyWord || words.empty())) break;
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<float> decimal(std::string_view word) {
  float v = 0;
  const char* end = word.data() + word.size();
  const auto [p, ec] = std::from_chars(word.data(), end, v);
  // from_chars accepts "inf" and "nan", so isfinite must turn them away; p short of end catches
  // "2m".
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> decimal(std::string_view word, float lo, float hi) {
  const std::optional<float> v = decimal(word);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

std::optional<int> integer(std::string_view word) {
  int v = 0;
  const char* end = word.data() + word.size();
  const auto [p, ec] = std::from_chars(word.data(), end, v);
  // "1.5" stops at the point and is refused; so is "+5", as from_chars takes no plus sign.
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::optional<int> integer(std::string_view word, int lo, int hi) {
  const std::optional<int> v = integer(word);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

}  // namespace eng::io

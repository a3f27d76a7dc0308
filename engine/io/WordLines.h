#pragma once
// Reading the plain text content files are written in: one entry a line, its words split at
// white space, comments starting with '#', and numbers that must be the whole word. What the
// words mean stays with each file's own reader.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::io {

/// Where a file lets a comment start: at any word that begins with '#' (it runs to the end of
/// the line), or only as the line's first word (a later '#' word is a word like any other).
enum class Comment { AnyWord, FirstWord };

/// The words of one line before any comment; none for a blank or comment line.
std::vector<std::string> wordsOf(std::string_view line, Comment comment = Comment::AnyWord);

/// The lines of a text without their line ends (a Windows "\r\n" included), line 1 first.
std::vector<std::string> linesOf(std::string_view text);

/// Calls f(lineNumber, words) for every line of `text` that has words before any comment;
/// lines are numbered from 1, blank and comment lines counted too.
template <class F> void eachLine(std::string_view text, F&& f, Comment comment = Comment::AnyWord) {
  int n = 0;
  for (const std::string& line : linesOf(text)) {
    ++n;
    const std::vector<std::string> words = wordsOf(line, comment);
    if (!words.empty()) f(n, words);
  }
}

/// The word read whole as a finite decimal number ("2", "-0.5"); none for anything else
/// ("2m", "", "inf", "nan", a number too large for a float).
std::optional<float> decimal(std::string_view word);
/// The same, and only from lo to hi.
std::optional<float> decimal(std::string_view word, float lo, float hi);
/// The word read whole as a whole number ("12", "-3"); none for "1.5", "12b", "" or one too
/// large for an int.
std::optional<int> integer(std::string_view word);
/// The same, and only from lo to hi.
std::optional<int> integer(std::string_view word, int lo, int hi);

}  // namespace eng::io

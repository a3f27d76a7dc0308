// The plain text every content file is written in: lines, words, comments and whole-word numbers.
#include <gtest/gtest.h>

#include <utility>

#include "engine/io/WordLines.h"

using eng::io::decimal;
using eng::io::integer;

TEST(WordLines, LinesKeepTheirNumbersThroughBlanksCommentsAndWindowsEnds) {
  const std::string text = "# a header\r\n\r\nship 3 2\r\n   \n\tspot 1\t-2.5  # the cat sits here\nlast";
  std::vector<std::pair<int, std::vector<std::string>>> seen;
  eng::io::eachLine(text, [&](int n, const std::vector<std::string>& w) { seen.emplace_back(n, w); });
  const std::vector<std::pair<int, std::vector<std::string>>> want = {
      {3, {"ship", "3", "2"}}, {5, {"spot", "1", "-2.5"}}, {6, {"last"}}};
  EXPECT_EQ(seen, want);
}

// By default a word that begins with # starts a comment. With FirstWord only the line's first word
// can do so, which lets a colour such as #ff8800 be a value. Inside a word, as in a#b, the sign is
// plain text.
TEST(WordLines, ACommentStartsWhereTheFileLetsIt) {
  using eng::io::Comment;
  using Words = std::vector<std::string>;
  EXPECT_EQ(eng::io::wordsOf("colour #ff8800"), Words{"colour"});
  EXPECT_EQ(eng::io::wordsOf("colour #ff8800", Comment::FirstWord), (Words{"colour", "#ff8800"}));
  EXPECT_TRUE(eng::io::wordsOf("  #spot 1 2", Comment::FirstWord).empty());
  EXPECT_EQ(eng::io::wordsOf("clip a#b c"), (Words{"clip", "a#b", "c"}));
  EXPECT_TRUE(eng::io::wordsOf("").empty());
}

// Unlike eachLine, this keeps blank lines. A final line break ends the last line and does not add
// an empty one.
TEST(WordLines, LinesOfTextAsAFileReaderSplitsThem) {
  EXPECT_TRUE(eng::io::linesOf("").empty());
  EXPECT_EQ(eng::io::linesOf("a\nb\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(eng::io::linesOf("\n\r\nc"), (std::vector<std::string>{"", "", "c"}));
}

TEST(WordLines, NumbersAreTheWholeWordAndFinite) {
  struct Case {
    const char* word;
    std::optional<float> asDecimal;
    std::optional<int> asInteger;
  };
  // 1e39 is beyond the range of a float and so is refused. 99999999999 fits a float but not an
  // int, so only the integer reading fails.
  const Case cases[] = {
      {"12", 12.f, 12},         {"-3", -3.f, -3},   {"0.5", 0.5f, std::nullopt}, {"2m", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},   {"+1", std::nullopt, std::nullopt},     {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt}, {"1e39", std::nullopt, std::nullopt}, {"99999999999", 99999999999.f, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decimal(c.word), c.asDecimal) << c.word;
    EXPECT_EQ(integer(c.word), c.asInteger) << c.word;
  }
}

TEST(WordLines, RangesTakeBothEnds) {
  EXPECT_EQ(integer("1", 1, 10), 1);
  EXPECT_EQ(integer("10", 1, 10), 10);
  EXPECT_EQ(integer("0", 1, 10), std::nullopt);
  EXPECT_EQ(integer("11", 1, 10), std::nullopt);
  // -3.75 has an exact float value, so the comparison with the bound is exact too.
  EXPECT_EQ(decimal("-3.75", -3.75f, 3.75f), -3.75f);
  EXPECT_EQ(decimal("3.76", -3.75f, 3.75f), std::nullopt);
  // Comparisons with a NaN are false, so a check for "below the low end or above the high end"
  // alone would let it through.
  EXPECT_EQ(decimal("nan", -1e9f, 1e9f), std::nullopt);
}

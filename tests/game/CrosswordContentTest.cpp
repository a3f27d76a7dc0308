// The picture crossword's content and rules: the shipped symbols and settings, the refusal of
// broken lines, the deal, and the lines a trace makes on the grid.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "games/Crossword/CrosswordFile.h"
#include "games/Crossword/Deal.h"
#include "games/Crossword/Line.h"

namespace {

using namespace Crossword;

/// The clip names of one language's narration file.
std::set<std::string> clipsOf(const std::string& code) {
  std::set<std::string> clips;
  // A narration file that cannot be read becomes an empty text and so an empty set; the clip
  // checks then fail symbol by symbol, naming the language, and nothing is dereferenced.
  std::optional<std::string> text = eng::resources::readText("narration/" + code + ".txt");
  std::istringstream lines(text.value_or(""));
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos) clips.insert(line.substr(0, line.find('\t')));
  return clips;
}

TEST(CrosswordContent, TheShippedSymbolsAreDrawnAndSaidInEveryLanguage) {
  // The log outlives a single call, so it is emptied first: the error count below then covers this
  // load alone.
  eng::log::clear();
  const Content content = loadContent();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  ASSERT_GE(content.symbols.size(), 8u);
  std::set<std::string> sprites;
  for (const Symbol& s : content.symbols) {
    // rfind from position 0 can match at the very start only, which makes this a prefix test.
    EXPECT_EQ(s.sprite.rfind("crossword/", 0), 0u) << s.name << ": drawn for this game";
    sprites.insert(s.sprite);
  }
  // A set drops duplicates, so the sizes agree only when no two symbols share a picture.
  EXPECT_EQ(sprites.size(), content.symbols.size());
  for (const char* code : {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"}) {
    const std::set<std::string> clips = clipsOf(code);
    for (const Symbol& s : content.symbols) EXPECT_TRUE(clips.count(s.narration)) << s.narration << " in " << code;
  }
  const Tuning& t = content.tuning;
  EXPECT_EQ(t.iterations, 7);
  EXPECT_TRUE(t.reverse);
  EXPECT_TRUE(t.vertical);
  EXPECT_FALSE(t.diagonal);
  EXPECT_EQ(t.levelGridSize.size(), 6u);
}

TEST(CrosswordContent, BrokenLinesAreRefusedWithTheirFileLineAndField) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Line numbers count blank lines and comments too: the third text breaks on its third line,
  // after one of each. In the last text the second line is well formed and is refused for its
  // repeated name alone.
  const Case symbols[] = {
      {"sun crossword/symbol_sun\n", "x.txt line 1: field 'narration'"},
      {"sun crossword/symbol_sun Crosswords_Sun extra\n", "x.txt line 1: field 'end'"},
      {"\n# a comment\nsun crossword/no_such_picture Crosswords_Sun\n", "x.txt line 3: field 'sprite': no picture 'crossword/no_such_picture'"},
      {"sun ../../etc/passwd Crosswords_Sun\n", "x.txt line 1: field 'sprite'"},
      {"sun crossword/symbol_sun Crosswords/Sun\n", "x.txt line 1: field 'narration': 'Crosswords/Sun' is not a clip name"},
      {"sun crossword/symbol_sun Crosswords_Sun\nsun crossword/symbol_moon Crosswords_Moon\n", "x.txt line 2: field 'name': 'sun' is listed twice"},
  };
  for (const Case& k : symbols) {
    SCOPED_TRACE(k.text);
    eng::log::clear();
    // The good line goes in after the broken one, so it is kept only if the parser carries on past
    // an error.
    const std::vector<Symbol> got = parseSymbols(std::string(k.text) + "fish crossword/symbol_fish Crosswords_Fish\n", "x.txt");
    EXPECT_TRUE(eng::log::contains(k.logged));
    // Exactly one error: the broken line is reported once and the good ones raise nothing.
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().name, "fish");  // the good line after it is kept
  }
  const Case settings[] = {
      {"iterations 0\n", "y.txt line 1: field 'iterations': a whole number from 1 to 50"},
      {"pointsWord lots\n", "y.txt line 1: field 'pointsWord'"},
      {"reverse maybe\n", "y.txt line 1: field 'reverse': yes or no"},
      {"levels 0 1 x\n", "y.txt line 1: field 'levels'"},
      {"diagonal\n", "y.txt line 1: field 'diagonal': one value after the name"},
      {"\ncolour red\n", "y.txt line 2: field 'colour': not a setting of the game"},
  };
  for (const Case& k : settings) {
    SCOPED_TRACE(k.text);
    eng::log::clear();
    const Tuning t = parseTuning(std::string(k.text) + "pointsLevel 7\n", "y.txt");
    EXPECT_TRUE(eng::log::contains(k.logged));
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
    // Compared with a fresh Tuning and not with literals, so the defaults can change without
    // touching this test. A refused line must leave its field as it was; for "levels 0 1 x" that
    // means an empty list, not the 0 and 1 read before the fault.
    const Tuning defaults;
    EXPECT_EQ(t.iterations, defaults.iterations);
    EXPECT_EQ(t.reverse, defaults.reverse);
    EXPECT_TRUE(t.levelGridSize.empty());
    EXPECT_EQ(t.pointsLevel, 7);
  }
  // Leaves the log empty, so the errors provoked here are not counted by a later test.
  eng::log::clear();
}

TEST(CrosswordDeal, NoSymbolFillsMoreThanSixCellsWhileThereAreThreeOrMore) {
  // Three is the smallest count that fits the limit: 3 x 6 = 18 covers 16 cells, while 2 x 6 = 12
  // does not.
  for (int symbols : {3, 4, 14}) {
    SCOPED_TRACE(std::to_string(symbols) + " symbols");
    std::set<int> seen;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      eng::Random random(seed);
      // Starts as the opposite of the expected answer, so the check fails if the deal never writes
      // it.
      bool lifted = true;
      const std::vector<int> ids = dealSymbols(symbols, 16, random, &lifted);
      ASSERT_EQ(ids.size(), 16u);
      EXPECT_FALSE(lifted);
      std::map<int, int> counts;
      for (int id : ids) {
        ASSERT_GE(id, 0);
        ASSERT_LT(id, symbols);
        ASSERT_LE(++counts[id], kMaxRepeats);
        seen.insert(id);
      }
    }
    // Gathered over all 200 seeds, since a single deal may well leave out some of 14 symbols.
    EXPECT_EQ(static_cast<int>(seen.size()), symbols);  // every symbol comes up
  }
}

TEST(CrosswordDeal, ADealOfFewerThanThreeSymbolsEndsInsteadOfLoopingForever) {
  for (int symbols : {2, 1}) {
    SCOPED_TRACE(std::to_string(symbols) + " symbols");
    eng::Random random(5);
    bool lifted = false;
    const std::vector<int> ids = dealSymbols(symbols, 16, random, &lifted);
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_TRUE(lifted);
    std::map<int, int> counts;
    for (int id : ids) ++counts[id];
    // Two symbols fill 12 cells within the limit and the other four fall to either, so each count
    // lies between 6 and 10; a lone symbol takes all 16.
    for (const auto& [id, n] : counts) EXPECT_GE(n, symbols == 2 ? 6 : 16);  // six of each first, then repeats
  }
  eng::Random random(5);
  EXPECT_TRUE(dealSymbols(0, 16, random).empty());
}

TEST(CrosswordDeal, TheWordIsReadInTheOrderItIsTraced) {
  // Cells are stored row by row, so cell (i, j) is at i * 4 + j and (1, 2) holds 6. Ids match
  // their index up to 13, then 0 and 1 come again.
  const std::vector<int> grid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1};
  struct Case {
    WordLine line;
    std::vector<int> word;
  };
  // The cells are listed in the same order whether or not the word is backwards; the flag alone
  // turns the reading round. Column 3 holds 3, 7, 11 from the top, so its backwards word is 11, 7,
  // 3.
  const Case cases[] = {
      {{{{{1, 0}, {1, 1}, {1, 2}}}, false}, {4, 5, 6}},
      {{{{{1, 0}, {1, 1}, {1, 2}}}, true}, {6, 5, 4}},
      {{{{{0, 3}, {1, 3}, {2, 3}}}, true}, {11, 7, 3}},
      {{{{{0, 0}, {1, 1}, {2, 2}}}, false}, {0, 5, 10}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(wordOf(grid, k.line), k.word);
    EXPECT_TRUE(spells(grid, k.line.traceFrom(), Direction(k.line.traceFrom(), k.line.traceTo()), k.word));
  }
  // Every way a word hides comes up, backwards too, and the diagonal only when asked for.
  std::set<std::string> kinds;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    eng::Random random(seed);
    // Even seeds allow diagonals and odd ones forbid them. The label carries the difference, so
    // the six kinds required below must all come from even seeds.
    const WordLine w = hideWord(true, seed % 2 == 0, true, random);
    const Line l = Direction(w.cells[0], w.cells[2]);
    kinds.insert(std::string(l.i && l.j ? "diagonal" : l.i ? "column" : "row") + (w.backwards ? " backwards" : "") +
                 (seed % 2 == 0 ? "" : " (no diagonals)"));
  }
  EXPECT_FALSE(kinds.count("diagonal (no diagonals)"));
  EXPECT_FALSE(kinds.count("diagonal backwards (no diagonals)"));
  for (const char* k : {"row", "row backwards", "column", "column backwards", "diagonal", "diagonal backwards"})
    EXPECT_TRUE(kinds.count(k)) << k;
}

TEST(CrosswordLine, ATraceMakesALineOnlyAlongARowAColumnOrADiagonal) {
  struct Case {
    Cell from, to;
    Line line;
  };
  // The length counts steps, not cells: (0, 2) to (3, 2) is 3 long and covers four cells. A tap
  // and a non-line both have length 0, and only the step tells them apart: (0, -1) against (0, 0).
  const Case cases[] = {
      {{2, 1}, {2, 1}, {0, -1, 0}},  // a tap: a line of one cell
      {{0, 0}, {0, 2}, {0, 1, 2}},   {{3, 3}, {3, 1}, {0, -1, 2}}, {{0, 2}, {3, 2}, {1, 0, 3}},
      {{2, 0}, {0, 0}, {-1, 0, 2}},  {{0, 0}, {2, 2}, {1, 1, 2}},  {{3, 0}, {1, 2}, {-1, 1, 2}},
      {{0, 0}, {1, 2}, {0, 0, 0}},   // a knight's jump: no line
  };
  for (const Case& k : cases) {
    const Line got = Direction(k.from, k.to);
    EXPECT_EQ(got.i, k.line.i) << k.from.i << k.from.j << "-" << k.to.i << k.to.j;
    EXPECT_EQ(got.j, k.line.j) << k.from.i << k.from.j << "-" << k.to.i << k.to.j;
    EXPECT_EQ(got.length, k.line.length) << k.from.i << k.from.j << "-" << k.to.i << k.to.j;
  }
  // The word found wherever it spells, either way along any line.
  std::vector<int> grid(16, 9);
  // Indices 1, 6 and 11 are cells (0, 1), (1, 2) and (2, 3). The 9 in the untouched cells is in no
  // word, so it cannot add a match.
  grid[1] = 1, grid[6] = 2, grid[11] = 3;   // down the diagonal from (0, 1)
  grid[12] = 3, grid[13] = 2, grid[14] = 1;  // right to left along the bottom row
  const std::vector<std::pair<Cell, Cell>> found = findWord(grid, std::vector<int>{1, 2, 3});
  // The order of the matches is checked too: the one starting in row 0 comes before the one
  // starting in row 3. Each pair runs from the word's first picture to its last, hence (3, 2) to
  // (3, 0).
  EXPECT_EQ(found, (std::vector<std::pair<Cell, Cell>>{{{0, 1}, {2, 3}}, {{3, 2}, {3, 0}}}));
}

}  // namespace

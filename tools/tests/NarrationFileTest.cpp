/*
 * Checks how the text of a language file is parsed and how several languages are compared, all on
 * strings in memory. parseNarration gives clips and errors, checkNarrationSets looks across the
 * parsed files, and parseScopes supplies the rules on which languages speak a clip. Messages are
 * compared by their wording, and lists of them by their order too, so rewording or reordering them
 * means changing these tests.
 */
#include <gtest/gtest.h>

#include "tools/narration/NarrationCheck.h"
#include "tools/narration/NarrationFile.h"

using namespace qv::tools;

TEST(NarrationFile, ReadsClipsSkippingCommentsBlankLinesAndCarriageReturns) {
  const auto f = parseNarration("\xEF\xBB\xBF# greeting\r\nLobby_Greeting\t  Hi there!  \r\n\n  \nGoodLevel1\tWell done!", "en", "en.txt");
  ASSERT_TRUE(f.errors.empty()) << f.errors.front();
  ASSERT_EQ(f.clips.size(), 2u);
  EXPECT_EQ(f.clips[0].name, "Lobby_Greeting");
  EXPECT_EQ(f.clips[0].text, "Hi there!");
  EXPECT_EQ(f.clips[0].line, 2);
  EXPECT_EQ(f.clips[1].text, "Well done!");
  EXPECT_EQ(f.clips[1].line, 5);
}

TEST(NarrationFile, ReportsEachFaultWithFileLineClipAndLanguage) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"A\tOne\nB\t\n", "de.txt:2: clip 'B' in language 'de' has no sentence"},
      {"A\tOne\nB\n", "de.txt:2: clip 'B' in language 'de' has no sentence"},
      {"A\tOne\nA\tTwo\n", "de.txt:2: clip 'A' in language 'de' is duplicated"},
      {"GoodLevel1\tOne\ngoodlevel1\tTwo\n", "de.txt:2: clip 'goodlevel1' in language 'de' differs only in case from 'GoodLevel1'"},
      {"../evil\tHa\n", "de.txt:1: clip name '../evil' in language 'de' may hold only"},
      {"A B\tHa\n", "de.txt:1: clip name 'A B'"},
      {"\tNo name\n", "de.txt:1: clip name ''"},
      {"A\tbad \xC3 byte\n", "de.txt:1: clip 'A' in language 'de' is not clean UTF-8 text"},
      {"# only a comment\n", "de.txt: language 'de' holds no clips"},
  };
  for (const auto& c : cases) {
    const auto f = parseNarration(c.text, "de", "de.txt");
    // Exactly one error is wanted. A file whose only clip is refused, as with '../evil', must not
    // also be reported as holding no clips.
    ASSERT_EQ(f.errors.size(), 1u) << c.text;
    // rfind from position 0 matches only at the start, so a case may give just the beginning of
    // its message.
    EXPECT_EQ(f.errors[0].rfind(c.expected, 0), 0u) << f.errors[0];
  }
}

TEST(NarrationFile, AcceptsTheSceneNamesOfTheBuildList) {
  for (const char* name : {"TidyUp&Clean_Transition", "Suvi'sLetter_Intro", "Memory_Instruction", "Number10"})
    EXPECT_TRUE(validClipName(name)) << name;
  // Position matters as well as the character: an apostrophe is accepted inside a name but not in
  // front, and a leading hyphen is refused.
  for (const char* name : {"", "a/b", "-v", "'quoted", "ca\xC3\xB1o", "x.wav"}) EXPECT_FALSE(validClipName(name)) << name;
}

TEST(NarrationCheck, NamesEveryClipMissingFromEachLanguage) {
  const auto es = parseNarration("A\tUno\nB\tDos\nC\tTres\n", "es", "es.txt");
  const auto en = parseNarration("A\tOne\n", "en", "en.txt");
  const auto ko = parseNarration("A\t하나\nB\t둘\nD\t넷\n", "ko", "ko.txt");
  const auto errors = checkNarrationSets({es, en, ko});
  // Faults follow the order in which the languages are passed. The language named in brackets is
  // the first that holds the clip: B is in both 'es' and 'ko', and 'es' is named.
  const std::vector<std::string> expected = {
      "clip 'D' is missing in language 'es' (it is in 'ko')",
      "clip 'B' is missing in language 'en' (it is in 'es')",
      "clip 'C' is missing in language 'en' (it is in 'es')",
      "clip 'D' is missing in language 'en' (it is in 'ko')",
      "clip 'C' is missing in language 'ko' (it is in 'es')",
  };
  EXPECT_EQ(errors, expected);
}

TEST(NarrationCheck, AnEmptyLineIsReportedOnceNotAlsoAsMissing) {
  const auto es = parseNarration("A\tUno\nB\tDos\n", "es", "es.txt");
  // B has a name but no sentence here. It still counts as present, so the parse error is the only
  // one.
  const auto en = parseNarration("A\tOne\nB\t\n", "en", "en.txt");
  const auto errors = checkNarrationSets({es, en});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "en.txt:2: clip 'B' in language 'en' has no sentence");
  // The same clips in another order are no fault.
  EXPECT_TRUE(checkNarrationSets({es, parseNarration("B\tTwo\nA\tOne\n", "en", "en.txt")}).empty());
}

TEST(NarrationCheck, AScopedClipIsSpokenInItsLanguagesAndNoOther) {
  std::vector<std::string> faults;
  // The faulty line is left out while the two good scopes are kept. The comment and the blank line
  // count towards its number, 5.
  const auto scopes = parseScopes("# letters\nLetter_\tes en\nLetter_Ru\tru\n\nbad-line\n", "scopes.txt", faults);
  ASSERT_EQ(scopes.size(), 2u);
  EXPECT_EQ(faults, std::vector<std::string>{"scopes.txt:5: a scope is a clip-name prefix followed by the languages that speak it"});
  const auto es = parseNarration("Hi\tHola\nLetter_A\ta\n", "es", "es.txt");
  const auto en = parseNarration("Hi\tHi\n", "en", "en.txt");
  // Letter_RuZhe fits both prefixes, and Letter_A only the shorter one, which does not list 'ru'.
  const auto ru = parseNarration("Hi\tПривет\nLetter_RuZhe\tжэ\nLetter_A\tэй\n", "ru", "ru.txt");
  // The longest prefix decides: LetterRu clips are Russian only, other letters Spanish and English.
  const std::vector<std::string> expected = {
      "clip 'Letter_A' is missing in language 'en' (it is in 'es')",
      "clip 'Letter_A' is in language 'ru', but its scope 'Letter_' is spoken in es en only",
  };
  EXPECT_EQ(checkNarrationSets({es, en, ru}, scopes), expected);
  // The three are Letter_A missing in 'en', and Letter_RuZhe missing in both 'es' and 'en'.
  EXPECT_EQ(checkNarrationSets({es, en, ru}).size(), 3u) << "without scopes every clip belongs to every language";
}

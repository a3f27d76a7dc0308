// The colour-mixing game's content: the shipped table of paints and mixes, its loader's answers
// to broken lines, the draw of the next colour from thin tables, and the pouring rig.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/anim/RigData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "games/ColorCreator/Colours.h"
#include "games/ColorCreator/Controller.h"
#include "games/ColorCreator/MixTable.h"

namespace {

using namespace ColorCreator;

// Writes the channels as decimals from 0 to 1 and leaves alpha out. It also serves as the map key
// when draws are counted, so colours equal to three decimals count as one.
std::string hex(eng::Color c) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b); }

const std::string kGood =
    "paint white  #FFFFFF Colour_White\n"
    "paint red    #F25C54 Colour_Red\n"
    "paint yellow #FFD23F Colour_Yellow\n"
    "paint blue   #2F7DE1 Colour_Blue\n"
    "mix white  red    #FFB3C7 Colour_Pink\n"
    "mix white  yellow #FFF0A6 Colour_LightYellow\n"
    "mix white  blue   #A9D1FF Colour_LightBlue\n"
    "mix red    yellow #F28C28 Colour_Orange\n"
    "mix red    blue   #8E5CD9 Colour_Purple\n"
    "mix yellow blue   #3BB273 Colour_Green\n";

// The two rules of the table the pot reads (colorMixes[first paint].mix[second paint]): the order
// of pouring does not matter, and no two of its colours can be taken for each other.
TEST(ColorCreatorContent, TheShippedTableIsSymmetricAndItsColoursAreATenthApart) {
  // The log is shared between tests, so it is emptied before errors are counted.
  eng::log::clear();
  const MixTable t = loadMixTable();
  ASSERT_TRUE(t.complete);
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  std::vector<std::pair<std::string, eng::Color>> colours;
  for (int a = 0; a < kPaints; ++a)
    for (int b = 0; b < kPaints; ++b) {
      const NamedColour& m = t.mix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      // The same two paints poured in the other order. On the diagonal, a paint with itself, this
      // is the same entry.
      const NamedColour& back = t.mix[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
      EXPECT_EQ(m.colour, back.colour) << kPaintNames[static_cast<std::size_t>(a)] << " then " << kPaintNames[static_cast<std::size_t>(b)];
      EXPECT_EQ(m.clip, back.clip);
      EXPECT_EQ(m.colour.a, 1.f);
      // Each unordered pair goes in once, the diagonal included, giving 4 + 6 = 10 colours. Adding
      // both orders would compare a mix with its own mirror and find no distance at all.
      if (b >= a) colours.push_back({std::string(kPaintNames[static_cast<std::size_t>(a)]) + "+" + std::string(kPaintNames[static_cast<std::size_t>(b)]), m.colour});
    }
  // The empty pot is one more colour the hand and the check compare with.
  colours.push_back({"the empty pot", Controller::kEmptyPot});
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      // With the empty pot there are 11 colours, hence 55 pairs. The distance checks the table's
      // margin, and CompareColors checks that the game's own judgement tells them apart too.
      EXPECT_GE(channelDistance(colours[i].second, colours[j].second), kMinDifference)
          << colours[i].first << " " << hex(colours[i].second) << " and " << colours[j].first << " " << hex(colours[j].second);
      EXPECT_FALSE(CompareColors(colours[i].second, colours[j].second)) << colours[i].first << " and " << colours[j].first;
    }
}

// Every colour is spoken: each clip of the table is a line of the narration (the narration check
// makes sure every language has the same lines).
TEST(ColorCreatorContent, EveryColourOfTheTableHasANarrationLine) {
  const std::optional<std::string> en = eng::resources::readText("narration/en.txt");
  ASSERT_TRUE(en) << "assets/narration/en.txt";
  // The added newline lets the first line of the file match as well. Searching for newline, clip
  // and tab matches a whole key, so a longer name that merely begins with the clip does not count.
  const std::string text = "\n" + *en;
  const MixTable t = loadMixTable();
  for (int a = 0; a < kPaints; ++a)
    for (int b = a; b < kPaints; ++b) {
      // Starting b at a takes in the diagonal, where the clip is the paint's own name.
      const std::string& clip = t.mix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)].clip;
      EXPECT_NE(text.find("\n" + clip + "\t"), std::string::npos) << clip;
    }
  // These lines are spoken by the game but are not in the table, so they are listed by hand.
  for (const char* clip : {"ColorCreator_Transition", "ColorCreator_Instruction", "ColorCreator_Make", "ColorCreator_TwoColours"})
    EXPECT_NE(text.find(std::string("\n") + clip + "\t"), std::string::npos) << clip;
}

TEST(ColorCreatorContent, ABrokenLineIsLeftOutWithItsFileLineAndField) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"splash red #FF0000 Colour_Red", "line 11: the line: 'splash' is neither 'paint' nor 'mix'"},
      {"paint red #FF0000", "line 11: paint: expected a name, a colour and a clip, got 2 words"},
      {"paint green #3BB273 Colour_Green", "line 11: paint name: 'green' is not white, red, yellow or blue"},
      {"paint red #F25C54 Colour_Red", "line 11: paint name: red is already given"},
      {"mix red red #F25C54 Colour_Red", "line 11: second paint: red with itself stays red; only two different paints mix"},
      {"mix blue yellow #3BB274 Colour_Green", "line 11: mix: blue and yellow are already mixed above"},
      {"mix red pink #FFB3C7 Colour_Pink", "line 11: second paint: 'pink' is not white, red, yellow or blue"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    eng::log::clear();
    const MixTable t = parseMixTable(kGood + k.line + "\n", "mixes.txt");
    EXPECT_TRUE(t.complete) << "the good lines still make the table";
    EXPECT_TRUE(eng::log::contains(std::string("ColorCreator mixes 'mixes.txt' ") + k.says + "; the line is left out"))
        << (eng::log::lines().empty() ? "no line" : eng::log::lines().back().text);
    // Exactly one error: a bad line must not set off further complaints about the table, which is
    // already complete.
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
  }
}

TEST(ColorCreatorContent, ATableMissingAPaintOrAMixCannotBePlayed) {
  // A broken line costs the table a paint or mix it needs. In the third row #FFD84A differs from
  // #FFD23F by 0 in red, 6/255 in green and 11/255 in blue, at most about 0.043, well under the
  // tenth required. An empty text in the last field means that no message about a particular line
  // is expected.
  struct Case {
    const char* drop;  ///< the line of kGood to break
    const char* replacement;
    const char* says;
  } cases[] = {
      {"mix red    blue   #8E5CD9 Colour_Purple", "mix red blue #8E5CD Colour_Purple",
       "line 9: colour: '#8E5CD' is not a colour written #RRGGBB"},
      {"mix red    blue   #8E5CD9 Colour_Purple", "mix red blue #8E5CD9 Colour/Purple", "line 9: clip: 'Colour/Purple' is not a clip name"},
      {"mix white  yellow #FFF0A6 Colour_LightYellow", "mix white yellow #FFD84A Colour_LightYellow",
       "line 6: colour: #FFD84A is too close to #FFD23F (yellow)"},
      {"paint yellow #FFD23F Colour_Yellow", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.replacement);
    std::string text = kGood;
    // The dropped text must match kGood to the space; otherwise find returns npos and replace
    // throws. The newline stays, so later lines keep their numbers even when the replacement is
    // empty.
    text.replace(text.find(k.drop), std::string(k.drop).size(), k.replacement);
    eng::log::clear();
    const MixTable t = parseMixTable(text, "mixes.txt");
    EXPECT_FALSE(t.complete);
    if (*k.says) {
      EXPECT_TRUE(eng::log::contains(k.says)) << (eng::log::lines().empty() ? "no line" : eng::log::lines().front().text);
    }
    EXPECT_TRUE(eng::log::contains("ColorCreator mixes 'mixes.txt': the table is missing "));
    EXPECT_TRUE(eng::log::contains("; the game cannot be played without it"));
  }
  eng::log::clear();
  EXPECT_FALSE(parseMixTable("", "empty.txt").complete);
  // The expected text ends at the first mix because contains accepts part of a message; the paints
  // are listed before the mixes.
  EXPECT_TRUE(eng::log::contains("the table is missing the paint white, the paint red, the paint yellow, the paint blue, the mix of white and red"));
}

// Drawing until the colour differed from the last one never ended on a table whose mixes are
// all that colour.
TEST(ColorCreatorContent, TheNextColourIsDrawnOnceEvenFromAThinTable) {
  eng::Random random;
  const eng::Color only = eng::Color::rgb(0xF28C28);
  std::vector<ColorMix> thin(kPaints);
  // Only the diagonal differs from the last colour. If the draw took a paint with itself for a
  // mix, it would return white here and the check below would fail.
  for (std::size_t b = 0; b < thin.size(); ++b)
    for (std::size_t a = 0; a < thin[b].mix.size(); ++a) thin[b].mix[a] = a == b ? eng::Color::white() : only;
  eng::log::clear();
  const std::optional<eng::Color> again = drawTarget(thin, only, random);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, only) << "the one mix there is, asked for again";
  EXPECT_TRUE(eng::log::contains("every mix of the table is the colour just made"));

  eng::log::clear();
  // With no rows there is nothing to ask for, so the result is empty instead of a made-up colour.
  EXPECT_FALSE(drawTarget({}, only, random));
  EXPECT_TRUE(eng::log::contains("the table holds no mix of two paints"));

  // On the real table the draw is even over the six mixes, never the last.
  const std::vector<ColorMix> rows = rowsOf(loadMixTable());
  std::map<std::string, int> drawn;
  for (int i = 0; i < 600; ++i) {
    // The colour to avoid is the same on every draw, not the one drawn before, so five of the six
    // mixes remain possible.
    const std::optional<eng::Color> next = drawTarget(rows, only, random);
    ASSERT_TRUE(next);
    EXPECT_FALSE(*next == only);
    ++drawn[hex(*next)];
  }
  EXPECT_EQ(drawn.size(), 5u);
  // An even draw gives each of the five about 600 / 5 = 120. Half of that is demanded, which
  // leaves room for chance but still catches a lopsided draw.
  for (const auto& [colour, times] : drawn) EXPECT_GT(times, 60) << colour;
}

TEST(ColorCreatorContent, ThePouringRigHasAnAnimationForEachPaint) {
  eng::log::clear();
  const eng::RigPtr rig = eng::RigData::load("colorcreator/pour");
  ASSERT_TRUE(rig);
  // The streamed message is evaluated only on failure, when the log has at least one line, so
  // front() is not called on an empty list.
  EXPECT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
  // The animations are looked up by the paint's name, so the names in the rig and those from
  // GetColorName must change together.
  for (int id = 0; id < kPaints; ++id) EXPECT_NE(rig->findAnimation(GetColorName(id)), nullptr) << GetColorName(id);
  // The ids run from 0 to 3; one past the end gives a placeholder name.
  EXPECT_EQ(GetColorName(4), "<None>");
}

}  // namespace

// The area-painting game's content: the pictures and paints as shipped, and the loader's
// refusals of broken lines, each named by file, line and field.
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "games/Areas/AreaShape.h"
#include "games/Areas/PictureFile.h"
#include "tests/game/TempAssetFolder.h"
#include "tests/support/Headless.h"

namespace {

using ::Areas::PictureSpec;

class AreasContent : public test::Headless {};

/// The finger's bar for the shipped pictures, above the loader's least: a 48 px disc round
/// each spot lies inside what shows of its area.
constexpr float kFingerRadius = 24;

// The outlines of the areas that can cover area i: areas are drawn in list order, so these are the
// ones after it. For the last area the result is empty.
std::vector<::Areas::Outline> above(const PictureSpec& p, std::size_t i) {
  std::vector<::Areas::Outline> out;
  for (std::size_t j = i + 1; j < p.areas.size(); ++j) out.push_back(p.areas[j].outline);
  return out;
}

// The texts of the logged lines from Warning upwards, in the order they were logged. Milder
// messages are dropped, so they cannot upset the exact counts the tests make.
std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const auto& line : eng::log::lines())
    if (line.level >= eng::log::Level::Warning) out.push_back(line.text);
  return out;
}

TEST_F(AreasContent, TheShippedPicturesLoadWholeWithRoomForAFingerInEveryArea) {
  const ::Areas::PictureSet set = ::Areas::loadPictures();
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
  ASSERT_GE(set.pictures.size(), 8u);
  // The hand of a first visit goes from the sixth paint to the first area of picture 0.
  const PictureSpec& first = set.pictures.front();
  EXPECT_EQ(first.palette.size(), 6u);
  // Colours are palette indices counted from 0, so 5 is the sixth and last paint of this palette.
  // The play test of the hand relies on the same pair.
  EXPECT_EQ(first.areas.front().colour, 5);

  std::set<std::string> names;
  for (const PictureSpec& p : set.pictures) {
    SCOPED_TRACE(p.file);
    names.insert(p.name);
    EXPECT_GE(p.areas.size(), 3u);
    EXPECT_LE(p.areas.size(), 8u);
    EXPECT_GE(p.palette.size(), 4u);
    EXPECT_LE(p.palette.size(), 6u);
    // Both drawings are optional and an empty name means there is none; a name that is given must
    // be known to the sprite library.
    for (const std::string& art : {p.under, p.details})
      if (!art.empty()) {
        EXPECT_NE(eng::SpriteLibrary::shared().info(art), nullptr) << art;
      }
    std::set<int> used;
    for (std::size_t i = 0; i < p.areas.size(); ++i) {
      const ::Areas::AreaSpec& a = p.areas[i];
      SCOPED_TRACE(a.name);
      used.insert(a.colour);
      // The clearance is measured in what is left of the area once the areas above it are taken
      // away, so a spot deep inside its own outline still fails if a later area comes too near.
      // The loader itself asks for 20 px.
      EXPECT_GE(::Areas::visibleClearance(a.spot, a.outline, above(p, i)), kFingerRadius);
    }
    // Counts the paints the areas really need, not the palette's length: a palette may hold paints
    // that no area asks for.
    EXPECT_GE(used.size(), 3u) << "a picture of few colours leaves little to choose";
  }
  // A set drops repeated names, so equal sizes mean that no two pictures share one.
  EXPECT_EQ(names.size(), set.pictures.size());
}

TEST_F(AreasContent, EveryPaintLooksUnlikeTheOthersAndUnlikeBarePaperAndIsSpokenInEveryLanguage) {
  const ::Areas::PictureSet set = ::Areas::loadPictures();
  ASSERT_GE(set.paints.size(), 6u);
  // The distance of two colours is the sum of their differences in red, green and blue. With
  // channels from 0 to 1, #F25C54 against white gives 13/255 + 163/255 + 171/255, about 1.36, well
  // over the 0.4 asked for below.
  auto apart = [](eng::Color a, eng::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  for (std::size_t i = 0; i < set.paints.size(); ++i) {
    SCOPED_TRACE(set.paints[i].name);
    EXPECT_GT(apart(set.paints[i].colour, eng::Color::white()), 0.4f) << "an area painted so looks unpainted";
    // j stays below i, so each pair of paints is compared once and none with itself.
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(apart(set.paints[i].colour, set.paints[j].colour), 0.3f) << set.paints[j].name;
  }
  for (const char* code : {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"}) {
    std::ifstream file(eng::resources::sourceRoot() / "narration" / (std::string(code) + ".txt"));
    ASSERT_TRUE(file) << code;
    std::set<std::string> clips;
    // A line's clip name ends at its first tab. Without a tab, find gives npos and substr keeps
    // the whole line.
    for (std::string line; std::getline(file, line);) clips.insert(line.substr(0, line.find('\t')));
    for (const ::Areas::Paint& p : set.paints) EXPECT_TRUE(clips.count(p.clip)) << p.clip << " is not spoken in " << code;
    for (const char* clip : {"Areas_Transition", "Areas_Instruction", "Areas_Dots", "Areas_Check"}) EXPECT_TRUE(clips.count(clip)) << clip << " in " << code;
  }
}

// Three paints parsed once, on the first call, so the cases do not depend on the shipped colours.
// Yellow is a known paint that the good picture's palette lacks, which keeps "not in the palette"
// apart from "no paint" of that name.
const std::vector<::Areas::Paint>& paints() {
  static const std::vector<::Areas::Paint> p = ::Areas::parsePaints("Red #F25C54 Colour_Red\nBlue #2F7DE1 Colour_Blue\nYellow #FFD23F Colour_Yellow\n", "paints");
  return p;
}

TEST_F(AreasContent, ABrokenPictureLineIsRefusedWithFileLineAndFieldAndTakesThePictureWithIt) {
  // Lines 1 to 4 make a good picture; each case puts one line in place of line 3 or after them.
  const std::vector<std::string> good = {"size 300 200", "palette Red Blue", "area square Red at 60,60 points 20,20 100,20 100,100 20,100",
                                         "area disc Blue points 150,20 250,20 250,120 150,120"};
  struct Case {
    int replace;  // the line replaced (1 to 4), 0: added at the end
    const char* line;
    const char* logged;
  };
  const Case cases[] = {
      {2, "palette Red Mauve", "line 2: palette: no paint 'Mauve' in colours.txt"},
      {2, "palette Red Red", "line 2: palette: 'Red' is there twice"},
      {2, "palette Red Blue Yellow Red Blue Yellow Red", "line 2: palette: 7 paints; a palette has 1 to 6"},
      {1, "size 900 200", "line 1: size: 900 x 200 does not fit the easel (600 x 440 at most)"},
      {1, "size wide 200", "line 1: size: expected a width and a height in whole pixels"},
      {3, "area roof Yellow points 20,20 100,20 60,90", "line 3: area 'roof': the paint 'Yellow' is not in the palette"},
      {3, "area roof Red points 20,20 400,20 60,90", "line 3: area 'roof': the point 400,20 lies outside the picture"},
      {3, "area roof Red points 20,20 100,100 100,20 20,100", "line 3: area 'roof': its outline crosses itself"},
      {3, "area roof Red points 20,20 30,20 30,30", "line 3: area 'roof': its outline encloses almost nothing"},
      {3, "area roof Red points 20,20 100,20", "line 3: area 'roof': 2 points; an outline has 3 to 256"},
      {3, "area roof Red at 60 points 20,20 100,20 60,90", "line 3: area 'roof': 'at' takes a point x,y"},
      {3, "area roof Red 20,20 100,20 60,90", "line 3: area 'roof': expected 'points' and its outline"},
      {3, "area Roof! Red points 20,20 100,20 60,90", "line 3: area: expected a name of lower-case letters, digits and '_'"},
      {3, "area disc Red points 20,20 100,20 100,100 20,100", "line 4: area 'disc': the picture has an area of that name already"},
      {3, "area square Red at 160,60 points 20,20 100,20 100,100 20,100", "line 3: area 'square': the spot 160,60 does not show the area"},
      {3, "area square Red at 26,60 points 20,20 100,20 100,100 20,100",
       "line 3: area 'square': the spot 26,60 is only 6 px inside what shows of it (at least 20): a finger could miss it"},
      {3, "area square Red points 160,30 240,30 240,110 160,110", "line 3: area 'square': the areas drawn over it hide all of it"},
      {3, "area square Red at 180,60 points 120,20 280,20 280,140 120,140", "line 3: area 'square': the spot 180,60 does not show the area"},
      {3, "colour Red", "line 3: the line: 'colour' is none of size, under, details, palette and area"},
      {3, "details areas/no_such_drawing", "line 3: details: no drawing 'areas/no_such_drawing' (assets/art/areas/no_such_drawing.svg is missing)"},
      {3, "under ../secret", "line 3: under: '../secret' is not a sprite of the game's art (areas/<name>)"},
      {1, "area first Red points 20,20 100,20 60,90", "line 1: area 'first': comes before the size line"},
      {2, "area first Red points 20,20 100,20 60,90", "line 2: area 'first': comes before the palette line"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    std::vector<std::string> lines = good;
    if (k.replace > 0)
      lines[static_cast<std::size_t>(k.replace - 1)] = k.line;
    else
      lines.push_back(k.line);
    std::ostringstream text;
    for (const std::string& l : lines) text << l << "\n";
    eng::log::clear();
    EXPECT_FALSE(::Areas::parsePicture(text.str(), "levels/Areas/test.txt", paints()).has_value());
    const std::vector<std::string> logged = errorLines();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], std::string("Areas: levels/Areas/test.txt ") + k.logged + "; the picture is left out");
  }

  // The good picture itself, and the edge cases it may have: no spot given (the deepest one is
  // found), the most areas a picture may have, and one more.
  std::ostringstream text;
  for (const std::string& l : good) text << l << "\n";
  eng::log::clear();
  const auto picture = ::Areas::parsePicture(text.str(), "levels/Areas/test.txt", paints());
  ASSERT_TRUE(picture.has_value());
  EXPECT_TRUE(errorLines().empty());
  EXPECT_EQ(picture->areas[1].colour, 1);
  // The disc spans 150 to 250 across and 20 to 120 down, and nothing is drawn over it, so its
  // deepest point is the middle, 200,70. The 4 px leave room for an approximate search.
  EXPECT_NEAR(picture->areas[1].spot.x, 200, 4);
  EXPECT_NEAR(picture->areas[1].spot.y, 70, 4);
  std::ostringstream many;
  many << "size 600 440\npalette Red\n";
  for (int i = 0; i < 9; ++i) many << "area a" << i << " Red points " << 10 + 60 * i << ",10 " << 60 + 60 * i << ",10 " << 60 + 60 * i << ",60 " << 10 + 60 * i << ",60\n";
  eng::log::clear();
  EXPECT_FALSE(::Areas::parsePicture(many.str(), "levels/Areas/many.txt", paints()).has_value());
  ASSERT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(errorLines()[0], "Areas: levels/Areas/many.txt line 11: area 'a8': a picture has at most 8 areas; the picture is left out");
  eng::log::clear();
  EXPECT_FALSE(::Areas::parsePicture("size 300 200\npalette Red\n", "levels/Areas/empty.txt", paints()).has_value());
  // The fault belongs to no single line, so the message names the file and the field but no line
  // number.
  EXPECT_EQ(errorLines(), std::vector<std::string>{"Areas: levels/Areas/empty.txt: area: the picture has no area to paint; the picture is left out"});
}

TEST_F(AreasContent, TheFolderKeepsWhatIsGoodWhenPaintsOrListedPicturesAreBroken) {
  // loadPictures takes no path and must find the files written below, so this folder has to live
  // until the loading is done.
  test::TempAssetFolder assets("levels/Areas");
  // The temporary stream closes at the end of the statement, so each file is complete before
  // anything reads it.
  auto write = [&](const std::string& name, const std::string& text) { std::ofstream(assets.path() / "levels/Areas" / name) << text; };
  // Red and Yellow are the two good lines. The second Red has a colour of its own, so the repeated
  // name alone can rule it out, as the repeated colour alone rules out Teal.
  write("colours.txt", "Red #F25C54 Colour_Red\nBlue #2F7DE1\nGreen #3BB2 Colour_Green\nTeal #F25C54 Colour_Teal\nRed #000000 Colour_Red\n"
                       "Yellow #FFD23F Colour_Yellow\n");
  write("pictures.txt", "# the test's pictures\ngood.txt\n../../secret.txt\nmissing.txt\ngood.txt\nbad.txt\n");
  write("good.txt", "size 200 200\npalette Red Yellow\narea a Red points 10,10 190,10 190,190 10,190\n");
  write("bad.txt", "size 200 200\npalette Red Blue\narea a Red points 10,10 190,10 190,190 10,190\n");
  eng::log::clear();
  const ::Areas::PictureSet set = ::Areas::loadPictures();
  ASSERT_EQ(set.paints.size(), 2u);
  EXPECT_EQ(set.paints[1].name, "Yellow");
  ASSERT_EQ(set.pictures.size(), 1u);
  EXPECT_EQ(set.pictures[0].name, "good");
  const std::vector<std::string> logged = errorLines();
  const std::vector<std::string> expected = {
      "Areas: levels/Areas/colours.txt line 2: paint: expected a name, a colour #RRGGBB and a narration clip; the line is left out",
      "Areas: levels/Areas/colours.txt line 3: colour: '#3BB2' is not a colour #RRGGBB; the line is left out",
      "Areas: levels/Areas/colours.txt line 4: colour: #F25C54 is the colour of another paint: the two could not be told apart; the line is left out",
      "Areas: levels/Areas/colours.txt line 5: name: 'Red' is there already; the line is left out",
      "Areas: levels/Areas/pictures.txt line 3: picture: '../../secret.txt' is not a file name like boat.txt; the line is left out",
  };
  // The five refusals of paints and of the list must come first and in this order. The other three
  // are looked for anywhere in the log, so their order is left open.
  ASSERT_GE(logged.size(), expected.size() + 3);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(logged[i], expected[i]);
  auto has = [&](const std::string& text) { return std::any_of(logged.begin(), logged.end(), [&](const std::string& l) { return l == text; }); };
  EXPECT_TRUE(has("Areas: levels/Areas/pictures.txt line 4: picture: 'missing.txt' cannot be read; it is left out"));
  EXPECT_TRUE(has("Areas: levels/Areas/pictures.txt line 5: picture: 'good.txt' is listed already; it is read once"));
  EXPECT_TRUE(has("Areas: levels/Areas/bad.txt line 2: palette: no paint 'Blue' in colours.txt; the picture is left out"));
}

}  // namespace

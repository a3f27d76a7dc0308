// The paint shop's content file: the shipped one holds the ten paints as the game needs them,
// and a broken entry is left out with one log line naming file, line and field.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "games/ShopList/PaintFile.h"
#include "tests/support/Headless.h"

namespace {

using namespace ::ShopList;

class ShopListContent : public test::Headless {};

constexpr std::string_view kGood = "tuning max 4\ntuning lists 4\ntuning slots 12\npaint RED shoplist/bucket_red #F25C54 Colour_Red\n";

/// The clips of a narration file.
std::set<std::string> clipsOf(const std::string& code) {
  // A clip is the text before the first tab of a line; blank lines, lines starting with # and
  // lines without a tab are passed over. A file that cannot be read gives an empty set, so the
  // lookups that follow fail instead of crashing.
  std::set<std::string> out;
  std::istringstream in(eng::resources::readText("narration/" + code + ".txt").value_or(""));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos) out.insert(line.substr(0, line.find('\t')));
  return out;
}

TEST_F(ShopListContent, TheShippedFileSellsTenPaintsThatLookAndSoundApart) {
  eng::log::clear();
  const PaintFile f = loadPaints();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0) << (eng::log::lines().empty() ? "" : eng::log::lines().back().text);
  ASSERT_EQ(f.count(), kPaints);
  EXPECT_EQ(f.tuning.max, 4);
  EXPECT_EQ(f.tuning.lists, 4);
  // A list has three lines of at most max - 1 buckets, so with max 4 the cart needs at least 9
  // places.
  EXPECT_GE(f.tuning.slots, 3 * (f.tuning.max - 1));
  std::set<std::string> buckets, clips;
  const std::set<std::string> en = clipsOf("en"), ko = clipsOf("ko");
  for (int i = 0; i < kPaints; ++i) {
    const PaintEntry& p = f.paints[static_cast<std::size_t>(i)];
    SCOPED_TRACE(kPaintNames[static_cast<std::size_t>(i)]);
    buckets.insert(p.bucket);
    clips.insert(p.narration);
    // The clip must be listed in both languages; one language alone would leave the paint without
    // a name in the other.
    EXPECT_TRUE(en.count(p.narration) && ko.count(p.narration)) << p.narration << " is not a narration clip";
    // The list's number and dots are in the colour of the bucket's body.
    const auto texture = eng::Texture::fromSprite(p.bucket);
    // An assertion, since the pixel read below needs the texture.
    ASSERT_TRUE(texture);
    // The sample is taken 30 pixels left of the middle and 10 off it vertically. The tolerance of
    // 0.02 allows about 5 steps of 255 in a channel.
    const eng::Color body = texture->pixel(texture->width() / 2 - 30, texture->height() / 2 + 10);
    EXPECT_NEAR(body.r, p.colour.r, 0.02f);
    EXPECT_NEAR(body.g, p.colour.g, 0.02f);
    EXPECT_NEAR(body.b, p.colour.b, 0.02f);
  }
  // Sets drop duplicates, so ten entries left from ten paints mean that no two share a picture or
  // a clip.
  EXPECT_EQ(buckets.size(), 10u) << "one picture for each paint: the cart counts by picture";
  EXPECT_EQ(clips.size(), 10u);
}

TEST_F(ShopListContent, ABrokenEntryIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"tuning max 9", "line 5: tuning max: 9 is outside 2 to 5"},
      {"tuning lists two", "line 5: tuning lists: 'two' is not a whole number"},
      {"tuning speed 3", "line 5: tuning: 'speed' is not one of max, lists, slots"},
      {"paint TEAL shoplist/bucket_blue #00FFFF Colour_Blue", "line 5: paint name: 'TEAL' is not one of the ten paints"},
      {"paint RED shoplist/bucket_red #F25C54 Colour_Red", "line 5: paint name: 'RED' has an entry already"},
      {"paint BLUE shoplist/no_such_bucket #2F7DE1 Colour_Blue", "line 5: paint bucket: 'shoplist/no_such_bucket' has no file"},
      {"paint BLUE ../bucket #2F7DE1 Colour_Blue", "line 5: paint bucket: '../bucket' is not a sprite name"},
      {"paint BLUE shoplist/bucket_red #2F7DE1 Colour_Blue", "line 5: paint bucket: 'shoplist/bucket_red' is the bucket of another paint"},
      {"paint BLUE shoplist/bucket_blue blue Colour_Blue", "line 5: paint colour: 'blue' is not a colour #RRGGBB"},
      {"paint BLUE shoplist/bucket_blue #2F7DE1 Colour/Blue", "line 5: paint narration: 'Colour/Blue' is not a clip name"},
      {"paint BLUE shoplist/bucket_blue", "line 5: paint: needs a name, a bucket picture, a colour and a narration"},
      {"shelf 3", "line 5: entry: 'shelf' is not tuning or paint"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    // Emptied for each case, so that a message from the case before cannot satisfy this one.
    eng::log::clear();
    const PaintFile f = parsePaints(std::string(kGood) + k.line + "\n", "test/paints.txt");
    const std::string expected = "Paint shop 'test/paints.txt' " + k.message;
    EXPECT_TRUE(eng::log::contains(expected)) << expected;
    // The good lines are kept.
    EXPECT_TRUE(f.paints[RED].present);
    // This matters most for the second RED entry and for `tuning max 9`: the earlier value stays,
    // and 9 is not cut down to 5.
    EXPECT_EQ(f.paints[RED].bucket, "shoplist/bucket_red");
    EXPECT_EQ(f.tuning.max, 4);
    // BLUE has no good line here, so it must stay absent even where just one of its fields is
    // wrong.
    EXPECT_FALSE(f.paints[BLUE].present);
  }
}

TEST_F(ShopListContent, MissingPaintsAreNamedAndTooSmallACartIsMadeBigEnough) {
  eng::log::clear();
  // With max 5 a line asks for up to 4 buckets, so three lines need 12 places. The 6 given is
  // raised to that instead of being refused.
  const PaintFile f = parsePaints("tuning max 5\ntuning slots 6\npaint GREEN shoplist/bucket_green #3BB273 Colour_Green\n", "test/paints.txt");
  EXPECT_EQ(f.count(), 1);
  EXPECT_EQ(f.tuning.slots, 12) << "three lines of four buckets";
  EXPECT_TRUE(eng::log::contains("Paint shop 'test/paints.txt': tuning slots 6 cannot hold a list of three lines of up to 4 buckets; the cart gets 12"));
  EXPECT_TRUE(eng::log::contains("the paint DBLUE has no entry; it is left off the shelf"));
  EXPECT_FALSE(eng::log::contains("the paint GREEN has no entry"));
  eng::log::clear();
  // A file that is not there gives an empty shelf and a log line; the caller sees a count of 0.
  EXPECT_EQ(loadPaints("levels/ShopList/none.txt").count(), 0);
  EXPECT_TRUE(eng::log::contains("Paint shop: no content file 'levels/ShopList/none.txt'"));
}

}  // namespace

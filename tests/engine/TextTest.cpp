// Fonts by script, rich text, and labels drawn in the game's languages.
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Color;

TEST(Text, EveryGlyphOfTheFourScriptsIsProvided) {
  // The same text is checked three ways: by the engine's own list of missing glyphs, by asking
  // SDL_ttf about the face chosen for each character, and by drawing a label.
  eng::Fonts& fonts = eng::Fonts::shared();
  ASSERT_TRUE(fonts.available());
  ASSERT_GE(fonts.faceCount(), 2) << "a Latin/Cyrillic face and a Hangul face";
  EXPECT_NE(fonts.facePath(0).find("Andika"), std::string::npos) << "the face for beginning readers";
  EXPECT_NE(fonts.facePath(1).find("NanumSquareRound"), std::string::npos) << "the round Hangul face";
  for (const char* text : {"PORTUGUÊS", "Pусский", "한국어", "¡Muy Bien!"}) {
    EXPECT_TRUE(fonts.missingGlyphs(text).empty()) << text;
    // and through the font library itself, glyph by glyph, with the face the label uses
    for (char32_t cp : eng::utf8::decode(text)) {
      // A space leaves no ink, so it is not held against the face.
      if (cp == U' ') continue;
      TTF_Font* f = fonts.font(fonts.faceFor(cp), 24, false, false);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) << text << " U+" << std::hex << static_cast<unsigned>(cp);
    }
    eng::LabelSpec spec;
    spec.text = text;
    // The caller owns the returned surface and has to free it, as is done below.
    SDL_Surface* s = fonts.render(spec);
    ASSERT_NE(s, nullptr) << text;
    EXPECT_GT(s->w, 40);
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(fonts.faceFor(U'한'), 1) << "Hangul comes from the second face";
  EXPECT_EQ(fonts.faceFor(U'Ê'), 0);
  EXPECT_EQ(fonts.faceFor(U'Я'), 0) << "Andika draws Cyrillic too";
}

// Markup that is unknown, malformed or never closed stays in the text as written and does not
// split it: "a <unknown>tag</unknown>" comes back as one span. Known tags vanish and only change
// the style of the text inside them.
TEST(Text, RichTextSpans) {
  const eng::TextStyle base{};
  struct Case { const char* in; std::vector<std::string> texts; };
  const Case cases[] = {
      {"plain", {"plain"}},
      {"<color=#FF0000>red</color> rest", {"red", " rest"}},
      {"<b>bold</b><i>it</i>", {"bold", "it"}},
      {"<size=20>small</size>", {"small"}},
      {"a <unknown>tag</unknown>", {"a <unknown>tag</unknown>"}},
      {"<color=#XYZ>bad</color>", {"<color=#XYZ>bad</color>"}},
      {"unclosed <b", {"unclosed <b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    // Spans hold decoded characters, so they are encoded to UTF-8 again to compare with the
    // literals.
    for (const auto& span : eng::parseRichText(c.in, base)) got.push_back(eng::utf8::encode(span.text));
    EXPECT_EQ(got, c.texts) << c.in;
  }
  auto spans = eng::parseRichText("<color=#00FF0080>g</color><size=20><b>s</b></size>", base);
  ASSERT_EQ(spans.size(), 2u);
  // Eight digits carry alpha in the last two: 0x80 is 128 of 255, about half.
  EXPECT_EQ(spans[0].style.color, Color::rgb(0x00FF00, 128 / 255.f));
  // Nested tags add up on one span: the "s" is both size 20 and bold, and no empty span appears
  // between the tags.
  EXPECT_FLOAT_EQ(spans[1].style.size, 20);
  EXPECT_TRUE(spans[1].style.bold);
  EXPECT_EQ(eng::parseRichText("<b>x</b>", base, false)[0].text, U"<b>x</b>") << "rich text off";
}

TEST(Text, MalformedUtf8ReadsAsReplacement) {
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  // The byte 0xff cannot occur in UTF-8, so it turns into one replacement character and reading
  // goes on with the "b".
  EXPECT_EQ(eng::utf8::decode("a\xff" "b"), U"a\uFFFDb");
  // 0xc3 opens a two-byte sequence whose second byte is not there.
  EXPECT_EQ(eng::utf8::decode("\xc3"), U"\uFFFD") << "cut short";
  EXPECT_EQ(eng::utf8::encode(eng::utf8::decode("Pусский 한국어")), "Pусский 한국어");
}

TEST(Text, WrapsAtTheWidthAndKeepsLines) {
  eng::Fonts& fonts = eng::Fonts::shared();
  eng::LabelSpec one;
  one.text = "uno dos tres cuatro";
  one.style.size = 30;
  const eng::Vec2 wide = fonts.measure(one);
  // Half the width of the single line forces at least one break, so the height must reach two
  // lines. The one-pixel slack allows for rounding.
  one.wrapWidth = wide.x / 2;
  const eng::Vec2 wrapped = fonts.measure(one);
  EXPECT_LE(wrapped.x, wide.x / 2 + 1);
  EXPECT_GE(wrapped.y, wide.y * 2 - 1);
  eng::LabelSpec two = one;
  // A wrap width of 0 turns wrapping off, so the two lines can only come from the newline.
  two.wrapWidth = 0;
  two.text = "uno\ndos";
  EXPECT_NEAR(fonts.measure(two).y, wide.y * 2, 2);
}

using TextLabel = test::Headless;

TEST_F(TextLabel, LabelIsCachedAndFadesWithoutRedrawing) {
  test::loadScene(*engine, "Label", [](eng::Scene&) {
    eng::Object& canvas = eng::Object::create("Canvas");
    canvas.add<eng::Canvas>();
    eng::Object& o = eng::Object::create("Label", &canvas);
    eng::RectTransform::of(o).place({0.5f, 0.5f}, {600, 100}, {});
    auto& t = o.add<eng::Text>("한국어 Pусский");
    t.fontSize = 60;
    t.color = Color::white();
  });
  frames(1);
  auto& r = engine->service<eng::Renderer>();
  auto& text = *test::find(*engine, "Canvas/Label").get<eng::Text>();
  r.renderNow();
  // Counted after the first drawing, when the label's texture exists, so later differences are
  // textures made anew.
  const auto made = r.texturesMade();
  int lit = 0;
  // The 600-wide label is centred on a 1334 x 750 screen: 667 - 300 = 367 to 967, with row 375
  // through its middle.
  for (int x = 367; x < 967; ++x) lit += r.pixel(x, 375).r > 0.5f;
  EXPECT_GT(lit, 20);
  text.color = Color::white().withAlpha(0.5f);
  r.renderNow();
  EXPECT_EQ(r.texturesMade(), made) << "alpha changes reuse the label";
  text.text = "other";
  r.renderNow();
  // Different text cannot reuse the cached picture and costs exactly one new texture.
  EXPECT_EQ(r.texturesMade(), made + 1);
}

}  // namespace

namespace {

TEST(Text, FaceTextureTintsTheGlyphs) {
  eng::LabelSpec spec;
  spec.text = "MMMM";
  spec.style.size = 80;
  spec.faceSprite = "showcase/stripes";  // pink and red bands
  SDL_Surface* s = eng::Fonts::shared().render(spec);
  ASSERT_NE(s, nullptr);
  int inked = 0, tinted = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // The pitch is in bytes, so the row is found on a byte pointer before it is read as 32-bit
      // pixels.
      const auto p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
      // The top byte is alpha. Glyph edges are partly transparent and are skipped, so only solid
      // ink is judged.
      if ((p >> 24) < 250) continue;
      ++inked;
      tinted += (p & 0xff) < 0xd0;  // white glyphs would keep full blue
    }
  SDL_FreeSurface(s);
  EXPECT_GT(inked, 100);
  EXPECT_EQ(tinted, inked);
}

TEST(Text, FaceTextureTintsAWideLabelToItsLastGlyph) {
  // A square face on a label five times wider than tall: before, the glyphs past the face's
  // square kept their plain white.
  eng::LabelSpec spec;
  spec.text = "WWWWWWWWWW";
  spec.style.size = 40;
  spec.faceSprite = "showcase/stripes";  // red and pink, no white
  SDL_Surface* s = eng::Fonts::shared().render(spec);
  ASSERT_NE(s, nullptr);
  // Makes sure that the label really is much wider than the square face; a narrow one would prove
  // nothing.
  ASSERT_GT(s->w, 4 * s->h);
  // Fixes the channel order that the shifts below rely on. The copy is a surface of its own, so
  // both have to be freed.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(argb, nullptr);
  int glyphPixels = 0, whitePixels = 0;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    // Looks only where the face would have to reach or repeat far beyond its first square.
    for (int x = argb->w * 3 / 4; x < argb->w; ++x) {  // the last quarter of the label
      if ((row[x] >> 24) < 200) continue;
      ++glyphPixels;
      whitePixels += ((row[x] >> 8) & 0xff) > 0xE0;  // green channel: 0x5C or 0xB3 on the face
    }
  }
  SDL_FreeSurface(argb);
  EXPECT_GT(glyphPixels, 50);
  EXPECT_EQ(whitePixels, 0);
}

}  // namespace

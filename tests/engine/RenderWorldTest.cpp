// World drawing in small scenes: drawables sorted with sprite renderers, cameras, masks from
// the outside, CPU textures and render targets.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;

// Draws small scenes without a window and compares pixels read back with the colours expected of
// them, each channel within a tolerance that absorbs rounding and soft edges; alpha is not
// compared. The fixture loads a world holding one camera, a test adds objects to it, and a draw on
// demand fills the picture that the pixel reads look at. A read therefore needs a draw before it,
// and running a frame alone does not replace one. The plain texture test uses no engine and checks
// which rectangle an edit reports for upload.
bool near(Color a, Color b, float tol = 0.06f) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

/// A tiny emitter stand-in: one quad of a sprite at its transform.
class OneQuad : public eng::Component, public eng::Drawable {
 public:
  int order = 0;
  Color tint = Color::white();
  eng::BlendMode blend = eng::BlendMode::Normal;
  void collectDraws(eng::DrawSink& sink) override {
    // The quad is built anew from the fields on each call, so a test can change the order, tint or
    // blend between draws without registering the object again.
    eng::SpriteQuad q;
    q.sprite = "showcase/box";
    q.world = transform().world();
    q.sortingOrder = order;
    q.tint = tint;
    q.blend = blend;
    sink.quad(q);
  }
};

// The screen is 1334 by 750 and the camera starts at 100 pixels a unit, so the world origin falls
// on pixel (667, 375). Screen y grows upwards like world y, which is why probes below the centre
// subtract from 375.
class RenderWorld : public test::Headless {
 protected:
  void SetUp() override {
    test::loadScene(*engine, "World", [](eng::Scene&) {
      auto& cam = Object::create("Camera").add<eng::Camera>();
      // Black makes an empty spot easy to tell from the sprites' colours.
      cam.background = Color::black();
    });
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  // Draws before reading, so a change shows here even when no frame ran after it. Later direct
  // pixel reads see the picture this call left behind.
  Color centre() {
    renderer().renderNow();
    return renderer().pixel(667, 375);
  }
  Object& sprite(const char* art, int order, Color tint = Color::white()) {
    Object& o = Object::create(art);
    auto& sr = o.add<eng::SpriteRenderer>(art);
    sr.sortingOrder = order;
    sr.color = tint;
    return o;
  }
};

TEST_F(RenderWorld, DrawablesSortWithSpriteRenderers) {
  sprite("showcase/ball", 0);
  auto& quad = Object::create("Quad").add<OneQuad>();
  quad.tint = Color::rgb(0xFF0000);
  struct Case { int quadOrder; Color expected; };
  const Color ballBlue = Color::rgb(0x2F7DE1);
  // the box is green tinted red: only its red channel survives the tint
  const Color redBox{Color::rgb(0x3BB273).r, 0, 0, 1};
  // The ball has order 0, so a quad at 1 covers it and a quad at -1 is hidden behind it.
  for (const Case& c : {Case{1, redBox}, Case{-1, ballBlue}}) {
    quad.order = c.quadOrder;
    frames(1);
    EXPECT_TRUE(near(centre(), c.expected)) << "quad order " << c.quadOrder;
  }
}

TEST_F(RenderWorld, DisabledAndInactiveDrawablesDrawNothing) {
  auto& quad = Object::create("Quad").add<OneQuad>();
  quad.setEnabled(false);
  frames(1);
  EXPECT_TRUE(near(centre(), Color::black()));
  quad.setEnabled(true);
  // The component is enabled again at this point, so only the inactive object keeps the quad from
  // being drawn.
  quad.object().setActive(false);
  frames(1);
  EXPECT_TRUE(near(centre(), Color::black()));
  quad.object().setActive(true);
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0x3BB273)));
}

TEST_F(RenderWorld, AdditiveQuadAddsToWhatIsBelow) {
  sprite("showcase/box", 0, Color::rgb(0x404040));
  auto& quad = Object::create("Quad").add<OneQuad>();
  quad.order = 1;
  quad.tint = Color::rgb(0x808080);
  quad.blend = eng::BlendMode::Additive;
  frames(1);
  const Color box = Color::rgb(0x3BB273), c = centre();
  // The tints are about 0.25 and 0.5 and the box's green is 0.70, so the sum is 0.17 + 0.35 =
  // 0.52. A normal blend would cover the lower box and leave only 0.35, well outside the
  // tolerance.
  EXPECT_NEAR(c.g, box.g * 0.25f + box.g * 0.5f, 0.03f);
}

TEST_F(RenderWorld, DepthOrdersWithinTheSameSortingOrder) {
  Object& near1 = sprite("showcase/ball", 0);
  Object& far1 = sprite("showcase/box", 0);
  // Both sprites have sorting order 0 and cover the centre, so the depths set here must decide
  // which one shows.
  near1.transform().setPosition(eng::Vec3{0, 0, -1});
  far1.transform().setPosition(eng::Vec3{0, 0, 1});
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0x2F7DE1))) << "smaller z is nearer";
}

TEST_F(RenderWorld, MaskShowsOutsideWhenAsked) {
  Object& mask = Object::create("Mask");
  auto& m = mask.add<eng::SpriteMask>("showcase/blob");
  // Half a unit is 50 pixels, so the mask reaches at most 25 pixels from the centre, while the box
  // of 3 units reaches 150. The probe 60 pixels to the right is thus inside the box and clear of
  // the mask.
  m.size = {0.5f, 0.5f};
  Object& box = sprite("showcase/box", 0);
  box.get<eng::SpriteRenderer>()->size = {3, 3};
  box.get<eng::SpriteRenderer>()->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
  frames(1);
  EXPECT_TRUE(near(centre(), Color::black())) << "cut out by the mask";
  EXPECT_TRUE(near(renderer().pixel(667 + 60, 375), Color::rgb(0x3BB273))) << "outside the mask";
  m.frontOrder = -1;  // the box's order is no longer in the mask's range
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0x3BB273)));
}

TEST_F(RenderWorld, CameraMovesTheView) {
  Object& s = sprite("showcase/box", 0);
  s.transform().setPosition(Vec2{2, 1});
  auto* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vec2 screen = cam->worldToScreen({2, 1});
  EXPECT_NEAR(screen.x, 667 + 200, 0.01);
  EXPECT_NEAR(screen.y, 375 + 100, 0.01);
  cam->transform().setPosition(Vec2{2, 1});
  cam->orthographicSize = 7.5f;  // zoomed out twice: 50 pixels a unit
  EXPECT_NEAR(cam->pixelsPerUnit(), 50, 1e-3);
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0x3BB273)));
  // At 50 pixels a unit the box reaches 25 pixels from the centre, so 30 lies just past its edge.
  // At the first zoom it reached 50 and the same probe would have hit it.
  EXPECT_TRUE(near(renderer().pixel(667 + 30, 375), Color::black())) << "half size now";
}

TEST_F(RenderWorld, ScreenAndWorldPointsRoundTrip) {
  auto* cam = eng::Camera::main();
  // An off-centre camera keeps a conversion that ignores its position from giving the right world
  // points by luck.
  cam->transform().setPosition(Vec2{-1.5f, 0.25f});
  for (Vec2 p : {Vec2{0, 0}, Vec2{1334, 750}, Vec2{10, 700}, Vec2{667, 375}}) {
    const Vec2 back = cam->worldToScreen(cam->screenToWorld(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // The view's size is the screen's divided by 100 pixels a unit, wherever the camera stands.
  const eng::Rect view = cam->worldView();
  EXPECT_NEAR(view.w, 13.34f, 1e-3);
  EXPECT_NEAR(view.h, 7.5f, 1e-3);
}

TEST_F(RenderWorld, CpuTexturePixelsShowAfterApply) {
  auto tex = std::make_shared<eng::Texture>(100, 100, Color::rgb(0xFF0000));
  Object& o = Object::create("Painted");
  o.add<eng::SpriteRenderer>().texture = tex;
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0xFF0000)));
  // The texture is 100 pixels square and centred on the screen, so this block from 40 to 59 lies
  // over the pixel that the test reads.
  tex->fill(40, 40, 20, 20, Color::rgb(0x00FF00));
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0xFF0000))) << "not shown before apply";
  // No frame is needed after this: the next draw picks up the applied pixels.
  tex->apply();
  EXPECT_TRUE(near(centre(), Color::rgb(0x00FF00)));
  EXPECT_TRUE(near(tex->pixel(50, 50), Color::rgb(0x00FF00)));
  // A read outside the texture gives clear instead of failing.
  EXPECT_EQ(tex->pixel(-1, 5), Color::clear());
}

// A painted texture is uploaded again only where the applies since the last draw changed it
// (rows from the top); a write the texture cannot follow sends all of it.
TEST(TextureChanges, TheAppliedChangesAreTheRectangleToUploadAgain) {
  eng::Texture source(10, 10, Color::rgb(0x0000FF));
  struct Case {
    const char* what;
    void (*edit)(eng::Texture&, const eng::Texture&);
    eng::PixelBox box;
  };
  // Edits count y from the bottom, boxes count rows from the top. The first fill covers y 20 to 23
  // of 100, so its box starts at row 100 - 20 - 4 = 76. The clipped fill keeps x 0 to 4 and y 95
  // to 99, the top left corner. The two pixels span x 1 to 8 and y 1 to 3, giving 8 by 3 from row
  // 96.
  const Case cases[] = {
      {"a block filled", [](eng::Texture& t, const eng::Texture&) { t.fill(10, 20, 5, 4, Color::white()); }, {10, 76, 5, 4}},
      {"a fill clipped to the texture", [](eng::Texture& t, const eng::Texture&) { t.fill(-5, 95, 10, 10, Color::white()); }, {0, 0, 5, 5}},
      {"two pixels, one box", [](eng::Texture& t, const eng::Texture&) { t.setPixel(1, 1, Color::white()), t.setPixel(8, 3, Color::white()); }, {1, 96, 8, 3}},
      {"a copy", [](eng::Texture& t, const eng::Texture& s) { t.copyFrom(s, 0, 0, 10, 10, 50, 0); }, {50, 90, 10, 10}},
      {"a write through argb()", [](eng::Texture& t, const eng::Texture&) { t.argb()[5] = 0; }, {0, 0, 100, 100}},
      {"an apply with nothing recorded", [](eng::Texture&, const eng::Texture&) {}, {0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    eng::Texture t(100, 100);
    // Clears whatever creating the texture left to upload, so that the box taken later comes from
    // the edit alone.
    t.takeAppliedChanges();
    c.edit(t, source);
    // Taking too early must also leave the recorded edit in place, because the apply below still
    // has to report it.
    EXPECT_TRUE(t.takeAppliedChanges().empty()) << c.what << ": nothing is uploaded before apply";
    t.apply();
    EXPECT_EQ(t.takeAppliedChanges(), c.box) << c.what;
    EXPECT_TRUE(t.takeAppliedChanges().empty()) << c.what << ": taken once";
  }
}

TEST_F(RenderWorld, APaintedTextureShowsEveryChangeUploadedPartByPart) {
  auto tex = std::make_shared<eng::Texture>(100, 100, Color::rgb(0xFF0000));
  Object::create("Painted").add<eng::SpriteRenderer>().texture = tex;
  // This first draw puts the whole red texture on screen, so the later draws have an earlier
  // upload to amend.
  renderer().renderNow();
  const eng::Texture blue(20, 20, Color::rgb(0x0000FF));
  tex->fill(5, 5, 10, 10, Color::rgb(0x00FF00));
  tex->apply();
  renderer().renderNow();
  tex->setPixel(90, 80, Color::white());
  tex->copyFrom(blue, 0, 0, 20, 20, 60, 10);
  tex->apply();
  // A second apply before the next draw: that draw must show both sets of changes, not just the
  // latest.
  tex->fill(30, 60, 8, 8, Color::rgb(0xFFFF00));
  tex->apply();
  renderer().renderNow();
  // The texture's lower left corner lands on 667 - 50 = 617 and 375 - 50 = 325. Mismatches among
  // the 10,000 pixels are counted, so a broken upload gives one failure instead of thousands.
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) wrong += !near(renderer().pixel(617 + x, 325 + y), tex->pixel(x, y));
  EXPECT_EQ(wrong, 0);
}

TEST_F(RenderWorld, TextureCopiedFromASprite) {
  auto box = eng::Texture::fromSprite("showcase/box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width(), 100);
  EXPECT_TRUE(near(box->pixel(50, 50), Color::rgb(0x3BB273)));
  EXPECT_EQ(box->pixel(0, 0).a, 0) << "the rounded corner is clear";
  eng::Texture part(20, 20);
  // The copy starts at (40, 40), so pixel (10, 10) of the part is pixel (50, 50) of the box,
  // already known to be green.
  part.copyFrom(*box, 40, 40, 20, 20, 0, 0);
  EXPECT_TRUE(near(part.pixel(10, 10), Color::rgb(0x3BB273)));
  EXPECT_EQ(eng::Texture::fromSprite("showcase/no-such-sprite"), nullptr);
  EXPECT_TRUE(eng::log::contains("showcase/no-such-sprite"));
}

TEST_F(RenderWorld, SecondCameraDrawsIntoATargetShownByARawImage) {
  sprite("showcase/ball", 0).transform().setPosition(Vec2{20, 0});  // far from the main view
  Object& c2 = Object::create("Camera2");
  c2.transform().setPosition(Vec2{20, 0});
  auto& cam2 = c2.add<eng::Camera>();
  // Keeps the first camera as the main one, which the test checks by name below.
  cam2.isMain = false;
  // Two units of height over 200 target pixels gives 100 pixels a unit, with the ball in the
  // middle of the target.
  cam2.orthographicSize = 1;
  cam2.target = std::make_shared<eng::RenderTexture>(200, 200);
  Object& canvas = Object::create("Canvas");
  canvas.add<eng::Canvas>();
  Object& pic = Object::create("Picture", &canvas);
  eng::RectTransform::of(pic).place({0.5f, 0.5f}, {200, 200}, {});
  pic.add<eng::RawImage>().renderTexture = cam2.target;
  frames(1);
  EXPECT_EQ(eng::Camera::main()->object().name(), "Camera");
  // The ball itself is out of the main view, so blue here can only have come through the picture.
  EXPECT_TRUE(near(centre(), Color::rgb(0x2F7DE1)));
  auto pixels = renderer().readPixels(cam2.target);
  ASSERT_TRUE(pixels);
  EXPECT_TRUE(near(pixels->pixel(100, 100), Color::rgb(0x2F7DE1)));
  EXPECT_TRUE(near(pixels->pixel(2, 2), Color::black())) << "the camera's background";
  EXPECT_EQ(renderer().readPixels(std::make_shared<eng::RenderTexture>(8, 8)), nullptr) << "never drawn";
}

TEST_F(RenderWorld, TurnedSpritesLookTheSameFromTheFirstFrameOn) {
  // stripes in four upright bands, pink at the left; a quarter turn counter-clockwise puts the
  // left band at the bottom. The first frame turns it while copying, later frames copy a
  // rasterisation turned once: both must agree.
  Object& o = sprite("showcase/stripes", 0);
  o.get<eng::SpriteRenderer>()->size = {2.56f, 2.56f};
  o.transform().setLocalRotation(90);
  // The sprite is 256 pixels square, so each band is 64 pixels deep after the turn. The first four
  // probes hit one band each from the bottom up; the fifth checks that the bottom band runs out to
  // the left.
  const Vec2 probes[] = {{667, 375 - 110}, {667, 375 - 40}, {667, 375 + 40}, {667, 375 + 110}, {667 - 100, 375 - 110}};
  std::vector<Color> first, later;
  renderer().renderNow();
  for (Vec2 p : probes) first.push_back(renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  const auto made = renderer().texturesMade();
  renderer().renderNow();
  renderer().renderNow();
  // Without this check both lists of colours could come from the same way of drawing, and their
  // agreement would prove nothing.
  EXPECT_GT(renderer().texturesMade(), made) << "the turned rasterisation was made";
  for (Vec2 p : probes) later.push_back(renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(near(first[i], later[i])) << "probe " << i;
  EXPECT_TRUE(near(later[0], Color::rgb(0xFFB3C7))) << "the left band turned to the bottom";
  EXPECT_TRUE(near(later[1], Color::rgb(0xF25C54)));
}

TEST_F(RenderWorld, MissingSpriteIsLoggedOnceAndDrawsNothing) {
  sprite("showcase/missing", 0);
  frames(1);
  centre();
  centre();
  // The sprite has been drawn twice by now, yet its name was logged a single time.
  EXPECT_EQ(eng::log::count("showcase/missing"), 1);
  EXPECT_TRUE(near(centre(), Color::black()));
}

TEST_F(RenderWorld, ASpriteMadeFromSvgTextDrawsByItsNameAndABrokenOneIsRefused) {
  auto& lib = eng::SpriteLibrary::shared();
  const auto svg = [](const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)") +
           "<rect width=\"200\" height=\"100\" fill=\"" + fill + "\"/></svg>";
  };
  const std::string red = lib.defineSvg("test/made_", svg("#E4572E"));
  ASSERT_FALSE(red.empty());
  // Finding the prefix at position 0 means that the name starts with it; the rest of the name is
  // left open.
  EXPECT_EQ(red.rfind("test/made_", 0), 0u);
  EXPECT_EQ(lib.defineSvg("test/made_", svg("#E4572E")), red) << "the same picture keeps its name";
  const std::string green = lib.defineSvg("test/made_", svg("#3BB273"));
  EXPECT_NE(green, red);
  ASSERT_NE(lib.info(red), nullptr);
  EXPECT_EQ(lib.info(red)->pixelWidth, 200);

  Object& o = Object::create("Made");
  o.add<eng::SpriteRenderer>(green);
  frames(1);
  EXPECT_TRUE(near(centre(), Color::rgb(0x3BB273)));
  // The name alone is swapped on a live renderer, and the draw that follows must show the other
  // picture.
  o.get<eng::SpriteRenderer>()->sprite = red;
  EXPECT_TRUE(near(centre(), Color::rgb(0xE4572E)));

  // Starts the log afresh, so the count of 2 covers just the two refusals below, one message for
  // each.
  eng::log::clear();
  EXPECT_EQ(lib.defineSvg("test/made_", "<svg>not closed"), "");
  EXPECT_EQ(lib.defineSvg("test/made_", ""), "");
  EXPECT_EQ(eng::log::count("made at run time is not a readable SVG"), 2);
}

}  // namespace

TEST_F(RenderWorld, SpritesAtManySizesKeepTheCacheWithinABudgetOfAFewScreens) {
  // a ball growing past the screen's height, one new size a frame: each size is rasterised and
  // the old ones must go, so the cache never holds more than a few screens' worth of pixels
  Object& o = sprite("showcase/ball", 0);
  renderer().renderNow();
  // Four bytes a pixel, so one screen is 1334 * 750 * 4, about 4 MB, and the budget may be at most
  // 16 MB.
  const std::size_t screen = static_cast<std::size_t>(renderer().width()) * static_cast<std::size_t>(renderer().height()) * 4;
  EXPECT_LE(renderer().spriteCacheBudget(), 4 * screen) << "the budget follows the frame's size";
  std::size_t most = 0;
  // The sides run from 800 to 1600 pixels in nine steps. Kept whole, all nine pictures would take
  // about 54 MB, so staying within the budget means dropping older ones.
  for (float side = 8; side <= 16; side += 1) {
    o.get<eng::SpriteRenderer>()->size = {side, side};
    frames(1);
    EXPECT_TRUE(near(centre(), Color::rgb(0x2F7DE1))) << "size " << side;
    most = std::max(most, renderer().spriteCacheBytes());
    EXPECT_LE(renderer().spriteCacheBytes(), renderer().spriteCacheBudget()) << "size " << side;
  }
  // Guards against an empty pass: a cache that stored nothing would also stay within its budget.
  EXPECT_GT(most, screen) << "the sizes drawn fill more than one screen's worth";
}

// The scrolling scenery layers: a sprite and its copy wrap around without a gap or a jump at
// every speed and frame time, a Relative layer follows its reference even when it is set up
// first, and the two shared statics stop every layer or scale all their speeds.
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "presentation/Parallax.h"
#include "tests/support/Headless.h"

namespace {

class ParallaxLayers : public test::Headless {
 protected:
  ParallaxLayers() { resetStatics(); }
  ~ParallaxLayers() override {
    engine.reset();
    resetStatics();
  }
  static void resetStatics() {
    Parallax::isMoving = true;
    Parallax::speedScale = 1;
  }
  /// A layer of a sprite `size` units big at `at`, under a parent as the scenes put it.
  Parallax& layer(const std::string& name, eng::Vec2 size, eng::Vec3 at = {}) {
    if (!parent_) parent_ = &eng::Object::create("Scenery");
    eng::Object& o = eng::Object::create(name, parent_);
    o.transform().setLocalPosition(at);
    auto& sr = o.add<eng::SpriteRenderer>("scenery/cloud_0");
    sr.size = size;
    sr.sortingOrder = -7;
    return o.add<Parallax>();
  }
  static eng::Vec3 pos(const eng::Object& o) { return o.transform().localPosition(); }
  static double along(eng::Vec3 v, eng::Vec3 dir) { return static_cast<double>(v.x) * dir.x + static_cast<double>(v.y) * dir.y; }

 private:
  eng::Object* parent_ = nullptr;
};

TEST_F(ParallaxLayers, TheStripWrapsWithoutAGapOrAJumpAtEverySpeedAndFrameTime) {
  struct Case {
    float speed;
    double frameSeconds;
    eng::Vec3 direction;
    eng::Vec2 size;
    eng::Vec3 spacing;
    float scale;  // the shared factor
  };
  const Case cases[] = {
      {2, 1.0 / 60, {1, 0, 0}, {4, 2}, {}, 1},            // the usual
      {2, 1.0 / 7, {1, 0, 0}, {4, 2}, {}, 1},             // a slow machine: frames that pass the wrap point
      {0.37f, 1.0 / 240, {-1, 0, 0}, {13.5f, 3}, {}, 1},  // slow, leftwards, many small frames
      {50, 0.25, {1, 0, 0}, {4, 2}, {}, 1},               // several tile lengths in one frame
      {3, 0.4, {-1, 0, 0}, {4, 2}, {}, 1},                // a stall, counted as the longest frame
      {2.5f, 1.0 / 30, {0, 3, 0}, {2, 5}, {0, 0.5f, 0}, 1},  // upwards, with a gap, direction not normalised
      {-3, 1.0 / 50, {1, 0, 0}, {4, 2}, {}, 1},           // a negative speed runs against the direction
      {2, 1.0 / 60, {1, 0, 0}, {4, 2}, {}, -1.5f},        // the shared factor running backwards
      {1, 1.0 / 60, {1, 0, 0}, {4, 2}, {}, 40},           // the shared factor very large
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", frame " << c.frameSeconds << " s, scale " << c.scale
                                    << ", direction " << c.direction.x << " " << c.direction.y);
    platform->setFrameSeconds(c.frameSeconds);
    Parallax::speedScale = c.scale;
    const eng::Vec3 origin{1.5f, -2, 3};
    Parallax& p = layer("Layer", c.size, origin);
    p.speed = c.speed;
    p.direction = c.direction;
    p.spacing = c.spacing;
    frames(1);  // its first frame sets it up, and it moves in that frame already
    ASSERT_TRUE(p.ready);
    eng::Object* copy = p.copy();
    ASSERT_NE(copy, nullptr);
    const eng::Vec3 dir = p.direction;
    EXPECT_NEAR(dir.length(), 1, 1e-6);
    const double length = p.offsetPos.length();
    const double tile = std::abs(dir.x) > 0.5f ? c.size.x : c.size.y;  // the tile's extent along the motion
    EXPECT_NEAR(length, tile + (std::abs(dir.x) > 0.5f ? c.spacing.x : c.spacing.y), 1e-5);

    double travelled = static_cast<double>(engine->time().deltaTime()) * c.speed * c.scale;
    double lastFront = 0;
    const double perFrame = std::abs(c.speed * c.scale) * std::min(c.frameSeconds, 0.25);
    const int count = std::max(400, static_cast<int>(2.5 * length / perFrame));  // past two wraps
    for (int f = 0; f < count; ++f) {
      frames(1);
      travelled += static_cast<double>(engine->time().deltaTime()) * c.speed * c.scale;
      const double a = along(pos(p.object()) - origin, dir), b = along(pos(*copy) - origin, dir);
      const double front = std::max(a, b), back = std::min(a, b);
      // The tiles abut, one tile length apart along the motion, and stay on its line.
      ASSERT_NEAR(front - back, length, 1e-3) << "frame " << f;
      for (const eng::Object* o : {&p.object(), copy}) {
        const eng::Vec3 off = pos(*o) - origin;
        ASSERT_NEAR(off.x - dir.x * along(off, dir), 0, 1e-3) << "frame " << f;
        ASSERT_NEAR(off.y - dir.y * along(off, dir), 0, 1e-3) << "frame " << f;
        ASSERT_FLOAT_EQ(off.z, 0);
      }
      // The front tile stays within one length ahead of where it began: with the pivot in the
      // middle the two cover the span of the tile as first placed, every frame.
      ASSERT_GE(front, -1e-3) << "frame " << f;
      ASSERT_LT(front, length + 1e-3) << "frame " << f;
      ASSERT_LE(back - tile / 2, -tile / 2 + 1e-3);
      ASSERT_GE(front + tile / 2, tile / 2 - 1e-3);
      // No jump and nothing lost: the picture has moved exactly as far as the layer travelled.
      const double drift = std::remainder(front - travelled, length);
      ASSERT_NEAR(drift, 0, 2e-3) << "frame " << f << ": the strip is " << drift << " off where it should be";
      if (f > 0) {
        const double step = std::remainder(front - lastFront, length);
        const double expected = std::remainder(static_cast<double>(engine->time().deltaTime()) * c.speed * c.scale, length);
        ASSERT_NEAR(step, expected, 2e-3) << "frame " << f;
      }
      lastFront = front;
    }
    EXPECT_GT(std::abs(travelled), 2 * length) << "the strip went round more than once";
    const eng::Ref<eng::Object> copyLeft = *copy;
    p.object().destroy();
    frames(1);
    EXPECT_FALSE(copyLeft) << "the copy goes with its layer";
    Parallax::speedScale = 1;
  }
}

TEST_F(ParallaxLayers, TheCopyShowsTheSamePictureOneTileBehindAndCarriesNoLayerOfItsOwn) {
  Parallax& p = layer("Hills", {5, 2}, {0, 1, 2});
  p.speed = 1;
  p.direction = {-1, 0, 0};
  p.spacing = {0.5f, 0, 0};
  p.object().transform().setLocalScale({2, 1, 1});
  Parallax::isMoving = false;
  frames(1);
  EXPECT_TRUE(Parallax::isMoving) << "a layer that starts sets every layer moving";
  eng::Object* copy = p.copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Hills copy");
  EXPECT_EQ(copy->parent(), p.object().parent());
  EXPECT_EQ(copy->get<Parallax>(), nullptr);
  const auto* sr = copy->get<eng::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sprite, "scenery/cloud_0");
  EXPECT_EQ(sr->sortingOrder, -7);
  EXPECT_FLOAT_EQ(copy->transform().localScale().x, 2);
  // One tile is 5 units drawn twice as wide, plus the gap; the copy trails it, to the right.
  EXPECT_FLOAT_EQ(p.offsetPos.x, -10.5f);
  EXPECT_FLOAT_EQ(p.duration, 21.f);
  EXPECT_NEAR(copy->transform().localPosition().x, p.object().transform().localPosition().x + 10.5f, 0.02f);
  EXPECT_FLOAT_EQ(copy->transform().localPosition().y, 1);
}

TEST_F(ParallaxLayers, ARelativeLayerSetUpBeforeItsReferenceStillFollowsItsSpeed) {
  Parallax& near = layer("Trees", {4, 2});  // made first, so it starts first
  near.type = Parallax::Type::Relative;
  near.relativeSpeed = 1.2f;
  Parallax& far = layer("Hills", {6, 2});
  far.speed = 3;
  near.relativeTo = far;
  frames(1);
  EXPECT_TRUE(far.ready) << "the reference was set up first";
  EXPECT_FLOAT_EQ(near.speed_abs, 3.6f);
  EXPECT_FLOAT_EQ(far.speed_abs, 3);
  eng::Object* farCopy = far.copy();
  frames(1);
  EXPECT_EQ(far.copy(), farCopy) << "set up once, with one copy";

  // A ring of layers following each other, or none to follow, runs at its own speed with a line.
  eng::log::clear();
  Parallax& a = layer("A", {4, 2});
  Parallax& b = layer("B", {4, 2});
  for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    x->type = Parallax::Type::Relative;
    x->relativeTo = *y;
    x->speed = 0.5f;
  }
  Parallax& lone = layer("Lone", {4, 2});
  lone.type = Parallax::Type::Relative;
  lone.speed = 0.25f;
  frames(1);
  EXPECT_TRUE(a.ready && b.ready && lone.ready);
  EXPECT_EQ(eng::log::count("follow each other in a ring"), 1);
  EXPECT_TRUE(eng::log::contains("Parallax 'Lone': a Relative layer with no other layer to follow; it runs at its own speed 0.25"));
  EXPECT_FLOAT_EQ(lone.speed_abs, 0.25f);
}

TEST_F(ParallaxLayers, TheSharedSwitchStopsEveryLayerAndTheSharedFactorScalesThemAll) {
  Parallax& far = layer("Hills", {6, 2});
  far.speed = 1.5f;
  Parallax& near = layer("Trees", {4, 2});
  near.type = Parallax::Type::Relative;
  near.relativeTo = far;
  near.relativeSpeed = 2;
  frames(1);
  ASSERT_TRUE(far.ready && near.ready);
  frames(30);
  const float farPhase = far.phase(), nearPhase = near.phase();
  const eng::Vec3 farAt = pos(far.object()), nearAt = pos(near.object());
  EXPECT_NEAR(farPhase, 1.5f * 31 / 60, 1e-4);
  EXPECT_NEAR(nearPhase, 3.f * 31 / 60, 1e-4);

  // Stopped: nothing moves, and each strip keeps its phase.
  Parallax::isMoving = false;
  frames(45);
  EXPECT_EQ(pos(far.object()), farAt);
  EXPECT_EQ(pos(near.object()), nearAt);
  Parallax::isMoving = true;
  frames(1);
  EXPECT_NEAR(far.phase(), farPhase + 1.5f / 60, 1e-4) << "it goes on from where it stood";

  // A factor of 0 stands still the same way; a half runs every layer at half its speed.
  Parallax::speedScale = 0;
  const float farHeld = far.phase(), nearHeld = near.phase();
  frames(45);
  EXPECT_FLOAT_EQ(far.phase(), farHeld);
  EXPECT_FLOAT_EQ(near.phase(), nearHeld);
  Parallax::speedScale = 0.5f;
  frames(60);
  EXPECT_NEAR(far.phase(), farHeld + 0.75f, 1e-3);
  EXPECT_NEAR(near.phase(), std::fmod(nearHeld + 1.5f, 4.f), 1e-3);

  // One layer stopped on its own leaves the others running.
  far.StopParallax();
  const eng::Vec3 stoppedAt = pos(far.object());
  const float nearBefore = near.phase();
  frames(10);
  EXPECT_EQ(pos(far.object()), stoppedAt);
  EXPECT_NE(near.phase(), nearBefore);
}

TEST_F(ParallaxLayers, ALayerThatCannotScrollSaysWhyAndStandsStill) {
  eng::Object& bare = eng::Object::create("Bare");
  bare.add<Parallax>();
  Parallax& flat = layer("Flat", {4, 2});
  flat.object().transform().setLocalScale({0, 1, 1});  // squashed to nothing along its motion
  Parallax& still = layer("Still", {4, 2});
  still.direction = {0, 0, 0};
  frames(2);
  EXPECT_TRUE(eng::log::contains("Parallax 'Bare': no sprite to scroll; the layer stands still"));
  EXPECT_TRUE(eng::log::contains("Parallax 'Flat': the tile has no length along its direction; the layer stands still"));
  EXPECT_TRUE(eng::log::contains("Parallax 'Still': the direction has no length; the layer stands still"));
  EXPECT_FALSE(flat.ready || still.ready);
  EXPECT_EQ(flat.copy(), nullptr);
}

}  // namespace

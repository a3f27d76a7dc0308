/*
 * Checks point queries and pointer hits against live colliders, then the geometry that turns
 * outlines into collision shapes. The first tests place boxes through the fixture and ask the
 * world what lies at a point, directly or through the hit-test registry. The polygon tests need no
 * engine: they call the splitting and tracing functions and measure the results by signed area.
 * The last test joins both halves by dropping a ball into a concave collider.
 */
#include "engine/input/HitTest.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/AlphaOutline.h"
#include "engine/physics/PolygonSplit.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

struct Pressable : eng::Component, eng::PointerHandler {
  int downs = 0;
  void onPointerDown(const eng::PointerEventData&) override { ++downs; }
};

using PhysicsProbe = test::PhysicsScene;

// Where boxes overlap, the one with the smaller z wins: -1 beats 5. No frame runs between a change
// and the next probe, so a query must see moves, turns and disabling at once.
TEST_F(PhysicsProbe, PointProbeFindsTheNearestEnabledColliderAndFollowsTransforms) {
  eng::Object& back = box("Back", {0, 0}, {4, 4});
  back.transform().setLocalPosition({0, 0, 5});
  eng::Object& front = box("Front", {0, 0}, {1, 1});
  front.transform().setLocalPosition({0, 0, -1});
  EXPECT_EQ(&world().overlapPoint({0.2f, 0.2f})->object(), &front);
  EXPECT_EQ(&world().overlapPoint({1.5f, 1.5f})->object(), &back);
  EXPECT_EQ(world().overlapPoint({3, 3}), nullptr);

  front.transform().setPosition(eng::Vec2{10, 0});  // a static collider follows its transform
  EXPECT_EQ(&world().overlapPoint({0.2f, 0.2f})->object(), &back);
  EXPECT_EQ(&world().overlapPoint({10.2f, 0.2f})->object(), &front);
  front.transform().setRotation(45);
  // Turned by 45 degrees, the unit box reaches 0.707 above its centre, so 0.65 is inside; unturned
  // it would end at 0.5.
  EXPECT_NE(world().overlapPoint({10, 0.65f}), nullptr);  // a corner turned upwards
  front.get<eng::BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(world().overlapPoint({10, 0}), nullptr);
  // The offset moves the 4-wide collider to x from 8 to 12, while the object itself stays at 0.
  back.get<eng::BoxCollider2D>()->setOffset({10, 0});
  EXPECT_EQ(&world().overlapPoint({10, 0})->object(), &back);
}

TEST_F(PhysicsProbe, PressOnACollidedObjectReachesItsPointerHandler) {
  eng::Object& cell = box("Cell", {2, 0}, {1, 1}, true);  // floor cells are triggers, still tappable
  auto& handler = cell.add<Pressable>();
  eng::Object& other = box("Other", {-2, 0}, {1, 1});
  auto& otherHandler = other.add<Pressable>();

  auto& registry = engine->service<eng::HitTestRegistry>();
  ASSERT_EQ(registry.testers().size(), 1u);
  // What the pointer dispatcher does: ask every tester, take the topmost hit, deliver.
  std::vector<eng::Hit> hits;
  // The point (2.3, 0.1) lies in Cell, which spans x from 1.5 to 2.5, and far from Other, at -2.5
  // to -1.5.
  for (eng::HitTester* t : registry.testers()) t->collect({{0, 0}, {2.3f, 0.1f}}, hits);
  ASSERT_EQ(hits.size(), 1u);
  // The lookup goes by the interface, so the receiver need not know the Pressable type.
  auto* target = hits[0].object->get<eng::PointerHandler>();
  ASSERT_NE(target, nullptr);
  target->onPointerDown({});
  EXPECT_EQ(handler.downs, 1);
  EXPECT_EQ(otherHandler.downs, 0);

  cell.setActive(false);
  hits.clear();
  world().collect({{0, 0}, {2.3f, 0.1f}}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST(PhysicsPolygon, ConcaveOutlinesSplitIntoConvexPiecesOfTheSameArea) {
  struct Case {
    const char* name;
    std::vector<eng::Vec2> outline;
    float area;
  };
  // The areas can be checked by hand: the L is 4 - 1 = 3, the comb is a 5 by 1 base plus three
  // unit teeth, and the twelve-sided shape is 12 * sin(30°) / 2 = 3.
  const Case cases[] = {
      {"L shape, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
      {"square with repeated and collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 8},
      {"twelve-sided circle",
       [] {
         std::vector<eng::Vec2> c;
         for (int i = 0; i < 12; ++i) c.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
         return c;
       }(),
       3.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pieces = eng::polygon::splitConvex(c.outline);
    ASSERT_FALSE(pieces.empty());
    float area = 0;
    for (const auto& p : pieces) {
      // The twelve-sided outline is already convex, yet it has to be split to keep within 8
      // points.
      EXPECT_LE(p.size(), 8u);
      EXPECT_GT(eng::polygon::signedArea2(p), 0) << "counter-clockwise";
      for (std::size_t i = 0; i < p.size(); ++i) {
        const eng::Vec2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
        // A cross product of zero means three points in a line, which is allowed; a clearly
        // negative one would be an inward corner. The modulo carries the check across the last
        // point to the first.
        EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-5f) << "convex";
      }
      // signedArea2 gives twice the area. A gap between pieces would lower the sum and an overlap
      // would raise it.
      area += eng::polygon::signedArea2(p) / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-3);
  }
  EXPECT_TRUE(eng::polygon::splitConvex({{0, 0}, {1, 1}, {2, 2}}).empty()) << "a line has no area";
  // The diagonals cross at (1, 1), and the two lobes cancel to a signed area of 0.
  EXPECT_TRUE(eng::polygon::splitConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).empty()) << "a bow tie crosses itself";
}

TEST(PhysicsPolygon, AlphaOutlineTracesOuterShapesOnly) {
  // A 6x6 image: a 4x4 ring (hole in the middle) and one lone pixel in a corner.
  eng::outline::AlphaMask mask{6, 6, std::vector<std::uint8_t>(36, 0)};
  auto set = [&](int x, int y) { mask.alpha[static_cast<std::size_t>(y * 6 + x)] = 255; };
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 4; ++x)
      if (!(x >= 2 && x <= 3 && y >= 2 && y <= 3)) set(x, y);
  set(5, 5);
  const auto loops = eng::outline::trace(mask, 127, 0.5f);
  ASSERT_EQ(loops.size(), 2u);
  std::vector<float> areas;
  for (const auto& l : loops) areas.push_back(eng::polygon::signedArea2(l) / 2);
  // Sorted so that the checks do not depend on the order in which loops are found.
  std::sort(areas.begin(), areas.end());
  EXPECT_FLOAT_EQ(areas[0], 1);   // the lone pixel (bottom-right corner in y-up space)
  EXPECT_FLOAT_EQ(areas[1], 16);  // the ring's outer outline, hole ignored
}

TEST_F(PhysicsProbe, ConcavePolygonColliderStopsABallInItsNotch) {
  // The fixture turns gravity off, so without this the ball would hang at y = 3.
  world().setGravity({0, -9.81f});
  eng::Object& cup = eng::Object::create("Cup");
  // A U shape: the ball dropped in the middle rests on the inner floor at y = 0.5.
  cup.add<eng::PolygonCollider2D>().setPath({{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}});
  eng::Object& b = ball("Ball", {0, 3}, 0.25f);
  frames(120);
  // Floor at 0.5 plus radius 0.25. If the notch were filled in as a convex hull, the ball would
  // rest on top at 2.25. The fall takes about 0.7 s, so 2 s leave time to settle.
  EXPECT_NEAR(b.transform().position().y, 0.75f, 0.02f);
}

}  // namespace

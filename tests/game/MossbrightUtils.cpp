/*
 * Exercises the general helpers of Utils: searching and filling arrays, text dumps, random
 * vectors, and walks through the object tree. The array helpers are checked on their return values
 * alone, while the dumps are also looked up in the engine's log. The tree helpers need real
 * objects, which the tests create in the running engine and switch on and off between calls.
 * Several checks build on the state left by the lines before them, so their order matters.
 */
#include <array>
#include <vector>

#include "components/Utils.h"
#include "tests/support/Headless.h"

namespace {

using Mossbright::Utils;

using MossbrightUtils = test::Headless;

TEST_F(MossbrightUtils, ContainsFindsTheFirstEqualElement) {
  const std::vector<int> v{4, 9, 2, 9};
  // The value 9 stands at indices 1 and 3 and the first one counts; -1 below means not found.
  EXPECT_EQ(Utils::ContainsInt(v, 9), 1);
  EXPECT_EQ(Utils::ContainsInt(v, 5), -1);
  EXPECT_TRUE(Utils::Contains(v, 2));
  const std::array<std::string, 2> names{"hit", "step"};
  EXPECT_EQ(Utils::ContainsInt(names, std::string("step")), 1);
  EXPECT_FALSE(Utils::Contains(std::vector<int>{}, 0));
}

TEST_F(MossbrightUtils, IsArrayUnique) {
  EXPECT_TRUE(Utils::IsArrayUnique(std::vector<int>{}));
  EXPECT_TRUE(Utils::IsArrayUnique(std::vector<int>{3, 1, 2}));
  // The equal elements are not neighbours, so comparing adjacent ones would not be enough.
  EXPECT_FALSE(Utils::IsArrayUnique(std::vector<int>{3, 1, 2, 1}));
  EXPECT_FALSE(Utils::IsArrayUnique(std::vector<int>{0, 0}));
}

TEST_F(MossbrightUtils, ArraysOfANegativeLengthAreEmpty) {
  EXPECT_TRUE(Utils::IndexedArray(-1).empty());
  EXPECT_TRUE(Utils::PopulatedArray(-5, 2).empty());
  EXPECT_EQ(Utils::PopulatedArray(3, 2), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(Utils::ColoredArray(eng::Color::black(), 2), (std::vector<eng::Color>{eng::Color::black(), eng::Color::black()}));
}

TEST_F(MossbrightUtils, DumpsPutASpaceBeforeEachElement) {
  Utils::printArray(std::vector<int>{1, 2, 3});
  EXPECT_TRUE(eng::log::contains(" 1 2 3"));
  // Each row ends with a line break, the last one included.
  EXPECT_EQ(Utils::Stringify(std::vector<std::vector<int>>{{1, 2}, {3, 4}}), " 1 2\n 3 4\n");
  // Stringify also writes the text it returns to the log.
  EXPECT_TRUE(eng::log::contains(" 1 2\n 3 4\n"));
}

TEST_F(MossbrightUtils, RandomVectorsStayInTheirRanges) {
  engine->random().setSeed(3);
  for (int i = 0; i < 500; ++i) {
    const eng::Vec3 u = Utils::RandomVector3Unsigned(2);
    for (float c : {u.x, u.y, u.z}) ASSERT_TRUE(c >= 0 && c <= 2);
    const eng::Vec3 s = Utils::RandomVector3(3, 0);
    // With 0 as second argument, each axis ranges over -3 to 3; with 1 the z axis is held at 0,
    // and with 2 no axis is drawn at all.
    for (float c : {s.x, s.y, s.z}) ASSERT_TRUE(c >= -3 && c <= 3);
    const eng::Vec3 flat = Utils::RandomVector3(3, 1);
    ASSERT_EQ(flat.z, 0.f);
    const eng::Vec2 w = Utils::RandomVector2(4);
    // The components are whole numbers below the argument, so 4 gives 0 to 3; the cast drops any
    // fraction and would reveal one.
    for (float c : {w.x, w.y}) ASSERT_TRUE(c >= 0 && c <= 3 && c == static_cast<int>(c));
  }
  EXPECT_EQ(Utils::RandomVector3(3, 2), eng::Vec3{});
}

TEST_F(MossbrightUtils, CheckActiveHerarchyIgnoresTheRootsOwnState) {
  eng::Object& root = eng::Object::create("Root");
  eng::Object& middle = eng::Object::create("Middle", &root);
  eng::Object& leaf = eng::Object::create("Leaf", &middle);
  EXPECT_TRUE(Utils::CheckActiveHerarchy(leaf.transform()));
  root.setActive(false);
  // The walk up from the leaf leaves out the topmost object, so switching off the root changes
  // nothing, while the middle one counts.
  EXPECT_TRUE(Utils::CheckActiveHerarchy(leaf.transform()));
  middle.setActive(false);
  EXPECT_FALSE(Utils::CheckActiveHerarchy(leaf.transform()));
  // Asked about the root itself, the answer is true although the root is switched off.
  EXPECT_TRUE(Utils::CheckActiveHerarchy(root.transform()));
}

TEST_F(MossbrightUtils, GetLastActiveAndChangeLayerRecursive) {
  eng::Object& panel = eng::Object::create("Panel");
  EXPECT_EQ(Utils::GetLastActive(panel), nullptr);
  eng::Object& a = eng::Object::create("A", &panel);
  eng::Object& b = eng::Object::create("B", &panel);
  eng::Object& c = eng::Object::create("C", &panel);
  eng::Object::create("Grandchild", &b);
  c.setActive(false);
  // C comes last but is off, so the search falls back to B.
  EXPECT_EQ(Utils::GetLastActive(panel), &b);
  panel.setActive(false);  // only the children's own switches count
  EXPECT_EQ(Utils::GetLastActive(panel), &b);
  b.setActive(false);
  EXPECT_EQ(Utils::GetLastActive(panel), &a);

  Utils::ChangeLayerRecursive(panel, 5);
  // By now the panel, B and C are all switched off; the layer must still reach them and the
  // grandchild below B.
  EXPECT_EQ(panel.layer(), 5);
  EXPECT_EQ(c.layer(), 5);
  EXPECT_EQ(b.child(0)->layer(), 5);
}

}  // namespace

/*
 * Plays a three-picture flip book on a sprite mask below a root object and watches it for up to
 * one second. One test covers three endings in turn: starting over, deleting the root, and holding
 * the last picture. Each case builds its own objects, and a root that outlives its case is
 * destroyed before the next.
 */
#include <string>
#include <vector>

#include "engine/render/SpriteMask.h"
#include "presentation/MaskAnimator.h"
#include "tests/game/PresentationFixture.h"

namespace {

using MaskAnimators = test::Presentation;

TEST_F(MaskAnimators, FlipBookShowsEachPictureThenLoopsOrDeletesItsRoot) {
  // At 1/64 s a frame, a 0.25 s picture lasts 16 frames and all three last 48; these binary
  // fractions add up without rounding.
  platform->setFrameSeconds(1.0 / 64);
  startGame();
  struct Case {
    bool loop, selfDestroy;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    eng::Object& root = eng::Object::create("Iris");
    eng::Object& o = eng::Object::create("Mask", &root);
    o.add<eng::SpriteMask>();
    MaskAnimator& m = o.add<MaskAnimator>();
    m.sprites = {"presentation/iris_0", "presentation/iris_1", "presentation/iris_2"};
    m.frameDuration = 0.25f;
    m.loop = c.loop;
    m.selfDestroy = c.selfDestroy;
    m.rootObject = root;
    eng::Ref<eng::Object> rootRef(root);
    eng::Ref<eng::SpriteMask> mask(*o.get<eng::SpriteMask>());
    frames(1);
    m.StartAnimation();
    std::vector<std::string> shown;
    // The root's reference turns false once it is deleted, which ends the loop before the mask
    // below it is read again.
    for (int f = 0; f < 64 && rootRef; ++f) {  // one second
      if (shown.empty() || shown.back() != mask->sprite) shown.push_back(mask->sprite);
      frames(1);
    }
    if (c.loop) {
      // The first picture returns after 48 frames and fills the remaining 16 of the 64, hence a
      // fourth entry.
      EXPECT_EQ(shown, (std::vector<std::string>{"presentation/iris_0", "presentation/iris_1", "presentation/iris_2", "presentation/iris_0"}));
    } else if (c.selfDestroy) {
      EXPECT_FALSE(rootRef) << "deleted after its last picture";
    } else {
      ASSERT_TRUE(rootRef);
      EXPECT_EQ(mask->sprite, "presentation/iris_2") << "the last picture stays";
    }
    if (rootRef) rootRef->destroy();
    frames(1);
  }
}

}  // namespace

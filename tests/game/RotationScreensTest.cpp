// What the child sees of the rotation puzzle, drawn headless: the transition, a picture with
// turned pieces, the picture set upright, and the end pop-up. The frames are written into the
// temporary folder ("quorvalen-screens/rotation_*.png") for a person to look at.
#include <cmath>
#include <filesystem>

#include "components/Hand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "games/MatchRotation/Layout.h"
#include "tests/game/RotationFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using ::MatchRotation::Controller;
using ::MatchRotation::kBoardAt;
using ::MatchRotation::kBoardSize;

using test::near;

class RotationScreens : public test::Rotation {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("rotation_" + name + ".png")).string())) << name;
  }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  /// The colour of the picture (as padded to the board) at a world point of the upright board.
  static eng::Color pictureAt(const Controller& c, eng::Vec2 world) {
    const eng::Vec2 from = (world - (kBoardAt - eng::Vec2{kBoardSize, kBoardSize} / 2)) / kBoardSize;
    return c.mat->pixel(static_cast<int>(from.x * static_cast<float>(c.mat->width())), static_cast<int>(from.y * static_cast<float>(c.mat->height())));
  }
  static std::string text(eng::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
};

constexpr eng::Color kNiloDark = eng::Color::rgb(0x174A8C);

TEST_F(RotationScreens, TransitionTurnedPiecesTheUprightPictureAndThePopUp) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(40);
  renderer().renderNow();
  shoot("transition");
  // Nilo's board of tiles on the transition screen: its dark blue frame.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color frameEdge = renderer().pixel(static_cast<int>(shown.x + shown.w * 22 / 420), static_cast<int>(shown.y + shown.h / 2));
  EXPECT_TRUE(near(frameEdge, kNiloDark)) << text(frameEdge);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  renderer().renderNow();
  shoot("play");
  // Each turned piece shows its block of the picture turned by its quarters: a point a little
  // off its middle shows the picture's pixel from the point turned back.
  int checked = 0;
  for (std::size_t k = 0; k < c->divisions.size(); ++k) {
    const eng::Vec2 middle = c->divisions[k]->transform().position().xy();
    if (c->hand && eng::Vec2::distance(c->hand->transform().position().xy(), middle) < 0.01f) continue;  // the hand hides it
    const float turn = static_cast<float>(c->answers[k]) * 90.f * eng::kDegToRad;
    for (eng::Vec2 d : {eng::Vec2{0.5f, 0.3f}, eng::Vec2{-0.4f, 0.6f}}) {
      const eng::Vec2 seen{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
      EXPECT_TRUE(near(pixelAt(middle + seen), pictureAt(*c, middle + d)))
          << "piece " << k << " turned " << c->answers[k] << ": " << text(pixelAt(middle + seen)) << " vs " << text(pictureAt(*c, middle + d));
      ++checked;
    }
  }
  EXPECT_GE(checked, 6);

  solve(*c);
  frames(2);
  renderer().renderNow();
  shoot("upright");
  for (eng::Vec2 p : {eng::Vec2{-1.1f, 1.7f}, eng::Vec2{0.9f, -0.3f}, eng::Vec2{1.9f, -2.1f}, eng::Vec2{-2.2f, -1.6f}}) {
    const eng::Vec2 at = kBoardAt + p;
    EXPECT_TRUE(near(pixelAt(at), pictureAt(*c, at))) << p.x << "," << p.y << ": " << text(pixelAt(at));
  }

  for (int level = 1; level < c->iterations; ++level) {
    ASSERT_TRUE(waitForTheNextPicture(*c));
    solve(*c);
  }
  ASSERT_TRUE(framesUntil([c] { return c->gameFinished; }, 60 * 5));
  frames(30);
  renderer().renderNow();
  shoot("end");
  eng::Object* panel = c->endPopUp->find("Panel");
  ASSERT_NE(panel, nullptr);
  const eng::Rect r = eng::RectTransform::of(*panel).screenRect();
  const eng::Color paper = renderer().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.45f));
  EXPECT_GT(paper.r, 0.9f) << text(paper);
  EXPECT_GT(paper.g, 0.85f) << "the pop-up's paper over the board";
  EXPECT_LT(paper.b, paper.r);
}

}  // namespace

// What the child sees of the matching game, drawn headless: the transition, a board with a
// cable plugged in, the shutter shut, and the end pop-up. The frames are written into the
// temporary folder ("quorvalen-screens/bonding_*.png") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/BondingFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using ::Bonding::Controller;

using test::near;

class BondingScreens : public test::Bonding {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("bonding_" + name + ".png")).string())) << name;
  }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static std::string text(eng::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
};

constexpr eng::Color kMetal = eng::Color::rgb(0xB8C4CF), kSlat = eng::Color::rgb(0xD7DEE5);

TEST_F(BondingScreens, TransitionBoardPlugAndShutterAndPopUp) {
  Controller* c = openBoard(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(20);
  shoot("transition");
  // Nilo's little board on the transition screen, above its cards: the board's metal.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color board = renderer().pixel(static_cast<int>(shown.x + shown.w * 0.5f), static_cast<int>(shown.y + shown.h * (1 - 57.f / 380)));
  EXPECT_TRUE(near(board, kMetal)) << text(board);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  drag(at(c->LeftButtons[0]), at(partner(*c, 0)));
  ASSERT_TRUE(left(*c, 0).isConnected);
  shoot("play");
  const eng::Color cable = c->LineColour(c->LeftButtons[0]->sprite);
  // The first card's coloured frame, the cable across the board in the same colour, and the
  // bare metal beside the cards.
  EXPECT_TRUE(near(pixelAt(at(c->LeftButtons[0]) - eng::Vec2{0.55f, 0}), cable)) << text(pixelAt(at(c->LeftButtons[0]) - eng::Vec2{0.55f, 0}));
  const eng::Vec2 middle = (left(*c, 0).initialPos.xy() + left(*c, 0).End()) / 2;
  EXPECT_TRUE(near(pixelAt(middle), cable)) << text(pixelAt(middle));
  EXPECT_TRUE(near(pixelAt({::Bonding::kBoardCentre.x - 3.6f, ::Bonding::kBoardCentre.y}), kMetal));

  for (int row = 1; row < c->rowsInPlay(); ++row) drag(at(c->LeftButtons[static_cast<std::size_t>(row)]), at(partner(*c, row)));
  frames(61);
  shoot("shutter");
  // Shut: a slat of the shutter where the cables crossed.
  EXPECT_TRUE(near(pixelAt({::Bonding::kBoardCentre.x, ::Bonding::kBoardTop - (7 * 0.44f + 0.22f)}), kSlat))
      << text(pixelAt({::Bonding::kBoardCentre.x, ::Bonding::kBoardTop - (7 * 0.44f + 0.22f)}));

  for (int board = 1; board < c->iterations; ++board) {
    ASSERT_TRUE(waitForTheNextBoard(*c));
    connectAll(*c);
  }
  ASSERT_TRUE(c->gameFinished);
  frames(30);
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

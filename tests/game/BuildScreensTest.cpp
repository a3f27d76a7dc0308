// What the child sees of the vehicle builder, drawn headless: the transition, the workshop with
// the parts lying about, the plane's frame with its outlines and a part placed, the painted
// plane, and the end pop-up. The frames are written into the temporary folder
// ("quorvalen-screens/build_*.png") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/BuildFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using ::Build::Controller;

using test::near;

class BuildScreens : public test::Build {
 protected:
  BuildScreens() {
    // Only the plane, so the frames always show it (three copies for the game's three stages).
    std::erase_if(vehicles, [](const ::Build::VehicleData& v) { return v.name != "plane"; });
    vehicles.resize(3, vehicles.front());
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("build_" + name + ".png")).string())) << name;
  }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static std::string text(eng::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
};

constexpr eng::Color kWall = eng::Color::rgb(0xFFF6EC), kWhite = eng::Color::rgb(0xFFFFFF), kFrame = eng::Color::rgb(0xEFE5D3),
                     kPlace = eng::Color::rgb(0xE0CFB2), kWing = eng::Color::rgb(0xFFD23F), kBody = eng::Color::rgb(0xF25C54);
/// A point on the plane's body, clear of every part, from the frame's middle.
constexpr eng::Vec2 kOnTheBody{-1.46f, 0.55f};

TEST_F(BuildScreens, TransitionWorkshopFramePaintedPlaneAndPopUp) {
  Controller* c = openWorkshop(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(20);
  shoot("transition");
  // Keld's workshop picture on the transition screen: its cream wall above the plane.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color wall = renderer().pixel(static_cast<int>(shown.x + shown.w * 0.6f), static_cast<int>(shown.y + shown.h * 0.75f));
  EXPECT_TRUE(near(wall, kWall)) << text(wall);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(30);
  shoot("collect");
  // A part lying in the workshop shows its colours over the wall; the bar is white beside its parts.
  eng::Object* wing = nullptr;
  for (eng::Object* o : loose(*c))
    if (o->get<eng::SpriteRenderer>()->sprite == "build/plane/wing") wing = o;
  ASSERT_NE(wing, nullptr);
  EXPECT_TRUE(near(pixelAt(at(*wing)), kWing)) << text(pixelAt(at(*wing)));
  const eng::Vec2 barEdge{at(barPart(*c, 0)).x - 0.68f, c->panelY + 0.35f};
  EXPECT_TRUE(near(pixelAt(barEdge), kWhite)) << text(pixelAt(barEdge));

  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  int wingId = 0;
  while (place(*c, wingId).outline->sprite != "build/plane/wing_place") ++wingId;
  drag(*c, wingId, at(place(*c, wingId).object()));
  ASSERT_TRUE(place(*c, wingId).placed);
  frames(30);
  shoot("build");
  // The pale frame, the outline of a part still to place, and the wing in its colour.
  const eng::Vec2 frame = at(*c->currCar);
  EXPECT_TRUE(near(pixelAt(frame + kOnTheBody), kFrame)) << text(pixelAt(frame + kOnTheBody));
  int other = wingId == 0 ? 1 : 0;
  while (place(*c, other).isWheel || place(*c, other).outline->sprite == "build/plane/propeller_place") ++other;
  EXPECT_TRUE(near(pixelAt(at(place(*c, other).object())), kPlace)) << text(pixelAt(at(place(*c, other).object())));
  EXPECT_TRUE(near(pixelAt(at(place(*c, wingId).object())), kWing)) << text(pixelAt(at(place(*c, wingId).object())));

  buildAll(*c);
  frames(40);
  shoot("painted");
  EXPECT_TRUE(near(pixelAt(frame + kOnTheBody), kBody)) << "the body in its colours: " << text(pixelAt(frame + kOnTheBody));

  frames(60);
  while (!c->gameFinished) playVehicle(*c);
  frames(30);
  shoot("end");
  eng::Object* panel = c->endPopUp->find("Panel");
  ASSERT_NE(panel, nullptr);
  const eng::Rect r = eng::RectTransform::of(*panel).screenRect();
  const eng::Color paper = renderer().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.45f));
  EXPECT_GT(paper.r, 0.9f) << text(paper);
  EXPECT_GT(paper.g, 0.85f) << "the pop-up's paper over the workshop";
  EXPECT_LT(paper.b, paper.r);
}

}  // namespace

// The three pointer action components under a real finger: ActionOnMouse on two world cells
// (press and release, unset callbacks, a release lifted over another cell), ActionOnClick's
// list and ActionOnClickUI on a canvas button.
#include <string>
#include <vector>

#include "components/ActionOnClick.h"
#include "components/ActionOnClickUI.h"
#include "components/ActionOnMouse.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Object;
using eng::Vec2;

// 1334 x 750 screen, 100 px a world unit: boxes of 2 units around world (-3, 0) and (3, 0).
constexpr Vec2 kLeft{367, 375};
constexpr Vec2 kRight{967, 375};
constexpr Vec2 kButton{667, 650};  // the canvas button, top middle
constexpr Vec2 kEmpty{667, 200};
constexpr Vec2 kClicker{667, 75};  // world (0, -3)

Object& box(const char* name, Vec2 at) {
  Object& o = Object::create(name);
  o.transform().setPosition(at);
  o.add<eng::SpriteRenderer>("showcase/box").size = {2, 2};
  o.add<eng::BoundsHitTarget>();
  return o;
}

void buildScene(eng::Scene&) {
  Object::create("Camera").add<eng::Camera>();
  box("Left", {-3, 0}).add<ActionOnMouse>();
  box("Right", {3, 0}).add<ActionOnMouse>();
  box("Clicker", {0, -3}).add<ActionOnClick>();
  Object& canvas = Object::create("Canvas");
  canvas.add<eng::Canvas>();
  Object& button = Object::create("Button", &canvas);
  eng::RectTransform::of(button).place({0.5f, 1}, {200, 100}, {0, -100});
  button.add<eng::Image>();
  button.add<ActionOnClickUI>();
}

class ActionComponents : public test::Headless {
 protected:
  void SetUp() override {
    engine->service<eng::PointerDispatcher>();
    test::loadScene(*engine, "Actions", buildScene);
    frames(1);
  }
  template <class T> T& on(const char* path) { return *test::find(*engine, path).get<T>(); }
  void press(Vec2 p) { engine->input().press(p); frames(1); }
  void move(Vec2 p) { engine->input().move(p); frames(1); }
  void release(Vec2 p) { engine->input().release(p); frames(1); }
  /// Wires a cell's callbacks to write "<name> down" and "<name> up <x>,<y>" into `said`.
  void listen(const char* name, int x, int y) {
    ActionOnMouse& a = on<ActionOnMouse>(name);
    a.x = x;
    a.y = y;
    a.actionDown = [this, name] { said.push_back(std::string(name) + " down"); };
    a.actionUp = [this, name, &a] { said.push_back(std::string(name) + " up " + std::to_string(a.x) + "," + std::to_string(a.y)); };
  }
  std::vector<std::string> said;
};

TEST_F(ActionComponents, APressAndReleaseOnACellRunItsTwoCallbacks) {
  listen("Left", 2, 5);
  listen("Right", 7, 1);
  press(kLeft);
  EXPECT_EQ(said, (std::vector<std::string>{"Left down"}));
  release(kLeft);
  EXPECT_EQ(said, (std::vector<std::string>{"Left down", "Left up 2,5"}));
}

TEST_F(ActionComponents, TheReleaseReachesThePressedCellWhereverTheFingerIsLifted) {
  listen("Left", 2, 5);
  listen("Right", 7, 1);
  for (const Vec2 liftAt : {kRight, kEmpty}) {
    said.clear();
    press(kLeft);
    move(liftAt);
    release(liftAt);
    EXPECT_EQ(said, (std::vector<std::string>{"Left down", "Left up 2,5"})) << "lifted at " << liftAt.x << "," << liftAt.y;
  }
}

TEST_F(ActionComponents, UnsetCallbacksDoNothing) {
  // Nothing is wired: pressing, dragging off and lifting on any of them must neither crash nor log.
  for (const Vec2 p : {kLeft, kClicker, kButton}) {
    press(p);
    move(kRight);
    release(kRight);
    press(p);
    release(p);
  }
  EXPECT_TRUE(eng::log::lines().empty());
  // Only the press wired: the release still finds nothing to run.
  on<ActionOnMouse>("Left").actionDown = [this] { said.push_back("down"); };
  press(kLeft);
  release(kLeft);
  EXPECT_EQ(said, (std::vector<std::string>{"down"}));
}

TEST_F(ActionComponents, ActionOnClickRunsItsWholeListOnThePress) {
  ActionOnClick& a = on<ActionOnClick>("Clicker");
  a.function.push_back([this] { said.push_back("first"); });
  a.function.push_back({});  // an empty entry is skipped
  a.function.push_back([this] { said.push_back("second"); });
  press(kClicker);
  EXPECT_EQ(said, (std::vector<std::string>{"first", "second"}));
  release(kClicker);
  EXPECT_EQ(said.size(), 2u) << "the release runs nothing more";
}

TEST_F(ActionComponents, ActionOnClickUIRunsOnlyOnAClickOverIt) {
  int clicks = 0;
  on<ActionOnClickUI>("Canvas/Button").function = [&clicks] { ++clicks; };
  press(kButton);
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  release(kButton);
  EXPECT_EQ(clicks, 1);
  press(kButton);
  move(kEmpty);
  release(kEmpty);
  EXPECT_EQ(clicks, 1) << "lifted away from the button";
}

}  // namespace

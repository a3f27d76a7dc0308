// Pointer dispatch through the real input queue: user interface before world, sorting in the
// world, release to the pressed object, click only over it, drags, enter and exit, and canvas
// groups that block or let presses through.
#include <string>
#include <vector>

#include "engine/input/PointerDispatcher.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Object;
using eng::Vec2;

/// Writes down every pointer event it receives.
class Recorder : public eng::Component, public eng::PointerHandler {
 public:
  std::vector<std::string> events;
  void onPointerDown(const eng::PointerEventData&) override { events.push_back("down"); }
  void onPointerUp(const eng::PointerEventData&) override { events.push_back("up"); }
  void onPointerClick(const eng::PointerEventData&) override { events.push_back("click"); }
  void onBeginDrag(const eng::PointerEventData&) override { events.push_back("begin"); }
  void onDrag(const eng::PointerEventData&) override { events.push_back("drag"); }
  void onEndDrag(const eng::PointerEventData&) override { events.push_back("end"); }
  void onPointerEnter(const eng::PointerEventData&) override { events.push_back("enter"); }
  void onPointerExit(const eng::PointerEventData&) override { events.push_back("exit"); }
  // Tells only that the event came at least once; tests that care about order or repeats compare
  // the whole list.
  bool has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

// Screen layout (1334 x 750): world boxes 2 units (200 px) wide around world (-3, 0) and (3, 0);
// a UI panel over the left box's right half; a button in the top right corner; an overlay
// covering the whole screen, switched off unless a test needs it.
constexpr Vec2 kLeftBox{367, 375};     // world (-3, 0)
// x 287 is 20 px inside the box, which spans 267 to 467, and 80 px left of the panel, which starts
// at 367.
constexpr Vec2 kLeftBoxEdge{287, 375}; // inside the left box, outside the panel
constexpr Vec2 kRightBox{967, 375};    // world (3, 0)
// Right spans x 867 to 1067 and RightFront starts at 917, so at 887 only Right can be hit.
constexpr Vec2 kRightOnly{887, 375};   // world (2.2, 0): the right box without RightFront
constexpr Vec2 kButton{1234, 650};
// Above the boxes, which end at y 475, and left of the button, which starts at x 1154, so only the
// overlay can be hit here.
constexpr Vec2 kEmpty{667, 700};

void buildScene(eng::Scene&) {
  Object::create("Camera").add<eng::Camera>();
  auto box = [](const char* name, Vec2 at, int order) {
    Object& o = Object::create(name);
    o.transform().setPosition(at);
    auto& sr = o.add<eng::SpriteRenderer>("showcase/box");
    // At 100 px to the unit this makes a 200 px square, which the screen points above rely on.
    sr.size = {2, 2};
    sr.sortingOrder = order;
    o.add<eng::BoundsHitTarget>();
    o.add<Recorder>();
  };
  box("Left", {-3, 0}, 0);
  box("Right", {3, 0}, 0);
  box("RightFront", {3.5f, 0}, 5);  // overlaps Right's right half, sorted in front

  Object& canvas = Object::create("Canvas");
  canvas.add<eng::Canvas>();
  Object& panel = Object::create("Panel", &canvas);
  // Placed from the middle of the left edge, the panel spans x 367 to 467, exactly the right half
  // of the left box.
  eng::RectTransform::of(panel).place({0, 0.5f}, {100, 300}, {367 + 50, 0});
  panel.add<eng::Image>();
  panel.add<Recorder>();

  Object& button = Object::create("Button", &canvas);
  // Placed from the top right corner, which puts the centre at (1334 - 100, 750 - 100) = (1234,
  // 650), the point kButton.
  eng::RectTransform::of(button).place({1, 1}, {160, 160}, {-100, -100});
  button.add<eng::Image>();
  button.add<eng::Button>();

  Object& overlay = Object::create("Overlay", &canvas);
  eng::RectTransform::of(overlay).stretch();
  // The image is fully transparent but still takes presses, so the group's setting decides whether
  // they pass, not what can be seen.
  overlay.add<eng::Image>().color = eng::Color::clear();
  overlay.add<eng::CanvasGroup>();
  overlay.add<Recorder>();
  // Made last, it lies over the panel and the button; left active, it would take the presses of
  // the other tests.
  overlay.setActive(false);
}

class PointerDispatch : public test::Headless {
 protected:
  void SetUp() override {
    test::loadScene(*engine, "Pointer", buildScene);
    // One frame runs before any input, so the tests start with a scene that has been through a
    // frame.
    frames(1);
  }
  Recorder& rec(const std::string& path) { return *test::find(*engine, path).get<Recorder>(); }
  // Input is only queued by the call; the frame that follows dispatches it, so a test can check
  // the result on its next line.
  void press(Vec2 p) { engine->input().press(p); frames(1); }
  void move(Vec2 p) { engine->input().move(p); frames(1); }
  void release(Vec2 p) { engine->input().release(p); frames(1); }
  // Down and up fall in separate frames, as with a real finger.
  void tap(Vec2 p) { press(p); release(p); }
  int clicks = 0;
  // Each call adds another subscription, so a test calls this once; a second call would count
  // every click twice.
  void countClicks() {
    test::find(*engine, "Canvas/Button").get<eng::Button>()->onClick.subscribe([this] { ++clicks; });
  }
};

TEST_F(PointerDispatch, UserInterfaceIsHitBeforeTheWorld) {
  tap(kLeftBox);  // the panel covers this part of the left box
  EXPECT_TRUE(rec("Canvas/Panel").has("click"));
  EXPECT_TRUE(rec("Left").events.empty());
  tap(kLeftBoxEdge);
  // The enter comes before the down because the press is also the pointer's arrival, and the click
  // comes last, after the up.
  EXPECT_EQ(rec("Left").events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(PointerDispatch, WorldHitsFollowSortingOrder) {
  tap({kRightBox.x + 70, kRightBox.y});  // both right boxes are here; RightFront sorts in front
  EXPECT_TRUE(rec("RightFront").has("click"));
  EXPECT_TRUE(rec("Right").events.empty());
  // Moves RightFront from order 5 to behind Right's 0. The next tap must follow the new order
  // without the scene being loaded again.
  rec("RightFront").object().get<eng::SpriteRenderer>()->sortingOrder = -1;
  tap({kRightBox.x + 70, kRightBox.y});
  // Right had no events after the first tap, so this click can only come from the second.
  EXPECT_TRUE(rec("Right").has("click"));
}

TEST_F(PointerDispatch, ReleaseGoesToThePressedObjectWherever) {
  press(kLeftBoxEdge);
  // The pointer leaves Left and reaches Right while held: hovering follows the pointer, but the
  // press stays with Left, which is the one to get the up.
  move(kRightOnly);
  release(kRightOnly);
  const auto& left = rec("Left").events;
  EXPECT_TRUE(std::find(left.begin(), left.end(), "up") != left.end());
  EXPECT_FALSE(rec("Left").has("click"));
  EXPECT_FALSE(rec("Right").has("down"));
  EXPECT_FALSE(rec("Right").has("up"));
  EXPECT_TRUE(rec("Right").has("enter")) << "entered while held";
  EXPECT_TRUE(rec("Left").has("exit")) << "left while held";
}

TEST_F(PointerDispatch, ClickOnlyWhenReleasedOverThePressedObject) {
  countClicks();
  // The first point of a path is the press, the last is the release, and those between are moves.
  struct Case { const char* what; std::vector<Vec2> path; int clicks; };
  const Case cases[] = {
      {"tap", {kButton, kButton}, 1},
      {"small slip stays a click", {kButton, kButton + Vec2{5, 3}}, 1},
      {"away and back onto it", {kButton, kEmpty, kButton}, 1},
      {"released elsewhere", {kButton, kEmpty}, 0},
      {"pressed elsewhere, released on it", {kEmpty, kButton}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    press(c.path.front());
    // Stops before the last point, which the line after the loop moves to. For button, empty,
    // button this gives a press, a move away, a move back and a release on the button.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
    if (c.path.size() > 1) move(c.path.back());
    release(c.path.back());
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(PointerDispatch, DragBeginsPastTheThresholdAndCancelsTheClick) {
  press(kLeftBoxEdge);
  move(kLeftBoxEdge + Vec2{4, 0});
  // 4 px is still within the threshold, so the press can yet become a click.
  EXPECT_FALSE(rec("Left").has("begin"));
  move(kLeftBoxEdge + Vec2{20, 0});
  move(kLeftBoxEdge + Vec2{-20, 0});
  release(kLeftBoxEdge + Vec2{-20, 0});
  auto e = rec("Left").events;
  // The last point, x 267, lies right on the box's left edge, so enter and exit are dropped to
  // keep the check on presses and drags alone.
  std::erase_if(e, [](const std::string& s) { return s == "enter" || s == "exit"; });
  // The 20 px move gives both the begin and the first drag, and the move back gives the second.
  // The end comes before the up, and no click follows.
  EXPECT_EQ(e, (std::vector<std::string>{"down", "begin", "drag", "drag", "end", "up"}));
}

TEST_F(PointerDispatch, CanvasGroupBlocksPressesOrLetsThemThrough) {
  countClicks();
  Object& overlay = *engine->scenes().active()->find("Canvas/Overlay");  // inactive: not found by path from all scenes
  overlay.setActive(true);
  tap(kLeftBoxEdge);
  tap(kButton);
  EXPECT_TRUE(rec("Left").events.empty()) << "a blocking overlay stops the world";
  EXPECT_EQ(clicks, 0) << "and the buttons below it";
  EXPECT_TRUE(rec("Canvas/Overlay").has("click"));

  // Only the flag changes; the overlay stays active and in front, and the next tap must already
  // pass through it.
  overlay.get<eng::CanvasGroup>()->blocksRaycasts = false;
  tap(kLeftBoxEdge);
  tap(kButton);
  EXPECT_TRUE(rec("Left").has("click")) << "presses pass through";
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, NonInteractableGroupKeepsButtonsFromClickingButStillBlocks) {
  countClicks();
  Object& button = test::find(*engine, "Canvas/Button");
  // The group sits on the button itself, so a group must govern its own object and not just the
  // objects below it.
  auto& group = button.add<eng::CanvasGroup>();
  group.interactable = false;
  // The tint is checked below, so the button gets a frame to take the disabled colour.
  frames(1);
  tap(kButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.get<eng::Image>()->tint, button.get<eng::Button>()->disabledColor);
  group.interactable = true;
  tap(kButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, PressedObjectDeletedWhileHeldIsForgotten) {
  press(kLeftBoxEdge);
  test::find(*engine, "Left").destroy();
  // Destroying only marks the object; the frame carries it out while the pointer is still down, so
  // the release has no target left.
  frames(1);
  move(kRightBox);
  release(kRightBox);
  EXPECT_EQ(engine->service<eng::PointerDispatcher>().pressed(), nullptr);
  EXPECT_FALSE(rec("Right").has("up"));
}

TEST_F(PointerDispatch, ButtonTintsWhilePressedAndOverIt) {
  Object& button = test::find(*engine, "Canvas/Button");
  auto* image = button.get<eng::Image>();
  auto* b = button.get<eng::Button>();
  press(kButton);
  EXPECT_EQ(image->tint, b->pressedColor);
  // Still held, but no longer over the button: the pressed tint needs both, so it goes here and
  // returns when the pointer comes back.
  move(kEmpty);
  EXPECT_EQ(image->tint, b->normalColor);
  move(kButton);
  EXPECT_EQ(image->tint, b->pressedColor);
  release(kButton);
  EXPECT_EQ(image->tint, b->normalColor);
}

// A scroll view over a row of buttons: a drag that starts on a button scrolls the view and
// does not click the button.
void buildScroll(eng::Scene&) {
  Object& canvas = Object::create("Canvas");
  canvas.add<eng::Canvas>();
  Object& view = Object::create("View", &canvas);
  // Centred on the screen, the view spans x 467 to 867.
  eng::RectTransform::of(view).place({0.5f, 0.5f}, {400, 200}, {});
  view.add<eng::Image>();
  auto& sv = view.add<eng::ScrollView>();
  sv.horizontal = true;
  sv.vertical = false;
  Object& content = Object::create("Content", &view);
  auto& crt = eng::RectTransform::of(content);
  // Equal anchors give the content a fixed size, and the left pivot makes its x the start of the
  // row. At 1000 px in a view of 400 it can scroll by 600.
  crt.anchorMin = crt.anchorMax = {0, 0.5f};
  crt.pivot = {0, 0.5f};
  crt.sizeDelta = {1000, 200};
  sv.content = crt;
  Object& b = Object::create("Item", &content);
  // The item's centre is 100 px from the content's start, at screen x 567 before any scrolling.
  eng::RectTransform::of(b).place({0, 0.5f}, {100, 100}, {100, 0});
  b.add<eng::Image>();
  b.add<eng::Button>();
}

using ScrollDispatch = test::Headless;

TEST_F(ScrollDispatch, DragOnAButtonScrollsTheViewWithoutClicking) {
  test::loadScene(*engine, "Scroll", buildScroll);
  frames(1);
  int clicks = 0;
  test::find(*engine, "Canvas/View/Content/Item").get<eng::Button>()->onClick.subscribe([&] { ++clicks; });
  auto* sv = test::find(*engine, "Canvas/View").get<eng::ScrollView>();
  auto& content = *test::find(*engine, "Canvas/View/Content").get<eng::RectTransform>();
  // Taken before scrolling and used for both drags. After the first one the item has moved 150 px
  // left, so the second press lands beside it, on the view.
  const Vec2 item = test::find(*engine, "Canvas/View/Content/Item").get<eng::RectTransform>()->screenRect().center();
  const float before = content.rect().x;

  engine->input().press(item);
  frames(1);
  for (int i = 1; i <= 5; ++i) {
    // Five moves of 30 px end 150 px to the left, at x 417. That is outside the view, yet the drag
    // must go on.
    engine->input().move(item - Vec2{30.f * i, 0});
    frames(1);
  }
  EXPECT_TRUE(sv->dragging());
  engine->input().release(item - Vec2{150, 0});
  frames(1);
  // The content moves by the full 150 px, so the distance covered before the drag began is not
  // lost.
  EXPECT_NEAR(content.rect().x, before - 150, 1.0);
  EXPECT_EQ(clicks, 0);

  // dragging far to the right stops at the content's start
  engine->input().press(item);
  frames(1);
  // Unlimited, this would carry the content 1850 px past its start.
  engine->input().move(item + Vec2{2000, 0});
  frames(1);
  engine->input().release(item + Vec2{2000, 0});
  frames(1);
  EXPECT_NEAR(content.rect().x, before, 1.0);
  EXPECT_NEAR(sv->normalizedPosition().x, 0, 1e-3);

  // a plain tap still clicks it
  const Vec2 again = test::find(*engine, "Canvas/View/Content/Item").get<eng::RectTransform>()->screenRect().center();
  engine->input().press(again);
  // Press and release are queued within one frame, and both must be handled in order for the click
  // to count.
  engine->input().release(again);
  frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

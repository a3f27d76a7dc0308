/*
 * Builds one fixed scene in a single pass: world sprites first, then a second camera, then the
 * user interface. Three small helpers create a named object, place it and hand back a reference
 * for the caller to adjust further. Two links tie the parts together: the texture the second
 * camera draws into is also given to a picture in the panel, and the button's click goes to a
 * counter that holds a reference to a label. Parents are passed at creation, so the canvas and the
 * panel have to exist before what they hold.
 */
#include "games/Showcase/ShowcaseScene.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "games/Showcase/ClickCounter.h"
#include "games/Showcase/Draggable.h"

using namespace eng;

namespace Showcase {
namespace {

Object& sprite(const char* name, const char* art, Vec2 at, int order, float scale = 1) {
  Object& o = Object::create(name);
  o.transform().setPosition(at);
  o.transform().setLocalScale(scale);
  auto& sr = o.add<SpriteRenderer>(art);
  sr.sortingOrder = order;
  return o;
}

Object& ui(const char* name, Object& parent, Vec2 anchor, Vec2 size, Vec2 pos) {
  Object& o = Object::create(name, &parent);
  RectTransform::of(o).place(anchor, size, pos);
  return o;
}

Text& label(Object& parent, const char* name, const char* text, Vec2 anchor, Vec2 size, Vec2 pos, float fontSize,
            Color color = Color::rgb(0x2E3A46)) {
  Object& o = ui(name, parent, anchor, size, pos);
  auto& t = o.add<Text>(text);
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

}  // namespace

// The parameter has no name because nothing here reads it; the objects are made through
// Object::create, which gets a name and at most a parent.
void buildScene(Scene&) {
  Object& camObj = Object::create("Main Camera");
  auto& cam = camObj.add<Camera>();
  cam.background = Color::rgb(0xA9D1FF);

  // world: sprites at known places, in world units (the view is 13.34 x 7.5)
  sprite("Box", "showcase/box", {-5.2f, 2.4f}, 0);
  sprite("Ball", "showcase/ball", {-3.8f, 2.4f}, 1);
  Object& star = sprite("Star", "showcase/star", {-4.5f, 0.6f}, 2, 1.2f);
  star.add<BoundsHitTarget>();
  star.add<Draggable>();
  Object& glow = sprite("Glow", "showcase/ball", {-3.0f, 0.6f}, 3, 0.8f);
  glow.get<SpriteRenderer>()->blend = BlendMode::Additive;
  glow.get<SpriteRenderer>()->color = Color::rgb(0xF25C54, 0.8f);

  // a round mask over a striped square: the stripes show only inside the circle
  Object& mask = Object::create("Mask");
  mask.transform().setPosition(Vec2{-1.2f, 1.6f});
  auto& m = mask.add<SpriteMask>("showcase/blob");
  m.size = {1.6f, 1.6f};
  // Both ends of the range are 10, the sorting order given to the stripes below. Change one and
  // the others have to follow, or the stripes fall outside the mask's range.
  m.backOrder = 10;
  m.frontOrder = 10;
  Object& stripes = sprite("Stripes", "showcase/stripes", {-1.2f, 1.6f}, 10);
  auto& ss = *stripes.get<SpriteRenderer>();
  // Larger than the mask and centred on the same point, so (2.4 - 1.6) / 2 = 0.4 units stick out
  // on each side for the mask to cut off.
  ss.size = {2.4f, 2.4f};
  ss.maskInteraction = MaskInteraction::VisibleInsideMask;

  Object& lineObj = Object::create("Line");
  auto& line = lineObj.add<LineRenderer>();
  line.points = {{-6.2f, -2.8f}, {-4.6f, -1.4f}, {-3.0f, -2.8f}, {-1.4f, -1.4f}};
  line.width = 0.16f;
  line.color = Color::rgb(0x4E2A8C);
  // Between the sprites at 0 to 3 and the masked stripes at 10.
  line.sortingOrder = 5;

  // a second camera looks at the star and the ball, drawing into a texture the UI shows
  auto view = std::make_shared<RenderTexture>(240, 135);
  Object& cam2 = Object::create("Picture Camera");
  cam2.transform().setPosition(Vec2{-4.4f, 1.5f});
  auto& c2 = cam2.add<Camera>();
  // The first camera stays the main one; this one only feeds the texture.
  c2.isMain = false;
  c2.orthographicSize = 1.6f;
  c2.background = Color::rgb(0xFFF0B3);
  c2.target = view;

  // user interface
  Object& canvasObj = Object::create("Canvas");
  canvasObj.add<Canvas>();
  // The result is dropped on purpose: the call is there so that the canvas has a RectTransform for
  // the panel to be anchored to.
  RectTransform::of(canvasObj);

  // Anchored to the top right corner. With the pivot in the middle, the right edge lies at -300 +
  // 280 = -20 and the top edge at -370 + 350 = -20, an even margin of 20.
  Object& panel = ui("Panel", canvasObj, {1, 1}, {560, 700}, {-300, -370});
  panel.add<Image>("showcase/panel");
  auto& group = panel.add<CanvasGroup>();
  group.alpha = 1;

  label(panel, "Title", "Quorvalen", {0.5f, 1}, {520, 60}, {0, -50}, 44).bold = true;
  label(panel, "Portuguese", "PORTUGUÊS", {0.5f, 1}, {520, 50}, {0, -110}, 36);
  label(panel, "Russian", "Pусский", {0.5f, 1}, {520, 50}, {0, -160}, 36);
  label(panel, "Korean", "한국어", {0.5f, 1}, {520, 50}, {0, -210}, 36);
  label(panel, "Spanish", "<color=#E4572E>¡Muy</color> <b>Bien!</b>", {0.5f, 1}, {520, 50}, {0, -260}, 36);

  Object& barBack = ui("BarBack", panel, {0.5f, 1}, {440, 40}, {0, -320});
  barBack.add<Image>().color = Color::rgb(0xD9C6FA);
  // The same size as its back and centred on it, so the fill amount alone decides what shows: 0.6
  // of 440 is 264 units.
  Object& barFill = ui("BarFill", barBack, {0.5f, 0.5f}, {440, 40}, {0, 0});
  auto& fill = barFill.add<Image>();
  fill.color = Color::rgb(0x8E5CD9);
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0.6f;

  Object& dial = ui("Dial", panel, {0.5f, 1}, {120, 120}, {-150, -430});
  auto& radial = dial.add<Image>("showcase/ball");
  radial.type = ImageType::Filled;
  radial.fillMethod = FillMethod::Radial360;
  radial.fillOrigin = 2;
  // A sweep of 0.7 * 360 = 252 degrees.
  radial.fillAmount = 0.7f;

  // The same 240 by 135 as the texture, so the picture keeps its proportions; change both
  // together.
  Object& picture = ui("Picture", panel, {0.5f, 1}, {240, 135}, {90, -430});
  picture.add<RawImage>().renderTexture = view;

  Object& button = ui("Button", panel, {0.5f, 0}, {240, 96}, {0, 120});
  button.add<Image>("showcase/button");
  auto& btn = button.add<Button>();
  label(button, "Label", "Play", {0.5f, 0.5f}, {220, 80}, {0, 0}, 40, Color::white()).bold = true;
  Text& clicks = label(panel, "Clicks", "Clicks: 0", {0.5f, 0}, {300, 40}, {0, 40}, 30);
  auto& counter = panel.add<ClickCounter>();
  counter.label = clicks;
  // The handler holds a Ref and tests it on each click, so a click that comes after the counter is
  // gone does nothing instead of using a dangling reference.
  btn.onClick.subscribe(&counter, [ref = Ref<ClickCounter>(counter)] {
    if (ref) ref->count();
  });

  // a scroll view of a grid of boxes at the bottom left
  Object& scroll = ui("Scroll", canvasObj, {0, 0}, {380, 150}, {230, 110});
  scroll.add<Image>().color = Color::rgb(0xFFFFFF, 0.5f);
  auto& sv = scroll.add<ScrollView>();
  sv.horizontal = true;
  sv.vertical = false;
  Object& content = ui("Content", scroll, {0, 0.5f}, {1000, 130}, {0, 0});
  // Anchor and pivot are both at the middle of the left side, so position 0 puts the start of the
  // row at the left edge of the view.
  RectTransform::of(content).pivot = {0, 0.5f};
  auto& grid = content.add<GridLayout>();
  // Eight cells in one row need 8 * 110 + 7 * 14 + 2 * 10 = 998 units, which fits the content's
  // width of 1000, and 110 + 2 * 10 = 130 is exactly its height. More cells or larger ones need a
  // larger content size above.
  grid.cellSize = {110, 110};
  grid.spacing = {14, 0};
  grid.padding = 10;
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  for (int i = 0; i < 8; ++i) {
    Object& cell = Object::create("Cell" + std::to_string(i), &content);
    RectTransform::of(cell);
    cell.add<Image>(i % 2 ? "showcase/star" : "showcase/box");
  }
  sv.content = RectTransform::of(content);
}

}  // namespace Showcase

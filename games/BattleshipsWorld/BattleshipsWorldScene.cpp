/*
 * Builds the whole game in code: camera and town, controller, board, pad, rain, Heli, hand and end
 * pop-up. buildScene loads the content and gives it to buildGame, which stops early when there is
 * no building to hide. The controller's settings are filled in first, because the board is built
 * from its size and the pad keeps a reference to it; the finished parts are then stored back in
 * the controller. Board, pad, rain and hand are built inactive, while cells, buildings, fire and
 * transition pictures are handed over as templates.
 */
#include "games/BattleshipsWorld/BattleshipsWorldScene.h"

#include <algorithm>
#include <string>

#include "components/ActionOnClickUI.h"
#include "components/ActionOnMouse.h"
#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/BattleshipsWorld/Board.h"
#include "games/BattleshipsWorld/Bot.h"
#include "games/BattleshipsWorld/ControllerWorld.h"
#include "games/BattleshipsWorld/Coordinates.h"
#include "games/BattleshipsWorld/Layout.h"
#include "games/BattleshipsWorld/Panel.h"
#include "games/BattleshipsWorld/Placed.h"
#include "games/BattleshipsWorld/TransitionRain.h"
#include "games/BattleshipsWorld/WorldFile.h"
#include "menus/EndPopUp.h"
#include "presentation/CharacterLooks.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace BattleshipsWorld {
namespace {

constexpr eng::Color kInk = eng::Color::rgb(0x2E3A46);

Object& sprite(const std::string& name, const std::string& art, Object* parent, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return o;
}

/// A canvas whose units are hundredths of a world unit from the view's centre.
Object& worldCanvas(const char* name, int order) {
  // Callers rely on this scale and multiply world positions and sizes by 100 before placing
  // anything on the canvas.
  Object& root = Object::create(name);
  auto& canvas = root.add<eng::Canvas>();
  canvas.sortingOrder = order;
  canvas.matchWidthOrHeight = 1;
  eng::RectTransform::of(root);
  return root;
}

// The position is the offset from the parent's centre, in canvas units. Wrapping is off, so a
// coordinate stays on one line even when it is wider than its box.
eng::Text& text(const char* name, Object& parent, Vec2 size, Vec2 at, float fontSize, eng::Color colour) {
  Object& o = Object::create(name, &parent);
  eng::RectTransform::of(o).place({0.5f, 0.5f}, size, at);
  auto& t = o.add<eng::Text>();
  t.fontSize = fontSize;
  t.bold = true;
  t.wrap = false;
  t.color = colour;
  return t;
}

eng::Template cellTemplate() {
  return {"Cell", [](Object& cell) {
            auto& sr = cell.add<eng::SpriteRenderer>("battleshipsworld/cell");
            sr.sortingOrder = kOrderCell;
            cell.add<eng::BoxCollider2D>();
            cell.add<ActionOnMouse>();
          }};
}

// The renderer starts without a picture, and Placed keeps hold of it so that the picture can be
// chosen for each building.
eng::Template buildingTemplate() {
  return {"Building", [](Object& b) {
            auto& sr = b.add<eng::SpriteRenderer>();
            sr.sortingOrder = kOrderBuilding;
            b.add<Placed>().sprite = sr;
          }};
}

/// Flames licking up from a burning building, and grey smoke above them.
eng::Template fireTemplate(float cell) {
  // The cell size is captured by value because the template runs long after fireTemplate has
  // returned. The inner lambda may capture by reference, as it is used up within the same call.
  return {"Fire", [cell](Object& fire) {
            fire.transform().setLocalPosition(Vec3{0, cell * 0.05f, 0});
            auto flames = [&](const char* name, const std::string& art, eng::Range size, eng::Range life, eng::Range speed, int order,
                              float rate) {
              Object& o = Object::create(name, &fire);
              auto& ps = o.add<eng::ParticleEmitter>();
              ps.sprite = art;
              ps.sortingOrder = order;
              ps.shape = eng::EmitShape::Box;
              ps.boxSize = {cell * 0.55f, cell * 0.2f};
              ps.spread = 26;
              ps.startSize = size;
              ps.startLifetime = life;
              ps.startSpeed = speed;
              ps.rateOverTime = rate;
              ps.endColor = eng::Color{1, 1, 1, 0};
              // A ceiling that these rates stay well under: 14 flames a second living at most 0.7
              // seconds make about 10 at once, and 5 puffs of smoke living 1.3 seconds about 7.
              ps.maxParticles = 60;
              ps.looping = true;
              ps.playOnAwake = true;
              return &o;
            };
            flames("Flames", "battleshipsworld/flame", {cell * 0.45f, cell * 0.7f}, {0.45f, 0.7f}, {cell * 0.6f, cell * 1.1f},
                   kOrderFire, 14);
            // Drawn one order behind the flames and raised by 0.3 of a cell, which is why the
            // helper returns the object it made.
            flames("Smoke", "battleshipsworld/smoke", {cell * 0.3f, cell * 0.55f}, {0.9f, 1.3f}, {cell * 0.5f, cell * 0.8f},
                   kOrderFire - 1, 5)
                ->transform()
                .setLocalPosition(Vec3{0, cell * 0.3f, 0});
          }};
}

/// The grid over the play area, its cells and buildings, and the labels along two edges.
Board& buildBoard(Size2 size) {
  // The smaller ratio keeps the cells square and the grid inside the allowed area. With 6 by 5
  // units for 10 by 5 cells, the ratios are 0.6 and 1, so the step is 0.6 and the grid covers 6 by
  // 3. Both counts divide here and must be above zero.
  const float step = std::min(kAreaMax.x / static_cast<float>(size.x), kAreaMax.y / static_cast<float>(size.y));
  const Vec2 area{step * static_cast<float>(size.x), step * static_cast<float>(size.y)};
  Object& boardObj = Object::create("Board");
  // The frame shares the play area's centre, so the extra 0.36 shows as a border of 0.18 on each
  // side.
  sprite("Frame", "battleshipsworld/frame", &boardObj, area + Vec2{0.36f, 0.36f}, kOrderArea - 1)
      .transform()
      .setPosition(kAreaCentre);
  Object& playArea = sprite("PlayArea", "battleshipsworld/playarea", &boardObj, area, kOrderArea);
  playArea.transform().setPosition(kAreaCentre);
  Board& board = boardObj.add<Board>();
  board.playarea = playArea.get<eng::SpriteRenderer>();
  board.gridTransform = Object::create("Grid", &boardObj);
  board.placementTransform = Object::create("Buildings", &boardObj);
  board.cellTemplate = cellTemplate();
  board.coordinatesColor = kInk;

  Object& labels = worldCanvas("Labels", kLabelsCanvas);
  // In canvas units. A tab 50 wide is 36 high over the columns; beside the rows it becomes 45 by
  // 50. The letters take 0.72 of the shorter side, so about 26 and 32.
  const Vec2 tab{step * kLabelTab * 100, step * kLabelTab * 100 * 0.72f};
  const float left = kAreaCentre.x - area.x / 2, top = kAreaCentre.y + area.y / 2;
  // Makes just the first label of an edge. Its position comes in world units and is scaled to the
  // canvas here, while the tab size is already in canvas units.
  auto edge = [&](const char* name, Vec2 at, Vec2 tabSize) -> Coordinates& {
    Object& first = Object::create(name, &labels);
    Coordinates::MakeLabel(first, tabSize, std::min(tabSize.x, tabSize.y) * 0.72f);
    eng::RectTransform::of(first).setAnchoredPosition(at * 100);
    Coordinates& c = first.add<Coordinates>();
    c.litColor = characterLook(Characters::Heli).main;
    return c;
  };
  // The first column label is centred on the leftmost column and the first row label on the top
  // row, each pushed outwards from the grid by a share of the step plus a fixed gap.
  board.coordinatesHorizontal = edge("ColumnLabels", {left + step / 2, top + kLabelGap * step + 0.06f}, tab);
  board.coordinatesVertical = edge("RowLabels", {left - kLabelGap * step - 0.1f, top - step / 2}, {tab.y * 1.25f, tab.x});
  // One cell in canvas units, from one label to the next; the vertical one is negative because
  // rows run downwards from the top.
  board.offsetHorizontal = {step * 100, 0};
  board.offsetVertical = {0, -step * 100};
  boardObj.setActive(false);  // shown when play begins
  return board;
}

/// Heli's pad on the right: the coordinate to tap in large letters, the next two below.
Panel& buildPanel(ControllerWorld& c) {
  Object& canvas = worldCanvas("PanelCanvas", kPanelCanvas);
  Object& pad = Object::create("Panel", &canvas);
  eng::RectTransform::of(pad).place({0.5f, 0.5f}, kPanelSize * 100, kPanelCentre * 100);
  pad.add<eng::Image>("battleshipsworld/panel");
  Panel& panel = pad.add<Panel>();
  Object& face = Object::create("Face", &pad);
  // The face fills the pad and carries the three texts, so they can be shown or hidden together
  // without touching the pad's own picture.
  eng::RectTransform::of(face).stretch();
  panel.adventureObj = face;
  panel.coordinate1 = text("Coordinate1", face, {220, 120}, {0, 70}, 96, kInk);
  panel.coordinate2 = text("Coordinate2", face, {200, 70}, {0, -75}, 52, eng::Color::rgb(0x8A99A8));
  panel.coordinate3 = text("Coordinate3", face, {200, 70}, {0, -150}, 52, eng::Color::rgb(0x8A99A8));
  c.panelCoord = panel.coordinate1;
  // A tap on the pad says the coordinate again.
  eng::Ref<ControllerWorld> owner = c;
  // The handler holds a Ref instead of the plain reference, so a tap after the controller has gone
  // finds null and does nothing. Once all buildings are found, the pad stays silent too.
  pad.add<ActionOnClickUI>().function = [owner] {
    if (ControllerWorld* w = owner.get(); w && !w->AllFound()) w->SayCoordinate(true);
  };
  pad.setActive(false);  // it pops in when play begins
  return panel;
}

/// Rain over the opening transition screen.
Object& buildRain() {
  Object& rain = worldCanvas("TransitionRain", kRainCanvas);
  Object& drops = Object::create("Drops", &rain);
  // Larger than the 1334 by 750 units that the town background spans, so the rain's area reaches
  // past the edges of the picture.
  eng::RectTransform::of(drops).place({0.5f, 0.5f}, {1500, 900});
  drops.add<TransitionRain>().Build(70);
  rain.setActive(false);
  return rain;
}

// Both transition pictures give up raycasts, so they don't take presses meant for something else.
eng::Template transitionPicture() {
  return {"Town", [](Object& pic) {
            eng::RectTransform::of(pic).place({0.5f, 0.5f}, {600, 400}, {0, 30});
            pic.add<eng::Image>("battleshipsworld/transition").raycastTarget = false;
          }};
}

eng::Template transitionHelicopter() {
  return {"Helicopter", [](Object& pic) {
            eng::RectTransform::of(pic).place({0.5f, 0.5f}, {340, 170}, {20, 150});
            pic.add<eng::Image>("battleshipsworld/transition_heli").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadContent()); }

void buildGame(const Content& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  auto& camera = camObj.add<eng::Camera>();
  camera.background = eng::Color::rgb(0xBFD9EE);
  sprite("Town", "battleshipsworld/background", nullptr, {13.34f, 7.5f}, kOrderTown).transform().setPosition(Vec3{0, 0, 5});

  // Adds up amounts, not entries: kinds with amounts 2 and 3 hide 5 buildings, and a list holding
  // nothing but zero amounts is refused like an empty one. The camera and town already exist by
  // then, but no controller does.
  const int hidden = [&] {
    int n = 0;
    for (const Piece& p : content.buildings) n += p.amount;
    return n;
  }();
  if (hidden == 0) {
    eng::log::error("BattleshipsWorld: the scene is refused: {} lists no building to hide", kBuildingsFile);
    return;
  }

  Object& root = Object::create("BattleshipsWorld");
  ControllerWorld& c = root.add<ControllerWorld>();
  c.gameName = "BattleshipsWorld";
  c.gameID = 16;
  c.character = Characters::Heli;
  c.iterations = content.tuning.iterations;
  c.transitionSound = {"BattleshipsWorld_Transition"};
  c.instructionSound = {"BattleshipsWorld_Instruction"};
  c.playInstructionOnEnter = false;  // said by the game itself as the pad pops in
  c.backgroundSound = {"MusicChapter3"};
  c.fireSound = {"SparkCrackle"};
  c.fireNarration = {"BattleshipsWorld_Fire"};
  c.fireBuilding = "battleshipsworld/building_burning";
  c.availableObstacle = content.buildings;
  c.boardSize = content.tuning.boardSize;
  c.cam = camera;
  c.transitionPref = transitionPicture();
  c.transitionHeli = transitionHelicopter();
  c.placedObjectTemplate = buildingTemplate();

  Board& board = buildBoard(c.boardSize);
  c.firstBoard = board;
  // The play area's width over its columns gives back the step worked out in buildBoard, so the
  // board must be built first.
  c.fire = fireTemplate(board.playarea->size.x / static_cast<float>(c.boardSize.x));
  c.piecesPanel = buildPanel(c);
  // The labels and the pad are drawn by canvases over the world: they go when the game ends,
  // so the end pop-up's dimming covers the whole finished board.
  c.playCanvases = {board.coordinatesHorizontal->object().parent(), c.piecesPanel->object().parent()};
  c.transitionRain = buildRain();

  // Heli stands left of the grid, breathing, and cheers every find.
  Object& heli = Object::create("Heli");
  heli.transform().setLocalPosition(Vec3{kHeliFeet, 0});
  auto& rig = heli.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kOrderHeli;
  // If the rig can't be set, no animation is started, but the controller still gets the component.
  if (rig.setRig("cast/heli")) rig.setAnimation(0, "idle", true);
  c.heliAnim = rig;

  Hand& hand = components::buildHand();
  hand.object().setActive(false);  // it points at the first building once the town is hidden
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  const eng::Settings& run = eng::Engine::current().settings();
  // The bot joins only when autoplay is on and a start scene is named as well.
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace BattleshipsWorld

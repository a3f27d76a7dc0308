/*
 * Builds the duel's whole object tree in code and hands its parts to the Controller. buildGame
 * sets up the camera and sea, fills the Controller from the tuning, then lets the build functions
 * add panels, shots, mode buttons and boards to one canvas, each storing what it made in the
 * Controller's fields. Cells, marks, boats and panel entries are passed on only as templates. The
 * tuning has to be copied before the canvas is built, since buildShots reads it back from the
 * Controller.
 */
#include "games/Battleships/BattleshipsScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Battleships/BoardTap.h"
#include "games/Battleships/Bot.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/Layout.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;

namespace Battleships {
namespace {

const eng::Color kSky = eng::Color::rgb(0xCDE8FF), kInk = eng::Color::rgb(0x2E3A46);

// Anchored at (0, 0), so `centre` counts from the parent's bottom left corner, not from its
// middle.
Object& uiObject(const std::string& name, Object& parent, Vec2 centre, Vec2 size) {
  Object& o = Object::create(name, &parent);
  eng::RectTransform::of(o).place({0, 0}, size, centre);
  return o;
}

// Pictures let presses through unless asked otherwise, so that decoration lying over a button or a
// boat does not swallow its taps.
eng::Image& picture(Object& o, const std::string& sprite, bool takesPresses = false) {
  auto& img = o.add<eng::Image>(sprite);
  img.raycastTarget = takesPresses;
  return img;
}

// A positive margin shrinks the object inside its parent; a negative one makes it reach beyond, as
// the board frames and the mode rings do.
Object& stretched(const std::string& name, Object& parent, float margin = 0) {
  Object& o = Object::create(name, &parent);
  eng::RectTransform::of(o).stretch(margin);
  return o;
}

eng::Template cellTemplate() {
  return {"Cell", [](Object& o) {
            eng::RectTransform::of(o);
            Cell& cell = o.add<Cell>();
            cell.rect = eng::RectTransform::of(o);
            // Cells take no presses themselves; the board's Tap object, which covers them all,
            // does.
            cell.image = picture(o, "battleships/cell");
          }};
}

/// A cell's splash or flame, over the boats; drawn once the cell is fired at.
eng::Template markTemplate() {
  return {"Mark", [](Object& o) {
            eng::RectTransform::of(o);
            picture(o, "battleships/splash").setEnabled(false);
          }};
}

eng::Template shipTemplate() {
  return {"Ship", [](Object& o) {
            auto& rt = eng::RectTransform::of(o);
            // Anchor and pivot are both the top left corner, so a boat's position is the offset of
            // its own top left from that of the board, where row 0 lies.
            rt.anchorMin = rt.anchorMax = {0, 1};
            rt.pivot = {0, 1};
            Ship& ship = o.add<Ship>();
            ship.rect = rt;
            ship.image = picture(o, "battleships/ship_1", true);
          }};
}

eng::Template entryTemplate() {
  return {"Entry", [](Object& o) {
            eng::RectTransform::of(o).sizeDelta = kEntrySize;
            PanelShip& entry = o.add<PanelShip>();
            picture(o, "battleships/slot", true);
            Object& boat = stretched("Boat", o, 12);
            // On a stretched rect sizeDelta is the difference from the parent, so the boat is 24
            // narrower and 48 lower than the entry. Raised by 14, it leaves 24 + 14 = 38 units
            // free at the bottom, enough for the counter, which reaches from 3 to 37.
            eng::RectTransform::of(boat).sizeDelta = {-24, -48};
            eng::RectTransform::of(boat).setAnchoredPosition({0, 14});
            eng::Image& img = picture(boat, "");
            img.preserveAspect = true;
            entry.image = img;
            Object& count = Object::create("Counter", &o);
            eng::RectTransform::of(count).place({0.5f, 0}, {60, 34}, {0, 20});
            auto& t = count.add<eng::Text>();
            t.fontSize = 28;
            t.bold = true;
            t.color = kInk;
            t.wrap = false;
            t.richText = false;
            entry.counter = t;
          }};
}

eng::Template transitionTemplate() {
  // In the transition screen's content box: Keld's and the child's boats on a sea of squares.
  return {"Duel", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {480, 320}, {120, -40});
            picture(o, "battleships/transition");
          }};
}

/// A board: its frame, the cells laid out by a grid, the boats above them and the area that
/// takes taps once play begins.
void buildBoard(Controller& c, Object& canvas, bool playerBoard) {
  Object& board = Object::create(playerBoard ? "PlayerBoard" : "EnemyBoard", &canvas);
  auto& rt = eng::RectTransform::of(board);
  // The anchor is the canvas's bottom left but the pivot is the board's top left, so the corner
  // constants say where the board's top left lies, measured up from the bottom of the canvas.
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0, 1};
  rt.sizeDelta = {kBoardSide, kBoardSide};
  rt.setAnchoredPosition(playerBoard ? kPlayerBoardCorner : kEnemyBoardCorner);
  // The order in which these children are created is their stacking order: frame, cells, boats,
  // marks, tap area. Marks made before the boats would be hidden under them.
  picture(stretched("Frame", board, -kFrameMargin), playerBoard ? "battleships/frame" : "battleships/frame_keld");
  Object& cells = stretched("Cells", board);
  auto& grid = cells.add<eng::GridLayout>();
  Object& ships = stretched("Ships", board);
  auto& marks = stretched("Marks", board).add<eng::GridLayout>();
  Object& tap = stretched("Tap", board);
  // The image is fully transparent and is there only as something for a press to hit.
  picture(tap, "", true).color = eng::Color::white().withAlpha(0);
  tap.add<BoardTap>().enemyBoard = !playerBoard;
  // While active it lies over the boats and takes the presses that would otherwise reach them, so
  // it starts switched off.
  tap.setActive(false);
  if (playerBoard) {
    c.playerGridRectTransform = rt;
    c.playerBoardGridLayout = grid;
    c.playerMarksGridLayout = marks;
    c.playerShipsParentTransform = eng::RectTransform::of(ships);
    c.playerClickDetection = tap;
    board.setActive(false);  // shown in a match
  } else {
    c.enemyGridRectTransform = rt;
    c.enemyBoardGridLayout = grid;
    c.enemyMarksGridLayout = marks;
    c.enemyShipsParentTransform = eng::RectTransform::of(ships);
    c.enemyClickDetection = tap;
  }
}

/// The placing panel with its entries, and the ready button that takes its place.
void buildPanels(Controller& c, Object& canvas) {
  Object& panel = uiObject("PlacementPanel", canvas, kPanelCentre, kPanelSize);
  picture(panel, "battleships/panel");
  Object& entries = stretched("Entries", panel, 12);
  auto& grid = entries.add<eng::GridLayout>();
  grid.cellSize = kEntrySize;
  grid.spacing = {8, 0};
  // One row, however many entries the panel is given.
  grid.constraint = eng::GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.childAlignment = {0.5f, 0.5f};
  panel.setActive(false);
  c.placementPanel = panel;
  c.placementParent = entries;
  c.placementButtonTemplate = entryTemplate();

  // Same centre and size as the placing panel, and both start hidden, so whoever shows one has to
  // hide the other.
  Object& finish = uiObject("FinishPanel", canvas, kPanelCentre, kPanelSize);
  Object& button = Object::create("Button", &finish);
  eng::RectTransform::of(button).place({0.5f, 0.5f}, {136, 136});
  picture(button, "battleships/ready", true);
  // The closure holds a Ref and checks it on each click, so a click after the Controller is gone
  // does nothing.
  button.add<eng::Button>().onClick.subscribe(button, [ref = eng::Ref<Controller>(c)] {
    if (Controller* ctrl = ref.get()) ctrl->CallbackFinishShipPlacement();
  });
  finish.setActive(false);
  c.placementFinishPanel = finish;
}

void buildShots(Controller& c, Object& canvas) {
  Object& row = uiObject("Shots", canvas, kShotsCentre, kShotsSize);
  auto& grid = row.add<eng::GridLayout>();
  grid.cellSize = {kShotSide, kShotSide};
  grid.spacing = {6, 8};
  grid.constraint = eng::GridConstraint::FixedColumnCount;
  grid.constraintCount = 10;
  grid.childAlignment = {0.5f, 0.5f};
  // One picture per solo try, ten to a line: 25 tries give lines of 10, 10 and 5. The picture for
  // try i is shotImages[i], though its object's name counts from 1.
  for (int i = 0; i < c.soloTries; ++i) {
    Object& shot = Object::create("Shot " + std::to_string(i + 1), &row);
    eng::RectTransform::of(shot).sizeDelta = {kShotSide, kShotSide};
    c.shotImages.push_back(picture(shot, "battleships/shot"));
  }
  c.shotsRow = row;
}

void buildModeButtons(Controller& c, Object& canvas) {
  // Each tuple carries a pointer to the Controller's own field for the ring, so the assignment
  // through `mark` at the end of the loop reaches the Controller even though the tuple is a copy.
  for (auto [name, art, at, mode, mark] :
       {std::tuple{"ModeSolo", "battleships/mode_solo", kSoloButton, Controller::Mode::Solo, &c.soloMark},
        std::tuple{"ModeMatch", "battleships/mode_match", kMatchButton, Controller::Mode::Match, &c.matchMark}}) {
    Object& button = uiObject(name, canvas, at, {kModeButtonSide, kModeButtonSide});
    picture(button, art, true);
    // `mode = mode` copies the value into the closure, which outlives the loop's variables.
    button.add<eng::Button>().onClick.subscribe(button, [ref = eng::Ref<Controller>(c), mode = mode] {
      if (Controller* ctrl = ref.get()) ctrl->CallbackSelectMode(mode);
    });
    // The ring reaches 8 units past the button on every side. It lies over the button but takes no
    // presses, so the button still gets its clicks.
    Object& ring = stretched("Mark", button, -8);
    picture(ring, "battleships/mode_mark");
    ring.setActive(false);
    *mark = ring;
  }
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadTuning()); }

void buildGame(const Tuning& t) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(eng::Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = kSky;
  Object& bg = Object::create("Background");
  auto& sea = bg.add<eng::SpriteRenderer>("battleships/background");
  sea.size = {13.34f, 7.5f};
  sea.sortingOrder = -10;
  // The camera and the sea already exist here, so a refused scene shows the bare sea and has no
  // Controller.
  if (t.shipModels.empty()) {
    eng::log::error("Battleships: the scene is refused: {} lists no ship that fits the board", kGameFile);
    return;
  }

  Object& root = Object::create("Battleships");
  Controller& c = root.add<Controller>();
  c.gameName = "Battleships";
  c.gameID = -1;  // the bonus game belongs to no chapter
  c.character = Characters::Extra;
  c.transitionSound = {"Battleships_Transition"};
  c.instructionSound = {"Battleships_Instruction"};
  c.backgroundSound = {"MusicChapter0"};
  c.splashSound = {"SeaSplash"};
  c.boomSound = {"ShipBoom"};
  c.placeSound = {"ArrowPlace"};
  c.transitionPref = transitionTemplate();
  // Needed before buildShots runs, which makes one picture per try.
  c.soloTries = t.soloTries;
  c.shipModels = t.shipModels;
  c.size = t.size;
  c.spacing = t.spacing;
  c.cellOffsetTime = t.cellOffsetTime;
  c.computerDelay = t.computerDelay;
  c.handQuietTime = t.handQuietTime;
  c.cellTemplate = cellTemplate();
  c.markTemplate = markTemplate();
  c.shipTemplate = shipTemplate();

  // Keld plays against the child from between the two seas.
  Object& keld = Object::create("Keld", &root);
  keld.transform().setLocalPosition(eng::Vec3{kKeldFeet, 0});
  keld.transform().setLocalScale(kKeldScale);
  auto& rig = keld.add<eng::SkeletonAnimation>();
  // Between the sea at -10 and the canvas at 10, so boards and panels cover Keld where they
  // overlap.
  rig.sortingOrder = 5;
  // The idle animation is started only if the rig loads; the Controller gets the component either
  // way.
  if (rig.setRig("cast/keld")) rig.setAnimation(0, "idle", true);
  c.keldAnim = rig;

  Object& canvas = Object::create("Canvas", &root);
  canvas.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(canvas);
  buildPanels(c, canvas);
  buildShots(c, canvas);
  buildModeButtons(c, canvas);
  buildBoard(c, canvas, true);
  buildBoard(c, canvas, false);
  // Made after the boards so that the hand lies above them, and hidden until it is wanted.
  Hand& hand = components::buildUiHand(canvas);
  hand.object().setActive(false);
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Battleships --autoplay the game's own bot plays it to its continue.
  const eng::Settings& run = eng::Engine::current().settings();
  // Both settings are needed: autoplay without a start scene adds no bot here. The bot is a root
  // object of its own, made last, when the Controller's fields are filled.
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Battleships

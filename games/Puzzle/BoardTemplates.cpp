/*
 * Builds a jigsaw board for a grid of any size as a tree of objects under one root. boardTemplate
 * wraps buildBoard in a template, so nothing is made until the template is instantiated.
 * buildBoard puts the Puzzle component on the root and fills in its references as it creates the
 * world sprites, the piece list and the drag layer. The loop at the end then makes four objects
 * per piece: board sprite, drop slot, list entry and dragged image. They are tied together by
 * their shared id.
 */
#include "games/Puzzle/BoardTemplates.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "games/Puzzle/DraggingPiece.h"
#include "games/Puzzle/PieceDetection.h"
#include "games/Puzzle/PiecesMenuItem.h"
#include "games/Puzzle/Puzzle.h"
#include "menus/SceneKit.h"

using eng::Object;
using eng::Vec2;

namespace Puzzle {
namespace {

namespace kit = menus::kit;

// Sorting orders on the board, back to front.
enum Order { kFrame = 0, kTray, kHint, kPieces, kWhole, kSparkles };
constexpr int kListCanvas = 20, kDragCanvas = 40;
constexpr float kListWidth = 320, kListHeight = 560;
// An int, so it is cast for the grid's cell size; a row is 280 x 170, as the list is 40 narrower
// than its panel.
constexpr int kEntryHeight = 170;

// Hands back the renderer rather than the object, so a caller can set its size or store it in the
// Puzzle in one expression. `art` may be empty: the tray, the hint, the whole picture and the
// pieces start with no sprite.
eng::SpriteRenderer& sprite(const std::string& name, Object& parent, const std::string& art, int order) {
  Object& o = Object::create(name, &parent);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.sortingOrder = order;
  return sr;
}

eng::ParticleEmitter& sparkles(Object& parent) {
  Object& o = Object::create("Sparkles", &parent);
  auto& ps = o.add<eng::ParticleEmitter>();
  ps.sprite = "gallery/sparkle";
  ps.startSpeed = {1.5f, 4.5f};
  ps.startLifetime = {0.4f, 0.9f};
  ps.startSize = {0.15f, 0.4f};
  ps.startColor = eng::Color::rgb(0xFFF0B3);
  ps.endColor = eng::Color::white().withAlpha(0);
  // World space leaves sparkles already in the air where they are if the emitter is moved to
  // another spot.
  ps.space = eng::SimulationSpace::World;
  ps.looping = false;
  ps.sortingOrder = kSparkles;
  return ps;
}

/// The list of pieces on the right: a panel, its scrolling list, and the two buttons above it.
void buildList(Object& board, Puzzle& puzzle) {
  // Everything the Puzzle needs to reach in the list later (canvas, scroll view, content) is
  // stored on it along the way.
  Object& canvas = kit::canvas("ListCanvas", kListCanvas);
  canvas.setParent(&board);
  puzzle.listCanvas = canvas;
  Object& panel = kit::image("Panel", canvas, "gallery/list_panel", {1, 0.5f}, {kListWidth, kListHeight}, {-kListWidth / 2 - 22, -60});
  panel.get<eng::Image>()->preserveAspect = false;
  Object& list = kit::rect("List", panel, {0.5f, 0.5f}, {kListWidth - 40, kListHeight - 40}, {0, 0});
  auto& scroll = list.add<eng::ScrollView>();
  list.add<eng::Image>().color = eng::Color::clear();  // takes the drags between the pieces
  Object& content = Object::create("Content", &list);
  auto& crt = eng::RectTransform::of(content);
  // Anchored along the list's top edge with the pivot at the top, so the content takes the list's
  // width and grows downwards as its height is set.
  crt.anchorMin = {0, 1};
  crt.anchorMax = {1, 1};
  crt.pivot = {0.5f, 1};
  crt.sizeDelta = {0, 0};
  auto& grid = content.add<eng::GridLayout>();
  grid.cellSize = {kListWidth - 40, static_cast<float>(kEntryHeight)};
  grid.constraint = eng::GridConstraint::FixedColumnCount;
  grid.constraintCount = 1;
  grid.childAlignment = {0.5f, 1};
  scroll.content = crt;
  scroll.horizontal = false;
  scroll.vertical = true;
  puzzle.scroll = scroll;
  puzzle.content = crt;
  puzzle.contentHeight = kEntryHeight;

  Object& hint = kit::image("HintButton", canvas, "gallery/hint_button", {1, 1}, {120, 120}, {-kListWidth + 50, -72});
  kit::onClick(hint, puzzle, &Puzzle::ToggleHint);
  // The two buttons sit at x -270 and -112, so their centres are 158 apart; at 120 wide that
  // leaves a gap of 38. Changing kListWidth moves the hint button but not this one.
  Object& back = kit::image("GalleryButton", canvas, "gallery/gallery_button", {1, 1}, {120, 120}, {-112, -72});
  kit::onClick(back, puzzle, &Puzzle::Exit);
}

// The order matters: the Puzzle comes first because the other steps write into it, and buildList
// must run before the loop, which hangs its entries under puzzle.content.
void buildBoard(Object& board, int columns, int rows) {
  auto& puzzle = board.add<Puzzle>();
  puzzle.columns = columns;
  puzzle.rows = rows;
  board.transform().setLocalPosition(eng::Vec3{kBoardCentre, 0});
  const Vec2 picture{Puzzle::kPictureWidth / 100.f, Puzzle::kPictureHeight / 100.f};
  // The picture's pixel size over 100 gives world units; the extra 0.6 leaves a border of 0.3 on
  // each side.
  sprite("Frame", board, "gallery/board_frame", kFrame).size = picture + Vec2{0.6f, 0.6f};
  puzzle.tray = sprite("Tray", board, "", kTray);
  puzzle.hintImage = sprite("Hint", board, "", kHint);
  puzzle.imageHolder = sprite("Whole", board, "", kWhole);
  puzzle.ps = sparkles(board);

  const int count = columns * rows;
  Object& pieces = Object::create("Pieces", &board);
  Object& slots = Object::create("Slots", &board);
  buildList(board, puzzle);
  Object& content = puzzle.content->object();

  Object& dragCanvas = kit::canvas("DragCanvas", kDragCanvas);
  dragCanvas.setParent(&board);
  Object& dragging = Object::create("Dragging", &dragCanvas);
  // Pinned to the canvas's bottom left corner with no size, so its anchored position counts from
  // the same corner as screen points do. DraggingPiece::MoveTo relies on this.
  eng::RectTransform::of(dragging).place({0, 0}, {0, 0}, {0, 0});
  auto& drag = dragging.add<DraggingPiece>();
  puzzle.draggingPiece = drag;
  Object& shadow = Object::create("Shadow", &dragging);  // first, so it is drawn under the piece
  eng::RectTransform::of(shadow).place({0.5f, 0.5f}, {100, 100}, {0, 0});
  auto& shade = shadow.add<eng::Image>();
  shade.color = eng::Color::rgb(0x2E3A46, 0.3f);
  shade.raycastTarget = false;
  shadow.setActive(false);
  drag.shadow = shade;

  // Each list gets one push per pass, in id order, so index `id` means the same piece in pieces,
  // slots, menuItems and drag.pieces. A pass that skipped one of them would shift the ids after
  // it.
  for (int id = 0; id < count; ++id) {
    const std::string n = std::to_string(id);
    puzzle.pieces.push_back(sprite("Piece" + n, pieces, "", kPieces));

    Object& slot = Object::create("Slot" + n, &slots);
    auto& box = slot.add<eng::BoxCollider2D>();
    box.setTrigger(true);
    slot.add<PieceDetection>().id = id;
    puzzle.slots.push_back(slot);

    Object& entry = Object::create("Piece" + n, &content);
    eng::RectTransform::of(entry);
    entry.add<eng::Image>().color = eng::Color::clear();  // the whole cell takes the press
    entry.add<PiecesMenuItem>().id = id;
    Object& shown = Object::create("Picture", &entry);
    eng::RectTransform::of(shown).stretch(10);
    // Lets the press through to the entry behind it, where the PiecesMenuItem sits.
    shown.add<eng::Image>().raycastTarget = false;
    puzzle.menuItems.push_back(entry);

    Object& held = Object::create("Piece" + n, &dragging);
    eng::RectTransform::of(held).place({0.5f, 0.5f}, {100, 100}, {0, 0});
    auto& heldImage = held.add<eng::Image>();
    heldImage.raycastTarget = false;  // the slot under the finger must still feel it
    // Stays hidden until DraggingPiece::ActivatePiece shows it.
    held.setActive(false);
    drag.pieces.push_back(heldImage);
  }
}

}  // namespace

// The grid is captured by value, so the template can be kept and instantiated long after this
// call. A 3 x 3 grid is named "Board3x3".
eng::Template boardTemplate(int columns, int rows) {
  return {"Board" + std::to_string(columns) + "x" + std::to_string(rows),
          [columns, rows](Object& board) { buildBoard(board, columns, rows); }};
}

}  // namespace Puzzle

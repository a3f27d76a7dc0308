#include "games/Crossword/CrosswordScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Crossword/Bot.h"
#include "games/Crossword/Controller.h"
#include "games/Crossword/CrosswordFile.h"
#include "games/Crossword/CrosswordsBackground.h"
#include "games/Crossword/Grid.h"
#include "games/Crossword/Layout.h"
#include "games/Crossword/WordSlot.h"
#include "menus/EndPopUp.h"
#include "presentation/CharacterLooks.h"

using eng::Object;
using eng::Vec2;

namespace Crossword {
namespace {

Object& sprite(const std::string& name, const std::string& art, Object* parent, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return o;
}

/// The camera, and Keld's shop wall behind everything, which ends a trace let go over it.
Object& buildRoom(Object* parent) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(eng::Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xEAFBF1);
  Object& bg = sprite("Background", "crossword/background", parent, {13.34f, 7.5f}, kOrderRoom);
  bg.transform().setPosition(eng::Vec3{0, 0, 5});
  bg.add<eng::BoundsHitTarget>();
  return bg;
}

/// The green board and its sixteen cells, row by row from the top left: a white tile that takes
/// the finger, the trace's highlight (hidden) and the symbol.
Object& buildGrid() {
  sprite("Board", "crossword/board", nullptr, {kBoardSize, kBoardSize}, kOrderBoard).transform().setPosition(kGridCentre);
  Object& grid = Object::create("Grid");
  grid.transform().setPosition(kGridCentre);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      Object& cell = sprite("Cell " + std::to_string(r) + std::to_string(c), "crossword/tile", &grid, {kTileSize, kTileSize},
                            kOrderTile);
      cell.transform().setLocalPosition(eng::Vec3{cellOffset({r, c}), 0});
      cell.add<eng::BoundsHitTarget>();
      Grid& g = cell.add<Grid>();
      Object& highlight = sprite("Highlight", "crossword/highlight", &cell, {kTileSize, kTileSize}, kOrderHighlight);
      highlight.setActive(false);
      g.highlight = highlight.get<eng::SpriteRenderer>();
      sprite("Symbol", "", &cell, {kSymbolSize, kSymbolSize}, kOrderSymbol);
    }
  return grid;
}

/// The word beside the grid: its board, three slots from the top (the order it is traced in)
/// and the arrows between them.
Object& buildWord() {
  Object& board = sprite("WordBoard", "crossword/word_board", nullptr, kWordBoardSize, kOrderBoard);
  board.transform().setPosition(kWordCentre);
  Object& word = Object::create("Word");
  word.transform().setPosition(kWordCentre);
  for (int k = 0; k < kWordLength; ++k) {
    Object& slot = sprite("Slot " + std::to_string(k), "crossword/slot", &word, {kSlotSize, kSlotSize}, kOrderTile);
    slot.transform().setLocalPosition(eng::Vec3{slotOffset(k), 0});
    slot.add<eng::BoundsHitTarget>();
    slot.add<WordSlot>().index = k;
    sprite("Picture", "", &slot, {kSymbolSize, kSymbolSize}, kOrderSymbol);
    if (k + 1 < kWordLength) {
      Object& arrow = sprite("Arrow " + std::to_string(k), "crossword/arrow", &board, {0.6f, 0.4f}, kOrderTile);
      arrow.transform().setLocalPosition(eng::Vec3{(slotOffset(k) + slotOffset(k + 1)) * 0.5f, 0});
    }
  }
  return word;
}

eng::Template transitionTemplate() {
  // In the transition screen's content box (canvas units): Keld's board of three picture cards.
  return {"Cards", [](Object& cards) {
            eng::RectTransform::of(cards).place({0.5f, 0.5f}, {480, 320}, {120, -40});
            cards.add<eng::Image>("crossword/transition").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadContent()); }

void buildGame(const Content& content) {
  Object& root = Object::create("Crosswords");
  Object& background = buildRoom(&root);
  if (content.symbols.empty()) {
    eng::log::error("Crossword: the scene is refused: {} lists no symbol to deal", kSymbolsFile);
    return;
  }
  if (content.symbols.size() < kWordLength)
    eng::log::warn("Crossword: only {} symbol(s) in {}; a grid needs three to keep each to six cells", content.symbols.size(),
                   kSymbolsFile);

  Controller& c = root.add<Controller>();
  c.gameName = "Crosswords";
  c.gameID = 6;
  c.character = Characters::Keld;
  c.transitionSound = {"Crosswords_Transition"};
  c.instructionSound = {"Crosswords_Instruction"};
  c.backgroundSound = {"MusicChapter1"};
  c.markSound = {"CrosswordMark"};
  c.transitionPref = transitionTemplate();
  for (const Symbol& s : content.symbols) {
    c.gridImage.push_back(s.sprite);
    c.gridNames.push_back(s.narration);
  }
  const Tuning& t = content.tuning;
  c.iterations = t.iterations;
  c.pointsLevel = t.pointsLevel;
  c.pointsWord = t.pointsWord;
  c.reverse = t.reverse;
  c.diagonal = t.diagonal;
  c.vertical = t.vertical;
  c.levelGridSize = t.levelGridSize;
  background.add<CrosswordsBackground>();

  c.gridParent = buildGrid();
  c.solutionLayout = buildWord();
  Object& trail = Object::create("Trail");
  auto& line = trail.add<eng::LineRenderer>();
  line.width = kTrailWidth;
  line.color = characterLook(Characters::Suvi).main;
  line.sortingOrder = kOrderTrail;
  line.setEnabled(false);
  c.trail = line;

  // Keld stands left of the grid, breathing, and reacts to every trace.
  Object& keld = Object::create("Keld");
  keld.transform().setLocalPosition(eng::Vec3{kKeldFeet, 0});
  keld.transform().setLocalScale(kKeldScale);
  auto& rig = keld.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kOrderKeld;
  if (rig.setRig("cast/keld")) rig.setAnimation(0, "idle", true);
  c.keldAnim = rig;

  Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};  // slides from cell to cell, easing in and out
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Crosswords --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Crossword

#pragma once
// The real picture crossword at build index 7 of a headless game with the real first scene,
// recorders on the sounds and rewards, and a finger that presses, slides over cells and lets go.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Crossword/Controller.h"
#include "games/Crossword/CrosswordFile.h"
#include "games/Crossword/CrosswordScene.h"
#include "games/Crossword/Grid.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Crossword : public GameCore {
 protected:
  Crossword() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    buildList().set(7, "Crosswords", [this](eng::Scene&) { ::Crossword::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Cell = ::Crossword::Cell;

  /// Starts the game, loads the crossword and, when asked, presses play and waits for the grid.
  ::Crossword::Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(6);
    frames(2);
    ::Crossword::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    EXPECT_TRUE(waitForGrid(*c));
    return c;
  }
  ::Crossword::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Crosswords") : nullptr;
    return go ? go->get<::Crossword::Controller>() : nullptr;
  }
  /// Runs frames until every cell takes the finger and shows its symbol.
  bool waitForGrid(const ::Crossword::Controller& c) {
    return framesUntil([&] {
      if (c.inputLocked || c.solution.empty()) return false;
      for (int i = 0; i < ::Crossword::kRows; ++i)
        for (int j = 0; j < ::Crossword::kCols; ++j) {
          const ::Crossword::Grid* g = c.cellAt({i, j});
          if (!g || g->disabled || g->simbol->color.a < 1) return false;
        }
      return true;
    }, 180);
  }
  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  eng::Vec2 at(const ::Crossword::Controller& c, Cell cell) const { return screen(c.cellAt(cell)->transform().position().xy()); }

  /// A finger on the cell, slid over the cells given, one frame a cell (with a stop half-way),
  /// and, when asked, lifted on the last.
  void trace(const ::Crossword::Controller& c, std::vector<Cell> cells, bool lift = true) {
    eng::Vec2 p = at(c, cells.front());
    engine->input().press(p);
    frames(1);
    for (std::size_t k = 1; k < cells.size(); ++k) {
      const eng::Vec2 q = at(c, cells[k]);
      engine->input().move((p + q) * 0.5f);
      frames(1);
      engine->input().move(q);
      frames(1);
      p = q;
    }
    if (lift) {
      engine->input().release(p);
      frames(1);
    }
  }
  /// The cells from one end of a line to the other.
  static std::vector<Cell> line(Cell from, Cell to) {
    return ::Crossword::cellsAlong(from, ::Crossword::Direction(from, to));
  }
  /// The cells the trace highlights, as the child sees them.
  std::vector<Cell> highlighted(const ::Crossword::Controller& c) const {
    std::vector<Cell> out;
    for (int i = 0; i < ::Crossword::kRows; ++i)
      for (int j = 0; j < ::Crossword::kCols; ++j)
        if (c.cellAt({i, j})->highlight->object().activeInHierarchy()) out.push_back({i, j});
    return out;
  }
  static std::string keld(const ::Crossword::Controller& c) { return c.keldAnim->state().current(0); }

  ::Crossword::Content content = ::Crossword::loadContent();
};

}  // namespace test

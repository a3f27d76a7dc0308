#pragma once
// The real maze scene at build index 1 of a headless game with the real first scene, with
// recorders on the hand's and the rewards' seams.
#include <string>
#include <vector>

#include "components/ProgressBar.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Bot.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/LabyrinthScene.h"
#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/MazePools.h"
#include "games/Labyrinth/TutorialHand.h"
#include "games/Labyrinth/Wall.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Labyrinth : public GameCore {
 protected:
  Labyrinth() {
    ::Labyrinth::handSeam() = {};
    ::Labyrinth::handSeam().HoldAndTrace = [this](eng::Object&, const std::vector<::Labyrinth::HandPoint>& path, float v, float w) {
      handPath = path;
      handVelocity = v;
      handWait = w;
    };
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(1, "Labyrinth", [this](eng::Scene&) { ::Labyrinth::buildGame(pools); });
    engine->service<eng::PointerDispatcher>();
  }
  ~Labyrinth() override { ::Labyrinth::handSeam() = {}; }

 public:
  /// Starts the game, loads the maze and, when asked, presses play and waits for the tutorial.
  ::Labyrinth::Controller* openMaze(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(0);
    frames(2);
    ::Labyrinth::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::Labyrinth::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Labyrinth") : nullptr;
    return go ? go->get<::Labyrinth::Controller>() : nullptr;
  }
  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  static eng::Vec2 ballAt(const ::Labyrinth::Controller& c) { return c.ball->transform().position().xy(); }
  /// Puts the ball on the finish trigger, as if dragged there, and lets physics see it.
  void dropBallOnFlag(::Labyrinth::Controller& c) {
    eng::Vec2 end = c.finishPos->transform().position().xy();
    end.y -= 0.33f * c.finishPos->transform().localScale().x;
    c.ball->transform().setPosition(end);
    frames(3);
  }

  ::Labyrinth::MazePools pools = ::Labyrinth::loadPools();
  std::vector<::Labyrinth::HandPoint> handPath;
  float handVelocity = 0, handWait = 0;
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test

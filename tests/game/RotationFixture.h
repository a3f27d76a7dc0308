#pragma once
// The real rotation puzzle at build index 19 of a headless game with the real first scene, and
// a finger that presses as a child's: on a piece, where it is drawn.
#include <string>
#include <vector>

#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "games/MatchRotation/Controller.h"
#include "games/MatchRotation/PictureFile.h"
#include "games/MatchRotation/RotationScene.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Rotation : public GameCore {
 protected:
  static constexpr int kGameID = 18;

  Rotation() {
    buildList().set(kGameID + 1, "Rotation", [this](eng::Scene&) { ::MatchRotation::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
    // The burst at the board, as the game asks for it.
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("stars:" + std::to_string(n));
    };
  }

 public:
  /// Starts the game, loads the scene and, when asked, presses play.
  ::MatchRotation::Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(kGameID);
    frames(2);
    ::MatchRotation::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::MatchRotation::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Rotation") : nullptr;
    return go ? go->get<::MatchRotation::Controller>() : nullptr;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  /// A finger's press and release at a world point.
  void tap(eng::Vec2 world) {
    engine->input().press(screen(world));
    frames(1);
    engine->input().release(screen(world));
    frames(1);
  }
  eng::Vec2 pieceAt(const ::MatchRotation::Controller& c, int k) const {
    return c.divisions[static_cast<std::size_t>(k)]->transform().position().xy();
  }
  void tapPiece(const ::MatchRotation::Controller& c, int k) { tap(pieceAt(c, k)); }
  /// Taps every turned piece round until it stands upright, each turn seen to its end.
  void solve(const ::MatchRotation::Controller& c) {
    for (std::size_t k = 0; k < c.answers.size(); ++k)
      while (c.answers[k] != 0 && !c.solved()) {
        tapPiece(c, static_cast<int>(k));
        frames(8);
      }
  }
  /// Runs frames until the next picture is on the board.
  bool waitForTheNextPicture(const ::MatchRotation::Controller& c) {
    frames(1);
    return framesUntil([&c] { return !c.solved(); }, 60 * 5);
  }
  std::string niloPlays(const ::MatchRotation::Controller& c) const {
    return c.nilo->get<eng::SkeletonAnimation>()->state().current(0);
  }

  ::MatchRotation::Content content = ::MatchRotation::loadContent();
};

}  // namespace test

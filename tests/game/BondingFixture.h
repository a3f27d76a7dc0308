#pragma once
// The real matching scene at build index 4 of a headless game with the real first scene, with
// recorders on the rewards' and the looped sounds' seams, and a finger that drags as a child's.
#include <string>
#include <vector>

#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Bonding/BoardLayout.h"
#include "games/Bonding/BondingScene.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/LeftConnection.h"
#include "games/Bonding/PairGroups.h"
#include "games/Bonding/RightConnection.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Bonding : public GameCore {
 protected:
  Bonding() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    seams::sound().PlaySound = [this](const SoundClip& c, bool looped, int channel, int priority, int type) {
      callLog.push_back("sound:" + c.name + (looped ? " looped" : "") + " on " + std::to_string(channel) + " priority " +
                        std::to_string(priority) + " type " + std::to_string(type));
      return eng::Ref<ManagerSoundSource>{};
    };
    seams::sound().StopSound = [this](const eng::Ref<ManagerSoundSource>&) { callLog.push_back("stopSound"); };
    buildList().set(4, "Bonding", [this](eng::Scene&) { ::Bonding::buildGame(groups); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  /// Starts the game, loads the board and, when asked, presses play.
  ::Bonding::Controller* openBoard(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(3);
    frames(2);
    ::Bonding::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::Bonding::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Bonding") : nullptr;
    return go ? go->get<::Bonding::Controller>() : nullptr;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  static eng::Vec2 at(const eng::Ref<eng::SpriteRenderer>& picture) { return picture->transform().position().xy(); }
  static ::Bonding::LeftConnection& left(const ::Bonding::Controller& c, int row) {
    return *c.LeftButtons[static_cast<std::size_t>(row)]->object().get<::Bonding::LeftConnection>();
  }
  /// The right picture whose index is `row`: the partner of left picture `row`.
  static eng::Ref<eng::SpriteRenderer> partner(const ::Bonding::Controller& c, int row) {
    for (const auto& r : c.rightButtons)
      if (r->object().get<::Bonding::RightConnection>()->index == row) return r;
    return {};
  }
  /// A right picture that is not the partner of left picture `row`.
  static eng::Ref<eng::SpriteRenderer> stranger(const ::Bonding::Controller& c, int row) {
    for (const auto& r : c.rightButtons)
      if (r->object().activeSelf() && r->object().get<::Bonding::RightConnection>()->index != row) return r;
    return {};
  }

  /// Presses at a world point and moves the finger to another in steps, still held.
  void pressAndMove(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
    engine->input().press(screen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().move(screen(eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      frames(1);
    }
  }
  /// A whole drag from a world point to another, let go there.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    pressAndMove(from, to);
    engine->input().release(screen(to));
    frames(1);
  }
  /// Drags every left picture of the board to its partner.
  void connectAll(const ::Bonding::Controller& c) {
    for (int row = 0; row < c.rowsInPlay(); ++row) drag(at(c.LeftButtons[static_cast<std::size_t>(row)]), at(partner(c, row)));
  }
  /// Waits until the shutter has closed, dealt and opened again.
  bool waitForTheNextBoard(const ::Bonding::Controller& c) {
    frames(1);
    return framesUntil([&c] { return !c.changingBoards(); }, 60 * 4);
  }
  std::string niloPlays(const ::Bonding::Controller& c) const { return c.niloAnim->get<eng::SkeletonAnimation>()->state().current(0); }
  eng::Vec2 shutterAt(const ::Bonding::Controller& c) const { return c.iterationMask->transform().position().xy(); }

  ::Bonding::PairGroups groups = ::Bonding::loadGroups(::Bonding::kRows);
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test

#pragma once
// The real memory scene at build index 16 of a headless game with the real first scene, built
// from a content the test may change, a recorder on the star bursts, the hand's gestures written
// down, and a finger that taps cards as a child's does.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "core/seams/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "games/FindPairs/Card.h"
#include "games/FindPairs/Controller.h"
#include "games/FindPairs/MemoryFile.h"
#include "games/FindPairs/MemoryScene.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class FindPairs : public GameCore {
 protected:
  FindPairs() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      burstsAt.push_back(at);
    };
    buildList().set(16, "Memory", [this](eng::Scene&) { ::FindPairs::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::FindPairs::Controller;
  using Card = ::FindPairs::Card;

  /// Starts the game, opens the scene and, when asked, presses play.
  Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(15);
    frames(2);
    Controller* c = controller();
    if (!c) return nullptr;
    if (Hand* h = c->hand.get())
      h->object().get<eng::Animator>()->eventFired.subscribe([this](const eng::AnimationEvent& e) {
        if (Hand* hh = hand()) gestures.push_back({e.name, hh->transform().position().xy()});
      });
    if (!play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(2);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Memory") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  Hand* hand() const {
    Controller* c = controller();
    return c ? c->hand.get() : nullptr;
  }
  Card& card(int place) const {
    Card* c = controller()->cardAt(place);
    EXPECT_NE(c, nullptr) << "place " << place;
    return *c;
  }

  /// The places of the level in play, in layout order.
  std::vector<int> dealt() const {
    std::vector<int> out;
    const Controller& c = *controller();
    for (int i = 0; i < static_cast<int>(c.cards.size()); ++i)
      if (Card* k = c.cardAt(i); k && k->object().activeInHierarchy() && !k->IsBlocked()) out.push_back(i);
    return out;
  }
  /// Another dealt place with the same picture as `place`, or with another picture.
  int partner(int place, bool same = true) const {
    for (int p : dealt())
      if (p != place && (card(p).id == card(place).id) == same) return p;
    ADD_FAILURE() << "no " << (same ? "partner" : "other picture") << " for place " << place;
    return place;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  /// A finger pressed on the card's middle and lifted there.
  void tap(int place) {
    const eng::Vec2 at = screen(card(place).transform().position().xy());
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(1);
  }
  /// Taps a card and waits until it has turned face up.
  bool turnUp(int place) {
    tap(place);
    Card& k = card(place);
    return framesUntil([&k] { return !k.hidden && !k.fliping; }, 60);
  }
  /// Finds every pair of the level in play.
  void findAllPairs() {
    std::vector<int> left = dealt();
    while (!left.empty()) {
      const int a = left.front(), b = partner(a);
      ASSERT_TRUE(turnUp(a));
      ASSERT_TRUE(turnUp(b));
      std::erase(left, a);
      std::erase(left, b);
    }
  }
  /// Waits for the next level to be dealt and the table to stand still.
  bool waitForTheDeal(int level) {
    Controller* c = controller();
    return framesUntil([c, level] { return c->currentLevel == level + 1 && !c->zooming; }, 60 * 4);
  }
  std::string braxPlays() const { return controller()->braxAnim->state().current(0); }

  struct Gesture {
    std::string name;
    eng::Vec2 at;
  };
  ::FindPairs::Content content = ::FindPairs::loadContent();
  std::vector<eng::Vec3> burstsAt;
  std::vector<Gesture> gestures;
};

}  // namespace test

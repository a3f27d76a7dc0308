#pragma once
// The real colour-mixing scene at build index 12 of a headless game with the real first scene,
// a recorder on the star bursts, the hand's gestures written down, and a finger that carries
// paint from a bucket to the pot as a child's does.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "components/Hand.h"
#include "core/seams/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ColorCreator/ColorCreatorScene.h"
#include "games/ColorCreator/Colours.h"
#include "games/ColorCreator/Controller.h"
#include "games/ColorCreator/MixColors.h"
#include "games/ColorCreator/MixTable.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class ColorCreator : public GameCore {
 protected:
  ColorCreator() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span speed, seams::Span life, seams::Span size) {
      callLog.push_back("starsAt:" + std::to_string(n));
      bursts.push_back({at, speed, life, size});
    };
    buildList().set(12, "ColorCreator", [this](eng::Scene&) { ::ColorCreator::buildGame(table); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::ColorCreator::Controller;

  struct Burst {
    eng::Vec3 at;
    seams::Span speed, life, size;
  };

  /// Starts the game, opens the scene and, when asked, presses play.
  Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(11);
    frames(2);
    Controller* c = controller();
    if (!c) return nullptr;
    if (eng::Object* h = c->hand ? &c->hand->object() : nullptr)
      h->get<eng::Animator>()->eventFired.subscribe([this](const eng::AnimationEvent& e) {
        gestures.push_back({e.name, engine->time().realtime(), hand()->transform().position().xy()});
      });
    if (!play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("ColorCreator") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  Hand* hand() const {
    Controller* c = controller();
    return c ? c->hand.get() : nullptr;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  static eng::Vec2 at(const eng::Ref<eng::Object>& o) { return o->transform().position().xy(); }
  static eng::Vec2 bucketAt(const Controller& c, int id) { return at(c.bucket[static_cast<std::size_t>(id)]); }

  /// Two different paints that make the colour on the card, as the table says.
  static std::pair<int, int> bucketsFor(const Controller& c) {
    for (int b = 0; b < ::ColorCreator::kPaints; ++b)
      for (int a = 0; a < ::ColorCreator::kPaints; ++a)
        if (a != b && ::ColorCreator::CompareColors(c.colorMixes[static_cast<std::size_t>(b)].mix[static_cast<std::size_t>(a)],
                                                    c.TargetColour()))
          return {b, a};
    ADD_FAILURE() << "no two paints make the colour on the card";
    return {0, 1};
  }
  /// Two different paints that make some other colour.
  static std::pair<int, int> wrongBuckets(const Controller& c) {
    for (int b = 0; b < ::ColorCreator::kPaints; ++b)
      for (int a = b + 1; a < ::ColorCreator::kPaints; ++a)
        if (!::ColorCreator::CompareColors(c.colorMixes[static_cast<std::size_t>(b)].mix[static_cast<std::size_t>(a)], c.TargetColour()))
          return {b, a};
    return {0, 1};
  }

  /// Presses a bucket and carries its cup to the pot in steps, still held.
  void carryToPot(const Controller& c, int id, int steps = 8) {
    const eng::Vec2 from = bucketAt(c, id), to = at(c.colorMix);
    engine->input().press(screen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().move(screen(eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      frames(1);
    }
    frames(2);  // the physics step that meets the pot
  }
  /// A whole pour: the cup carried to the pot and let go there.
  void pour(const Controller& c, int id) {
    carryToPot(c, id);
    engine->input().release(screen(at(c.colorMix)));
    frames(1);
  }
  /// Waits until the buckets open again (a first paint is in), or the blend has ended.
  bool waitForPicking(const Controller& c) { return framesUntil([&c] { return c.canPick; }, 60 * 4); }
  bool waitForTheBlend(const Controller& c) { return framesUntil([&c] { return c.mixed; }, 60 * 4); }
  /// Pours two paints and waits for the blend.
  bool mix(const Controller& c, std::pair<int, int> paints) {
    pour(c, paints.first);
    if (!waitForPicking(c)) return false;
    pour(c, paints.second);
    return waitForTheBlend(c);
  }
  void tap(const eng::Ref<eng::Object>& o) {
    engine->input().press(screen(at(o)));
    frames(1);
    engine->input().release(screen(at(o)));
    frames(1);
  }
  std::string niloPlays(const Controller& c) const { return c.nilo->get<eng::SkeletonAnimation>()->state().current(0); }
  /// The "Click" taps of the hand, and where it stood.
  std::vector<eng::Vec2> clicks() const {
    std::vector<eng::Vec2> out;
    for (const auto& g : gestures)
      if (g.name == "Click") out.push_back(g.at);
    return out;
  }
  static bool noErrorLogged() { return eng::log::written(eng::log::Level::Error) == 0; }

  struct Gesture {
    std::string name;
    double time;
    eng::Vec2 at;
  };
  ::ColorCreator::MixTable table = ::ColorCreator::loadMixTable();
  std::vector<Burst> bursts;
  std::vector<Gesture> gestures;
};

}  // namespace test
